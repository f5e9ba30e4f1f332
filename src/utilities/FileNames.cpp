#include "utilities/FileNames.h"

#include <algorithm>

#include "platform/CaseMapping.h"
#include "platform/FileName.h"
#include "platform/FileSystem.h"
#include "platform/Mask.h"
#include "platform/Utf8.h"
#include "unicode/runtime/WideFileSystem.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {

namespace {

bool IsForbidden(QChar unit) {
    switch (unit.unicode()) {
    case u'\\':
    case u':':
    case u'/':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|': return true;
    default: return false;
    }
}

}  // namespace

NameParts WideSplitNameExt(QStringView path) {
    // The rules call this for every name, and few names have a folder: search for one forwards,
    // which is vectorised.
    if (path.contains(kPathDelimiter))
        path = path.sliced(path.lastIndexOf(kPathDelimiter) + 1);
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype nameLength = dot < 0 ? path.size() : dot;
    return {path.first(nameLength), path.sliced(nameLength)};
}

QString WideExtractBaseName(const QString& path) {
    return WideSplitNameExt(path).name.toString();
}

QByteArray ExtractBaseName(const QByteArray& path) {
    return Narrow(WideExtractBaseName(Widen(path)));
}

bool IsValidFileName(QStringView name) {
    const auto isVisible = [](QChar unit) { return unit > u' '; };
    return std::any_of(name.begin(), name.end(), isVisible) &&
           std::none_of(name.begin(), name.end(), IsForbidden) && IsEncodableFileName(name);
}

bool IsDriveRoot(QStringView path, PathSyntax syntax) {
    if (syntax == PathSyntax::Host)
        return !path.isEmpty() && path.count(kPathDelimiter) == path.size();
    if (path.isEmpty() || UpperUnit(path.front()) < u'A' || UpperUnit(path.front()) > u'Z')
        return false;
    return path.sliced(1) == u":" || path.sliced(1) == u":\\";
}

QString WideGetShortName(const QString& path) {
    return EntryExists(path) ? Uni_WideUpperCase(WideExtractFileName(path)) : QString();
}

QString WideGetParentFolderName(const QString& path) {
    return WideExtractFileName(WideExcludeTrailingBackslash(WideExtractFileDir(path)));
}

QString WideExpandPathFrom(const QString& path, const QString& baseFolder) {
    if (path.startsWith(kPathDelimiter) || baseFolder.isEmpty() || !WideDirectoryExists(baseFolder))
        return WideExpandFileName(path);
    return WideExpandFileName(WideIncludeTrailingBackslash(baseFolder) + path);
}

QString WideGetCurrentDir() {
    return CurrentFolder();
}

bool MatchesFileMask(const QString& fileName, const QString& mask) {
    return MatchesMask(fileName, mask);
}

}  // namespace quillix
