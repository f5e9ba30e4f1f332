#pragma once

#include <QString>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

// The text between the first "<title>" and the first "</title>", on one line, in the character set
// that the page declares. Letter case does not matter in the tags. Raises when the file cannot be
// read.
QString GetHtmlTitle(TBufferedFileReader& file);

}  // namespace quillix::metatags
