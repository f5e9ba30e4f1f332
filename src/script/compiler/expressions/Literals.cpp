#include "script/compiler/expressions/Literals.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/Exception.h"
#include "platform/Utf8.h"
#include "script/common/ScriptUtils.h"
#include "script/compiler/scanner/TokenReader.h"
#include "script/compiler/symbols/SymbolTable.h"

namespace quillix::script {
namespace {

using enum Token;
using enum BaseType;

template <typename Integer>
std::optional<Integer> ParseDigits(QByteArrayView digits, int base) {
    Integer value = 0;
    const std::from_chars_result parsed =
        std::from_chars(digits.begin(), digits.end(), value, base);
    return parsed.ec == std::errc() ? std::optional(value) : std::nullopt;
}

// Hexadecimal digits give the number's bits, so sixteen of them can make it negative.
std::optional<std::int64_t> ParseInteger(QByteArrayView text) {
    constexpr int kDecimal = 10;
    constexpr int kHexadecimal = 16;
    if (text.startsWith('$'))
        return ParseDigits<std::uint64_t>(text.sliced(1), kHexadecimal);
    return ParseDigits<std::int64_t>(text, kDecimal);
}

ConstantValue ParseIntegerLiteral(TokenReader& tokens, SymbolTable& symbols) {
    const std::optional<std::int64_t> value = ParseInteger(tokens.Text());
    if (!value)
        tokens.Fail(CompilerError::SyntaxError);
    tokens.Next();
    for (const BaseType code : {LongInt, LongWord}) {
        if (*value >= 0 && RangeOf(code).Holds(*value))
            return {symbols.FindBaseType(code), *value};
    }
    return {symbols.FindBaseType(Int64), *value};
}

ConstantValue ParseRealLiteral(TokenReader& tokens, SymbolTable& symbols) {
    ConstantValue value(symbols.FindBaseType(Extended));
    try {
        value.SetReal(ScriptStrToFloat(tokens.Text()));
    } catch (const Exception&) {
        tokens.Fail(CompilerError::SyntaxError);
    }
    tokens.Next();
    return value;
}

QChar CharacterCode(const TokenReader& tokens) {
    const std::optional<std::int64_t> code = ParseInteger(QByteArrayView(tokens.Text()).sliced(1));
    if (!code || !RangeOf(Word).Holds(*code))
        tokens.Fail(CompilerError::CharError);
    return static_cast<char16_t>(*code);
}

ConstantValue ParseStringLiteral(TokenReader& tokens, SymbolTable& symbols) {
    QString text;
    bool wide = false;
    for (Token previous = tkEOF; tokens.At(tkString) || tokens.At(tkChar); tokens.Next()) {
        if (tokens.At(tkChar)) {
            text += CharacterCode(tokens);
            wide = wide || !RangeOf(Byte).Holds(text.back().unicode());
        } else if (previous == tkString) {
            tokens.Fail(CompilerError::SyntaxError);
        } else {
            const QByteArray quoted = UnquotedText(tokens);
            text += Widen(quoted);
            wide = wide || std::ranges::any_of(quoted, [](signed char byte) { return byte < 0; });
        }
        previous = tokens.Kind();
    }

    if (text.size() == 1)
        return {symbols.FindBaseType(wide ? WideChar : Char), text.front().unicode()};
    ConstantValue value(symbols.FindBaseType(wide ? WideString : String));
    if (wide) {
        value.SetWideString(text);
    } else {
        value.SetString(text.toLatin1());  // each unit is the byte that it was written as
    }
    return value;
}

}  // namespace

std::optional<ConstantValue> ReadLiteral(TokenReader& tokens, SymbolTable& symbols) {
    switch (tokens.Kind()) {
    case tkInteger:
    case tkHexInt: return ParseIntegerLiteral(tokens, symbols);
    case tkReal: return ParseRealLiteral(tokens, symbols);
    case tkString:
    case tkChar: return ParseStringLiteral(tokens, symbols);
    default: return std::nullopt;
    }
}

QByteArray UnquotedText(const TokenReader& tokens) {
    return tokens.Text().sliced(1).chopped(1).replace("''", "'");
}

}  // namespace quillix::script
