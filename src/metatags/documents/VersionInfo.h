#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

enum class VersionKey {
    CompanyName = 1,
    FileDescription,
    FileVersion,
    InternalName,
    LegalCopyright,
    OriginalFilename,
    ProductName,
    ProductVersion,
    Comments,
    LegalTrademarks,
};

// The texts in the version resource of a 32- or 64-bit PE executable or library.
class TVersionInfo {
public:
    // Has no texts.
    TVersionInfo() = default;
    // A file without the resource has no texts. One that points outside itself raises.
    explicit TVersionInfo(TBufferedFileReader& file);

    // The text for the file's first translation, or the empty text.
    QString GetValue(QStringView key) const;
    QString GetKey(VersionKey key) const;

private:
    QByteArray info_;
};

}  // namespace quillix::metatags
