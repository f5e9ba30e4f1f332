#include "utilities/Playlists.h"

#include "platform/Conversions.h"
#include "platform/MemIniFile.h"
#include "platform/Utf8.h"
#include "platform/WholeFile.h"
#include "unicode/runtime/WideFileSystem.h"
#include "utilities/FileNames.h"

namespace quillix {

namespace {

bool IsStreamAddress(const QString& entry) {
    return entry.contains(u"://");
}

TStringsArray TrimmedLines(const QString& fileName) {
    if (!WideFileExists(fileName))
        return {};
    const QString text = Widen(WithoutByteOrderMark(ReadWholeFile(fileName)));
    TStringsArray lines;
    for (const QStringView line : text.tokenize(u'\n'))
        lines.append(Trim(line));
    return lines;
}

TStringsArray ResolvedPaths(const TStringsArray& entries, const QString& listFile) {
    const QString folder = WideExtractFilePath(listFile);
    TStringsArray paths;
    for (const QString& entry : entries) {
        if (!entry.isEmpty())
            paths.append(WideExpandPathFrom(entry, folder));
    }
    return paths;
}

}  // namespace

TStringsArray ReadFileList(const QString& fileName) {
    return ResolvedPaths(TrimmedLines(fileName), fileName);
}

TStringsArray ReadM3UPlaylist(const QString& fileName) {
    TStringsArray entries = TrimmedLines(fileName);
    entries.removeIf(
        [](const QString& line) { return line.startsWith(u'#') || IsStreamAddress(line); });
    return ResolvedPaths(entries, fileName);
}

TStringsArray ReadPLSPlaylist(const QString& fileName) {
    const QString section = QStringLiteral("playlist");
    const TMemIniFile playlist(fileName);
    TStringsArray entries;
    for (const QString& key : playlist.ReadSection(section)) {
        if (key.contains(u"file", Qt::CaseInsensitive))
            entries.append(Trim(playlist.ReadString(section, key, {})));
    }
    entries.removeIf(IsStreamAddress);
    return ResolvedPaths(entries, fileName);
}

}  // namespace quillix
