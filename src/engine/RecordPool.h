#pragma once

#include <vector>

#include "engine/RenFile.h"

namespace quillix {

// Owns the records of a list, each at a fixed address. They lie side by side in blocks that ask for
// huge pages: filling a long list otherwise spends a third of its time in page faults.
class RecordPool {
public:
    RecordPool() = default;
    RecordPool(RecordPool&&) = default;
    RecordPool& operator=(RecordPool&&) = default;

    TRenFile& Add(TRenFile record);
    // Takes the record out, and frees its place for a later one.
    TRenFile Take(TRenFile& record);

private:
    void AddBlock();

    std::vector<std::vector<TRenFile>> blocks_;  // none grows beyond its first capacity
    std::vector<TRenFile*> freePlaces_;
};

}  // namespace quillix
