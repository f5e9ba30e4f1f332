#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quillix {

// Zero-filled blocks of one size, cut from slabs so that a block costs no allocator overhead.
// The slabs go back to the system when the last block is released.
class NodePool {
public:
    // `size` may differ from the last call's only while no block is in use.
    void* Allocate(std::size_t size);
    void Release(void* block);

private:
    void AddSlab();

    std::vector<std::unique_ptr<std::byte[]>> slabs_;
    void* released_ = nullptr;  // each released block begins with the address of the next
    std::byte* unused_ = nullptr;
    std::byte* slabEnd_ = nullptr;
    std::size_t blockSize_ = 0;
    std::size_t inUse_ = 0;
};

}  // namespace quillix
