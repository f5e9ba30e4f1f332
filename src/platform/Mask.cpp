#include "platform/Mask.h"

#include <algorithm>

#include "platform/CaseMapping.h"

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
    for (qsizetype position = 0; position < mask.size();) {
        const char32_t character = TakeCharacter(mask, position, ignoresCase_);
        if (character == U'*')
            elements_.push_back({.isRun = true});
        else if (character == U'?')
            elements_.push_back({.negated = true});
        else if (character == U'[' && typedByUser)
            elements_.push_back(ReadSet(mask, position));
        else
            elements_.push_back({.ranges = {{character, character}}});
    }
}

TMask::Element TMask::ReadSet(const QString& mask, qsizetype& position) {
    const auto at = [&](qsizetype index) { return index < mask.size() ? mask[index] : u']'; };
    Element set{.negated = at(position) == u'!'};
    position += set.negated;
    while (at(position) != u']') {
        const char32_t low = TakeCharacter(mask, position, true);
        const bool isRange = at(position) == u'-' && at(position + 1) != u']';
        set.ranges.emplace_back(low, isRange ? TakeCharacter(mask, ++position, true) : low);
    }
    if (position++ == mask.size() || set.ranges.empty())
        throw EMaskException(
            QStringLiteral("'%1' is an invalid mask at (%2)").arg(mask, QString::number(position)));
    return set;
}

bool TMask::Element::Accepts(char32_t character) const {
    return negated != std::any_of(ranges.begin(), ranges.end(), [&](const auto& range) {
               return character >= range.first && character <= range.second;
           });
}

bool TMask::Matches(QStringView name) const {
    // On a mismatch only the latest "*" takes one more character: whatever an earlier one could
    // take instead, that one can take too.
    auto element = elements_.begin();
    auto afterRun = elements_.begin();
    qsizetype runEnd = -1;
    for (qsizetype position = 0; position < name.size();) {
        if (element != elements_.end() && element->isRun) {
            afterRun = ++element;
            runEnd = position;
        } else if (element != elements_.end() &&
                   element->Accepts(TakeCharacter(name, position, ignoresCase_))) {
            ++element;
        } else if (runEnd >= 0) {
            TakeCharacter(name, runEnd, false);
            position = runEnd;
            element = afterRun;
        } else {
            return false;
        }
    }
    return std::all_of(element, elements_.end(), [](const Element& rest) { return rest.isRun; });
}

}  // namespace quillix
