#include "metatags/images/ImageSize.h"

#include <gif_lib.h>
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "metatags/images/JpegSize.h"
#include "metatags/images/LibraryRead.h"
#include "metatags/images/Tiff.h"
#include "platform/Exception.h"

namespace quillix::metatags {
namespace {

QSize GifSize(TBufferedFileReader& file) {
    const auto read = [](GifFileType* gif, GifByteType* destination, int size) {
        auto& source = *static_cast<TBufferedFileReader*>(gif->UserData);
        return static_cast<int>(ReadForLibrary(source, destination, size));
    };
    int error = 0;
    GifFileType* gif = DGifOpen(&file, read, &error);
    if (!gif)
        return {};
    const QSize size(gif->SWidth, gif->SHeight);
    DGifCloseFile(gif, &error);
    return size;
}

// An error jumps back here, so nothing between may need a destructor.
bool ReadPngHeader(png_structp png, png_infop info, TBufferedFileReader& file) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &file, [](png_structp reader, png_bytep destination, std::size_t size) {
        auto& source = *static_cast<TBufferedFileReader*>(png_get_io_ptr(reader));
        if (ReadForLibrary(source, destination, size) < size)
            png_longjmp(reader, 1);
    });
    // With the optional chunks passed over, nothing is inflated and no size costs memory.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_read_info(png, info);
    return true;
}

QSize PngSize(TBufferedFileReader& file) {
    const auto onError = [](png_structp reader, png_const_charp) { png_longjmp(reader, 1); };
    const auto onWarning = [](png_structp, png_const_charp) {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png_create_info_struct(png);
    QSize size;
    if (info && ReadPngHeader(png, info, file)) {
        size = QSize(static_cast<int>(png_get_image_width(png, info)),
                     static_cast<int>(png_get_image_height(png, info)));
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return size;
}

QSize BmpSize(TBufferedFileReader& file) {
    constexpr qint64 kFileHeaderSize = 14;
    constexpr std::uint32_t kCoreHeaderSize = 12;  // the oldest kind, with 16-bit numbers
    constexpr std::uint32_t kMinHeaderSize = 16;
    constexpr std::uint32_t kMaxHeaderSize = 124;

    if (file.ReadBytes(2) != "BM")
        return {};
    const std::uint32_t headerSize = file.ReadLongAt(kFileHeaderSize);
    file.CheckRange(kFileHeaderSize, headerSize);
    if (headerSize == kCoreHeaderSize)
        return {file.ReadWord(), file.ReadWord()};
    if (headerSize < kMinHeaderSize || headerSize > kMaxHeaderSize)
        return {};
    const auto width = static_cast<std::int32_t>(file.ReadLong());
    // A negative height says that the rows run from the top.
    const qint64 height = static_cast<std::int32_t>(file.ReadLong());
    return {width, static_cast<int>(std::abs(height))};
}

QSize IconSize(TBufferedFileReader& file) {
    constexpr std::uint16_t kIconType = 1;
    constexpr qint64 kEntryRest = 6;   // colours, planes and depth
    constexpr int kLargestSide = 256;  // written as 0

    if (file.ReadWord() != 0 || file.ReadWord() != kIconType)
        return {};
    const auto side = [](int stated) { return stated == 0 ? kLargestSide : stated; };
    QSize largest(0, 0);
    for (int left = file.ReadWord(); left > 0; --left) {
        const QSize size{side(file.ReadByte()), side(file.ReadByte())};
        file.Skip(kEntryRest);
        const std::uint32_t pictureSize = file.ReadLong();
        file.CheckRange(file.ReadLong(), pictureSize);
        if (pictureSize > 0 && size.width() * size.height() > largest.width() * largest.height())
            largest = size;
    }
    return largest;
}

}  // namespace

std::optional<ImageFormat> ImageFormatOf(QStringView extension) {
    static constexpr auto kFormats = std::to_array<std::pair<QStringView, ImageFormat>>({
        {u".JPG", ImageFormat::Jpeg},
        {u".JPEG", ImageFormat::Jpeg},
        {u".GIF", ImageFormat::Gif},
        {u".PNG", ImageFormat::Png},
        {u".TIF", ImageFormat::Tiff},
        {u".TIFF", ImageFormat::Tiff},
        {u".BMP", ImageFormat::Bmp},
        {u".ICO", ImageFormat::Icon},
    });
    for (const auto& [known, format] : kFormats) {
        if (extension == known)
            return format;
    }
    return std::nullopt;
}

QSize GetImageDimensions(TBufferedFileReader& file, ImageFormat format) {
    file.SetPosition(0);
    file.SetBigEndian(false);
    try {
        switch (format) {
        case ImageFormat::Jpeg: return JpegSize(file);
        case ImageFormat::Gif: return GifSize(file);
        case ImageFormat::Png: return PngSize(file);
        case ImageFormat::Tiff: return TiffFile(file).Size();
        case ImageFormat::Bmp: return BmpSize(file);
        case ImageFormat::Icon: return IconSize(file);
        }
    } catch (const Exception&) {
        // The header is cut short.
    }
    return {};
}

}  // namespace quillix::metatags
