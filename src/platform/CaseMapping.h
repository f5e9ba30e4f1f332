#pragma once

#include <QString>

// The one case mapping of the program. It goes unit by unit and never changes a length.

namespace quillix {

inline QChar UpperUnit(QChar unit) {
    const char16_t code = unit.unicode();
    if (code < 0x80)
        return code >= u'a' && code <= u'z' ? QChar(code - (u'a' - u'A')) : unit;
    return unit.toUpper();
}

inline QChar LowerUnit(QChar unit) {
    const char16_t code = unit.unicode();
    if (code < 0x80)
        return code >= u'A' && code <= u'Z' ? QChar(code + (u'a' - u'A')) : unit;
    return unit.toLower();
}

}  // namespace quillix
