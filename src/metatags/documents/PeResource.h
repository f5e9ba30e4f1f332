#pragma once

#include <cstdint>

#include <QByteArray>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

// The first `limit` bytes of the first resource of a type in a 32- or 64-bit PE file; empty for
// another kind of file and where there is no such resource. Raises where the file is cut short.
QByteArray ReadPeResource(TBufferedFileReader& file, std::uint32_t type, qint64 limit);

}  // namespace quillix::metatags
