#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quillix {

// The heights of a tree's rows, to be summed up. It holds no node, so the tree may change or go
// while the worker reads it.
struct ValidationJob {
    static constexpr std::size_t kStride = 2000;
    static constexpr bool IsCached(std::size_t row, std::size_t rows) {
        return row % kStride == 0 || row + 1 == rows;
    }

    std::vector<std::uint16_t> heights;
    // The tops of the cached rows. Readable once `done` is set.
    std::vector<std::uint32_t> tops;
    std::atomic<bool> done = false;
};

// The one background thread of all trees. It runs while a tree holds it, and takes jobs in the
// order of their arrival. Nobody ever waits for a job: one that is not wanted is dropped.
class ValidationWorker {
public:
    static std::shared_ptr<ValidationWorker> Shared();

    ValidationWorker();
    ~ValidationWorker();

    void Submit(std::weak_ptr<ValidationJob> job);

private:
    void Execute();
    std::shared_ptr<ValidationJob> WaitForJob();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<ValidationJob>> waiting_;
    bool terminated_ = false;
    std::thread thread_;
};

}  // namespace quillix
