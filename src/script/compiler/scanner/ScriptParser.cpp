#include "script/compiler/scanner/ScriptParser.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/Utf8.h"
#include "script/common/ScriptUtils.h"
#include "script/compiler/scanner/Keywords.h"

namespace quillix::script {
namespace {

using enum Token;
using enum ParserError;

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

struct Symbol {
    std::string_view spelling;
    Token token;
};

// A symbol comes before any that is its prefix.
constexpr auto kSymbols = std::to_array<Symbol>({
    {":=", tkAssignment}, {"<>", tkNotEqual},   {">=", tkGreaterEqual}, {"<=", tkLessEqual},
    {"..", tkTwoDots},    {";", tkSemiColon},   {",", tkComma},         {".", tkPeriod},
    {":", tkColon},       {"(", tkOpenRound},   {")", tkCloseRound},    {"[", tkOpenBlock},
    {"]", tkCloseBlock},  {"=", tkEqual},       {">", tkGreater},       {"<", tkLess},
    {"+", tkPlus},        {"-", tkMinus},       {"/", tkDivide},        {"*", tkMultiply},
    {"@", tkAddressOf},   {"^", tkDereference},
});

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool StartsWord(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool ContinuesWord(char c) {
    return StartsWord(c) || IsDigit(c);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsInLine(char c) {
    return c != '\r' && c != '\n' && c != '\0';
}

bool CarriesText(Token token) {
    return (token >= tkComment && token <= tkIdentifier) ||
           (token >= tkInteger && token <= tkHexInt);
}

}  // namespace

void TScriptParser::SetText(QByteArray text) {
    source_ = std::move(text);
    end_ = source_.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    row_ = 1;
    measured_ = end_;
    measuredCol_ = 1;
    Next();
}

void TScriptParser::Next() {
    error_ = pekNoError;
    do {
        start_ = end_;
        kind_ = Scan();
    } while ((kind_ == tkComment && !EnableComments) ||
             (kind_ == tkWhiteSpace && !EnableWhitespaces));
    UpdatePosition();

    writtenText_ = CarriesText(kind_) ? source_.sliced(start_, end_ - start_) : QByteArray();
    text_ = kind_ == tkIdentifier ? FastUppercase(writtenText_) : writtenText_;

    if (error_ != pekNoError) {
        end_ = start_;
        if (OnParserError)
            OnParserError(*this, error_);
    }
}

// A token that spans rows has already moved on to its last row, whose start then lies ahead.
void TScriptParser::UpdatePosition() {
    const auto width = [this](qsizetype from, qsizetype to) {
        return static_cast<int>(Widen(source_.sliced(from, to - from)).size());
    };
    int col = measuredCol_;
    if (start_ < measured_) {
        col -= width(start_, measured_);
    } else {
        col += width(measured_, start_);
        measured_ = start_;
        measuredCol_ = col;
    }
    position_ = {static_cast<int>(start_), row_, col};
}

Token TScriptParser::Scan() {
    const char first = Peek();
    if (first == '\0')
        return tkEOF;
    if (IsBlank(first))
        return ScanWhiteSpace();
    if (StartsWord(first))
        return ScanWord();
    if (IsDigit(first))
        return ScanNumber();
    switch (first) {
    case '\'': return ScanString();
    case '#': return ScanChar();
    case '$':
        ++end_;
        TakeWhile(IsHexDigit);
        return tkHexInt;
    case '{': return ScanComment("}");
    case '(': return Peek(1) == '*' ? ScanComment("*)") : ScanSymbol();
    case '/': return Peek(1) == '/' ? ScanLineComment() : ScanSymbol();
    default: return ScanSymbol();
    }
}

Token TScriptParser::ScanWhiteSpace() {
    while (IsBlank(Peek()))
        TakeCountingRows();
    return tkWhiteSpace;
}

// The search starts at the second character, so "(*)" is a whole comment.
Token TScriptParser::ScanComment(QByteArrayView close) {
    ++end_;
    while (!QByteArrayView(source_).sliced(end_).startsWith(close)) {
        if (Peek() == '\0') {
            error_ = pekCommentError;
            return tkEOF;
        }
        TakeCountingRows();
    }
    end_ += close.size();
    return tkComment;
}

Token TScriptParser::ScanLineComment() {
    TakeWhile(IsInLine);
    return tkComment;
}

Token TScriptParser::ScanString() {
    // A doubled quote reads as the end of one run and the start of the next.
    while (Peek() == '\'') {
        ++end_;
        TakeWhile([](char c) { return c != '\'' && IsInLine(c); });
        if (Peek() != '\'') {
            error_ = pekStringError;
            return tkEOF;
        }
        ++end_;
    }
    return tkString;
}

Token TScriptParser::ScanChar() {
    ++end_;
    if (Peek() == '$') {
        ++end_;
        TakeWhile(IsHexDigit);
        return tkChar;
    }
    TakeWhile(IsDigit);
    if (StartsWord(Peek())) {
        error_ = pekCharError;
        return tkEOF;
    }
    return tkChar;
}

Token TScriptParser::ScanNumber() {
    Token kind = tkInteger;
    TakeWhile(IsDigit);
    if (Peek() == '.' && Peek(1) != '.') {
        kind = tkReal;
        ++end_;
        TakeWhile(IsDigit);
    }
    const qsizetype firstDigit = Peek(1) == '+' || Peek(1) == '-' ? 2 : 1;
    if ((Peek() == 'E' || Peek() == 'e') && IsDigit(Peek(firstDigit))) {
        kind = tkReal;
        end_ += firstDigit;
        TakeWhile(IsDigit);
    }
    return kind;
}

Token TScriptParser::ScanWord() {
    TakeWhile(ContinuesWord);
    return LookupKeyword(FastUppercase(source_.sliced(start_, end_ - start_)).constData());
}

Token TScriptParser::ScanSymbol() {
    const std::string_view rest(source_.constData() + end_, source_.size() - end_);
    for (const Symbol& symbol : kSymbols) {
        if (rest.starts_with(symbol.spelling)) {
            end_ += std::ssize(symbol.spelling);
            return symbol.token;
        }
    }
    error_ = pekSyntaxError;
    return tkEOF;
}

void TScriptParser::TakeCountingRows() {
    const char taken = Peek();
    ++end_;
    if (taken == '\n' || (taken == '\r' && Peek() != '\n')) {
        ++row_;
        measured_ = end_;
        measuredCol_ = 1;
    }
}

void TScriptParser::TakeWhile(bool (*belongs)(char)) {
    while (belongs(Peek()))
        ++end_;
}

char TScriptParser::Peek(qsizetype ahead) const {
    return end_ + ahead < source_.size() ? source_[end_ + ahead] : '\0';
}

}  // namespace quillix::script
