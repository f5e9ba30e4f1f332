#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include <QCryptographicHash>

#include "TagTesting.h"
#include "metatags/hashes/Crc32.h"
#include "metatags/hashes/FileHashes.h"
#include "metatags/hashes/Md5.h"
#include "metatags/hashes/Sha1.h"

namespace quillix::test {
namespace {

using namespace metatags;

const QString kHashes = ":Hash_MD5: :Hash_SHA1: :Hash_CRC32:";

TEST(Hashes, GiveThePublishedValues) {
    EXPECT_EQ(ExpandFor(kHashes, ""),
              "d41d8cd98f00b204e9800998ecf8427e da39a3ee5e6b4b0d3255bfef95601890afd80709 00000000");
    EXPECT_EQ(ExpandFor(kHashes, "abc"),
              "900150983cd24fb0d6963f7d28e17f72 a9993e364706816aba3e25717850c26c9cd0d89d 352441c2");
    EXPECT_EQ(ExpandFor(kHashes, QByteArray(1'000'000, 'a')),
              "7707d6ae4e027c70eea2a935c2296f21 34aa973cd4c4daa4f61eeb2bdbad27316534016f dc25bfbc");
}

TEST(Hashes, HoldForEveryLengthAndSplit) {
    std::mt19937 random(1);
    std::vector<std::uint8_t> data;
    std::uint32_t bitwiseCrc = 0xffffffff;
    while (data.size() < 300) {
        data.push_back(static_cast<std::uint8_t>(random()));
        bitwiseCrc ^= data.back();
        for (int bit = 0; bit < 8; ++bit)
            bitwiseCrc = (bitwiseCrc >> 1) ^ (bitwiseCrc & 1 ? 0xedb88320 : 0);

        TMD5Context md5;
        TSHA1Context sha1;
        std::uint32_t crc = 0;
        MD5Init(md5);
        SHA1Init(sha1);
        CRC32Init(crc);
        for (std::span<const std::uint8_t> rest = data; !rest.empty();) {
            const auto piece = rest.first(random() % (rest.size() + 1));
            MD5Update(md5, piece);
            SHA1Update(sha1, piece);
            CRC32Update(crc, piece);
            rest = rest.subspan(piece.size());
        }
        const auto expected = [&](QCryptographicHash::Algorithm algorithm) {
            return QString(QCryptographicHash::hash(QByteArrayView(data), algorithm).toHex());
        };
        ASSERT_EQ(MD5DigestToHex(MD5Final(md5)), expected(QCryptographicHash::Md5));
        ASSERT_EQ(SHA1FinalHex(sha1), expected(QCryptographicHash::Sha1));
        ASSERT_EQ(crc, bitwiseCrc);
    }
}

TEST(Hashes, Sha1IsTheSameOnAProcessorWithoutItsInstructions) {
    std::vector<std::uint8_t> blocks(5 * BlockBuffer::kBlockSize);
    std::generate(blocks.begin(), blocks.end(), std::mt19937(1));
    SHA1State chosen{1, 2, 3, 4, 5};
    SHA1State portable = chosen;
    CompressSha1(chosen, blocks);
    CompressSha1Portably(portable, blocks);
    EXPECT_EQ(portable, chosen);
}

TEST(Hashes, AFailedReadGivesNoHashOfThePartBeforeIt) {
    struct FailingStream : TMemoryStream {
        FailingStream() : TMemoryStream(QByteArray(500'000, 'a')) {}
        std::int64_t Read(std::span<std::byte> buffer) override {
            return Position() == 0 ? TMemoryStream::Read(buffer) : throw EReadError("bad sector");
        }
    };
    TBufferedFileReader file(std::make_unique<FailingStream>());
    EXPECT_THROW(HashFile(file, {MetaTag::Hash_MD5}), EReadError);
}

}  // namespace
}  // namespace quillix::test
