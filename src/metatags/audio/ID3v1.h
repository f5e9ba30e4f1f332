#pragma once

#include <cstdint>

#include <QString>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

// The 128-byte tag at the end of an audio file, and the Lyrics3 v2 block that may stand before it.
// The block's fields take the place of the tag's, which hold 30 bytes at most.
struct TID3v1 {
    enum class TagVersion : std::uint8_t { V1_0 = 1, V1_1 = 2 };

    bool Exists = false;
    TagVersion Version = TagVersion::V1_0;
    QString Title;
    QString Artist;
    QString Album;
    QString Year;
    QString Comment;
    std::uint8_t Track = 0;
    std::uint8_t GenreID = 255;

    bool HasLyrics3 = false;
    int Lyrics3Size = 0;
    QString ImageLink;
    QString LyricsAuthor;
    QString Lyrics;

    // False when the file is too short for a tag or cannot be read; true also where it has none.
    bool ReadFromFile(TBufferedFileReader& file);
    void ResetData() { *this = {}; }

    QString GetGenre() const;
};

}  // namespace quillix::metatags
