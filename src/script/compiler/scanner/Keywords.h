#pragma once

#include <string_view>

#include "script/compiler/scanner/Token.h"

namespace quillix::script {

// The keyword that an upper-case word spells, else tkIdentifier.
Token LookupKeyword(std::string_view word);

}  // namespace quillix::script
