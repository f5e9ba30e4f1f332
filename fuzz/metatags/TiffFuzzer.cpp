#include "FuzzInput.h"
#include "metatags/images/ImageSize.h"
#include "metatags/images/PhotoInfo.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    ReadTiffPhotoInfo(file);
    GetImageDimensions(file, ImageFormat::Tiff);
    return 0;
}
