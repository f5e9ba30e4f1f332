#pragma once

#include <memory>

#include <QString>

#include "metatags/Catalogue.h"

namespace quillix {

namespace metatags {
class ContentTags;
}

struct MetaTagOptions {
    QString dateTimeFormat;  // a FormatDateTime pattern
};

// The meta-tag values of one file. Making one costs nothing: each family of tags is read when it is
// first asked for and then kept, so let one object serve all the rules that work on the file.
class FileMetaTags {
public:
    FileMetaTags(QString fileName, MetaTagOptions options);
    ~FileMetaTags();

    // Announces a tag that will be asked for, so that several hashes share one pass over the file.
    void Expect(MetaTag id);

    // The text that stands for the tag in a name; nothing that the file holds can make it a path.
    // It is empty for a folder, a missing file and data that is absent or unreadable. Only the
    // e-mail, AVI and signature tags and the search for a JPEG's Exif block raise their errors.
    QString GetMetaTagValue(MetaTag id);

private:
    metatags::ContentTags* Content();

    QString fileName_;
    MetaTagOptions options_;
    bool lookedUp_ = false;
    std::unique_ptr<metatags::ContentTags> content_;  // null unless the file exists
};

}  // namespace quillix
