#pragma once

#include <QByteArrayView>
#include <QString>
#include <QSysInfo>

namespace quillix::metatags {

QByteArrayView UpToZero(QByteArrayView bytes);

// ISO 8859-1, but for the codes 80 to 9F: writers mean Windows-1252 by them, never controls.
QString Latin1Text(QByteArrayView bytes);

// Both leave out a last character that is cut short.
QString Utf8Text(QByteArrayView bytes);
// Ends at a zero unit. A byte-order mark overrules `order`.
QString Utf16Text(QByteArrayView bytes, QSysInfo::Endian order);

// Keeps text that comes from a file from steering where the file goes: path delimiters, control
// characters and the dots of a text that has nothing else become "_".
QString SafeInName(QString text);

}  // namespace quillix::metatags
