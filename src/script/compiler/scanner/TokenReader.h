#pragma once

#include <QByteArray>

#include "script/compiler/CompilerMessage.h"
#include "script/compiler/SourcePosition.h"
#include "script/compiler/scanner/ScriptParser.h"
#include "script/compiler/scanner/Token.h"

namespace quillix::script {

struct Identifier {
    QByteArray name;  // upper-case
    QByteArray written;
    SourcePosition position;
};

// The tokens of one text as the grammar's readers want them. Whatever does not fit, a token that
// cannot be read included, raises CompileFailure at the current token.
class TokenReader {
public:
    static constexpr int kMaxNesting = 200;

    // Counts a level of the grammar's recursion for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(TokenReader& tokens);
        ~Nesting() { --tokens_.nesting_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        TokenReader& tokens_;
    };

    explicit TokenReader(const QByteArray& text);

    Token Kind() const { return parser_.Kind(); }
    bool At(Token kind) const { return Kind() == kind; }
    const QByteArray& Text() const { return parser_.Text(); }
    const QByteArray& WrittenText() const { return parser_.WrittenText(); }
    const SourcePosition& Position() const { return parser_.Position(); }

    void Next() { parser_.Next(); }
    // Passes the token if it is of this kind.
    bool Accept(Token kind);
    // Fails unless the token is of this kind, and stays on it.
    void Require(Token kind) const;
    // Fails unless the token is of this kind, and passes it.
    void Expect(Token kind);
    // The same for the last token of a source, after which anything may follow.
    void ExpectLast(Token kind);
    // Fails unless the token is an identifier, and stays on it.
    Identifier RequireIdentifier() const;

    [[noreturn]] void Fail(CompilerError code, const QByteArray& param = {}) const;

private:
    TScriptParser parser_;
    int nesting_ = 0;
};

}  // namespace quillix::script
