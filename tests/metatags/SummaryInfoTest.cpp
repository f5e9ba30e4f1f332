#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <QDateTime>

#include "TagTesting.h"
#include "metatags/documents/SummaryInfo.h"

namespace quillix::test {
namespace {

using Properties = std::vector<std::pair<int, QByteArray>>;

const QString kAll = ":Document_Title:|:Document_Subject:|:Document_Author:|:Document_PageCount:";
constexpr std::uint32_t kEnd = 0xfffffffe;
constexpr std::uint32_t kNone = 0xffffffff;

QByteArray CodePage(int number) {
    return Little(2, 4) + Little(number, 4);
}

QByteArray Number(int number) {
    return Little(3, 4) + Little(number, 4);
}

QByteArray Text(const QByteArray& bytes) {
    return Little(30, 4) + Little(bytes.size(), 4) + bytes;
}

QByteArray Time(qint64 secondsSince1601) {
    return Little(64, 4) + Little(secondsSince1601 * 10'000'000, 8);
}

// By default the section lies far enough back for the stream to be a large one.
QByteArray PropertyStream(const Properties& properties, int section = 4090) {
    QByteArray index;
    QByteArray values;
    for (const auto& [id, value] : properties) {
        index += Little(id, 4) + Little(8 + 8 * properties.size() + values.size(), 4);
        values += value;
    }
    return Patched(QByteArray(section, '\0'), 44, Little(section, 4)) + Little(0, 4) +
           Little(properties.size(), 4) + index + values;
}

QByteArray DirectoryEntry(QStringView name, int type, std::uint32_t child, std::uint32_t first,
                          qint64 size) {
    return Utf16Little(name).leftJustified(64, '\0') + Little(2 * name.size() + 2, 2) +
           Little(type, 2) + Little(kNone, 4) + Little(kNone, 4) + Little(child, 4) +
           QByteArray(36, '\0') + Little(first, 4) + Little(size, 8);
}

// A compound file with one stream, whose sectors lie in reverse order behind `gap` free ones.
// Sector 0 is the directory, 1 an index of FAT sectors, and the FAT follows. A small stream lies in
// 64-byte pieces inside the root entry's stream, and its table in the last sector.
QByteArray Compound(const Properties& properties, QStringView name = u"\005SummaryInformation",
                    int shift = 9, int gap = 0, bool small = false) {
    const QByteArray stream = PropertyStream(properties, small ? 48 : 4090);
    const QByteArray payload =
        small ? stream.leftJustified((stream.size() + 63) / 64 * 64, '\0') : stream;
    const int size = 1 << shift;
    const int fatSectors = gap / (size / 4) + 2;
    const int first = 2 + fatSectors + gap;
    const int count = (payload.size() + size - 1) / size;
    const int pieces = payload.size() / 64;

    QByteArray fatList;
    for (int i = 0; i < fatSectors; ++i)
        fatList += Little(2 + i, 4);
    QByteArray fat = Little(kEnd, 4).repeated(first + 1);
    for (int i = 1; i < count; ++i)
        fat += Little(first + i - 1, 4);
    fat += small ? Little(kEnd, 4) : QByteArray();
    QByteArray miniFat;
    for (int i = 1; i <= pieces; ++i)
        miniFat += Little(i < pieces ? i : kEnd, 4);
    const auto sectors = [&](const QByteArray& bytes, int n = 1) {
        return bytes.leftJustified(n * size, '\xff');
    };

    constexpr int kListInHeader = 109 * 4;
    const QByteArray miniFatPlace =
        small ? Little(first + count, 4) + Little(1, 4) : Little(kEnd, 8);
    QByteArray file = sectors(
        QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(22, '\0') + Little(shift, 2) +
        Little(6, 8) + Little(0, 4) + Little(fatSectors, 4) + Little(0, 8) + Little(4096, 4) +
        miniFatPlace + Little(1, 4) + Little(1, 4) + fatList.left(kListInHeader));
    const std::uint32_t last = first + count - 1;
    file += sectors(
        DirectoryEntry(u"Root Entry", 5, 1, small ? last : kEnd, small ? payload.size() : 0) +
        DirectoryEntry(name, 2, kNone, small ? 0 : last, stream.size()));
    file += sectors(fatList.mid(kListInHeader)) + sectors(fat, fatSectors + gap);
    for (int i = count - 1; i >= 0; --i)
        file += sectors(payload.mid(i * size, size));
    return small ? file + sectors(miniFat) : file;
}

metatags::TSummaryInformation Load(const QByteArray& content) {
    auto file = ReaderOf(content);
    metatags::TSummaryInformation info;
    info.LoadFromFile(file);
    return info;
}

TEST(SummaryInfo, ReadsSmallAndLargeStreamsOfAnOfficeSuite) {
    EXPECT_EQ(Expand(kAll, Fixture("short-summary.doc")), "Отчёт 2024|Sales|Zoë|0");
    EXPECT_EQ(Expand(kAll, Fixture("long-summary.doc")), "Отчёт 2024|Sales|Zoë|0");
    EXPECT_EQ(Load(FixtureBytes("long-summary.doc")).Comments.count("long"), 1200);
}

TEST(SummaryInfo, ReadsBothSectorSizesAndAFatBeyondTheHeadersList) {
    const Properties properties{{2, Text(Bytes("Title\0x"))}, {14, Number(12)}};
    for (const auto& [shift, gap] : {std::pair{9, 0}, {12, 0}, {9, 110 * 128}})
        EXPECT_EQ(ExpandFor(kAll, Compound(properties, u"\005SUMMARYINFORMATION", shift, gap)),
                  "Title|||12");
    for (const int shift : {9, 12}) {
        const QByteArray file = Compound(properties, u"\005SummaryInformation", shift, 0, true);
        EXPECT_EQ(ExpandFor(kAll, file), "Title|||12") << shift;
    }
}

TEST(SummaryInfo, DecodesTextByItsCodePage) {
    const std::pair<Properties, const char*> cases[] = {
        {{{2, Text("\xc6\xf3\xea")}, {1, CodePage(1251)}}, "Жук"},
        {{{1, CodePage(932)}, {2, Text("\x93\xfa\x96\x7b")}}, "日本"},
        {{{1, CodePage(1200)}, {2, Text(Utf16Little(u"aЖ") + Little(0, 2))}}, "aЖ"},
        {{{1, CodePage(1252)}, {2, Little(31, 4) + Little(2, 4) + Utf16Little(u"aЖ")}}, "aЖ"},
        {{{2, Text("Caf\xe9")}}, "Café"},
        {{{1, CodePage(65000)}, {2, Text("+AOk-")}, {3, Text("\xd0")}}, "é"},
        {{{1, CodePage(65001)}, {2, Text("Жук\xe9")}}, "Жукé"},
        {{{2, Number(5)}}, ""},
    };
    for (const auto& [properties, title] : cases)
        EXPECT_EQ(Load(Compound(properties)).Title, title);
}

TEST(SummaryInfo, ReadsDatesAndTheSecondSet) {
    const qint64 moment = QDateTime({2020, 2, 3}, {4, 5, 7}).toSecsSinceEpoch() + 11'644'473'600;
    const auto first = Load(Compound({{12, Time(moment)}, {11, Time(0)}, {10, Time(75 * 60)}}));
    EXPECT_EQ(FormatDateTime(kOptions.dateTimeFormat, first.Created), "2020-02-03 04.05.06");
    EXPECT_EQ(first.LastPrinted, 0);
    EXPECT_EQ(first.EditTime, 15);

    const auto second =
        Load(Compound({{2, Text("Kind")}, {7, Number(-3)}}, u"\005DocumentSummaryInformation"));
    EXPECT_EQ(second.Category + second.Title, "Kind");
    EXPECT_EQ(second.SlideCount, -3);
}

TEST(SummaryInfo, SurvivesLoopsAndFalseSizes) {
    EXPECT_EQ(ErrorOf([] { Load("plain text"); }), "File is not a compound storage");

    const QByteArray whole = Compound({{3, Little(30, 4) + Little(kNone, 4)}, {2, Text("Title")}});
    constexpr int kStreamEntry = 512 + 128;
    constexpr int kFat = 3 * 512;
    const std::pair<QByteArray, const char*> cases[] = {
        {whole, "Title|||0"},
        {Patched(whole, 44, Little(kNone, 4)), "Title|||0"},  // the number of FAT sectors
        {Patched(whole, kStreamEntry + 120, Little(kNone, 4)), "Title|||0"},  // the stream's size
        {Patched(whole, kStreamEntry + 68, Little(1, 4)), "Title|||0"},       // its own sibling
        {Patched(whole, kFat + 4 * 9, Little(11, 4)), "|||0"},                // a loop in its chain
        {Patched(whole, kFat, Little(0, 4)), "|||"},  // a loop in the directory's chain
        {Patched(whole, 30, Little(31, 2)), "|||"},   // the sector size
        {"plain text", "|||"},
    };
    for (const auto& [content, expected] : cases)
        EXPECT_EQ(ExpandFor(kAll, content), expected);
}

}  // namespace
}  // namespace quillix::test
