#include "platform/Mask.h"

#include <algorithm>

#include "platform/CaseMapping.h"
#include "platform/Interruption.h"

namespace quillix {
namespace {

char32_t TakeCharacter(QStringView text, qsizetype& position, bool ignoreCase) {
    const QChar unit = text[position++];
    if (unit.isHighSurrogate() && position < text.size() && text[position].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[position++]);
    return (ignoreCase ? UpperUnit(unit) : unit).unicode();
}

}  // namespace

TMask::TMask(const QString& mask) : TMask(mask, true) {}

TMask TMask::Wildcards(const QString& pattern) {
    return {pattern == u"*.*" ? QStringLiteral("*") : pattern, false};
}

TMask::TMask(const QString& mask, bool typedByUser) : ignoresCase_(typedByUser) {
    InterruptionPoll poll;
    for (qsizetype position = 0; position < mask.size(); poll.Step()) {
        const char32_t character = TakeCharacter(mask, position, ignoresCase_);
        if (character == U'*')
            elements_.push_back({.kind = Kind::Run});
        else if (character == U'?')
            elements_.push_back({.kind = Kind::Any});
        else if (character == U'[' && typedByUser)
            elements_.push_back(ReadSet(mask, position));
        else
            elements_.push_back({.kind = Kind::Character, .first = character});
    }
}

TMask::Element TMask::ReadSet(const QString& mask, qsizetype& position) {
    const auto at = [&](qsizetype index) { return index < mask.size() ? mask[index] : u']'; };
    Element set{.kind = Kind::Set,
                .negated = at(position) == u'!',
                .first = static_cast<std::uint32_t>(ranges_.size())};
    position += set.negated;
    for (InterruptionPoll poll; at(position) != u']'; poll.Step()) {
        const char32_t low = TakeCharacter(mask, position, true);
        const bool isRange = at(position) == u'-' && at(position + 1) != u']';
        ranges_.emplace_back(low, isRange ? TakeCharacter(mask, ++position, true) : low);
    }
    set.count = static_cast<std::uint32_t>(ranges_.size() - set.first);
    if (position++ == mask.size() || set.count == 0)
        throw EMaskException(
            QStringLiteral("'%1' is an invalid mask at (%2)").arg(mask, QString::number(position)));
    return set;
}

bool TMask::Accepts(const Element& element, char32_t character, std::int64_t& steps) const {
    switch (element.kind) {
    case Kind::Any: return true;
    case Kind::Character: return character == element.first;
    case Kind::Set: break;
    case Kind::Run: return false;
    }
    const auto first = ranges_.begin() + element.first;
    const auto found = std::find_if(first, first + element.count, [&](const auto& range) {
        return character >= range.first && character <= range.second;
    });
    steps += found - first;
    return element.negated != (found != first + element.count);
}

bool TMask::Matches(QStringView name, std::int64_t* steps) const {
    std::int64_t taken = 0;
    const auto answer = [&](bool matches) {
        if (steps)
            *steps += taken;
        return matches;
    };
    // On a mismatch only the latest "*" takes one more character: whatever an earlier one could
    // take instead, that one can take too.
    InterruptionPoll poll;
    auto element = elements_.begin();
    auto afterRun = elements_.begin();
    qsizetype runEnd = -1;
    for (qsizetype position = 0; position < name.size();) {
        const std::int64_t before = taken++;
        if (element != elements_.end() && element->kind == Kind::Run) {
            afterRun = ++element;
            runEnd = position;
        } else if (element != elements_.end() &&
                   Accepts(*element, TakeCharacter(name, position, ignoresCase_), taken)) {
            ++element;
        } else if (runEnd >= 0) {
            TakeCharacter(name, runEnd, false);
            position = runEnd;
            element = afterRun;
        } else {
            return answer(false);
        }
        poll.Step(taken - before);
    }
    for (; element != elements_.end(); ++element, ++taken, poll.Step()) {
        if (element->kind != Kind::Run)
            return answer(false);
    }
    return answer(true);
}

}  // namespace quillix
