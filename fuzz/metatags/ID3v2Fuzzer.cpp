#include "FuzzInput.h"
#include "metatags/audio/ID3v2.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    TID3v2().ReadFromFile(file);
    return 0;
}
