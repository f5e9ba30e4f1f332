#include "metatags/audio/ID3v1.h"

#include <optional>

#include <QByteArray>

#include "metatags/TagText.h"
#include "metatags/audio/Genres.h"
#include "platform/Conversions.h"
#include "platform/Exception.h"
#include "platform/Utf8.h"

namespace quillix::metatags {
namespace {

constexpr qint64 kTagSize = 128;
constexpr qint64 kTextSize = 30;
constexpr qint64 kYearSize = 4;
constexpr qint64 kShortCommentSize = 28;

constexpr QByteArrayView kTagMark = "TAG";
constexpr QByteArrayView kLyricsBegin = "LYRICSBEGIN";
constexpr QByteArrayView kLyricsEnd = "LYRICS200";
constexpr qint64 kBlockSizeDigits = 6;
constexpr qint64 kFieldIdSize = 3;
constexpr qint64 kFieldSizeDigits = 5;

// Writers leave the rest of an older text behind the zero that ends a field.
QString FieldText(QByteArrayView field) {
    QString text = Widen(UpToZero(field));
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

void ReadTag(TBufferedFileReader& file, TID3v1& tag) {
    if (file.ReadBytesAt(file.Size() - kTagSize, kTagMark.size()) != kTagMark)
        return;
    tag.Exists = true;
    tag.Title = FieldText(file.ReadBytes(kTextSize));
    tag.Artist = FieldText(file.ReadBytes(kTextSize));
    tag.Album = FieldText(file.ReadBytes(kTextSize));
    tag.Year = FieldText(file.ReadBytes(kYearSize));

    // Version 1.1 ends the comment early, with its padding, and keeps the track behind that.
    QByteArray comment = file.ReadBytes(kTextSize);
    const char padding = comment[kShortCommentSize];
    if ((padding == '\0' || padding == ' ') && comment.back() != padding) {
        tag.Version = TID3v1::TagVersion::V1_1;
        tag.Track = static_cast<std::uint8_t>(comment.back());
        comment.truncate(kShortCommentSize);
    }
    tag.Comment = FieldText(comment);
    tag.GenreID = file.ReadByte();
}

std::optional<int> ParseSize(const QByteArray& digits) {
    bool isNumber = false;
    const int size = digits.toInt(&isNumber);
    return isNumber && size >= 0 ? std::optional(size) : std::nullopt;
}

// False for an unknown field.
bool StoreField(const QByteArray& id, const QString& data, TID3v1& tag) {
    if (id == "LYR")
        tag.Lyrics = Trim(data).replace("\r", "\r\n").replace("\r\n\n", "\r\n");
    else if (id == "INF")
        tag.Comment = Trim(data);
    else if (id == "AUT")
        tag.LyricsAuthor = Trim(data);
    else if (id == "EAL")
        tag.Album = Trim(data);
    else if (id == "EAR")
        tag.Artist = Trim(data);
    else if (id == "ETT")
        tag.Title = Trim(data);
    else if (id == "IMG")
        tag.ImageLink = data;
    else
        return id == "IND";
    return true;
}

// The digits of its sizes limit the block to a megabyte.
void ReadLyrics3(TBufferedFileReader& file, TID3v1& tag) {
    const qint64 end =
        file.Size() - (tag.Exists ? kTagSize : 0) - kLyricsEnd.size() - kBlockSizeDigits;
    if (end < 0)
        return;
    const int size = ParseSize(file.ReadBytesAt(end, kBlockSizeDigits)).value_or(0);
    if (file.ReadBytes(kLyricsEnd.size()) != kLyricsEnd ||
        file.ReadUpTo(end - size, kLyricsBegin.size()) != kLyricsBegin)
        return;
    tag.HasLyrics3 = true;
    tag.Lyrics3Size = size;

    while (file.Position() + kFieldIdSize + kFieldSizeDigits <= end) {
        const QByteArray id = file.ReadBytes(kFieldIdSize);
        const auto length = ParseSize(file.ReadBytes(kFieldSizeDigits));
        if (!length || *length > end - file.Position() ||
            !StoreField(id, Widen(file.ReadBytes(*length)), tag))
            return;
    }
}

}  // namespace

bool TID3v1::ReadFromFile(TBufferedFileReader& file) {
    ResetData();
    try {
        ReadTag(file, *this);
        ReadLyrics3(file, *this);
        return true;
    } catch (const Exception&) {
        ResetData();
        return false;
    }
}

QString TID3v1::GetGenre() const {
    return GenreID < Genres.size() ? QString::fromLatin1(Genres[GenreID]) : QString();
}

}  // namespace quillix::metatags
