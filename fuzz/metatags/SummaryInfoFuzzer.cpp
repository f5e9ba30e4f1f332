#include "FuzzInput.h"
#include "metatags/documents/PropertySet.h"
#include "metatags/documents/SummaryInfo.h"
#include "platform/Exception.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    // Given directly too, since few changes to a whole file reach the property set.
    ParsePropertySet(file.ReadUpTo(0, file.Size()));
    try {
        TSummaryInformation().LoadFromFile(file);
    } catch (const quillix::Exception&) {
        // Not a compound file.
    }
    return 0;
}
