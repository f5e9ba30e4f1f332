#include <zlib.h>

#include <cstdlib>

#include <QCryptographicHash>

#include "FuzzInput.h"
#include "metatags/hashes/FileHashes.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    using enum quillix::MetaTag;
    auto hashes = HashFile(file, {Hash_MD5, Hash_SHA1, Hash_CRC32});
    const QByteArrayView bytes(data, size);
    if (hashes[Hash_MD5] != QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() ||
        hashes[Hash_SHA1] != QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() ||
        hashes[Hash_CRC32].toULong(nullptr, 16) != crc32_z(0, data, size))
        std::abort();
    return 0;
}
