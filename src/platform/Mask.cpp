#include "platform/Mask.h"

#include <algorithm>
#include <bit>
#include <iterator>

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
    // Runs side by side take what one takes, and as one they bound the steps of a match by the
    // name's length, whatever the mask's: each step takes a character of the name or gives one
    // back to the latest run.
    InterruptionPoll poll;
    for (qsizetype position = 0; position < mask.size(); poll.Step(), ++written_) {
        const char32_t character = TakeCharacter(mask, position, ignoresCase_);
        if (character == U'*') {
            if (elements_.empty() || elements_.back().kind != Kind::Run)
                elements_.push_back({.kind = Kind::Run});
        } else if (character == U'?')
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
    if (position++ == mask.size() || ranges_.size() == set.first)
        throw EMaskException(
            QStringLiteral("'%1' is an invalid mask at (%2)").arg(mask, QString::number(position)));

    // Sorted, apart and none empty, the ranges let a character be looked up by halves, so that a
    // set costs the logarithm of its size rather than the size.
    written_ += static_cast<std::int64_t>(ranges_.size() - set.first);
    const auto first = ranges_.begin() + set.first;
    const auto end = std::remove_if(first, ranges_.end(),
                                    [](const auto& range) { return range.first > range.second; });
    std::sort(first, end);
    auto kept = first;
    for (auto range = first; range != end; ++range) {
        if (kept != first && range->first <= std::prev(kept)->second + 1)
            std::prev(kept)->second = std::max(std::prev(kept)->second, range->second);
        else
            *kept++ = *range;
    }
    ranges_.erase(kept, ranges_.end());
    set.count = static_cast<std::uint32_t>(ranges_.size() - set.first);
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
    const auto after =
        std::upper_bound(first, first + element.count, character,
                         [](char32_t c, const auto& range) { return c < range.first; });
    steps += std::bit_width(element.count);
    return element.negated != (after != first && character <= std::prev(after)->second);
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
