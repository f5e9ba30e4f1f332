#pragma once

#include <cstdint>
#include <memory>

#include <QSize>
#include <QString>

#include "metatags/BufferedFileReader.h"

struct tiff;

namespace quillix::metatags {

// The first directory of a TIFF file, through libtiff. A file that it refuses has no tags.
class TiffFile {
public:
    explicit TiffFile(TBufferedFileReader& file);
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;

    // `tag` must be one that holds text.
    QString GetTiffTagString(std::uint32_t tag) const;
    QSize Size() const;

    // What the library's callbacks work on.
    struct Source {
        TBufferedFileReader& file;
        qint64 bytesLeft;
    };

private:
    Source source_;
    std::unique_ptr<tiff, void (*)(tiff*)> tiff_;
};

}  // namespace quillix::metatags
