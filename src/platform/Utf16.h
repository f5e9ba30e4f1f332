#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

// Wide text as UTF-16 bytes, unit for unit: no byte-order mark is read or written, and lone
// surrogates pass.

namespace quillix {

static_assert(QSysInfo::ByteOrder == QSysInfo::LittleEndian);

// Little-endian; valid as long as the text is.
inline QByteArrayView Utf16Bytes(QStringView text) {
    return {reinterpret_cast<const char*>(text.utf16()), text.size() * 2};
}

// An odd last byte is dropped.
inline QString FromUtf16Bytes(QByteArrayView bytes,
                              QSysInfo::Endian order = QSysInfo::LittleEndian) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    if (text.isEmpty())
        return text;
    if (order == QSysInfo::LittleEndian)
        qFromLittleEndian<quint16>(bytes.data(), text.size(), text.data());
    else
        qFromBigEndian<quint16>(bytes.data(), text.size(), text.data());
    return text;
}

}  // namespace quillix
