#include <gtest/gtest.h>

#include <utility>

#include "TagTesting.h"
#include "metatags/audio/ID3v1.h"
#include "metatags/audio/ID3v2.h"

namespace quillix::test {
namespace {

using metatags::TID3v1;
using metatags::TID3v2;

const QString kAll = ":ID3_Artist:|:ID3_Title:|:ID3_Album:|:ID3_Year:|:ID3_Genre:|:ID3_TrackNo:";

QByteArray Field(const QByteArray& text, char padding = '\0') {
    return text.leftJustified(30, padding);
}

QByteArray V1Tag(const QByteArray& comment = Field(""), int genre = 255) {
    return "TAG" + Field(Bytes("Title\0old text")) + Field("Bj\xf6rk", ' ') + Field("Ünï") +
           "1987" + comment + Little(genre, 1);
}

QByteArray Lyrics3(const QByteArray& fields) {
    const QByteArray block = "LYRICSBEGIN" + fields;
    return block + QByteArray::number(block.size()).rightJustified(6, '0') + "LYRICS200";
}

QByteArray Frame(int version, const QByteArray& id, const QByteArray& data, int flags = 0) {
    if (version == 2)
        return id + Big(data.size(), 3) + data;
    return id + Big(data.size(), 4, version == 4 ? 7 : 8) + Big(flags, 2) + data;
}

QByteArray TextFrame(int version, const QByteArray& id, const QByteArray& text) {
    return Frame(version, id, '\0' + text);
}

QByteArray V2Tag(int version, const QByteArray& frames, int flags = 0) {
    return "ID3" + Little(version, 2) + Little(flags, 1) + Big(frames.size(), 4, 7) + frames;
}

template <typename Tag>
Tag Read(const QByteArray& content) {
    auto file = ReaderOf(content);
    Tag tag;
    EXPECT_TRUE(tag.ReadFromFile(file));
    return tag;
}

TEST(ID3, ReadsTheTagsOfAnEncoder) {
    EXPECT_EQ(Expand(kAll, Fixture("id3v24.mp3")), "AC_DC|Привет ÿ 🎵|日本語|1999|Rock|03");
    EXPECT_EQ(Expand(kAll, Fixture("id3v23.mp3")), "Björk|ÿ ǿ 🎵|Post|1995|Jazz|123");
    EXPECT_EQ(ExpandFor(kAll, FixtureBytes("id3v23.mp3").last(128)),
              "Björk|ÿ ǿ 🎵|Post|1995|Jazz|123");
}

TEST(ID3, EachEmptyFieldFallsBackToVersion1) {
    const QByteArray newer =
        V2Tag(3, TextFrame(3, "TPE1", "New") + TextFrame(3, "TIT2", " ") +
                     TextFrame(3, "TCON", "(17)") + TextFrame(3, "TRCK", "65537"));
    EXPECT_EQ(ExpandFor(kAll, newer + V1Tag(Patched(Field(""), 29, "\x07"), 147)),
              "New|Title|Ünï|1987|Synthpop|07");
    EXPECT_EQ(ExpandFor(kAll, V1Tag(Field(""), 148)), "Björk|Title|Ünï|1987||");
    EXPECT_EQ(ExpandFor(kAll, V1Tag().chopped(1)), "|||||");
}

TEST(ID3v1, TellsATrackFromTheEndOfAComment) {
    const struct {
        QByteArray field;
        QString comment;
        int track;
    } cases[] = {
        {Patched(Field("abc"), 29, "\x05"), "abc", 5},
        {Patched(Field("abc", ' '), 29, "7"), "abc", 55},
        {Field("abc", ' '), "abc", 0},
        {Field("", 'x'), QString(30, u'x'), 0},
    };
    for (const auto& [field, comment, track] : cases) {
        const auto tag = Read<TID3v1>(V1Tag(field));
        EXPECT_EQ(tag.Comment, comment);
        EXPECT_EQ(tag.Track, track);
        EXPECT_EQ(tag.Version == TID3v1::TagVersion::V1_1, track != 0);
    }
}

TEST(ID3v1, Lyrics3FieldsReplaceTheShortOnes) {
    const QByteArray title(40, 't');
    const QByteArray block = Lyrics3("IND0000210ETT00040" + title +
                                     "EAR00003 A EAL00001BINF00001CAUT00001D"
                                     "LYR00006a\r\nb\rcIMG00003 i XYZ00001xEAR00001Z");
    const auto tag = Read<TID3v1>("audio" + block + V1Tag());
    EXPECT_EQ((QStringList{tag.Title, tag.Artist, tag.Album, tag.Comment, tag.LyricsAuthor,
                           tag.Lyrics, tag.ImageLink}),
              (QStringList{title, "A", "B", "C", "D", "a\r\nb\r\nc", " i "}));
    EXPECT_EQ(tag.Lyrics3Size, block.size() - 15);

    const auto alone = Read<TID3v1>(block);
    EXPECT_TRUE(alone.HasLyrics3 && !alone.Exists);
    EXPECT_EQ(ExpandFor(":ID3_Title:", block), "");
}

TEST(ID3v1, ADamagedLyrics3BlockLeavesTheTag) {
    for (const QByteArray& block :
         {QByteArray("999999LYRICS200"), QByteArray("LYRICSBEGIN00001xLYRICS200"),
          Lyrics3("ETT00020short"), Lyrics3("ETT-0008x")})
        EXPECT_EQ(ExpandFor(":ID3_Title:", block + V1Tag()), "Title") << block.constData();
}

TEST(ID3v2, DecodesEveryEncodingAndCutsBetweenCharacters) {
    const std::pair<QByteArray, QString> cases[] = {
        {Bytes("\0 \xc3\xa9\x92 \0"), "Ã©’"},
        {"\x01\xff\xfe" + Utf16Little(u"ÿǿ🎵") + Bytes("\0\0x\0"), "ÿǿ🎵"},
        {Bytes("\x01\xfe\xff\0\xff\x04\x16"), "ÿЖ"},
        {Bytes("\x02\0\xff\x04\x16\xd8\x3c\xdf\xb5"), "ÿЖ🎵"},
        {"\x03ÿЖ🎵", "ÿЖ🎵"},
        {"\x04unknown", ""},
        {'\0' + QByteArray(600, 'x'), QString(499, u'x')},
        {"\x03" + QByteArray("Ж").repeated(300), QString(249, u'Ж')},
        {"\x01" + Utf16Little(QString("🎵").repeated(200)), QString("🎵").repeated(124)},
    };
    for (const auto& [data, title] : cases)
        EXPECT_EQ(Read<TID3v2>(V2Tag(4, Frame(4, "TIT2", data))).Title, title);
}

TEST(ID3v2, ReadsEveryFieldInEveryVersionPastAPicture) {
    const struct {
        const char* shortId;
        const char* longId;
        QByteArray text;
    } frames[] = {
        {"PIC", "APIC", QByteArray(70'000, '\xff')},
        {"TT2", "TIT2", "replaced"},
        {"TT2", "TIT2", "title"},
        {"TOA", "TOPE", "artist"},
        {"TOT", "TOAL", "album"},
        {"TT1", "TIT1", "unused"},
        {"TRK", "TRCK", "3/12"},
        {"TOR", "TDRC", "2001-02"},
        {"TCO", "TCON", "(4)(17)Rock"},
        {"COM", "COMM", Bytes("engabout\0comment")},
        {"TCM", "TCOM", "composer"},
        {"TEN", "TENC", "encoder"},
        {"TCR", "TCOP", "rights"},
        {"TLA", "TLAN", "eng"},
        {"WXX", "WXXX", Bytes("\0link")},
        {"TSI", "TSIZ", "99"},
    };
    for (const int version : {2, 3, 4}) {
        QByteArray body;
        for (const auto& frame : frames)
            body += TextFrame(version, version == 2 ? frame.shortId : frame.longId, frame.text);
        const auto tag = Read<TID3v2>(V2Tag(version, body + QByteArray(20, '\0')));
        EXPECT_EQ((QStringList{tag.Title, tag.Artist, tag.Album, tag.TrackString, tag.Year,
                               tag.Genre, tag.Comment, tag.Composer, tag.Encoder, tag.Copyright,
                               tag.Language, tag.Link, tag.AudioSize})
                      .join(u' '),
                  "title artist album 3/12 2001 Rock comment composer encoder rights eng link 99");
        EXPECT_EQ(tag.Track, 3);
    }
    const QByteArray wide =
        "\x01"
        "eng" +
        Utf16Little(u"\ufeffa\u0100") + Little(0, 2) + Utf16Little(u"\ufeffЖ");
    EXPECT_EQ(Read<TID3v2>(V2Tag(3, Frame(3, "COMM", wide))).Comment, "Ж");
}

TEST(ID3v2, HonoursFlagsAndLimits) {
    const QByteArray title = TextFrame(3, "TIT2", "good");
    const QByteArray wide = "\x01" + Utf16Little(u"\ufeffgood");
    const auto unsynchronise = [](QByteArray bytes) {
        return bytes.replace("\xff", Bytes("\xff\0"));
    };
    const QByteArray good[] = {
        V2Tag(3, title + Frame(3, "TIT2", Bytes("\0packed"), 0x80)),
        V2Tag(4, title + Frame(4, "TIT2", Bytes("\0packed"), 0x08)),
        V2Tag(3, Big(6, 4) + QByteArray(6, '\0') + title, 0x40),
        V2Tag(4, Big(6, 4) + Bytes("\1\0") + title, 0x40),
        V2Tag(3, unsynchronise(Frame(3, "APIC", QByteArray(600, '\xff')) + Frame(3, "TIT2", wide)),
              0x80),
        V2Tag(4, Frame(4, "TIT2", Big(wide.size(), 4, 7) + unsynchronise(wide), 0x03)),
        V2Tag(3, title + "TALB" + Big(0xffffffff, 4) + Big(0, 2) + TextFrame(3, "TIT2", "inside")),
        V2Tag(3, Patched(title, 7, "\x7f")) + "audio",
    };
    for (const QByteArray& content : good)
        EXPECT_EQ(Read<TID3v2>(content).Title, "good") << content.left(60).toHex().constData();

    EXPECT_EQ(Read<TID3v2>(V2Tag(5, title)).Title, "");
    const auto withoutFooter = Read<TID3v2>(V2Tag(4, title, 0x10));
    EXPECT_TRUE(withoutFooter.Exists && withoutFooter.Size == 0 && withoutFooter.Title.isEmpty());
}

}  // namespace
}  // namespace quillix::test
