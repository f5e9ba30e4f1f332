#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include <QSize>
#include <QString>

#include "metatags/Avi.h"
#include "metatags/BufferedFileReader.h"
#include "metatags/Catalogue.h"
#include "metatags/FileSigs.h"
#include "metatags/audio/ID3v1.h"
#include "metatags/audio/ID3v2.h"
#include "metatags/documents/Email.h"
#include "metatags/documents/SummaryInfo.h"
#include "metatags/documents/VersionInfo.h"
#include "metatags/images/PhotoInfo.h"

namespace quillix::metatags {

// The tags whose values lie inside a file, as the file has them. It is opened when the first is
// asked for, and what each reader finds is kept. A pipe, a device or a link to no file has none.
class ContentTags {
public:
    explicit ContentTags(QString fileName);

    void Expect(MetaTag id);
    // Dates come as the file writes them. Empty for a tag that is not read from the content.
    QString Text(MetaTag id);

private:
    QString GetID3TagValue(MetaTag id);
    QString GetHtmlTagValue();
    QString GetExifTagValue(MetaTag id);
    QString GetImageTagValue(MetaTag id);
    QString GetDocumentTagValue(MetaTag id);
    QString GetFileHashValue(MetaTag id);
    QString GetEmailTagValue(MetaTag id);
    QString GetAviTagValue(MetaTag id);
    QString GetSignatureTagValue(MetaTag id);
    QString GetVersionInfoTagValue(MetaTag id);

    // Both fill `kept` with what `read` makes of the file, the first time. The first passes errors
    // on; the second keeps an empty result instead.
    template <typename Result, typename Read>
    const Result& Load(std::optional<Result>& kept, Read read);
    template <typename Result, typename Read>
    const Result& LoadQuietly(std::optional<Result>& kept, Read read);

    TBufferedFileReader* File();
    QString Extension() const;

    QString fileName_;
    std::unique_ptr<TBufferedFileReader> file_;

    std::optional<TID3v2> id3v2_;
    std::optional<TID3v1> id3v1_;
    std::optional<QString> htmlTitle_;
    std::optional<PhotoInfo> photo_;
    std::optional<QSize> imageSize_;
    std::optional<std::optional<TSummaryInformation>> summary_;
    std::optional<EmailHeader> email_;
    std::optional<std::optional<AviHeader>> avi_;
    std::optional<const TFileSigRecord*> signature_;
    std::optional<TVersionInfo> version_;
    std::map<MetaTag, QString> hashes_;
    std::set<MetaTag> pendingHashes_;
};

}  // namespace quillix::metatags
