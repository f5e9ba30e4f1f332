#pragma once

#include <QStringView>

#include "regex/Modifiers.h"
#include "regex/Program.h"

namespace quillix::regex {

// Throws ERegex, with the position in the pattern, for a syntax error.
Program Compile(QStringView pattern, Modifiers modifiers);

}  // namespace quillix::regex
