#include "FuzzInput.h"
#include "metatags/Avi.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    if (const auto header = ReadAviHeader(file)) {
        header->FramesPerSecond(u'.');
        header->Minutes();
        header->Seconds();
    }
    return 0;
}
