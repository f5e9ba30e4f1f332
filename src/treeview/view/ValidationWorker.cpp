#include "treeview/view/ValidationWorker.h"

#include <utility>

namespace quillix {
namespace {

void SumHeights(ValidationJob& job) {
    std::uint32_t top = 0;
    for (std::size_t row = 0; row < job.heights.size(); ++row) {
        if (ValidationJob::IsCached(row, job.heights.size()))
            job.tops.push_back(top);
        top += job.heights[row];
    }
    job.done = true;
}

}  // namespace

std::shared_ptr<ValidationWorker> ValidationWorker::Shared() {
    static std::weak_ptr<ValidationWorker> running;  // only the interface thread comes here
    std::shared_ptr<ValidationWorker> worker = running.lock();
    if (!worker)
        running = worker = std::make_shared<ValidationWorker>();
    return worker;
}

ValidationWorker::ValidationWorker() : thread_([this] { Execute(); }) {}

ValidationWorker::~ValidationWorker() {
    {
        const std::lock_guard lock(mutex_);
        terminated_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ValidationWorker::Submit(std::weak_ptr<ValidationJob> job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ValidationWorker::Execute() {
    while (const std::shared_ptr<ValidationJob> job = WaitForJob())
        SumHeights(*job);
}

// Null when the thread is to end.
std::shared_ptr<ValidationJob> ValidationWorker::WaitForJob() {
    std::unique_lock lock(mutex_);
    std::shared_ptr<ValidationJob> job;
    while (!job) {
        wake_.wait(lock, [this] { return terminated_ || !waiting_.empty(); });
        if (terminated_)
            break;
        job = waiting_.front().lock();
        waiting_.pop_front();
    }
    return job;
}

}  // namespace quillix
