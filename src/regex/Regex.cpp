#include "regex/Regex.h"

#include <algorithm>

#include <QScopedValueRollback>

#include "regex/Compiler.h"
#include "regex/Substitution.h"

namespace quillix {

using regex::Modifier;
using regex::Registers;

void TRegex::SetExpression(const QString& expression) {
    if (expression == expression_)
        return;
    expression_ = expression;
    matcher_.reset();
}

void TRegex::SetModifier(Modifier modifier, bool on) {
    if (modifier < Modifier::IgnoreCase || modifier > Modifier::Extended)
        Error(RegexError::UnknownModifierIndex);
    else
        modifiers_.Set(modifier, on);
}

void TRegex::SetLinePairedSeparator(QStringView pair) {
    std::optional<regex::SeparatorPair> newPair;
    if (pair.size() == 2 && pair[0] != pair[1]) {
        newPair = {pair[0].unicode(), pair[1].unicode()};
    } else if (!pair.isEmpty()) {
        Error(RegexError::BadPairedSeparator);
        return;
    }
    if (newPair != pair_)
        matcher_.reset();
    pair_ = newPair;
}

bool TRegex::IsProgrammOk() {
    return (matcher_ && modifiers_ == compiledModifiers_) || CompileRegex();
}

bool TRegex::CompileRegex() {
    matcher_.reset();
    if (expression_.isEmpty())
        return Fail(RegexError::NoExpression);
    try {
        matcher_.emplace(regex::Compile(expression_, modifiers_), pair_);
        matcherHasSubject_ = false;
    } catch (const ERegex& error) {
        const QScopedValueRollback position(errorPosition_, error.Position);
        return Fail(error.Code);
    }
    compiledModifiers_ = modifiers_;
    return true;
}

bool TRegex::IsReadyToMatch() {
    return IsProgrammOk() && (subject_ || Fail(RegexError::NoSubject));
}

bool TRegex::Exec(const QString& subject) {
    subject_ = subject;
    matcherHasSubject_ = false;
    return ExecPrim(1);
}

bool TRegex::ExecNext() {
    if (!HasMatch(0))
        return Fail(RegexError::NoPreviousMatch);
    return Search(GetMatchPos(0) + std::max(GetMatchLen(0), 1));
}

bool TRegex::ExecPrim(int offset) {
    steps_ = 0;
    return Search(offset);
}

bool TRegex::Search(int offset) {
    captures_ = Registers();
    if (!IsReadyToMatch())
        return false;
    if (offset < 1)
        return Fail(RegexError::OffsetBelowOne);
    try {
        if (offset > subject_->size() + 1)
            return false;
        if (!matcherHasSubject_)
            matcher_->SetSubject(*subject_);
        matcherHasSubject_ = true;
        if (!matcher_->Search(offset - 1, steps_))
            return false;
    } catch (const ERegex& error) {
        return Fail(error.Code);
    }
    captures_ = matcher_->Captures();
    return true;
}

bool TRegex::HasMatch(int group) const {
    return group >= 0 && group < regex::kGroupCount && captures_.HasCapture(group);
}

int TRegex::GetMatchPos(int group) const {
    return HasMatch(group) ? captures_[Registers::Start(group)] + 1 : -1;
}

int TRegex::GetMatchLen(int group) const {
    return HasMatch(group) ? captures_.CaptureLength(group) : -1;
}

QString TRegex::Substitute(QStringView templateText) {
    QString result;
    if (IsReadyToMatch())
        regex::AppendSubstitution(result, templateText, *subject_, captures_);
    return result;
}

QString TRegex::Replace(const QString& input, QStringView replacement, bool useSubstitution) {
    if (!Exec(input))
        return input;
    const QStringView subject = input;
    QString result;
    result.reserve(subject.size() + replacement.size());
    int copied = 0;
    do {
        result += subject.sliced(copied, captures_[Registers::Start(0)] - copied);
        if (useSubstitution)
            regex::AppendSubstitution(result, replacement, subject, captures_);
        else
            result += replacement;
        copied = captures_[Registers::End(0)];
    } while (ExecNext());
    result += subject.sliced(copied);
    return result;
}

void TRegex::Error(RegexError code) {
    lastError_ = code;
    throw ERegex(code, errorPosition_, ErrorMsg(code));
}

QString TRegex::ErrorMsg(RegexError code) const {
    return RegexErrorText(code);
}

bool TRegex::Fail(RegexError code) {
    Error(code);
    return false;
}

}  // namespace quillix
