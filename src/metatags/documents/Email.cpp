#include "metatags/documents/Email.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <QByteArray>
#include <QStringDecoder>

#include "metatags/TagText.h"
#include "platform/Conversions.h"
#include "platform/Utf8.h"

namespace quillix::metatags {
namespace {

// Any file may be asked, and a film has no blank line to stop at.
constexpr qint64 kMaxHeaderSize = 512 * 1024;

QByteArray ReadLine(TBufferedFileReader& file, qint64 end) {
    QByteArray line;
    while (file.Position() < end) {
        const auto byte = static_cast<char>(file.ReadByte());
        if (byte == '\n')
            break;
        line += byte;
    }
    return line;
}

// A header keeps to ASCII by writing other text as "=?charset?B?base64?=" or, with Q, as
// quoted-printable with "_" for a space.
struct EncodedWord {
    QByteArray charset;
    QByteArray bytes;
    qsizetype size;  // in the header
};

QByteArray FromQuotedPrintable(QByteArrayView data) {
    const auto isHexDigit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); };
    QByteArray bytes;
    for (qsizetype at = 0; at < data.size(); ++at) {
        if (data[at] == '=' && at + 2 < data.size() && isHexDigit(data[at + 1]) &&
            isHexDigit(data[at + 2])) {
            bytes += QByteArray::fromHex(data.sliced(at + 1, 2).toByteArray());
            at += 2;
        } else {
            bytes += data[at] == '_' ? ' ' : data[at];
        }
    }
    return bytes;
}

std::optional<EncodedWord> ParseEncodedWord(QByteArrayView text) {
    if (!text.startsWith("=?"))
        return std::nullopt;
    const qsizetype charsetEnd = text.indexOf('?', 2);
    if (charsetEnd < 0 || charsetEnd + 2 >= text.size() || text[charsetEnd + 2] != '?')
        return std::nullopt;
    const auto method = static_cast<char>(text[charsetEnd + 1] & ~0x20);  // in upper case
    const qsizetype dataStart = charsetEnd + 3;
    const qsizetype dataEnd = text.indexOf("?=", dataStart);
    if (dataEnd < 0 || (method != 'B' && method != 'Q'))
        return std::nullopt;
    const QByteArrayView data = text.sliced(dataStart, dataEnd - dataStart);
    if (data.contains(' ') || data.contains('\t'))
        return std::nullopt;
    // A language may follow the name of the character set.
    QByteArrayView charset = text.sliced(2, charsetEnd - 2);
    if (const qsizetype language = charset.indexOf('*'); language >= 0)
        charset.truncate(language);
    return EncodedWord{
        charset.toByteArray().toLower(),
        method == 'B' ? QByteArray::fromBase64(data.toByteArray()) : FromQuotedPrintable(data),
        dataEnd + 2,
    };
}

QString DecodeCharset(const QByteArray& charset, const QByteArray& bytes) {
    if (charset == "iso-8859-1")
        return Latin1Text(bytes);
    QStringDecoder decoder(charset.constData());
    if (charset.startsWith("utf-8") || charset == "us-ascii" || !decoder.isValid())
        return Widen(bytes);
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? Widen(bytes) : text;
}

// The white space between two encoded words only separates them. Adjacent words in one character
// set are decoded together, since some writers split a character between them.
QString DecodeHeaderText(QByteArrayView header) {
    QString text;
    QByteArray plain;
    QByteArray charset;
    QByteArray encoded;
    bool afterWord = false;
    const auto flush = [&] {
        text += DecodeCharset(charset, encoded) + Widen(plain);
        encoded.clear();
        plain.clear();
    };
    for (qsizetype at = 0; at < header.size();) {
        const std::optional<EncodedWord> word =
            header[at] == '=' ? ParseEncodedWord(header.sliced(at)) : std::nullopt;
        if (!word) {
            plain += header[at++];
            continue;
        }
        if (afterWord && Trim(QByteArrayView(plain)).isEmpty())
            plain.clear();
        if (!plain.isEmpty() || word->charset != charset)
            flush();
        charset = word->charset;
        encoded += word->bytes;
        at += word->size;
        afterWord = true;
    }
    flush();
    return text;
}

void TakeField(QByteArrayView line, QByteArrayView name, QString& value) {
    if (value.isEmpty() && line.size() > name.size() &&
        line.first(name.size()).compare(name, Qt::CaseInsensitive) == 0)
        value = Trim(DecodeHeaderText(Trim(line.sliced(name.size()))));
}

}  // namespace

EmailHeader ReadEmailHeader(TBufferedFileReader& file) {
    const qint64 end = std::min(file.Size(), kMaxHeaderSize);
    file.SetPosition(0);
    EmailHeader header;
    while (true) {
        const QByteArray line = Trim(QByteArrayView(ReadLine(file, end)));
        if (line.isEmpty())
            return header;
        TakeField(line, "Date:", header.date);
        TakeField(line, "Subject:", header.subject);
        TakeField(line, "From:", header.sender);
    }
}

}  // namespace quillix::metatags
