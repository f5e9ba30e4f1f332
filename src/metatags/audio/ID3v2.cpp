#include "metatags/audio/ID3v2.h"

#include <array>
#include <optional>

#include <QByteArray>

#include "metatags/TagText.h"
#include "metatags/audio/ID3v2Frames.h"
#include "platform/Conversions.h"
#include "platform/Exception.h"

namespace quillix::metatags {
namespace {

constexpr int kFirstVersion = 2;
constexpr int kLastVersion = 4;
constexpr qsizetype kLanguageSize = 3;
constexpr qsizetype kYearSize = 4;

enum class Encoding : std::uint8_t { Latin1, Utf16WithMark, Utf16BigEndian, Utf8 };

struct Frame {
    Encoding encoding = Encoding::Latin1;
    QByteArray body;
};

struct Frames {
    Frame title, artist, album, track, year, genre, comment, composer, encoder, copyright, language,
        link, recordingTime, originalArtist, contentGroup, originalAlbum, audioSize;
};

struct Slot {
    QByteArrayView longId;
    QByteArrayView shortId;  // in version 2
    Frame Frames::*frame;
};

constexpr auto kSlots = std::to_array<Slot>({
    {"TIT2", "TT2", &Frames::title},
    {"TPE1", "TP1", &Frames::artist},
    {"TALB", "TAL", &Frames::album},
    {"TRCK", "TRK", &Frames::track},
    {"TYER", "TYE", &Frames::year},
    {"TCON", "TCO", &Frames::genre},
    {"COMM", "COM", &Frames::comment},
    {"TCOM", "TCM", &Frames::composer},
    {"TENC", "TEN", &Frames::encoder},
    {"TCOP", "TCR", &Frames::copyright},
    {"TLAN", "TLA", &Frames::language},
    {"WXXX", "WXX", &Frames::link},
    {"TDRC", "TOR", &Frames::recordingTime},
    {"TOPE", "TOA", &Frames::originalArtist},
    {"TIT1", "TT1", &Frames::contentGroup},
    {"TOAL", "TOT", &Frames::originalAlbum},
    {"TSIZ", "TSI", &Frames::audioSize},
});

void StoreFrame(Frames& frames, const QByteArray& id, const QByteArray& data) {
    const auto encoding = static_cast<Encoding>(data.isEmpty() ? 0 : data.front());
    if (encoding > Encoding::Utf8)
        return;
    for (const Slot& slot : kSlots) {
        if (id == slot.longId || id == slot.shortId)
            frames.*slot.frame = {encoding, data.mid(1)};
    }
}

bool IsWide(Encoding encoding) {
    return encoding == Encoding::Utf16WithMark || encoding == Encoding::Utf16BigEndian;
}

QString DecodeFrameText(const Frame& frame) {
    if (IsWide(frame.encoding)) {
        const bool bigEndian = frame.encoding == Encoding::Utf16BigEndian;
        return Trim(
            Utf16Text(frame.body, bigEndian ? QSysInfo::BigEndian : QSysInfo::LittleEndian));
    }
    return Trim(frame.encoding == Encoding::Utf8 ? Utf8Text(frame.body) : Latin1Text(frame.body));
}

QString FirstText(const Frame& preferred, const Frame& other) {
    const QString text = DecodeFrameText(preferred);
    return text.isEmpty() ? DecodeFrameText(other) : text;
}

// What follows the zero-terminated description that starts at `start`.
QByteArray BehindDescription(const Frame& frame, qsizetype start) {
    const QByteArray terminator(IsWide(frame.encoding) ? 2 : 1, '\0');
    for (qsizetype at = start; at < frame.body.size(); at += terminator.size()) {
        if (QByteArrayView(frame.body).sliced(at).startsWith(terminator))
            return frame.body.sliced(at + terminator.size());
    }
    return {};
}

void DeriveFields(const Frames& frames, TID3v2& tag) {
    tag.Title = FirstText(frames.title, frames.contentGroup);
    tag.Artist = FirstText(frames.artist, frames.originalArtist);
    tag.Album = FirstText(frames.album, frames.originalAlbum);

    tag.TrackString = DecodeFrameText(frames.track);
    tag.Track = tag.TrackString.section(u'/', 0, 0).toUShort();

    tag.Year = DecodeFrameText(frames.year);
    if (tag.Year.isEmpty())
        tag.Year = DecodeFrameText(frames.recordingTime).left(kYearSize);

    // A genre may start with references by number: "(17)Rock".
    tag.Genre = DecodeFrameText(frames.genre).section(u')', -1);

    tag.Comment = DecodeFrameText(
        {frames.comment.encoding, BehindDescription(frames.comment, kLanguageSize)});
    // The encoding of this frame is that of its description alone.
    tag.Link = DecodeFrameText({Encoding::Latin1, BehindDescription(frames.link, 0)});
    tag.Composer = DecodeFrameText(frames.composer);
    tag.Encoder = DecodeFrameText(frames.encoder);
    tag.Copyright = DecodeFrameText(frames.copyright);
    tag.Language = DecodeFrameText(frames.language);
    tag.AudioSize = DecodeFrameText(frames.audioSize);
}

}  // namespace

bool TID3v2::ReadFromFile(TBufferedFileReader& file) {
    ResetData();
    std::optional<ID3v2Header> header;
    try {
        header = ReadID3v2Header(file);
    } catch (const Exception&) {
        return false;
    }
    if (!header)
        return true;

    Exists = true;
    VersionID = header->version;
    Size = header->tagSize <= file.Size() ? static_cast<int>(header->tagSize) : 0;
    if (VersionID >= kFirstVersion && VersionID <= kLastVersion && Size > 0) {
        Frames frames;
        ReadID3v2Frames(file, *header, [&frames](const QByteArray& id, const QByteArray& data) {
            StoreFrame(frames, id, data);
        });
        DeriveFields(frames, *this);
    }
    return true;
}

}  // namespace quillix::metatags
