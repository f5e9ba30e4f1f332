#include "engine/RecordPool.h"

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <utility>

namespace quillix {

namespace {

// Most lists fit into the first block. Of a later one, only the part in use takes memory.
constexpr std::size_t kFirstBlockBytes = std::size_t{128} << 10;
constexpr std::size_t kBlockBytes = std::size_t{16} << 20;
constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Only a hint: where the kernel declines, the memory works as any other.
void AskForHugePages(void* start, std::size_t bytes) {
    if (std::align(kHugePageBytes, kHugePageBytes, start, bytes))
        madvise(start, bytes - bytes % kHugePageBytes, MADV_HUGEPAGE);
}

}  // namespace

TRenFile& RecordPool::Add(TRenFile record) {
    if (!freePlaces_.empty()) {
        TRenFile& place = *freePlaces_.back();
        freePlaces_.pop_back();
        return place = std::move(record);
    }
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity())
        AddBlock();
    return blocks_.back().emplace_back(std::move(record));
}

TRenFile RecordPool::Take(TRenFile& record) {
    freePlaces_.push_back(&record);
    return std::move(record);
}

void RecordPool::AddBlock() {
    std::vector<TRenFile> block;
    block.reserve((blocks_.empty() ? kFirstBlockBytes : kBlockBytes) / sizeof(TRenFile));
    AskForHugePages(block.data(), block.capacity() * sizeof(TRenFile));
    blocks_.push_back(std::move(block));
}

}  // namespace quillix
