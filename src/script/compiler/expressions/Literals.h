#pragma once

#include <optional>

#include "script/compiler/symbols/ConstantValue.h"

namespace quillix::script {

class SymbolTable;
class TokenReader;

// Reads the number, or the run of strings and character codes, that starts at the current token.
//
// An integer is a LongInt, a LongWord or an Int64, whichever holds it first. A text is wide when
// it quotes a character outside ASCII or has a code above 255; else it is bytes. A text of one
// unit is a character.
std::optional<ConstantValue> ReadLiteral(TokenReader& tokens, SymbolTable& symbols);

// The text of the current string token, without its quotes.
QByteArray UnquotedText(const TokenReader& tokens);

}  // namespace quillix::script
