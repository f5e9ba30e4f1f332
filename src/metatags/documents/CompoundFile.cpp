// A compound file is a small file system: a header, then sectors of 512 or 4096 bytes. The FAT
// gives each sector's successor; its own sectors are listed in the header and in a chain of index
// sectors. Streams below 4096 bytes lie in 64-byte pieces inside the root entry's stream, linked by
// a second table. The entries of one storage form a binary tree in the directory.
//
// Only lists of sector numbers are held, the tables being read where they lie. Each list has a
// limit, and a chain or a tree that comes back to where it has been is refused.

#include "metatags/documents/CompoundFile.h"

#include <algorithm>

#include "metatags/TagText.h"
#include "platform/Exception.h"

namespace quillix::metatags {
namespace {

constexpr QByteArrayView kSignature = "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1";

// Offsets in the header.
constexpr qint64 kSectorShiftAt = 30;
constexpr qint64 kFatSectorCountAt = 44;
constexpr qint64 kFirstDirectorySectorAt = 48;
constexpr qint64 kFirstMiniFatSectorAt = 60;
constexpr qint64 kFirstIndexSectorAt = 68;
constexpr qint64 kFatSectorListAt = 76;
constexpr qint64 kHeaderSize = 512;

// Offsets in a directory entry.
constexpr qint64 kNameSize = 64;
constexpr qint64 kTypeAt = 66;
constexpr qint64 kLinksAt = 68;
constexpr qint64 kFirstSectorAt = 116;
constexpr qint64 kEntrySize = 128;

constexpr int kSmallSectorShift = 9;
constexpr int kLargeSectorShift = 12;
constexpr qint64 kMiniSectorSize = 64;
constexpr qint64 kMinLargeStreamSize = 4096;
constexpr qint64 kLinkSize = 4;
constexpr std::uint8_t kStreamType = 2;
constexpr std::uint32_t kRootEntry = 0;
constexpr std::uint32_t kLastRegularNumber = 0xfffffffa;  // those above end a chain or a branch

constexpr qint64 kMaxChainLength = 128 * 1024;

[[noreturn]] void RaiseDamaged() {
    throw Exception(QStringLiteral("The compound file is damaged"));
}

qint64 PiecesFor(qint64 size, qint64 pieceSize) {
    return (size + pieceSize - 1) / pieceSize;
}

// Notes a visit to one of `visited.size()` places, which must be the first.
void Visit(std::vector<bool>& visited, std::uint32_t place) {
    if (place >= visited.size() || visited[place])
        RaiseDamaged();
    visited[place] = true;
}

}  // namespace

bool CompoundFile::IsCompoundFile(TBufferedFileReader& file) {
    return file.ReadUpTo(0, kSignature.size()) == kSignature;
}

CompoundFile::CompoundFile(TBufferedFileReader& file) : file_(file) {
    file_.SetBigEndian(false);
    const int shift = file_.ReadWordAt(kSectorShiftAt);
    if (shift != kSmallSectorShift && shift != kLargeSectorShift)
        RaiseDamaged();
    sectorSize_ = qint64{1} << shift;
    ReadFatSectors();
    directory_ = FollowChain(file_.ReadLongAt(kFirstDirectorySectorAt), fat_, kMaxChainLength);
}

QByteArray CompoundFile::ReadStream(QStringView name, qint64 limit) {
    file_.SetBigEndian(false);
    const std::optional<Entry> entry = FindInRoot(name);
    if (!entry || !entry->isStream)
        return {};
    const qint64 size = std::min(entry->size, limit);
    return entry->size < kMinLargeStreamSize ? ReadSmallStream(entry->firstSector, size)
                                             : ReadLargeStream(entry->firstSector, size);
}

void CompoundFile::ReadFatSectors() {
    // The FAT needs no more sectors than it takes to cover the file.
    const qint64 needed = PiecesFor(file_.Size() / sectorSize_ * kLinkSize, sectorSize_);
    const qint64 count =
        std::min<qint64>({file_.ReadLongAt(kFatSectorCountAt), needed, kMaxChainLength});

    qint64 at = kFatSectorListAt;
    qint64 end = kHeaderSize;
    qint64 nextListAt = kFirstIndexSectorAt;
    while (std::ssize(fat_) < count) {
        if (at == end) {
            at = SectorOffset(file_.ReadLongAt(nextListAt));
            end = nextListAt = at + sectorSize_ - kLinkSize;
        }
        fat_.push_back(file_.ReadLongAt(at));
        at += kLinkSize;
    }
}

// Up to `limit` links, through the table that lies in the sectors `table`.
CompoundFile::Chain CompoundFile::FollowChain(std::uint32_t first, const Chain& table,
                                              qint64 limit) {
    Chain chain;
    for (std::uint32_t link = first; link <= kLastRegularNumber && std::ssize(chain) < limit;) {
        chain.push_back(link);
        link = file_.ReadLongAt(OffsetIn(table, link * kLinkSize));
        // Comparing with the link half-way back finds any loop within two rounds of it.
        if (link == chain[chain.size() / 2])
            RaiseDamaged();
    }
    return chain;
}

qint64 CompoundFile::SectorOffset(std::uint32_t sector) const {
    return (qint64{sector} + 1) * sectorSize_;
}

// Where a byte of the stream that lies in `chain` is in the file.
qint64 CompoundFile::OffsetIn(const Chain& chain, qint64 position) const {
    const qint64 index = position / sectorSize_;
    if (index >= std::ssize(chain))
        RaiseDamaged();
    return SectorOffset(chain[index]) + position % sectorSize_;
}

CompoundFile::Entry CompoundFile::ReadEntry(std::uint32_t index) {
    const qint64 at = OffsetIn(directory_, index * kEntrySize);
    return {
        .name = Utf16Text(file_.ReadBytesAt(at, kNameSize), QSysInfo::LittleEndian),
        .isStream = file_.ReadByteAt(at + kTypeAt) == kStreamType,
        .left = file_.ReadLongAt(at + kLinksAt),
        .right = file_.ReadLong(),
        .child = file_.ReadLong(),
        .firstSector = file_.ReadLongAt(at + kFirstSectorAt),
        .size = file_.ReadLong(),  // old writers leave rubbish in the upper half
    };
}

// Not every writer keeps the tree in order, so all of it is searched.
std::optional<CompoundFile::Entry> CompoundFile::FindInRoot(QStringView name) {
    std::vector<bool> visited(
        std::min<qint64>(std::ssize(directory_) * sectorSize_ / kEntrySize, kMaxChainLength));
    std::vector<std::uint32_t> pending{ReadEntry(kRootEntry).child};
    while (!pending.empty()) {
        const std::uint32_t index = pending.back();
        pending.pop_back();
        if (index > kLastRegularNumber)
            continue;
        Visit(visited, index);
        Entry entry = ReadEntry(index);
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry;
        pending.insert(pending.end(), {entry.left, entry.right});
    }
    return std::nullopt;
}

QByteArray CompoundFile::ReadLargeStream(std::uint32_t first, qint64 size) {
    QByteArray bytes;
    for (const std::uint32_t sector : FollowChain(first, fat_, PiecesFor(size, sectorSize_)))
        bytes +=
            file_.ReadBytesAt(SectorOffset(sector), std::min(sectorSize_, size - bytes.size()));
    return bytes;
}

QByteArray CompoundFile::ReadSmallStream(std::uint32_t first, qint64 size) {
    const Chain container = FollowChain(ReadEntry(kRootEntry).firstSector, fat_, kMaxChainLength);
    const Chain miniFat =
        FollowChain(file_.ReadLongAt(kFirstMiniFatSectorAt), fat_, kMaxChainLength);
    QByteArray bytes;
    for (const std::uint32_t piece :
         FollowChain(first, miniFat, PiecesFor(size, kMiniSectorSize))) {
        bytes += file_.ReadBytesAt(OffsetIn(container, piece * kMiniSectorSize),
                                   std::min(kMiniSectorSize, size - bytes.size()));
    }
    return bytes;
}

}  // namespace quillix::metatags
