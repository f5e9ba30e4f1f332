#include <gtest/gtest.h>

#include <random>

#include "TagTesting.h"

namespace quillix::test {
namespace {

using metatags::TBufferedFileReader;

TEST(BufferedFileReader, ReadsNumbersInEitherOrderAcrossBlocks) {
    constexpr qint64 kStart = TBufferedFileReader::BufferSize - 1;
    auto file = ReaderOf(QByteArray(kStart, '\0') + "\x01\x02\x03\x04");
    EXPECT_EQ(file.ReadByte(), 0);
    EXPECT_EQ(file.ReadLongAt(kStart), 0x01020304U);
    file.SetBigEndian(false);
    EXPECT_EQ(file.ReadLongAt(kStart), 0x04030201U);
    EXPECT_EQ(file.ReadWordAt(kStart + 2), 0x0403);

    EXPECT_EQ(ErrorOf([&] { file.ReadByte(); }), "Out of bounds");
    EXPECT_EQ(ErrorOf([&] { file.ReadWordAt(kStart + 3); }), "Out of bounds");
    EXPECT_EQ(ErrorOf([&] { file.ReadByteAt(-1); }), "Out of bounds");
    EXPECT_EQ(ErrorOf([&] { file.ReadBytesAt(0, 1LL << 40); }), "Out of bounds");
}

TEST(BufferedFileReader, AnyRunOfReadsGivesTheFilesBytes) {
    std::mt19937 random(1);
    QByteArray content;
    while (content.size() < 5 * TBufferedFileReader::BufferSize)
        content += static_cast<char>(random());
    auto file = ReaderOf(content);
    for (int i = 0; i < 500; ++i) {
        const qint64 position = random() % (content.size() + 100);
        const qint64 count = random() % (i % 2 ? 100 : 3 * TBufferedFileReader::BufferSize);
        ASSERT_TRUE(file.ReadUpTo(position, count) == content.mid(position, count)) << i;
    }
}

}  // namespace
}  // namespace quillix::test
