#include "metatags/hashes/Sha1.h"

#include <bit>
#include <utility>

#include <QByteArray>

namespace quillix::metatags {
namespace {

using State = std::array<std::uint32_t, 5>;
// The last 16 words of the message schedule, as a ring.
using Schedule = std::array<std::uint32_t, 16>;

constexpr std::size_t kSteps = 80;
constexpr std::array<std::uint32_t, 4> kRoundConstants{0x5a827999, 0x6ed9eba1, 0x8f1bbcdc,
                                                       0xca62c1d6};

template <std::size_t I>
[[gnu::always_inline]] inline std::uint32_t NextWord(Schedule& w, const std::uint8_t* block) {
    if constexpr (I < 16)
        w[I] = qFromBigEndian<std::uint32_t>(block + 4 * I);
    else
        w[I % 16] = std::rotl(w[(I - 3) % 16] ^ w[(I - 8) % 16] ^ w[(I - 14) % 16] ^ w[I % 16], 1);
    return w[I % 16];
}

// The five variables trade roles from step to step instead of being moved.
template <std::size_t I>
[[gnu::always_inline]] inline void Step(State& v, Schedule& w, const std::uint8_t* block) {
    constexpr std::size_t round = I / 20;
    constexpr std::size_t first = kSteps - I;
    const std::uint32_t a = std::get<first % 5>(v);
    std::uint32_t& b = std::get<(first + 1) % 5>(v);
    const std::uint32_t c = std::get<(first + 2) % 5>(v);
    const std::uint32_t d = std::get<(first + 3) % 5>(v);
    std::uint32_t& e = std::get<(first + 4) % 5>(v);

    e += NextWord<I>(w, block) + kRoundConstants[round];
    if constexpr (round == 0)
        e += d ^ (b & (c ^ d));
    else if constexpr (round == 2)
        e += (c & d) + (b & (c ^ d));
    else
        e += b ^ c ^ d;
    e += std::rotl(a, 5);
    b = std::rotl(b, 30);
}

template <std::size_t... I>
void CompressBlock(State& state, const std::uint8_t* block, std::index_sequence<I...>) {
    State v = state;
    Schedule w;
    (Step<I>(v, w, block), ...);
    state = {state[0] + v[0], state[1] + v[1], state[2] + v[2], state[3] + v[3], state[4] + v[4]};
}

auto CompressInto(State& state) {
    return [&state](std::span<const std::uint8_t> blocks) {
        for (std::size_t at = 0; at < blocks.size(); at += BlockBuffer::kBlockSize)
            CompressBlock(state, &blocks[at], std::make_index_sequence<kSteps>());
    };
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
