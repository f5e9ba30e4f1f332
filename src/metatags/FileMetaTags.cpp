#include "metatags/FileMetaTags.h"

#include <optional>
#include <utility>

#include "metatags/ContentTags.h"
#include "metatags/TagText.h"
#include "platform/DateTime.h"
#include "unicode/runtime/WideFileSystem.h"
#include "utilities/DateText.h"
#include "utilities/FileNames.h"
#include "utilities/FileTimes.h"

namespace quillix {
namespace {

constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = 1024 * kKilobyte;

std::optional<TDateTime> ParseEmailDate(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(ParseDateTimeText(text));
}

}  // namespace

FileMetaTags::FileMetaTags(QString fileName, MetaTagOptions options)
    : fileName_(std::move(fileName)), options_(std::move(options)) {}

FileMetaTags::~FileMetaTags() = default;

void FileMetaTags::Expect(MetaTag id) {
    if (metatags::ContentTags* content = Content())
        content->Expect(id);
}

QString FileMetaTags::GetMetaTagValue(MetaTag id) {
    metatags::ContentTags* content = Content();
    if (!content)
        return {};

    // The text of a date is the user's pattern, whose delimiters may make folders.
    const auto dateText = [this](std::optional<TDateTime> date) {
        return date ? FormatDateTime(options_.dateTimeFormat, *date) : QString();
    };
    using enum MetaTag;
    switch (id) {
    case Date_Now: return dateText(Now());
    case File_SizeBytes: return QString::number(GetFileSize64(fileName_));
    case File_SizeKB: return QString::number(GetFileSize64(fileName_) / kKilobyte);
    case File_SizeMB: return QString::number(GetFileSize64(fileName_) / kMegabyte);
    case File_DateCreated: return dateText(FileTimeCreated(fileName_));
    case File_DateModified: return dateText(FileTimeModified(fileName_));
    case File_FolderName: return WideGetParentFolderName(fileName_);
    case File_DOSName: return WideGetShortName(fileName_);
    case EXIF_Date: return dateText(metatags::ParseExifDateTime(content->Text(id)));
    case Email_DateSent: return dateText(ParseEmailDate(content->Text(id)));
    default: return metatags::SafeInName(content->Text(id));
    }
}

metatags::ContentTags* FileMetaTags::Content() {
    if (!std::exchange(lookedUp_, true) && WideFileExists(fileName_))
        content_ = std::make_unique<metatags::ContentTags>(fileName_);
    return content_.get();
}

}  // namespace quillix
