#include "treeview/nodes/NodePool.h"

#include <algorithm>
#include <cstring>

// Free blocks are poisoned, so that AddressSanitizer still sees the use of a deleted node.
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size)
#define ASAN_UNPOISON_MEMORY_REGION(address, size)
#endif

namespace quillix {
namespace {

constexpr std::size_t kSlabSize = 64 * 1024;

}  // namespace

void* NodePool::Allocate(std::size_t size) {
    blockSize_ = size;
    void* block = released_;
    if (block) {
        ASAN_UNPOISON_MEMORY_REGION(block, size);
        std::memcpy(&released_, block, sizeof released_);
    } else {
        if (unused_ == slabEnd_)
            AddSlab();
        block = unused_;
        unused_ += size;
    }
    ++inUse_;
    return std::memset(block, 0, size);
}

void NodePool::Release(void* block) {
    if (--inUse_ == 0) {
        *this = NodePool();
        return;
    }
    std::memcpy(block, &released_, sizeof released_);
    released_ = block;
    ASAN_POISON_MEMORY_REGION(block, blockSize_);
}

void NodePool::AddSlab() {
    const std::size_t size = std::max<std::size_t>(1, kSlabSize / blockSize_) * blockSize_;
    slabs_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    unused_ = slabs_.back().get();
    slabEnd_ = unused_ + size;
}

}  // namespace quillix
