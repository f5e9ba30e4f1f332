#pragma once

#include <string_view>

#include <QString>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

struct TFileSigRecord {
    std::string_view Signature;  // hexadecimal digits; "?" stands for any digit
    const char* Extension;       // one or more, joined by "|"
    const char* Description;
};

// The kind of file that the first bytes show, or null.
const TFileSigRecord* FindFileSignature(TBufferedFileReader& file);

// Both are empty for null. The extension is in lower case.
QString GetSignatureExtension(const TFileSigRecord* record);
QString GetSignatureDescription(const TFileSigRecord* record);

}  // namespace quillix::metatags
