#include "FuzzInput.h"
#include "metatags/documents/VersionInfo.h"
#include "platform/Exception.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    try {
        TVersionInfo(file).GetKey(VersionKey::Comments);
    } catch (const quillix::Exception&) {
        // The file points outside itself.
    }
    return 0;
}
