#include "metatags/hashes/FileHashes.h"

#include <array>
#include <cstdint>
#include <span>

#include "metatags/hashes/Crc32.h"
#include "metatags/hashes/Md5.h"
#include "metatags/hashes/Sha1.h"

namespace quillix::metatags {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

std::map<MetaTag, QString> HashFile(TBufferedFileReader& file, const std::set<MetaTag>& tags) {
    const bool wantsMd5 = tags.contains(MetaTag::Hash_MD5);
    const bool wantsSha1 = tags.contains(MetaTag::Hash_SHA1);
    const bool wantsCrc32 = tags.contains(MetaTag::Hash_CRC32);

    TMD5Context md5;
    TSHA1Context sha1;
    std::uint32_t crc = 0;
    MD5Init(md5);
    SHA1Init(sha1);
    CRC32Init(crc);

    std::array<std::uint8_t, kBlockSize> block;
    file.SetPosition(0);
    while (const std::size_t count = file.ReadBuffer(block)) {
        const auto data = std::span(block).first(count);
        if (wantsMd5)
            MD5Update(md5, data);
        if (wantsSha1)
            SHA1Update(sha1, data);
        if (wantsCrc32)
            CRC32Update(crc, data);
    }

    std::map<MetaTag, QString> values;
    if (wantsMd5)
        values[MetaTag::Hash_MD5] = MD5DigestToHex(MD5Final(md5));
    if (wantsSha1)
        values[MetaTag::Hash_SHA1] = SHA1FinalHex(sha1);
    if (wantsCrc32)
        values[MetaTag::Hash_CRC32] = CRC32FinalHex(crc);
    return values;
}

}  // namespace quillix::metatags
