#include "metatags/hashes/Sha1Blocks.h"

#ifdef __x86_64__
#include <cpuid.h>
#include <immintrin.h>
#endif

#include <bit>
#include <utility>

#include <QtEndian>

#include "metatags/hashes/BlockBuffer.h"

namespace quillix::metatags {
namespace {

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
[[gnu::always_inline]] inline void Step(SHA1State& v, Schedule& w, const std::uint8_t* block) {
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
void CompressBlock(SHA1State& state, const std::uint8_t* block, std::index_sequence<I...>) {
    SHA1State v = state;
    Schedule w;
    (Step<I>(v, w, block), ...);
    state = {state[0] + v[0], state[1] + v[1], state[2] + v[2], state[3] + v[3], state[4] + v[4]};
}

#ifdef __x86_64__

bool HasShaInstructions() {
    constexpr unsigned kExtendedFeatures = 7;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid_count(kExtendedFeatures, 0, &eax, &ebx, &ecx, &edx) && (ebx & bit_SHA) &&
           __builtin_cpu_supports("sse4.1");
}

// The instructions take four words at a time, the first in the highest lane.
struct Registers {
    __m128i abcd;
    __m128i earlier;  // abcd as it was four steps ago, which gives e; at the start, e itself
    __m128i schedule[4];
};

template <std::size_t Q>
[[gnu::target("sha,sse4.1"), gnu::always_inline]] inline void FourSteps(Registers& r,
                                                                        const std::uint8_t* block) {
    __m128i& words = r.schedule[Q % 4];
    if constexpr (Q < 4) {
        const __m128i reverse = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        words =
            _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block) + Q), reverse);
    } else {
        const __m128i older = _mm_sha1msg1_epu32(words, r.schedule[(Q + 1) % 4]);
        words = _mm_sha1msg2_epu32(_mm_xor_si128(older, r.schedule[(Q + 2) % 4]),
                                   r.schedule[(Q + 3) % 4]);
    }
    const __m128i withE =
        Q == 0 ? _mm_add_epi32(r.earlier, words) : _mm_sha1nexte_epu32(r.earlier, words);
    r.earlier = r.abcd;
    r.abcd = _mm_sha1rnds4_epu32(r.abcd, withE, Q / 5);
}

template <std::size_t... Q>
[[gnu::target("sha,sse4.1")]] void CompressWithInstructions(SHA1State& state,
                                                            std::span<const std::uint8_t> blocks,
                                                            std::index_sequence<Q...>) {
    __m128i abcd = _mm_set_epi32(state[0], state[1], state[2], state[3]);
    __m128i e = _mm_set_epi32(state[4], 0, 0, 0);
    for (std::size_t at = 0; at < blocks.size(); at += BlockBuffer::kBlockSize) {
        Registers r{abcd, e, {}};
        (FourSteps<Q>(r, &blocks[at]), ...);
        abcd = _mm_add_epi32(abcd, r.abcd);
        e = _mm_sha1nexte_epu32(r.earlier, e);
    }
    state[0] = _mm_extract_epi32(abcd, 3);
    state[1] = _mm_extract_epi32(abcd, 2);
    state[2] = _mm_extract_epi32(abcd, 1);
    state[3] = _mm_extract_epi32(abcd, 0);
    state[4] = _mm_extract_epi32(e, 3);
}

#endif

}  // namespace

void CompressSha1(SHA1State& state, std::span<const std::uint8_t> blocks) {
#ifdef __x86_64__
    static const bool hasInstructions = HasShaInstructions();
    if (hasInstructions)
        return CompressWithInstructions(state, blocks, std::make_index_sequence<kSteps / 4>());
#endif
    CompressSha1Portably(state, blocks);
}

void CompressSha1Portably(SHA1State& state, std::span<const std::uint8_t> blocks) {
    for (std::size_t at = 0; at < blocks.size(); at += BlockBuffer::kBlockSize)
        CompressBlock(state, &blocks[at], std::make_index_sequence<kSteps>());
}

}  // namespace quillix::metatags
