#include <gtest/gtest.h>

#include "TagTesting.h"

namespace quillix::test {
namespace {

const QString kAll = ":Image_WidthAndHeight: :Image_Width: :Image_Height: :Image_Pixels:";
const QString kSize = ":Image_WidthAndHeight:";

TEST(ImageSize, ComesFromEveryFormatByItsExtension) {
    for (const QString name : {"picture.jpg", "photo-II.jpg", "picture.png", "picture.gif",
                               "photo.tif", "picture.bmp", "core-header.bmp", "picture.ico"}) {
        const QByteArray content = FixtureBytes(name);
        EXPECT_EQ(ExpandFor(kAll, content, name.toUpper()), "24x10 24 10 240") << qPrintable(name);
        EXPECT_EQ(ExpandFor(kSize, content, name + ".dat"), "") << qPrintable(name);
        EXPECT_EQ(ExpandFor(kSize, content.first(12), name), "") << qPrintable(name);
        EXPECT_EQ(ExpandFor(kSize, Patched(content, 0, "?"), name), "") << qPrintable(name);
    }
    EXPECT_EQ(Expand(kSize, Fixture("two-sizes.ico")), "256x256");
}

TEST(ImageSize, NeedsNoPixelsAndDoesNotOverflow) {
    const auto bitmap = [](int width, int height) {
        return Patched(FixtureBytes("picture.bmp"), 18, Little(width, 4) + Little(height, 4));
    };
    EXPECT_EQ(ExpandFor(kAll, bitmap(100'000, -70'000), "a.bmp"),
              "100000x70000 100000 70000 7000000000");
    EXPECT_EQ(ExpandFor(kAll, bitmap(5, 0), "a.bmp"), "   ");
    EXPECT_EQ(ExpandFor(kAll, bitmap(-5, -5), "a.bmp"), "   ");

    const auto png = [](int width, int height) {
        const QByteArray chunk = "IHDR" + Big(width, 4) + Big(height, 4) + Bytes("\1\3\0\0\0");
        const QByteArray crc = QByteArray::fromHex(ExpandFor(":Hash_CRC32:", chunk).toLatin1());
        return Patched(FixtureBytes("picture.png"), 12, chunk + crc);
    };
    EXPECT_EQ(ExpandFor(":Image_Pixels:", png(2'000'000, 3'000'000), "a.png"), "6000000000000");
    EXPECT_EQ(ExpandFor(kSize, png(0, 0), "a.png"), "");
}

TEST(ImageSize, PassesOverLongJpegSegments) {
    const QByteArray segment = "\xff\xe2" + Big(60'002, 2) + QByteArray(60'000, '\xff');
    EXPECT_EQ(ExpandFor(kSize, FixtureBytes("picture.jpg").insert(2, segment.repeated(3)), "a.jpg"),
              "24x10");
}

TEST(ImageSize, PassesOverHugeTiffTags) {
    constexpr int kTagSize = 400'000;
    const auto entry = [](int tag, int type, int count, int value) {
        return Little(tag, 2) + Little(type, 2) + Little(count, 4) + Little(value, 4);
    };
    QByteArray entries = entry(256, 4, 1, 70'000) + entry(257, 4, 1, 3) + entry(273, 4, 1, 8) +
                         entry(279, 4, 1, 26'250);
    for (int tag = 60'000; tag < 63'000; ++tag)
        entries += entry(tag, 7, tag % 2 ? kTagSize : 2 * kTagSize, 8);
    const QByteArray content = Bytes("II*\0") + Little(8 + 2 * kTagSize, 4) +
                               QByteArray(2 * kTagSize, 'x') + Little(entries.size() / 12, 2) +
                               entries + Little(0, 4);
    EXPECT_EQ(ExpandFor(kSize, content, "a.tif"), "70000x3");
}

}  // namespace
}  // namespace quillix::test
