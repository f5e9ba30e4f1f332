#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

// The streams in the root of a compound file. Damage raises an Exception.
class CompoundFile {
public:
    static bool IsCompoundFile(TBufferedFileReader& file);

    explicit CompoundFile(TBufferedFileReader& file);

    // The first `limit` bytes of a stream; empty when there is none. Case does not tell names
    // apart.
    QByteArray ReadStream(QStringView name, qint64 limit);

private:
    using Chain = std::vector<std::uint32_t>;

    struct Entry {
        QString name;
        bool isStream;
        std::uint32_t left;
        std::uint32_t right;
        std::uint32_t child;
        std::uint32_t firstSector;
        qint64 size;
    };

    void ReadFatSectors();
    Chain FollowChain(std::uint32_t first, const Chain& table, qint64 limit);
    qint64 SectorOffset(std::uint32_t sector) const;
    qint64 OffsetIn(const Chain& chain, qint64 position) const;
    Entry ReadEntry(std::uint32_t index);
    std::optional<Entry> FindInRoot(QStringView name);
    QByteArray ReadLargeStream(std::uint32_t first, qint64 size);
    QByteArray ReadSmallStream(std::uint32_t first, qint64 size);

    TBufferedFileReader& file_;
    qint64 sectorSize_ = 0;
    Chain fat_;
    Chain directory_;
};

}  // namespace quillix::metatags
