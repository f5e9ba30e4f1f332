#include "platform/FolderReader.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <string_view>

#include "platform/CaseMapping.h"
#include "platform/FileName.h"
#include "platform/Interruption.h"

namespace quillix {
namespace {

// Sorting a large folder is a sort of keys made once an entry: the upper-cased units of every name
// laid end to end, high byte first, so that memcmp puts them in the order of their units. Names in
// one folder often share a beginning (IMG_0...), so each key also holds the sixteen bytes (eight
// units) that follow the bytes that all share, and most names are placed by those alone. A unit is
// never 0, so a name that ends within them, padded with zeros, comes before the longer ones.
class SortKeys {
public:
    static constexpr std::size_t kKeyBytes = 16;

    explicit SortKeys(const std::vector<QString>& names);

    // The places of the names, in order.
    std::vector<std::uint32_t> Order() const;

private:
    struct Key {
        std::array<std::uint64_t, 2> next{};  // the bytes after the shared ones
        std::uint32_t name = 0;
    };
    struct Units {
        std::size_t at = 0;  // into units_
        std::size_t size = 0;
    };

    bool Less(const Key& a, const Key& b) const;

    const std::vector<QString>& names_;
    std::vector<unsigned char> units_;
    std::vector<Units> places_;
    std::vector<Key> keys_;
    std::size_t shared_ = 0;  // bytes
};

SortKeys::SortKeys(const std::vector<QString>& names) : names_(names) {
    std::size_t total = 0;
    for (const QString& name : names)
        total += static_cast<std::size_t>(name.size()) * 2;
    units_.resize(total);
    places_.reserve(names.size());
    unsigned char* out = units_.data();
    for (const QString& name : names) {
        places_.push_back({static_cast<std::size_t>(out - units_.data()),
                           static_cast<std::size_t>(name.size()) * 2});
        for (const QChar unit : name) {
            const char16_t upper = UpperUnit(unit).unicode();
            *out++ = static_cast<unsigned char>(upper >> 8);
            *out++ = static_cast<unsigned char>(upper & 0xFF);
        }
    }

    if (!places_.empty()) {
        const unsigned char* const first = units_.data() + places_.front().at;
        shared_ = places_.front().size;
        for (const Units& place : places_) {
            const unsigned char* const other = units_.data() + place.at;
            shared_ =
                std::mismatch(first, first + std::min(shared_, place.size), other).first - first;
        }
    }
    keys_.reserve(names.size());
    for (const Units& place : places_) {
        Key key{{}, static_cast<std::uint32_t>(keys_.size())};
        for (std::size_t i = 0; i < kKeyBytes; ++i) {
            const std::size_t byte = shared_ + i;
            key.next[i / 8] =
                key.next[i / 8] << 8 | (byte < place.size ? units_[place.at + byte] : 0);
        }
        keys_.push_back(key);
    }
}

// Of two keys whose sixteen bytes agree.
bool SortKeys::Less(const Key& a, const Key& b) const {
    const Units& x = places_[a.name];
    const Units& y = places_[b.name];
    const std::size_t common = std::min(x.size, y.size);
    const std::size_t skip = std::min(shared_ + kKeyBytes, common);
    if (const int order =
            std::memcmp(units_.data() + x.at + skip, units_.data() + y.at + skip, common - skip))
        return order < 0;
    if (x.size != y.size)
        return x.size < y.size;
    return names_[a.name] < names_[b.name];
}

// A radix sort on the sixteen bytes, one a pass from the last, skips the passes where all keys
// have the same byte (the high bytes of ASCII); then each run of keys that agree on them is sorted
// by the units that follow. A small folder is not worth the passes.
std::vector<std::uint32_t> SortKeys::Order() const {
    constexpr std::size_t kRadixFrom = 512;
    const auto less = [this](const Key& a, const Key& b) {
        return a.next != b.next ? a.next < b.next : Less(a, b);
    };
    std::vector<Key> sorted = keys_;
    if (sorted.size() < kRadixFrom) {
        std::sort(sorted.begin(), sorted.end(), less);
    } else {
        std::vector<Key> spare(sorted.size());
        for (std::size_t i = kKeyBytes; i-- > 0;) {
            const auto byteOf = [&](const Key& key) {
                return key.next[i / 8] >> (56 - i % 8 * 8) & 0xFF;
            };
            std::array<std::size_t, 257> starts{};
            for (const Key& key : sorted)
                ++starts[byteOf(key) + 1];
            if (std::find(starts.begin(), starts.end(), sorted.size()) != starts.end())
                continue;
            std::partial_sum(starts.begin(), starts.end(), starts.begin());
            for (const Key& key : sorted)
                spare[starts[byteOf(key)]++] = key;
            sorted.swap(spare);
        }
        for (auto run = sorted.begin(); run != sorted.end();) {
            const auto end = std::find_if(run, sorted.end(),
                                          [&](const Key& key) { return key.next != run->next; });
            std::sort(run, end, less);
            run = end;
        }
    }

    std::vector<std::uint32_t> order;
    order.reserve(sorted.size());
    for (const Key& key : sorted)
        order.push_back(key.name);
    return order;
}

constexpr std::int64_t kEntrySteps = 256;

}  // namespace

FolderReader::FolderReader(const QString& folder) {
    // A walk through a tree of small folders reads few entries in each.
    CheckInterruption();
    folder_.reset(opendir(NativePath(folder)));
    if (folder_)
        ReadAll();
}

// An entry takes about as long as a few hundred units of text.
void FolderReader::ReadAll() {
    InterruptionPoll poll;
    while (const dirent* entry = readdir(folder_.get())) {
        poll.Step(kEntrySteps);
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        names_.push_back(DecodeFileName(QByteArrayView(name.data(), name.size())));
        entries_.push_back({bytes_.size(), entry->d_type});
        bytes_.append(name).push_back('\0');
    }
    order_ = SortKeys(names_).Order();
}

bool FolderReader::Next() {
    if (next_ >= order_.size())
        return false;
    ++next_;
    return true;
}

bool FolderReader::IsFolder() const {
    if (Current().type != DT_UNKNOWN)
        return Current().type == DT_DIR;
    const auto status = Status();
    return status && status->kind == EntryKind::Folder;
}

std::optional<EntryStatus> FolderReader::Status() const {
    return StatAt(dirfd(folder_.get()), bytes_.data() + Current().bytesAt, AT_SYMLINK_NOFOLLOW);
}

}  // namespace quillix
