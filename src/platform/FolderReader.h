#pragma once

#include <dirent.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "platform/FileSystem.h"

namespace quillix {

// Steps through the entries of one folder in name order, without "." and "..". The order is the
// one that the file systems this program was first written for keep: names compared unit by unit
// after each unit is upper-cased, and where they tie, unit by unit as they stand. Decoding is
// one-to-one, so no two names tie, and the escapes of stray bytes take their places by their units.
// A folder that cannot be read has no entries.
//
// The folder is read whole when the reader is made, and sorted once.
class FolderReader {
public:
    explicit FolderReader(const QString& folder);

    // When false, errno tells why.
    bool IsOpen() const { return folder_ != nullptr; }
    bool Next();
    std::size_t Count() const { return order_.size(); }

    // Of the current entry. Only Status costs a system call on the usual file systems.
    const QString& Name() const { return names_[order_[next_ - 1]]; }
    bool IsHidden() const { return Name().startsWith(u'.'); }
    bool IsFolder() const;  // a link to a folder is none
    std::optional<EntryStatus> Status() const;

private:
    struct Closer {
        void operator()(DIR* folder) const { closedir(folder); }
    };
    struct Entry {
        std::size_t bytesAt = 0;  // into bytes_, where the name the kernel knows begins
        unsigned char type = DT_UNKNOWN;
    };

    const Entry& Current() const { return entries_[order_[next_ - 1]]; }
    void ReadAll();

    std::unique_ptr<DIR, Closer> folder_;
    // In the order of the kernel.
    std::string bytes_;  // every name, each ended by NUL
    std::vector<QString> names_;
    std::vector<Entry> entries_;
    // Then in name order.
    std::vector<std::uint32_t> order_;
    std::size_t next_ = 0;
};

}  // namespace quillix
