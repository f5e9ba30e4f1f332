#include "script/runtime/values/ValueBudget.h"

#include <utility>

#include "script/runtime/Limits.h"
#include "script/runtime/ScriptError.h"

namespace quillix::script {
namespace {

constexpr std::size_t kCensusMargin = kMaxTextBytes / 32;

}  // namespace

void ValueBudget::Require(std::uint64_t count) const {
    if (count > kMaxLiveValues - used_)
        RaiseError(ErrorCode::OutOfMemory);
}

void ValueBudget::Take(std::size_t count) {
    Require(count);
    used_ += count;
    SpendWork(static_cast<std::int64_t>(count) * kValueWork);
}

void ValueBudget::SpendBytes(std::size_t bytes) {
    if (bytes_ + bytes > kMaxTextBytes + kCensusMargin) {
        bytes_ = countLiveBytes_();
        if (bytes_ + bytes > kMaxTextBytes)
            RaiseError(ErrorCode::OutOfMemory);
    }
    bytes_ += bytes;
}

// The bytes short of a unit are carried over, so that many small texts cost what one large does.
void ValueBudget::SpendTextWork(std::int64_t bytes) {
    textBytes_ += bytes;
    workLeft_ -= textBytes_ / kTextBytesPerWork;
    textBytes_ %= kTextBytesPerWork;
}

void ValueBudget::SetCensus(std::function<std::size_t()> countLiveBytes) {
    countLiveBytes_ = std::move(countLiveBytes);
}

}  // namespace quillix::script
