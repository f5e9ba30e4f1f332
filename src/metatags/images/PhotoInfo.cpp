#include "metatags/images/PhotoInfo.h"

#include <tiff.h>

#include <array>
#include <cstdint>

#include <QStringList>
#include <QStringTokenizer>

#include "metatags/images/Exif.h"
#include "metatags/images/ExifTagNames.h"
#include "metatags/images/Tiff.h"
#include "platform/Conversions.h"

namespace quillix::metatags {
namespace {

constexpr std::array<std::uint16_t, 4> kWantedTags{EXIFTAG_DATETIMEORIGINAL, TIFFTAG_MODEL,
                                                   TIFFTAG_MAKE, TIFFTAG_IMAGEDESCRIPTION};

// The first line counts: a later one describes the thumbnail.
QString GetJpegExifValue(const QStringList& lines, std::uint16_t tag) {
    const QString prefix = ExifTagName(ExifDirectory::Image, tag) + u'=';
    for (const QString& line : lines) {
        if (line.startsWith(prefix))
            return Trim(QStringView(line).sliced(prefix.size()));
    }
    return {};
}

using Fields = std::array<int, 3>;

// From `required` to three numbers between colons; those left out are 0.
std::optional<Fields> ParseFields(QStringView text, std::size_t required) {
    Fields fields{};
    std::size_t count = 0;
    for (const QStringView digits : text.tokenize(u':')) {
        bool isNumber = false;
        const int number = digits.toUShort(&isNumber);
        if (!isNumber || count == fields.size())
            return std::nullopt;
        fields[count++] = number;
    }
    return count >= required ? std::optional(fields) : std::nullopt;
}

}  // namespace

PhotoInfo ReadJpegPhotoInfo(TBufferedFileReader& file) {
    QStringList lines;
    ReadExifInfo(file, lines, kWantedTags);
    return {
        .date = GetJpegExifValue(lines, EXIFTAG_DATETIMEORIGINAL),
        .model = GetJpegExifValue(lines, TIFFTAG_MODEL),
        .make = GetJpegExifValue(lines, TIFFTAG_MAKE),
        .description = GetJpegExifValue(lines, TIFFTAG_IMAGEDESCRIPTION),
    };
}

PhotoInfo ReadTiffPhotoInfo(TBufferedFileReader& file) {
    const TiffFile tiff(file);
    return {
        .date = tiff.GetTiffTagString(TIFFTAG_DATETIME),
        .model = tiff.GetTiffTagString(TIFFTAG_MODEL),
        .make = tiff.GetTiffTagString(TIFFTAG_MAKE),
        .description = tiff.GetTiffTagString(TIFFTAG_IMAGEDESCRIPTION),
    };
}

std::optional<TDateTime> ParseExifDateTime(QStringView text) {
    const qsizetype blank = text.indexOf(u' ');
    const auto date = ParseFields(text.left(blank), 3);
    const auto time = blank < 0 ? Fields{} : ParseFields(text.sliced(blank + 1), 2);
    if (!date || !time)
        return std::nullopt;
    const auto [year, month, day] = *date;
    const auto [hour, minute, second] = *time;
    return TryEncodeDateTime({year, month, day}, {hour, minute, second, 0});
}

}  // namespace quillix::metatags
