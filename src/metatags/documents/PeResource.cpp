// The resources of a PE file form a tree of exactly three levels: type, name and language. Its
// links are offsets from its root, but the root and the data are given as addresses in the loaded
// image, which the section table turns into file offsets.

#include "metatags/documents/PeResource.h"

#include <algorithm>
#include <optional>

namespace quillix::metatags {
namespace {

constexpr QByteArrayView kDosSignature = "MZ";
constexpr QByteArrayView kPeSignature("PE\0\0", 4);
constexpr qint64 kPeHeaderOffsetAt = 60;

// Offsets in the PE header.
constexpr qint64 kSectionCountAt = 6;
constexpr qint64 kOptionalHeaderSizeAt = 20;
constexpr qint64 kOptionalHeaderAt = 24;

// The optional header ends in the number of data directories and the directories themselves.
constexpr std::uint16_t kMagic32 = 0x10b;
constexpr std::uint16_t kMagic64 = 0x20b;
constexpr qint64 kDirectoryCountAt32 = 92;
constexpr qint64 kDirectoryCountAt64 = 108;
constexpr qint64 kDataDirectorySize = 8;
constexpr std::uint32_t kResourceDirectory = 2;

constexpr qint64 kSectionSize = 40;
constexpr qint64 kSectionAddressAt = 12;

constexpr qint64 kEntryCountsAt = 12;
constexpr std::uint32_t kSubdirectoryFlag = 0x80000000;

class PeImage {
public:
    PeImage(TBufferedFileReader& file, qint64 header) : file_(file), header_(header) {}

    std::optional<qint64> ResourceRoot() {
        const qint64 optionalHeader = header_ + kOptionalHeaderAt;
        const std::uint16_t magic = file_.ReadWordAt(optionalHeader);
        if (magic != kMagic32 && magic != kMagic64)
            return std::nullopt;
        const qint64 countAt = magic == kMagic32 ? kDirectoryCountAt32 : kDirectoryCountAt64;
        if (file_.ReadLongAt(optionalHeader + countAt) <= kResourceDirectory)
            return std::nullopt;
        file_.Skip(kResourceDirectory * kDataDirectorySize);
        const std::uint32_t address = file_.ReadLong();
        return address != 0 ? FileOffset(address) : std::nullopt;
    }

    std::optional<qint64> FileOffset(std::uint32_t address) {
        const qint64 table =
            header_ + kOptionalHeaderAt + file_.ReadWordAt(header_ + kOptionalHeaderSizeAt);
        const qint64 count = file_.ReadWordAt(header_ + kSectionCountAt);
        for (qint64 i = 0; i < count; ++i) {
            const qint64 start = file_.ReadLongAt(table + i * kSectionSize + kSectionAddressAt);
            const qint64 size = file_.ReadLong();
            if (address >= start && address < start + size)
                return file_.ReadLong() + (address - start);
        }
        return std::nullopt;
    }

private:
    TBufferedFileReader& file_;
    qint64 header_;
};

// The link of the entry with this id, or without an id that of the first entry.
std::optional<std::uint32_t> FindLink(TBufferedFileReader& file, qint64 directory,
                                      std::optional<std::uint32_t> id) {
    const int named = file.ReadWordAt(directory + kEntryCountsAt);
    for (int left = named + file.ReadWord(); left > 0; --left) {
        const std::uint32_t entryId = file.ReadLong();
        const std::uint32_t link = file.ReadLong();
        if (!id || entryId == *id)
            return link;
    }
    return std::nullopt;
}

std::optional<qint64> FindLeaf(TBufferedFileReader& file, qint64 root, std::uint32_t type) {
    constexpr int kLevelsBelowType = 2;
    std::optional<std::uint32_t> link = FindLink(file, root, type);
    for (int level = 0; level < kLevelsBelowType; ++level) {
        if (!link || !(*link & kSubdirectoryFlag))
            return std::nullopt;
        link = FindLink(file, root + (*link & ~kSubdirectoryFlag), std::nullopt);
    }
    if (!link || (*link & kSubdirectoryFlag))
        return std::nullopt;
    return root + *link;
}

}  // namespace

QByteArray ReadPeResource(TBufferedFileReader& file, std::uint32_t type, qint64 limit) {
    file.SetBigEndian(false);
    if (file.ReadUpTo(0, kDosSignature.size()) != kDosSignature)
        return {};
    const qint64 header = file.ReadLongAt(kPeHeaderOffsetAt);
    if (file.ReadUpTo(header, kPeSignature.size()) != kPeSignature)
        return {};

    PeImage image(file, header);
    const std::optional<qint64> root = image.ResourceRoot();
    const std::optional<qint64> leaf = root ? FindLeaf(file, *root, type) : std::nullopt;
    if (!leaf)
        return {};
    const std::uint32_t address = file.ReadLongAt(*leaf);
    const qint64 size = file.ReadLong();
    const std::optional<qint64> data = image.FileOffset(address);
    return data ? file.ReadBytesAt(*data, std::min(size, limit)) : QByteArray();
}

}  // namespace quillix::metatags
