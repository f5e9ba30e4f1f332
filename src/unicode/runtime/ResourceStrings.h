#pragma once

#include <span>

#include <QByteArray>
#include <QString>

namespace quillix {

// The texts that a module carries, by number.
using StringTable = std::span<const char16_t* const>;

// Empty for a number that the table lacks. The sign of the number is ignored.
QString Uni_LoadStringW(StringTable table, int identifier);

// A text of the program: 8-bit text of its own, or else an entry of a table.
struct TResStringRec {
    const char* literal = nullptr;
    StringTable table;
    int identifier = 0;
};

// A literal that starts with a byte-order mark is strict UTF-8. Empty for null.
QString WideLoadResString(const TResStringRec* record);

}  // namespace quillix
