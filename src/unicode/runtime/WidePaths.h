#pragma once

#include <optional>

#include <QString>

// Paths as text; indexes are 1-based. The extension runs from the last dot of the last component,
// so ".profile" is all extension.

namespace quillix {

enum class PathSyntax {
    Host,     // "/" is the only delimiter, there are no drives, and case tells folders apart
    Windows,  // "\" and ":" delimit; a drive is "X:" or "\\server\share"
};

inline constexpr QChar kPathDelimiter = u'/';

bool WideIsDelimiter(QStringView delimiters, QStringView text, qsizetype index);
// 0 when there is none.
qsizetype WideLastDelimiter(QStringView delimiters, QStringView text);
bool WideIsPathDelimiter(QStringView text, qsizetype index, PathSyntax syntax = PathSyntax::Host);

// These add or remove one delimiter of the syntax, which on the host is a slash.
QString WideIncludeTrailingBackslash(const QString& path, PathSyntax syntax = PathSyntax::Host);
QString WideExcludeTrailingBackslash(const QString& path, PathSyntax syntax = PathSyntax::Host);
void WideExcludeTrailingBackslashInto(const QString& path, QString& result,
                                      PathSyntax syntax = PathSyntax::Host);

// The folder with its trailing delimiter.
QString WideExtractFilePath(const QString& path, PathSyntax syntax = PathSyntax::Host);
// The folder without it, unless the folder is a root.
QString WideExtractFileDir(const QString& path, PathSyntax syntax = PathSyntax::Host);
QString WideExtractFileDrive(const QString& path, PathSyntax syntax = PathSyntax::Host);
QString WideExtractPathNoDrive(const QString& path, PathSyntax syntax = PathSyntax::Host);
QString WideExtractFileName(const QString& path, PathSyntax syntax = PathSyntax::Host);
// With its dot.
QString WideExtractFileExt(const QString& path, PathSyntax syntax = PathSyntax::Host);
QString WideChangeFileExt(const QString& path, const QString& extension,
                          PathSyntax syntax = PathSyntax::Host);

// Takes the next segment off `rest`, which holds nothing once the last has been taken.
std::optional<QStringView> WideNextPathSegment(std::optional<QStringView>& rest,
                                               PathSyntax syntax = PathSyntax::Host);
// `destination` as seen from the folder of the file `base`.
QString WideExtractRelativePath(const QString& base, const QString& destination,
                                PathSyntax syntax = PathSyntax::Host);

// Absolute against the current folder, without ".", ".." and doubled delimiters; a trailing
// delimiter stays. Links are resolved only where ".." follows one, as the kernel would.
QString WideExpandFileName(const QString& path);
// There are no short names: the path itself, or empty when nothing is there.
QString WideExtractShortPathName(const QString& path);

}  // namespace quillix
