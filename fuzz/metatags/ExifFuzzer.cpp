#include "FuzzInput.h"
#include "metatags/images/Exif.h"
#include "metatags/images/PhotoInfo.h"
#include "platform/Exception.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    try {
        QStringList lines;
        ReadExifInfo(file, lines);
        ParseExifDateTime(ReadJpegPhotoInfo(file).date);
    } catch (const quillix::Exception&) {
        // The file ends among its markers.
    }
    return 0;
}
