#include "metatags/hashes/Sha1.h"

#include <QByteArray>

namespace quillix::metatags {
namespace {

auto CompressInto(SHA1State& state) {
    return [&state](std::span<const std::uint8_t> blocks) { CompressSha1(state, blocks); };
}

}  // namespace

void SHA1Init(TSHA1Context& context) {
    context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0}, .buffer = {}};
}

void SHA1Update(TSHA1Context& context, std::span<const std::uint8_t> data) {
    context.buffer.Append(data, CompressInto(context.state));
}

SHA1Digest SHA1Final(TSHA1Context& context) {
    context.buffer.Finish(QSysInfo::BigEndian, CompressInto(context.state));
    SHA1Digest digest{};
    qToBigEndian<std::uint32_t>(context.state.data(), context.state.size(), digest.data());
    context = {};
    return digest;
}

QString SHA1FinalHex(TSHA1Context& context) {
    const SHA1Digest digest = SHA1Final(context);
    return QString::fromLatin1(QByteArrayView(digest).toByteArray().toHex());
}

}  // namespace quillix::metatags
