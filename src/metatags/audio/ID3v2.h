#pragma once

#include <cstdint>

#include <QString>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

// The text frames of the tag at the start of an audio file, in versions 2.2, 2.3 and 2.4.
struct TID3v2 {
    bool Exists = false;
    std::uint8_t VersionID = 0;
    int Size = 0;  // with header and footer; 0 when the tag claims more than the file holds
    QString Title;
    QString Artist;
    QString Album;
    std::uint16_t Track = 0;
    QString TrackString;
    QString Year;
    QString Genre;
    QString Comment;
    QString Composer;
    QString Encoder;
    QString Copyright;
    QString Language;
    QString Link;
    QString AudioSize;

    // True when the file is long enough for a header, whether or not it has one. Frames that come
    // before a damaged one are kept.
    bool ReadFromFile(TBufferedFileReader& file);
    void ResetData() { *this = {}; }
};

}  // namespace quillix::metatags
