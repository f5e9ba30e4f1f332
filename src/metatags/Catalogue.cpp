#include "metatags/Catalogue.h"

#include <algorithm>
#include <array>

namespace quillix {
namespace {

using namespace Qt::StringLiterals;
using enum MetaTag;

constexpr auto kCatalogue = std::to_array<TMetaTagRecord>({
    {Date_Now, "Date_Now"_L1, "Current Date"_L1},
    {File_SizeBytes, "File_SizeBytes"_L1, "Size of file in bytes"_L1},
    {File_SizeKB, "File_SizeKB"_L1, "Size of file in Kb"_L1},
    {File_SizeMB, "File_SizeMB"_L1, "Size of file in Mb"_L1},
    {File_DateCreated, "File_DateCreated"_L1, "File created date"_L1},
    {File_DateModified, "File_DateModified"_L1, "File last modified date"_L1},
    {File_FolderName, "File_FolderName"_L1, "Name of the parent folder"_L1},
    {File_DOSName, "File_DOSName"_L1, "Short name in the 8.3 format"_L1},
    {ID3_Artist, "ID3_Artist"_L1, "ID3 Artist"_L1},
    {ID3_Title, "ID3_Title"_L1, "ID3 Title"_L1},
    {ID3_Album, "ID3_Album"_L1, "ID3 Album"_L1},
    {ID3_Year, "ID3_Year"_L1, "ID3 Year"_L1},
    {ID3_Genre, "ID3_Genre"_L1, "ID3 Genre"_L1},
    {ID3_TrackNo, "ID3_TrackNo"_L1, "ID3 Track Number"_L1},
    {HTML_Title, "HTML_Title"_L1, "Title tag extracted from an HTML file"_L1},
    {EXIF_Date, "EXIF_Date"_L1, "EXIF Original Date"_L1},
    {EXIF_Model, "EXIF_Model"_L1, "EXIF Camera Model"_L1},
    {EXIF_Make, "EXIF_Make"_L1, "EXIF Camera Make"_L1},
    {EXIF_Description, "EXIF_Description"_L1, "EXIF Image Description"_L1},
    {Image_WidthAndHeight, "Image_WidthAndHeight"_L1,
     "Real Width and Height of an image in pixels"_L1},
    {Image_Width, "Image_Width"_L1, "Real Width of an image in pixels"_L1},
    {Image_Height, "Image_Height"_L1, "Real Height of an image in pixels"_L1},
    {Image_Pixels, "Image_Pixels"_L1, "Amount of pixels in the image"_L1},
    {Document_Title, "Document_Title"_L1, "Summary Information: Title"_L1},
    {Document_Subject, "Document_Subject"_L1, "Summary Information: Subject"_L1},
    {Document_Author, "Document_Author"_L1, "Summary Information: Author"_L1},
    {Document_PageCount, "Document_PageCount"_L1, "Summary Information: Number of Pages"_L1},
    {Hash_MD5, "Hash_MD5"_L1, "MD5 Hash of a file"_L1},
    {Hash_SHA1, "Hash_SHA1"_L1, "SHA1 Hash of a file"_L1},
    {Hash_CRC32, "Hash_CRC32"_L1, "CRC32 Checksum of a file"_L1},
    {Email_DateSent, "Email_DateSent"_L1, "Email date sent"_L1},
    {Email_Subject, "Email_Subject"_L1, "Email subject"_L1},
    {Email_Sender, "Email_Sender"_L1, "Email sender"_L1},
    {AVI_FramesPerSecond, "AVI_FramesPerSecond"_L1, "AVI Frames per Second"_L1},
    {AVI_TotalFrames, "AVI_TotalFrames"_L1, "AVI Total amount of Frames"_L1},
    {AVI_DurationMins, "AVI_DurationMins"_L1, "AVI Duration in Minutes"_L1},
    {AVI_DurationSecs, "AVI_DurationSecs"_L1, "AVI Duration in Seconds"_L1},
    {AVI_Width, "AVI_Width"_L1, "AVI Width in Pixels"_L1},
    {AVI_Height, "AVI_Height"_L1, "AVI Height in Pixels"_L1},
    {BinarySign_Extension, "BinarySign_Extension"_L1, "Binary File Signature: Extension"_L1},
    {BinarySign_Description, "BinarySign_Description"_L1,
     "Binary File Information: Description"_L1},
    {VersionInfo_Version, "VersionInfo_Version"_L1, "Version Information: Version"_L1},
    {VersionInfo_Product, "VersionInfo_Product"_L1, "Version Information: Product"_L1},
    {VersionInfo_Company, "VersionInfo_Company"_L1, "Version Information: Company"_L1},
    {VersionInfo_Copyright, "VersionInfo_Copyright"_L1, "Version Information: Copyright"_L1},
    {VersionInfo_Description, "VersionInfo_Description"_L1, "Version Information: Description"_L1},
    {VersionInfo_Comments, "VersionInfo_Comments"_L1, "Version Information: Comments"_L1},
});

// Qt's own comparison would also fold letters such as the Kelvin sign onto ASCII.
bool SameName(QStringView typed, QLatin1String name) {
    const auto isAscii = [](QChar c) { return c.unicode() < 0x80; };
    return typed.size() == name.size() && typed.compare(name, Qt::CaseInsensitive) == 0 &&
           std::all_of(typed.begin(), typed.end(), isAscii);
}

const TMetaTagRecord* FindRecord(QStringView name) {
    const QStringView bare = RemoveMetaTagDelimiters(name);
    for (const TMetaTagRecord& record : kCatalogue) {
        if (SameName(bare, record.Name))
            return &record;
    }
    return nullptr;
}

}  // namespace

std::span<const TMetaTagRecord> MetaTags() {
    return kCatalogue;
}

void GetMetaTagNames(QStringList& list) {
    list.clear();
    for (const TMetaTagRecord& record : kCatalogue)
        list.append(record.Name);
}

QString AddMetaTagDelimiters(const QString& name) {
    QString tag = name;
    if (name.isEmpty())
        return tag;
    if (!name.startsWith(MetaTagDelimiter))
        tag.prepend(MetaTagDelimiter);
    if (!name.endsWith(MetaTagDelimiter))
        tag.append(MetaTagDelimiter);
    return tag;
}

QStringView RemoveMetaTagDelimiters(QStringView text) {
    if (text.startsWith(MetaTagDelimiter))
        text = text.sliced(1);
    if (text.endsWith(MetaTagDelimiter))
        text.chop(1);
    return text;
}

MetaTag MetaTagIDByName(QStringView name) {
    const TMetaTagRecord* record = FindRecord(name);
    return record ? record->ID : None;
}

QString MetaTagDescription(QStringView name) {
    const TMetaTagRecord* record = FindRecord(name);
    return record ? QString(record->Description) : QString();
}

}  // namespace quillix
