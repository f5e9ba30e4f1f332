#include <gtest/gtest.h>

#include <utility>

#include "TagTesting.h"
#include "metatags/images/Exif.h"
#include "metatags/images/PhotoInfo.h"

namespace quillix::test {
namespace {

const QString kAll = ":EXIF_Date:|:EXIF_Make:|:EXIF_Model:|:EXIF_Description:";
constexpr int kFirstDirectory = 8;

QByteArray Entry(int tag, int type, std::uint32_t count, std::uint32_t value) {
    return Little(tag, 2) + Little(type, 2) + Little(count, 4) + Little(value, 4);
}

const QByteArray kMake = Entry(271, 2, 2, 'M');

QByteArray Directory(const QByteArray& entries, std::uint32_t next = 0) {
    return Little(entries.size() / 12, 2) + entries + Little(next, 4);
}

QByteArray Jpeg(const QByteArray& directories, const QByteArray& segmentsBefore = {}) {
    const QByteArray block = Bytes("Exif\0\0II*\0") + Little(kFirstDirectory, 4) + directories;
    return "\xff\xd8" + segmentsBefore + "\xff\xe1" + Big(block.size() + 2, 2) + block;
}

// The lines, then the result.
QStringList List(const QByteArray& content) {
    auto file = ReaderOf(content);
    QStringList lines;
    const bool result = metatags::ReadExifInfo(file, lines);
    return lines << (result ? "true" : "false");
}

TEST(Exif, ListsEveryDirectoryInEitherByteOrder) {
    const QStringList expected{
        "ImageDescription=Café at dusk",
        "Make=Acme",
        "Model=Z 1",
        "XResolution=1/1",
        "YResolution=1/1",
        "ResolutionUnit=1",
        "YCbCrPositioning=1",
        "ExposureTime=1/250",
        "ExifVersion=30 32 33 32",
        "DateTimeOriginal=2004:05:06 07:08:09",
        "ComponentsConfiguration=01 02 03 00",
        "ExposureBiasValue=-1/2",
        "FlashPixVersion=30 31 30 30",
        "ColorSpace=65535",
        "InteroperabilityIndex=R98",
        "InteroperabilityVersion=30 31 30 30",
        "Tag A431=42",
        "GPSVersionID=2,3,0,0",
        "GPSLatitude=51/1,30/1,0/1",
        "true",
    };
    EXPECT_EQ(List(FixtureBytes("photo-II.jpg")), expected);
    EXPECT_EQ(List(FixtureBytes("photo-MM.jpg")), expected);
}

TEST(Exif, TheExtensionChoosesTheReader) {
    const QString values = "2004-05-06 07.08.09|Acme|Z 1|Café at dusk";
    EXPECT_EQ(ExpandFor(kAll, FixtureBytes("photo-MM.jpg"), "a.JPeg"), values);
    EXPECT_EQ(ExpandFor(kAll, FixtureBytes("photo.tif"), "a.tiff"), values);
    EXPECT_EQ(ExpandFor(kAll, FixtureBytes("photo-MM.jpg"), "a.tif"), "|||");
    EXPECT_EQ(ExpandFor(kAll, FixtureBytes("photo-MM.jpg"), "a.png"), "|||");
    EXPECT_EQ(ExpandFor(kAll, FixtureBytes("photo.tif"), "a.jpg"), "|||");
}

TEST(Exif, TheMainImageComesBeforeItsThumbnail) {
    const QByteArray content = Jpeg(Directory(kMake, 26) + Directory(Entry(271, 2, 2, 'T')));
    EXPECT_EQ(List(content), (QStringList{"Make=M", "Make=T", "true"}));
    EXPECT_EQ(ExpandFor(":EXIF_Make:", content, "a.jpg"), "M");
}

TEST(Exif, WalksTheMarkersUpToTheImageData) {
    const QByteArray otherApp1 = "\xff\xe1" + Big(12, 2) + "http://ns/";
    EXPECT_EQ(List(Jpeg(Directory(kMake), otherApp1 + "\xff\xff")),
              (QStringList{"Make=M", "true"}));

    for (const QByteArray& content :
         {QByteArray(), FixtureBytes("picture.jpg"), Bytes("\xff\xd8\xff\xd9"),
          Bytes("\xff\xd8\xff\xe0\0\0"), Bytes("\xff\xd8\xff\xda\0\2\xff\0\x7f\x7f")})
        EXPECT_EQ(List(content), QStringList{"false"});

    EXPECT_EQ(ErrorOf([] { ExpandFor(kAll, FixtureBytes("picture.jpg").first(30), "a.jpg"); }),
              "Out of bounds");
}

TEST(Exif, ADamagedDirectoryKeepsTheLinesBeforeTheFault) {
    const QStringList failed{"Make=M", "false"};
    const QByteArray tail(70'000, '\0');
    const std::pair<QByteArray, QStringList> cases[] = {
        {Directory(kMake, kFirstDirectory), failed},
        {Directory(kMake, 65536) + tail, failed},
        {Directory(kMake + Entry(272, 6, 1, 0) + kMake), failed},
        {Directory(kMake + Entry(272, 2, 8, 65536)) + tail, failed},
        {Directory(kMake + Entry(272, 5, 0x80000000, 8)) + tail, failed},
        {Directory(kMake + Entry(272, 2, 500, 8)), failed},
        {Little(0xffff, 2) + kMake, failed},
        {Directory(Entry(34665, 4, 1, kFirstDirectory) + Entry(1, 9, 1, -2) +
                   Entry(2, 3, 2, 0x20001)),
         {"Exif IFD=[ ERROR ]", "Tag 0001=-2", "Tag 0002=1,2", "true"}},
    };
    for (const auto& [directories, expected] : cases)
        EXPECT_EQ(List(Jpeg(directories)), expected);
}

TEST(Exif, ManyEntriesAndDirectoriesStayWithinLimits) {
    const QByteArray shared = Directory(Entry(271, 1, 60'000, 0).repeated(5000));
    EXPECT_LT(List(Jpeg(shared)).join("").size(), 1'000'000);

    QByteArray chain;
    while (chain.size() < 60'000)
        chain += Directory({}, kFirstDirectory + chain.size() + 6);
    EXPECT_EQ(List(Jpeg(chain + Directory(kMake))), QStringList{"false"});
}

TEST(Exif, ParsesOnlyDatesThatExist) {
    using metatags::ParseExifDateTime;
    EXPECT_EQ(ParseExifDateTime(u"2004:05:06"), EncodeDate(2004, 5, 6));
    EXPECT_EQ(ParseExifDateTime(u"2004:5:6 7:08"), EncodeDateTime({2004, 5, 6}, {7, 8}));
    for (const char* text : {"", "0000:00:00 00:00:00", ":  :     :  :", "2004:02:30 00:00:00",
                             "2004:05:06 24:00:00", "2004-05-06 07:08:09", "2004:05:06:07:08:09"})
        EXPECT_FALSE(ParseExifDateTime(QString(text))) << text;
}

}  // namespace
}  // namespace quillix::test
