#pragma once

#include <cstring>

#include <QByteArrayView>
#include <QString>

// Text as the grid's streams hold it: its UTF-16 units as they lie in memory, none changed.

namespace quillix {

inline QByteArrayView Utf16Bytes(QStringView text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

// An odd last byte is dropped.
inline QString FromUtf16Bytes(QByteArrayView bytes) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    if (!text.isEmpty())
        std::memcpy(text.data(), bytes.data(), text.size() * 2);
    return text;
}

}  // namespace quillix
