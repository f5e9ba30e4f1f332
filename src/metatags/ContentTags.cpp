#include "metatags/ContentTags.h"

#include <utility>

#include "metatags/documents/Html.h"
#include "metatags/hashes/FileHashes.h"
#include "metatags/images/ImageSize.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/FormatSettings.h"
#include "unicode/runtime/WidePaths.h"
#include "unicode/runtime/WideStrings.h"
#include "utilities/StringRoutines.h"

namespace quillix::metatags {
namespace {

using enum MetaTag;

constexpr int kTrackDigits = 2;

bool IsBetween(MetaTag id, MetaTag first, MetaTag last) {
    return id >= first && id <= last;
}

template <typename Tag>
Tag ReadID3(TBufferedFileReader& file) {
    Tag tag;
    tag.ReadFromFile(file);
    return tag;
}

template <typename Tag>
QString ID3Field(const Tag& tag, const QString& genre, MetaTag id) {
    switch (id) {
    case ID3_Artist: return tag.Artist;
    case ID3_Title: return tag.Title;
    case ID3_Album: return tag.Album;
    case ID3_Year: return tag.Year;
    case ID3_Genre: return genre;
    default:
        return tag.Track != 0 ? WidePadLeft(QString::number(tag.Track), u'0', kTrackDigits)
                              : QString();
    }
}

}  // namespace

ContentTags::ContentTags(QString fileName) : fileName_(std::move(fileName)) {}

void ContentTags::Expect(MetaTag id) {
    if (IsBetween(id, Hash_MD5, Hash_CRC32) && !hashes_.contains(id))
        pendingHashes_.insert(id);
}

QString ContentTags::Text(MetaTag id) {
    if (IsBetween(id, ID3_Artist, ID3_TrackNo))
        return GetID3TagValue(id);
    if (id == HTML_Title)
        return GetHtmlTagValue();
    if (IsBetween(id, EXIF_Date, EXIF_Description))
        return GetExifTagValue(id);
    if (IsBetween(id, Image_WidthAndHeight, Image_Pixels))
        return GetImageTagValue(id);
    if (IsBetween(id, Document_Title, Document_PageCount))
        return GetDocumentTagValue(id);
    if (IsBetween(id, Hash_MD5, Hash_CRC32))
        return GetFileHashValue(id);
    if (IsBetween(id, Email_DateSent, Email_Sender))
        return GetEmailTagValue(id);
    if (IsBetween(id, AVI_FramesPerSecond, AVI_Height))
        return GetAviTagValue(id);
    if (IsBetween(id, BinarySign_Extension, BinarySign_Description))
        return GetSignatureTagValue(id);
    if (IsBetween(id, VersionInfo_Version, VersionInfo_Comments))
        return GetVersionInfoTagValue(id);
    return {};
}

template <typename Result, typename Read>
const Result& ContentTags::Load(std::optional<Result>& kept, Read read) {
    if (kept)
        return *kept;
    TBufferedFileReader* file = File();
    return file ? kept.emplace(read(*file)) : kept.emplace();
}

template <typename Result, typename Read>
const Result& ContentTags::LoadQuietly(std::optional<Result>& kept, Read read) {
    try {
        return Load(kept, read);
    } catch (const Exception&) {
        return kept.emplace();
    }
}

TBufferedFileReader* ContentTags::File() {
    try {
        if (!file_)
            file_ = std::make_unique<TBufferedFileReader>(fileName_);
    } catch (const EFOpenError&) {
        const std::optional<EntryStatus> target = StatTarget(fileName_);
        if (target && target->kind == EntryKind::File)
            throw;
    }
    return file_.get();
}

QString ContentTags::Extension() const {
    return Uni_WideUpperCase(WideExtractFileExt(fileName_));
}

QString ContentTags::GetID3TagValue(MetaTag id) {
    const TID3v2& newer = LoadQuietly(id3v2_, ReadID3<TID3v2>);
    if (QString value = ID3Field(newer, newer.Genre, id); !value.isEmpty())
        return value;
    const TID3v1& older = LoadQuietly(id3v1_, ReadID3<TID3v1>);
    return older.Exists ? ID3Field(older, older.GetGenre(), id) : QString();
}

QString ContentTags::GetHtmlTagValue() {
    const QString extension = Extension();
    if (extension != u".HTML" && extension != u".HTM")
        return {};
    return LoadQuietly(htmlTitle_, GetHtmlTitle);
}

QString ContentTags::GetExifTagValue(MetaTag id) {
    if (!photo_) {
        const std::optional<ImageFormat> format = ImageFormatOf(Extension());
        if (format == ImageFormat::Jpeg)
            Load(photo_, ReadJpegPhotoInfo);
        else if (format == ImageFormat::Tiff)
            LoadQuietly(photo_, ReadTiffPhotoInfo);
        else
            photo_.emplace();
    }
    switch (id) {
    case EXIF_Date: return photo_->date;
    case EXIF_Model: return photo_->model;
    case EXIF_Make: return photo_->make;
    default: return photo_->description;
    }
}

QString ContentTags::GetImageTagValue(MetaTag id) {
    const std::optional<ImageFormat> format = ImageFormatOf(Extension());
    if (!format)
        return {};
    const QSize size = LoadQuietly(imageSize_, [&format](TBufferedFileReader& file) {
        return GetImageDimensions(file, *format);
    });
    if (size.isEmpty())
        return {};
    switch (id) {
    case Image_Width: return QString::number(size.width());
    case Image_Height: return QString::number(size.height());
    case Image_Pixels: return QString::number(qint64{size.width()} * size.height());
    default: return QString::number(size.width()) + u'x' + QString::number(size.height());
    }
}

QString ContentTags::GetDocumentTagValue(MetaTag id) {
    const auto& summary = LoadQuietly(summary_, [](TBufferedFileReader& file) {
        TSummaryInformation loaded;
        loaded.LoadFromFile(file);
        return loaded;
    });
    if (!summary)
        return {};
    switch (id) {
    case Document_Title: return summary->Title;
    case Document_Subject: return summary->Subject;
    case Document_Author: return summary->Author;
    default: return QString::number(summary->PageCount);
    }
}

QString ContentTags::GetFileHashValue(MetaTag id) {
    if (!hashes_.contains(id)) {
        pendingHashes_.insert(id);
        std::optional<std::map<MetaTag, QString>> pass;
        LoadQuietly(pass,
                    [this](TBufferedFileReader& file) { return HashFile(file, pendingHashes_); });
        for (const MetaTag done : std::exchange(pendingHashes_, {}))
            hashes_[done] = (*pass)[done];
    }
    return hashes_[id];
}

QString ContentTags::GetEmailTagValue(MetaTag id) {
    const EmailHeader& header = Load(email_, ReadEmailHeader);
    switch (id) {
    case Email_DateSent: return header.date;
    case Email_Subject: return header.subject;
    default: return header.sender;
    }
}

QString ContentTags::GetAviTagValue(MetaTag id) {
    const std::optional<AviHeader>& header = Load(avi_, ReadAviHeader);
    if (!header)
        return {};
    switch (id) {
    case AVI_FramesPerSecond:
        return header->FramesPerSecond(TFormatSettings::System().DecimalSeparator);
    case AVI_TotalFrames: return QString::number(header->totalFrames);
    case AVI_DurationMins: return QString::number(header->Minutes());
    case AVI_DurationSecs: return QString::number(header->Seconds());
    case AVI_Width: return QString::number(header->width);
    default: return QString::number(header->height);
    }
}

QString ContentTags::GetSignatureTagValue(MetaTag id) {
    const TFileSigRecord* record = Load(signature_, FindFileSignature);
    return id == BinarySign_Extension ? GetSignatureExtension(record)
                                      : GetSignatureDescription(record);
}

QString ContentTags::GetVersionInfoTagValue(MetaTag id) {
    const TVersionInfo& info =
        LoadQuietly(version_, [](TBufferedFileReader& file) { return TVersionInfo(file); });
    switch (id) {
    case VersionInfo_Product: return info.GetKey(VersionKey::ProductName);
    case VersionInfo_Company: return info.GetKey(VersionKey::CompanyName);
    case VersionInfo_Copyright: return info.GetKey(VersionKey::LegalCopyright);
    case VersionInfo_Description: return info.GetKey(VersionKey::FileDescription);
    case VersionInfo_Comments: return info.GetKey(VersionKey::Comments);
    default:
        const QString version = info.GetKey(VersionKey::ProductVersion);
        return version.isEmpty() ? info.GetKey(VersionKey::FileVersion) : version;
    }
}

}  // namespace quillix::metatags
