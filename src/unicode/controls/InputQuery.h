#pragma once

#include <QString>

namespace quillix {

// Asks for one line of text, starting from `value`, which only OK changes. The form is named
// "InputQuery" and holds "Prompt", "Edit", "OK" and "Cancel".
bool WideInputQuery(const QString& caption, const QString& prompt, QString& value);

}  // namespace quillix
