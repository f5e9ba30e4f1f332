#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace quillix {

using TStringsArray = QStringList;

inline void WideArrayAdd(TStringsArray& array, const QString& text) {
    array.append(text);
}

inline void WideArrayAddArray(TStringsArray& array, const TStringsArray& more) {
    array.append(more);
}

inline int WideArrayLength(const TStringsArray& array) {
    return static_cast<int>(array.size());
}

// New items are empty; a negative length is 0.
void WideArraySetLength(TStringsArray& array, int newLength);

// One part more than there are delimiters, empty parts included. An empty delimiter splits nothing.
TStringsArray WideSplitString(QStringView input, QStringView delimiter);

// Each number is followed by "|". Reading skips whatever is no number.
QString IntArrayToStr(const std::vector<int>& numbers);
std::vector<int> StrToIntArray(QStringView text);

}  // namespace quillix
