#include "metatags/documents/Html.h"

#include <algorithm>

#include <QByteArray>
#include <QStringDecoder>

#include "metatags/TagText.h"
#include "platform/Conversions.h"
#include "platform/Utf8.h"
#include "utilities/FileContent.h"

namespace quillix::metatags {
namespace {

constexpr QByteArrayView kOpeningTag = "<title>";
constexpr QByteArrayView kClosingTag = "</title>";
constexpr qint64 kMaxTitleSize = 64 * 1024;
constexpr qint64 kDeclarationRange = 1024;  // a page names its character set this early

QString Decode(const QByteArray& title, const QByteArray& pageStart) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(pageStart);
    const QByteArrayView name = decoder.isValid() ? decoder.name() : "UTF";
    // UTF-8 is also the answer for a page that declares nothing, and the tags were found as single
    // bytes, which belies any wider form.
    if (name.startsWith("UTF"))
        return Widen(title);
    if (name == QByteArrayView("ISO-8859-1"))
        return Latin1Text(title);
    // Bytes that the declared set does not have show the declaration to be wrong.
    const QString text = decoder.decode(title);
    return text.contains(QChar::ReplacementCharacter) ? Widen(title) : text;
}

}  // namespace

QString GetHtmlTitle(const QString& fileName) {
    const qint64 opening = FindTextInFile(kOpeningTag.toByteArray(), fileName);
    const qint64 start = opening + kOpeningTag.size();
    const qint64 closing = opening >= 0 ? FindTextInFile(kClosingTag.toByteArray(), fileName) : -1;
    if (closing <= start)
        return {};

    QByteArray bytes;
    QByteArray pageStart;
    ReadFileChunk(fileName, start, std::min(closing - start, kMaxTitleSize), bytes);
    ReadFileChunk(fileName, 0, kDeclarationRange, pageStart);
    return Trim(Decode(bytes, pageStart))
        .replace(u'\r', u' ')
        .replace(u'\n', u' ')
        .replace(u'\t', u' ');
}

}  // namespace quillix::metatags
