#pragma once

#include <cstdint>
#include <span>

#include <QChar>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace quillix {

// A tag's number is its place in the catalogue, from 1.
enum class MetaTag : std::uint8_t {
    None,
    Date_Now,
    File_SizeBytes,
    File_SizeKB,
    File_SizeMB,
    File_DateCreated,
    File_DateModified,
    File_FolderName,
    File_DOSName,
    ID3_Artist,
    ID3_Title,
    ID3_Album,
    ID3_Year,
    ID3_Genre,
    ID3_TrackNo,
    HTML_Title,
    EXIF_Date,
    EXIF_Model,
    EXIF_Make,
    EXIF_Description,
    Image_WidthAndHeight,
    Image_Width,
    Image_Height,
    Image_Pixels,
    Document_Title,
    Document_Subject,
    Document_Author,
    Document_PageCount,
    Hash_MD5,
    Hash_SHA1,
    Hash_CRC32,
    Email_DateSent,
    Email_Subject,
    Email_Sender,
    AVI_FramesPerSecond,
    AVI_TotalFrames,
    AVI_DurationMins,
    AVI_DurationSecs,
    AVI_Width,
    AVI_Height,
    BinarySign_Extension,
    BinarySign_Description,
    VersionInfo_Version,
    VersionInfo_Product,
    VersionInfo_Company,
    VersionInfo_Copyright,
    VersionInfo_Description,
    VersionInfo_Comments,
};

struct TMetaTagRecord {
    MetaTag ID;
    QLatin1String Name;
    QLatin1String Description;
};

inline constexpr QChar MetaTagDelimiter = u':';

// All tags, in the order in which the picker lists them.
std::span<const TMetaTagRecord> MetaTags();

// Replaces the content of `list` by the names of all tags, without delimiters.
void GetMetaTagNames(QStringList& list);

// Adds each delimiter that is missing. An empty name stays empty.
QString AddMetaTagDelimiters(const QString& name);
QStringView RemoveMetaTagDelimiters(QStringView text);

// Both take a name with or without delimiters and ignore the case of ASCII letters. An unknown
// name gives MetaTag::None and the empty text.
MetaTag MetaTagIDByName(QStringView name);
QString MetaTagDescription(QStringView name);

}  // namespace quillix
