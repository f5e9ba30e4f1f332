#pragma once

#include <optional>

#include <QString>

#include "metatags/BufferedFileReader.h"
#include "platform/DateTime.h"

namespace quillix::metatags {

// What a camera says about a picture, each text trimmed.
struct PhotoInfo {
    QString date;
    QString model;
    QString make;
    QString description;
};

// Passes on the errors of ReadExifInfo.
PhotoInfo ReadJpegPhotoInfo(TBufferedFileReader& file);
PhotoInfo ReadTiffPhotoInfo(TBufferedFileReader& file);

// Reads "yyyy:mm:dd hh:nn:ss". The seconds or the whole time may be missing.
std::optional<TDateTime> ParseExifDateTime(QStringView text);

}  // namespace quillix::metatags
