#include "metatags/documents/Html.h"

#include <algorithm>

#include <QByteArray>
#include <QStringDecoder>

#include "metatags/TagText.h"
#include "platform/Conversions.h"
#include "platform/Utf8.h"
#include "utilities/BlockSearch.h"

namespace quillix::metatags {
namespace {

constexpr QByteArrayView kOpeningTag = "<TITLE>";
constexpr QByteArrayView kClosingTag = "</TITLE>";
constexpr qint64 kMaxTitleSize = 64 * 1024;
constexpr qint64 kDeclarationRange = 1024;  // a page names its character set this early

constexpr qint64 kSearchBlockSize = 16 * 1024;

// The offset of the first `upperText` from the file's start, ignoring the case of ASCII letters, or
// -1, read in blocks through the file's shared reader.
qint64 FindText(TBufferedFileReader& file, QByteArrayView upperText) {
    qint64 at = 0;
    return FindUpperCased(upperText, [&] {
        QByteArray block = at < file.Size() ? file.ReadUpTo(at, kSearchBlockSize) : QByteArray();
        at += kSearchBlockSize;
        return block;
    });
}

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

QString GetHtmlTitle(TBufferedFileReader& file) {
    const qint64 opening = FindText(file, kOpeningTag);
    const qint64 start = opening + kOpeningTag.size();
    // A closing tag before the opening one leaves the title empty.
    const qint64 closing = opening >= 0 ? FindText(file, kClosingTag) : -1;
    if (closing <= start)
        return {};

    const QByteArray bytes = file.ReadUpTo(start, std::min(closing - start, kMaxTitleSize));
    const QByteArray pageStart = file.ReadUpTo(0, kDeclarationRange);
    return Trim(Decode(bytes, pageStart))
        .replace(u'\r', u' ')
        .replace(u'\n', u' ')
        .replace(u'\t', u' ');
}

}  // namespace quillix::metatags
