#pragma once

#include <cstdint>
#include <span>

#include <QString>
#include <QStringList>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

// Appends a "name=value" line for each entry of a JPEG's Exif block, or for those in `onlyTags` if
// any are given. True when the main directories were read to their end; lines read before a fault
// stay. A file that ends before the block's directories begin raises "Out of bounds".
bool ReadExifInfo(TBufferedFileReader& file, QStringList& list,
                  std::span<const std::uint16_t> onlyTags = {});

}  // namespace quillix::metatags
