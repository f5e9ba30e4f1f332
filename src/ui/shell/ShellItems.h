#pragma once

#include <QIcon>
#include <QList>
#include <QStandardPaths>
#include <QString>

// How the desktop names and pictures folders.

namespace quillix {

// The icons of the desktop's theme, or our own where it has none. They suit any size.
QList<QIcon> GetSystemImageList();
// Indexes into that list. The disk is not touched: every path counts as a folder.
int GetFileIconIndex(const QString& path, bool open);
int GetDriveIconIndex();

// The last part of the path, or the path itself when it has none.
QString GetShellDisplayName(const QString& path);

struct SpecialFolderInfo {
    QString Path;
    QString DisplayName;
    int IconIndex = -1;
};

// All empty when the user has no such folder.
SpecialFolderInfo GetSpecialFolderInfo(QStandardPaths::StandardLocation folder);

}  // namespace quillix
