#pragma once

// Positions count UTF-16 units from 1. No index or count, however wild, reaches outside a text.

#include <cstdint>

#include <QByteArray>
#include <QString>

namespace quillix {

int WideLength(const QString& text);
// New units are U+0000; a negative length is 0.
void WideSetLength(QString& text, int newLength);
// U+0000 outside the text.
QChar WideGetChar(const QString& text, int index);
// An index below 1 is 1.
QString WideCopy(const QString& text, int index, int count);
// An index outside the text means its nearer end.
void WideInsert(const QString& part, QString& text, int index);
// An index outside the text deletes nothing.
void WideDelete(QString& text, int index, int count);

// 0 when `part` is absent or empty, and for an offset of 0.
int WidePos(const QString& part, const QString& text);
int WidePosEx(const QString& part, const QString& text, std::uint32_t offset);

QString WideReplaceAll(const QString& text, const QString& oldPattern, const QString& newPattern,
                       bool ignoreCase);
QString WideReplaceStr(const QString& text, const QString& oldPattern, const QString& newPattern);
// Ignores case.
QString WideReplaceText(const QString& text, const QString& oldPattern, const QString& newPattern);

QByteArray WideToAnsi(const QString& text);
QString AnsiToWide(const QByteArray& bytes);

QString WideReverseString(QString text);
// Never cuts the text.
QString WidePadLeft(const QString& text, QChar padding, int length);
// A menu caption as a plain name.
QString StripAmpersands(const QString& caption);

// The digits of any script, in order.
QString WideKeepDigits(QStringView text);
// The number that all of "0" to "9" in the text form; 0 when there are none or it does not fit.
qint64 ExtractDigitsAsNumber(QStringView text);

// Whether the system takes wide text, which this one does throughout.
constexpr bool IsWinNT() {
    return true;
}

}  // namespace quillix
