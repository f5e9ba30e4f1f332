#include "metatags/images/Tiff.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "metatags/images/LibraryRead.h"
#include "platform/Conversions.h"
#include "platform/Utf8.h"

namespace quillix::metatags {
namespace {

// The library loads the value of every tag when it opens a file, and thousands of tags may point at
// the same bytes. These limits bound the sum; a tag that exceeds them is passed over.
constexpr tmsize_t kMaxAllocation = 512 * 1024;
constexpr qint64 kMaxBytesRead = 1024 * 1024;

// For reading, without mapping the file, without splitting strips or loading their offsets.
constexpr const char* kOpenMode = "rmcO";

TiffFile::Source& SourceOf(thandle_t handle) {
    return *static_cast<TiffFile::Source*>(handle);
}

tmsize_t Read(thandle_t handle, void* destination, tmsize_t size) {
    TiffFile::Source& source = SourceOf(handle);
    if (size < 0 || size > source.bytesLeft)
        return 0;
    const auto count = static_cast<tmsize_t>(ReadForLibrary(source.file, destination, size));
    source.bytesLeft -= count;
    return count;
}

toff_t Size(thandle_t handle) {
    return SourceOf(handle).file.Size();
}

toff_t Seek(thandle_t handle, toff_t offset, int origin) {
    TBufferedFileReader& file = SourceOf(handle).file;
    if (origin != SEEK_SET)
        offset += origin == SEEK_CUR ? file.Position() : file.Size();
    file.SetPosition(static_cast<qint64>(std::min(offset, Size(handle))));
    return file.Position();
}

tmsize_t Write(thandle_t, void*, tmsize_t) {
    return 0;
}

int Close(thandle_t) {
    return 0;
}

// Any result but 0 keeps the library from printing the message.
int Swallow(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

TIFF* Open(TiffFile::Source& source) {
    const std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(
        TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    if (!options)
        return nullptr;
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Swallow, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Swallow, nullptr);
    source.file.SetPosition(0);
    return TIFFClientOpenExt("", kOpenMode, &source, Read, Write, Seek, Close, Size, nullptr,
                             nullptr, options.get());
}

}  // namespace

TiffFile::TiffFile(TBufferedFileReader& file)
    : source_{file, kMaxBytesRead}, tiff_(Open(source_), TIFFClose) {}

QString TiffFile::GetTiffTagString(std::uint32_t tag) const {
    const char* text = nullptr;
    if (!tiff_ || TIFFGetField(tiff_.get(), tag, &text) != 1 || !text)
        return {};
    return Trim(Widen(text));
}

QSize TiffFile::Size() const {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!tiff_ || TIFFGetField(tiff_.get(), TIFFTAG_IMAGEWIDTH, &width) != 1 ||
        TIFFGetField(tiff_.get(), TIFFTAG_IMAGELENGTH, &height) != 1)
        return {};
    // A number beyond the range of int turns negative, which is no size.
    return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace quillix::metatags
