#include "script/runtime/values/ValueBudget.h"

#include <algorithm>
#include <utility>

#include "script/runtime/Limits.h"
#include "script/runtime/ScriptError.h"

namespace quillix::script {
namespace {

constexpr std::size_t kCensusMargin = kMaxTextBytes / 32;
// About a tenth of a millisecond of instructions.
constexpr std::int64_t kWorkSlice = 1 << 13;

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

std::size_t ValueBudget::BytesLeft(std::size_t wanted) {
    if (bytes_ + wanted > kMaxTextBytes && countLiveBytes_)
        bytes_ = countLiveBytes_();
    return bytes_ >= kMaxTextBytes ? 0 : std::min(wanted, kMaxTextBytes - bytes_);
}

void ValueBudget::StartWork(std::int64_t units) {
    workLeft_ = 0;
    workBanked_ = units;
    textBytes_ = 0;
    TakeSlice();
}

bool ValueBudget::TakeSlice() {
    const std::int64_t taken = std::min(workBanked_, kWorkSlice - workLeft_);
    workBanked_ -= taken;
    workLeft_ += taken;
    return workLeft_ >= 0;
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
