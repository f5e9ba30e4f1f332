#pragma once

#include <QString>

#include "regex/Registers.h"

namespace quillix::regex {

// Appends a template to `result`, with $1, ${1} and $& replaced by the captures in `subject`.
// A backslash makes the character after it an ordinary one.
void AppendSubstitution(QString& result, QStringView templateText, QStringView subject,
                        const Registers& captures);

}  // namespace quillix::regex
