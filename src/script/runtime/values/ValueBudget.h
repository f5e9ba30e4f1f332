#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "script/runtime/Limits.h"

namespace quillix::script {

// What one program holds, against kMaxLiveValues and kMaxTextBytes. Asking for more raises
// "Out Of Memory".
//
// Values are counted exactly. Texts share their buffers and are freed unseen, so their bytes are
// only ever added up. When that sum has passed the limit by a margin, a census of what is really
// alive takes its place; the margin keeps a program near the limit from being counted at each step.
class ValueBudget {
public:
    void Require(std::uint64_t count) const;
    void Take(std::size_t count);
    void GiveBack(std::size_t count) { used_ -= count; }

    // Before a new buffer goes into a value.
    void SpendBytes(std::size_t bytes);
    void SetCensus(std::function<std::size_t()> countLiveBytes);
    // What new buffers may still take, up to `wanted`: the census counts afresh when the sum
    // leaves less.
    std::size_t BytesLeft(std::size_t wanted);

    // The work of a run is handed out in slices, so that whoever spends it can look at the time
    // once a slice: what is left of the slice goes below zero, and TakeSlice gives the next one.
    void StartWork(std::int64_t units);
    void SpendWork(std::int64_t units) { workLeft_ -= units; }
    void SpendTextWork(std::int64_t bytes);
    // Bytes that are read and written again in another form, unit by unit.
    void SpendConversionWork(std::int64_t bytes) { SpendTextWork(bytes * kConversionFactor); }
    std::int64_t& WorkLeft() { return workLeft_; }
    // False when the run has spent all of its work.
    bool TakeSlice();
    std::int64_t WorkUnspent() const { return workLeft_ + workBanked_; }

private:
    std::size_t used_ = 0;
    std::size_t bytes_ = 0;
    std::int64_t workLeft_ = 0;    // of the slice
    std::int64_t workBanked_ = 0;  // beyond it
    std::int64_t textBytes_ = 0;   // spent on texts, short of a unit
    std::function<std::size_t()> countLiveBytes_;
};

}  // namespace quillix::script
