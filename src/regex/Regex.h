#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "regex/Matcher.h"
#include "regex/Modifiers.h"
#include "regex/RegexError.h"

namespace quillix {

// A regular expression with its subject and its last match. The pattern is compiled when it is
// first needed. Positions count UTF-16 units from 1. Every failure is an ERegex, after which the
// object is still usable. resources/help/RegEx.html describes the syntax.
class TRegex {
public:
    TRegex() = default;
    virtual ~TRegex() = default;

    const QString& Expression() const { return expression_; }
    void SetExpression(const QString& expression);
    void SetModifier(regex::Modifier modifier, bool on);
    // Two different characters that end a line together (CR LF at first), or none.
    void SetLinePairedSeparator(QStringView pair);

    // Compiles the pattern if that is still to be done.
    bool IsProgrammOk();

    bool Exec(const QString& subject);
    // Searches on after the last match; after an empty one, from one character further.
    bool ExecNext();
    // Searches the subject of the last Exec again, from an offset.
    bool ExecPrim(int offset);

    // -1 for a group that took no part in the match. Group 0 is the whole match.
    int GetMatchPos(int group) const;
    int GetMatchLen(int group) const;

    // The template with its references filled in from the last match.
    QString Substitute(QStringView templateText);
    // Replaces every match. With `useSubstitution`, the replacement is a template.
    QString Replace(const QString& input, QStringView replacement, bool useSubstitution);

    RegexError LastError() const { return lastError_; }
    // How much of the pattern had been read, while a syntax error is being raised; otherwise 0.
    int ErrorPosition() const { return errorPosition_; }

    // Every failure passes through here. If an override returns, the operation gives up quietly.
    virtual void Error(RegexError code);
    virtual QString ErrorMsg(RegexError code) const;

private:
    bool CompileRegex();
    bool IsReadyToMatch();
    bool Search(int offset);
    bool HasMatch(int group) const;
    bool Fail(RegexError code);

    QString expression_;
    regex::Modifiers modifiers_;
    std::optional<regex::SeparatorPair> pair_ = regex::SeparatorPair();

    std::optional<regex::Matcher> matcher_;  // none until the pattern is compiled
    regex::Modifiers compiledModifiers_;

    std::optional<QString> subject_;
    bool matcherHasSubject_ = false;  // so that it reads the subject once, not at every search
    regex::Registers captures_;
    std::int64_t steps_ = 0;  // spent on this subject

    RegexError lastError_ = RegexError::None;
    int errorPosition_ = 0;
};

}  // namespace quillix
