#pragma once

#include <QSize>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

// Reads from the current position up to the first scan. Empty when libjpeg refuses the header.
QSize JpegSize(TBufferedFileReader& file);

}  // namespace quillix::metatags
