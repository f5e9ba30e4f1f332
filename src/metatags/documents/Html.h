#pragma once

#include <QString>

namespace quillix::metatags {

// The text between the first "<title>" and the first "</title>", on one line, in the character set
// that the page declares. Raises when the file cannot be read.
QString GetHtmlTitle(const QString& fileName);

}  // namespace quillix::metatags
