#include "FuzzInput.h"
#include "metatags/FileSigs.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    GetSignatureExtension(FindFileSignature(file));
    return 0;
}
