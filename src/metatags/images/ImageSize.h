#pragma once

#include <optional>

#include <QSize>
#include <QStringView>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

enum class ImageFormat { Jpeg, Gif, Png, Tiff, Bmp, Icon };

// `extension` has its dot and is in upper case.
std::optional<ImageFormat> ImageFormatOf(QStringView extension);

// Reads the header alone. The size is empty (QSize::isEmpty) when the header is damaged. An icon
// has the size of its largest picture.
QSize GetImageDimensions(TBufferedFileReader& file, ImageFormat format);

}  // namespace quillix::metatags
