#include "metatags/TagText.h"

#include <algorithm>

#include <QStringDecoder>
#include <QtEndian>

#include "metatags/Expansion.h"
#include "platform/Utf8.h"

namespace quillix::metatags {
namespace {

// Whether the text is only dots, or could be after the next rule, when the tags in it are expanded
// and perhaps leave nothing.
bool MayBeOnlyDots(QString text) {
    const auto isDot = [](QChar unit) { return unit == u'.'; };
    const auto first = std::find_if_not(text.cbegin(), text.cend(), isDot);
    if (first == text.cend())
        return true;
    qsizetype position = 1;
    MetaTag id = MetaTag::None;
    return *first == MetaTagDelimiter && FindNextMetaTag(text, position, id);
}

}  // namespace

QByteArrayView UpToZero(QByteArrayView bytes) {
    return {bytes.begin(), std::find(bytes.begin(), bytes.end(), '\0')};
}

QString Latin1Text(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(), FromWindows1252);
    return text;
}

QString Utf8Text(QByteArrayView bytes) {
    return QStringDecoder(QStringDecoder::Utf8).decode(bytes);
}

QString Utf16Text(QByteArrayView bytes, QSysInfo::Endian order) {
    bool bigEndian = order == QSysInfo::BigEndian;
    if (bytes.startsWith("\xfe\xff") || bytes.startsWith("\xff\xfe")) {
        bigEndian = bytes.front() == '\xfe';
        bytes = bytes.sliced(2);
    }
    QString text;
    for (; bytes.size() >= 2; bytes = bytes.sliced(2)) {
        const QChar unit(bigEndian ? qFromBigEndian<quint16>(bytes.data())
                                   : qFromLittleEndian<quint16>(bytes.data()));
        if (unit.isNull())
            break;
        text += unit;
    }
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

QString SafeInName(QString text) {
    const bool onlyDots = MayBeOnlyDots(text);
    for (QChar& c : text) {
        if ((onlyDots && c == u'.') || c == u'/' || c == u'\\' ||
            c.category() == QChar::Other_Control)
            c = u'_';
    }
    return text;
}

}  // namespace quillix::metatags
