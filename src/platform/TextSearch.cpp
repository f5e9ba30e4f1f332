// Parts of up to kDirectLength units go to the library's search, whose worst case is that length
// times the text. Longer ones are found by Knuth, Morris and Pratt: the table gives, for each
// prefix of the part, the longest proper prefix that is also its suffix, so the text is read once
// and each unit of it moves the match forward or the part along.

#include "platform/TextSearch.h"

#include <vector>

#include "platform/Interruption.h"

namespace quillix {
namespace {

constexpr qsizetype kDirectLength = 32;

template <typename View>
qsizetype FindRepeating(View text, View part, qsizetype from) {
    const qsizetype length = part.size();
    std::vector<qsizetype> border(length, 0);
    InterruptionPoll poll;
    for (qsizetype i = 1, k = 0; i < length; ++i, poll.Step()) {
        while (k > 0 && part[i] != part[k])
            k = border[k - 1];
        if (part[i] == part[k])
            ++k;
        border[i] = k;
    }
    for (qsizetype i = from, k = 0; i < text.size(); ++i, poll.Step()) {
        while (k > 0 && text[i] != part[k])
            k = border[k - 1];
        if (text[i] == part[k] && ++k == length)
            return i - length + 1;
    }
    return -1;
}

template <typename View>
qsizetype Find(View text, View part, qsizetype from) {
    if (from < 0 || from > text.size())
        return -1;
    if (part.size() <= kDirectLength)
        return text.indexOf(part, from);
    return part.size() > text.size() - from ? -1 : FindRepeating(text, part, from);
}

}  // namespace

qsizetype SearchSteps(qsizetype textLength, qsizetype partLength) {
    return partLength <= kDirectLength ? 0 : textLength + partLength;
}

qsizetype FindText(QStringView text, QStringView part, qsizetype from) {
    return Find(text, part, from);
}

qsizetype FindText(QByteArrayView text, QByteArrayView part, qsizetype from) {
    return Find(text, part, from);
}

}  // namespace quillix
