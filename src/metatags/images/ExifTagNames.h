#pragma once

#include <cstdint>

#include <QString>

namespace quillix::metatags {

enum class ExifDirectory { Image, Exif, Gps, Interoperability };

// A tag without a name is called by its number: "Tag A420".
QString ExifTagName(ExifDirectory kind, std::uint16_t tag);

}  // namespace quillix::metatags
