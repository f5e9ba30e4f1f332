#include "unicode/runtime/WidePaths.h"

#include "platform/FileSystem.h"
#include "platform/Interruption.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {
namespace {

QChar DelimiterOf(PathSyntax syntax) {
    return syntax == PathSyntax::Host ? kPathDelimiter : u'\\';
}

// The length of the folder part, which is also the 0-based index of the name.
qsizetype NameStart(QStringView path, PathSyntax syntax) {
    return syntax == PathSyntax::Host ? path.lastIndexOf(kPathDelimiter) + 1
                                      : WideLastDelimiter(u"\\:", path);
}

// The length of the path without its extension.
qsizetype ExtensionStart(QStringView path, PathSyntax syntax) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= NameStart(path, syntax) ? dot : path.size();
}

bool IsSameName(QStringView a, QStringView b, PathSyntax syntax) {
    return syntax == PathSyntax::Host ? a == b : WideSameText(a, b);
}

}  // namespace

bool WideIsDelimiter(QStringView delimiters, QStringView text, qsizetype index) {
    return index >= 1 && index <= text.size() && delimiters.contains(text[index - 1]);
}

qsizetype WideLastDelimiter(QStringView delimiters, QStringView text) {
    qsizetype index = text.size();
    while (index > 0 && (text[index - 1].isNull() || !delimiters.contains(text[index - 1])))
        --index;
    return index;
}

bool WideIsPathDelimiter(QStringView text, qsizetype index, PathSyntax syntax) {
    return index >= 1 && index <= text.size() && text[index - 1] == DelimiterOf(syntax);
}

QString WideIncludeTrailingBackslash(const QString& path, PathSyntax syntax) {
    return path.endsWith(DelimiterOf(syntax)) ? path : path + DelimiterOf(syntax);
}

QString WideExcludeTrailingBackslash(const QString& path, PathSyntax syntax) {
    return path.endsWith(DelimiterOf(syntax)) ? path.chopped(1) : path;
}

void WideExcludeTrailingBackslashInto(const QString& path, QString& result, PathSyntax syntax) {
    result = WideExcludeTrailingBackslash(path, syntax);
}

QString WideExtractFilePath(const QString& path, PathSyntax syntax) {
    return path.left(NameStart(path, syntax));
}

QString WideExtractFileDir(const QString& path, PathSyntax syntax) {
    const qsizetype length = NameStart(path, syntax);
    const bool isRoot =
        length <= 1 || NameStart(QStringView(path).first(length - 1), syntax) == length - 1;
    return path.left(!isRoot && WideIsPathDelimiter(path, length, syntax) ? length - 1 : length);
}

QString WideExtractFileDrive(const QString& path, PathSyntax syntax) {
    if (syntax == PathSyntax::Host)
        return {};
    if (WideIsDelimiter(u":", path, 2))
        return path.left(2);
    if (!path.startsWith(u"\\\\"))
        return {};
    // "\\server\share", or all there is of it; "\\" alone is a server with no name yet.
    const qsizetype afterServer = path.indexOf(u'\\', 2);
    if (afterServer < 0)
        return path;
    const qsizetype afterShare = path.indexOf(u'\\', afterServer + 1);
    return afterShare >= 0 ? path.left(afterShare) : WideExcludeTrailingBackslash(path, syntax);
}

QString WideExtractPathNoDrive(const QString& path, PathSyntax syntax) {
    return WideExtractFilePath(path, syntax).mid(WideExtractFileDrive(path, syntax).size());
}

QString WideExtractFileName(const QString& path, PathSyntax syntax) {
    return path.mid(NameStart(path, syntax));
}

QString WideExtractFileExt(const QString& path, PathSyntax syntax) {
    return path.mid(ExtensionStart(path, syntax));
}

QString WideChangeFileExt(const QString& path, const QString& extension, PathSyntax syntax) {
    return path.left(ExtensionStart(path, syntax)) + extension;
}

std::optional<QStringView> WideNextPathSegment(std::optional<QStringView>& rest,
                                               PathSyntax syntax) {
    if (!rest)
        return std::nullopt;
    const QStringView all = *rest;
    const qsizetype end = all.indexOf(DelimiterOf(syntax));
    rest = end < 0 ? std::nullopt : std::optional(all.sliced(end + 1));
    return end < 0 ? all : all.first(end);
}

QString WideExtractRelativePath(const QString& base, const QString& destination,
                                PathSyntax syntax) {
    if (!WideSameText(WideExtractFileDrive(base, syntax),
                      WideExtractFileDrive(destination, syntax)))
        return destination;

    const QString baseFolder = WideExtractPathNoDrive(base, syntax);
    const QString destinationFolder = WideExtractPathNoDrive(destination, syntax);
    QStringView up = baseFolder;
    QStringView down = destinationFolder;
    for (InterruptionPoll poll;; poll.Step(16)) {
        std::optional<QStringView> nextUp = up;
        std::optional<QStringView> nextDown = down;
        const QStringView a = *WideNextPathSegment(nextUp, syntax);
        const QStringView b = *WideNextPathSegment(nextDown, syntax);
        if (!nextUp || !nextDown || !IsSameName(a, b, syntax))
            break;
        up = *nextUp;
        down = *nextDown;
    }
    const QString step = QStringLiteral("..") + DelimiterOf(syntax);
    return step.repeated(up.count(DelimiterOf(syntax))) + down.toString() +
           WideExtractFileName(destination, syntax);
}

QString WideExpandFileName(const QString& path) {
    if (path.isEmpty())
        return {};
    QString result;  // without a trailing delimiter, so empty for the root
    if (!path.startsWith(kPathDelimiter)) {
        const QString current = CurrentFolder();
        if (current.isEmpty())
            return path;
        result = WideExcludeTrailingBackslash(current);
    }

    // The segments are taken one at a time rather than listed, since a path may have as many as it
    // has characters.
    InterruptionPoll poll;
    for (const QStringView segment :
         QStringView(path).tokenize(kPathDelimiter, Qt::SkipEmptyParts)) {
        poll.Step(16);
        if (segment == u"..") {
            CheckInterruption();
            const auto status = StatEntry(result);
            if (status && status->kind == EntryKind::Link && StatTarget(result))
                result = CanonicalPath(result);
            result.truncate(result.lastIndexOf(kPathDelimiter));
        } else if (segment != u".") {
            result.append(kPathDelimiter).append(segment);
        }
    }
    return result.isEmpty() || path.endsWith(kPathDelimiter) ? result + kPathDelimiter : result;
}

QString WideExtractShortPathName(const QString& path) {
    return EntryExists(path) ? path : QString();
}

}  // namespace quillix
