#pragma once

#include <QString>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

// The first value of each field that is not empty, with its encoded words decoded by the character
// sets that they name. A folded field gives its first line.
struct EmailHeader {
    QString date;
    QString subject;
    QString sender;
};

// Reads any file as a message, up to its first blank line.
EmailHeader ReadEmailHeader(TBufferedFileReader& file);

}  // namespace quillix::metatags
