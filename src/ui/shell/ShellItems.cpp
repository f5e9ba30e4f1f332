#include "ui/shell/ShellItems.h"

#include "ui/Icons.h"
#include "unicode/runtime/WideFileSystem.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {
namespace {

// In the order of the image list.
enum Image { kFolder, kOpenFolder, kDrive, kDesktop, kDocuments, kHome };

Image ImageOf(QStandardPaths::StandardLocation folder) {
    switch (folder) {
    case QStandardPaths::DesktopLocation: return kDesktop;
    case QStandardPaths::DocumentsLocation: return kDocuments;
    case QStandardPaths::HomeLocation: return kHome;
    default: return kFolder;
    }
}

}  // namespace

QList<QIcon> GetSystemImageList() {
    const auto themed = [](const char* name, Icon own) {
        return QIcon::fromTheme(name, GetIcon(own));
    };
    return {themed("folder", Icon::Folder),           themed("folder-open", Icon::OpenFolder),
            themed("drive-harddisk", Icon::Drive),    themed("user-desktop", Icon::Folder),
            themed("folder-documents", Icon::Folder), themed("user-home", Icon::Folder)};
}

int GetFileIconIndex(const QString& /*path*/, bool open) {
    return open ? kOpenFolder : kFolder;
}

int GetDriveIconIndex() {
    return kDrive;
}

QString GetShellDisplayName(const QString& path) {
    const QString name = WideExtractFileName(WideExcludeTrailingBackslash(path));
    return name.isEmpty() ? path : name;
}

SpecialFolderInfo GetSpecialFolderInfo(QStandardPaths::StandardLocation folder) {
    const QString path = WideExcludeTrailingBackslash(QStandardPaths::writableLocation(folder));
    if (!WideDirectoryExists(path))
        return {};
    return {path, GetShellDisplayName(path), ImageOf(folder)};
}

}  // namespace quillix
