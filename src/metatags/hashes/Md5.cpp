#include "metatags/hashes/Md5.h"

#include <bit>
#include <utility>

#include <QByteArray>

namespace quillix::metatags {
namespace {

using State = std::array<std::uint32_t, 4>;

// The fractions of |sin(1)| to |sin(64)|.
constexpr std::array<std::uint32_t, 64> kSines{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kRotations[4][4] = {
    {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// A round takes the block's 16 words from this one on, by this stride.
constexpr std::array<std::size_t, 4> kFirstWord{0, 1, 5, 0};
constexpr std::array<std::size_t, 4> kWordStride{1, 5, 3, 7};

// The four variables trade roles from step to step instead of being moved. Every step waits for
// `b`, the result of the one before, so the sums are arranged to use it as late as possible.
template <std::size_t I>
[[gnu::always_inline]] inline void Step(State& v, const std::uint8_t* block) {
    constexpr std::size_t round = I / 16;
    constexpr std::size_t word = (kFirstWord[round] + kWordStride[round] * I) % 16;
    constexpr std::size_t first = kSines.size() - I;
    std::uint32_t& a = std::get<first % 4>(v);
    const std::uint32_t b = std::get<(first + 1) % 4>(v);
    const std::uint32_t c = std::get<(first + 2) % 4>(v);
    const std::uint32_t d = std::get<(first + 3) % 4>(v);

    a += qFromLittleEndian<std::uint32_t>(block + 4 * word) + kSines[I];
    if constexpr (round == 0) {
        a += d ^ (b & (c ^ d));
    } else if constexpr (round == 1) {
        a += c & ~d;  // shares no bit with the next term, so adding both is their union
        a += b & d;
    } else if constexpr (round == 2) {
        a += b ^ (c ^ d);
    } else {
        a += c ^ (b | ~d);
    }
    a = b + std::rotl(a, kRotations[round][I % 4]);
}

template <std::size_t... I>
void CompressBlock(State& state, const std::uint8_t* block, std::index_sequence<I...>) {
    State v = state;
    (Step<I>(v, block), ...);
    state = {state[0] + v[0], state[1] + v[1], state[2] + v[2], state[3] + v[3]};
}

auto CompressInto(State& state) {
    return [&state](std::span<const std::uint8_t> blocks) {
        for (std::size_t at = 0; at < blocks.size(); at += BlockBuffer::kBlockSize)
            CompressBlock(state, &blocks[at], std::make_index_sequence<kSines.size()>());
    };
}

}  // namespace

void MD5Init(TMD5Context& context) {
    context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, .buffer = {}};
}

void MD5Update(TMD5Context& context, std::span<const std::uint8_t> data) {
    context.buffer.Append(data, CompressInto(context.state));
}

MD5Digest MD5Final(TMD5Context& context) {
    context.buffer.Finish(QSysInfo::LittleEndian, CompressInto(context.state));
    MD5Digest digest{};
    qToLittleEndian<std::uint32_t>(context.state.data(), context.state.size(), digest.data());
    context = {};
    return digest;
}

QString MD5DigestToHex(const MD5Digest& digest) {
    return QString::fromLatin1(QByteArrayView(digest).toByteArray().toHex());
}

}  // namespace quillix::metatags
