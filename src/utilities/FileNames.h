#pragma once

#include <QByteArray>
#include <QString>

#include "unicode/runtime/WidePaths.h"

namespace quillix {

// Views into the last component of a path. The extension has its dot; ".profile" has no name.
struct NameParts {
    QStringView name;
    QStringView extension;
};

NameParts WideSplitNameExt(QStringView path);
QString WideExtractBaseName(const QString& path);
QByteArray ExtractBaseName(const QByteArray& path);

// False for a blank name, for one that no file can have here, and for the nine characters that
// other systems forbid: \ : / * ? " < > |
bool IsValidFileName(QStringView name);

bool IsDriveRoot(QStringView path, PathSyntax syntax = PathSyntax::Host);

// No entry has a short name here, so this is its name in capitals; empty when nothing is there.
QString WideGetShortName(const QString& path);
// The name of the folder that holds the entry; empty for the root.
QString WideGetParentFolderName(const QString& path);

// Absolute and normalised. Without an existing `baseFolder`, against the current folder.
QString WideExpandPathFrom(const QString& path, const QString& baseFolder);
QString WideGetCurrentDir();

// See TMask, which is the one to keep for many names. Raises EMaskException.
bool MatchesFileMask(const QString& fileName, const QString& mask);

}  // namespace quillix
