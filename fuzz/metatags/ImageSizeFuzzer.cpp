#include "FuzzInput.h"
#include "metatags/images/ImageSize.h"

using namespace quillix::metatags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBufferedFileReader file = FuzzInput(data, size);
    using enum ImageFormat;
    for (const ImageFormat format : {Jpeg, Gif, Png, Bmp, Icon})
        GetImageDimensions(file, format);
    return 0;
}
