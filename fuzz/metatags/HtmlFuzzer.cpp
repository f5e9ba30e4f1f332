#include "FuzzInput.h"
#include "metatags/documents/Html.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    GetHtmlTitle(file);
    return 0;
}
