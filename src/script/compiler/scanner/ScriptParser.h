#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>

#include "script/compiler/SourcePosition.h"
#include "script/compiler/scanner/Token.h"

namespace quillix::script {

enum class ParserError : std::uint8_t {
    pekNoError,
    pekCommentError,
    pekStringError,
    pekCharError,
    pekSyntaxError,
};

// The tokenizer. It holds one token at a time; a NUL byte ends the text.
class TScriptParser {
public:
    // Called at a token that cannot be read, which then counts as tkEOF.
    std::function<void(TScriptParser&, ParserError)> OnParserError;
    bool EnableComments = false;
    bool EnableWhitespaces = false;

    // Starts over and reads the first token. A leading byte-order mark is skipped.
    void SetText(QByteArray text);
    void Next();

    Token Kind() const { return kind_; }
    // Upper-case for an identifier; empty for a keyword or a symbol.
    const QByteArray& Text() const { return text_; }
    const QByteArray& WrittenText() const { return writtenText_; }
    const SourcePosition& Position() const { return position_; }

private:
    // Each of these leaves end_ behind what it has taken.
    Token Scan();
    Token ScanWhiteSpace();
    Token ScanComment(QByteArrayView close);
    Token ScanLineComment();
    Token ScanString();
    Token ScanChar();
    Token ScanNumber();
    Token ScanWord();
    Token ScanSymbol();
    void TakeCountingRows();
    void TakeWhile(bool (*belongs)(char));

    char Peek(qsizetype ahead = 0) const;
    void UpdatePosition();

    QByteArray source_;
    qsizetype start_ = 0;  // the current token
    qsizetype end_ = 0;
    ParserError error_ = ParserError::pekNoError;

    int row_ = 1;
    // The last place on this row whose column is known, so that a long row is measured once.
    qsizetype measured_ = 0;
    int measuredCol_ = 1;

    Token kind_ = Token::tkEOF;
    QByteArray text_;
    QByteArray writtenText_;
    SourcePosition position_;
};

}  // namespace quillix::script
