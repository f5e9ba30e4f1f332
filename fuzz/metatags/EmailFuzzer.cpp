#include "FuzzInput.h"
#include "metatags/documents/Email.h"
#include "platform/Exception.h"
#include "utilities/DateText.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    try {
        quillix::ParseDateTimeText(ReadEmailHeader(file).date);
    } catch (const quillix::EConvertError&) {
        // No such date.
    }
    return 0;
}
