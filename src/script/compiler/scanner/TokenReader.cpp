#include "script/compiler/scanner/TokenReader.h"

#include "script/compiler/CompileFailure.h"

namespace quillix::script {
namespace {

using enum Token;
using enum CompilerError;

CompilerError ErrorFor(ParserError error) {
    switch (error) {
    case ParserError::pekCommentError: return CommentError;
    case ParserError::pekStringError: return StringError;
    case ParserError::pekCharError: return CharError;
    default: return SyntaxError;
    }
}

CompilerError ErrorForMissing(Token kind) {
    switch (kind) {
    case tkIdentifier: return IdentifierExpected;
    case tkSemiColon: return SemicolonExpected;
    case tkComma: return CommaExpected;
    case tkPeriod:
    case tkTwoDots: return PeriodExpected;
    case tkColon: return ColonExpected;
    case tkOpenRound: return OpenRoundExpected;
    case tkCloseRound: return CloseRoundExpected;
    case tkCloseBlock: return CloseBlockExpected;
    case tkAssignment: return AssignmentExpected;
    case tkEqual: return EqualExpected;
    case tkString: return StringExpected;
    case tkBegin: return BeginExpected;
    case tkEnd: return EndExpected;
    case tkThen: return ThenExpected;
    case tkDo: return DoExpected;
    case tkTo: return ToExpected;
    case tkOf: return OfExpected;
    default: return SyntaxError;
    }
}

}  // namespace

TokenReader::Nesting::Nesting(TokenReader& tokens) : tokens_(tokens) {
    if (tokens_.nesting_ == kMaxNesting)
        tokens_.Fail(Custom, kNestedTooDeeply);
    ++tokens_.nesting_;
}

TokenReader::TokenReader(const QByteArray& text) {
    parser_.OnParserError = [](const TScriptParser& parser, ParserError error) {
        throw CompileFailure(parser.Position(), ErrorFor(error));
    };
    parser_.SetText(text);
}

bool TokenReader::Accept(Token kind) {
    if (!At(kind))
        return false;
    Next();
    return true;
}

void TokenReader::Require(Token kind) const {
    if (!At(kind))
        Fail(ErrorForMissing(kind));
}

void TokenReader::Expect(Token kind) {
    Require(kind);
    Next();
}

void TokenReader::ExpectLast(Token kind) {
    parser_.OnParserError = nullptr;
    Expect(kind);
}

Identifier TokenReader::RequireIdentifier() const {
    Require(tkIdentifier);
    return {Text(), WrittenText(), Position()};
}

void TokenReader::Fail(CompilerError code, const QByteArray& param) const {
    throw CompileFailure(Position(), code, param);
}

}  // namespace quillix::script
