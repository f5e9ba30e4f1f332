#include "utilities/StringsArray.h"

#include <algorithm>
#include <limits>

#include "platform/Conversions.h"
#include "platform/Interruption.h"
#include "platform/TextSearch.h"

namespace quillix {

namespace {

constexpr QStringView kNumberTerminator = u"|";

}  // namespace

void WideArraySetLength(TStringsArray& array, int newLength) {
    array.resize(std::max(newLength, 0));
}

TStringsArray WideSplitString(QStringView input, QStringView delimiter) {
    if (delimiter.isEmpty())
        return {input.toString()};
    // A delimiter that repeats itself would make a plain search take the text times its length.
    TStringsArray parts;
    InterruptionPoll poll;
    qsizetype start = 0;
    for (qsizetype at; (at = FindText(input, delimiter, start)) >= 0; poll.Step()) {
        parts.append(input.sliced(start, at - start).toString());
        start = at + delimiter.size();
    }
    parts.append(input.sliced(start).toString());
    return parts;
}

QString IntArrayToStr(const std::vector<int>& numbers) {
    QString text;
    for (const int number : numbers)
        text.append(QString::number(number)).append(kNumberTerminator);
    return text;
}

std::vector<int> StrToIntArray(QStringView text) {
    constexpr int kNoNumber = std::numeric_limits<int>::min();
    std::vector<int> numbers;
    for (const QStringView part : text.split(kNumberTerminator)) {
        if (const int number = StrToIntDef(part, kNoNumber); number != kNoNumber)
            numbers.push_back(number);
    }
    return numbers;
}

}  // namespace quillix
