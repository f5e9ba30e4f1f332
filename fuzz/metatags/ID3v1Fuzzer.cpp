#include "FuzzInput.h"
#include "metatags/audio/ID3v1.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    TID3v1 tag;
    tag.ReadFromFile(file);
    tag.GetGenre();
    return 0;
}
