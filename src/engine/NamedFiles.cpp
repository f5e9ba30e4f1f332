#include "engine/NamedFiles.h"

#include <cerrno>

#include "platform/Exception.h"
#include "platform/FolderReader.h"
#include "platform/Stream.h"
#include "platform/WholeFile.h"
#include "unicode/runtime/WideFileSystem.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {

NamedFiles::NamedFiles(const QString& programFolder, const QString& subfolder, QString extension)
    : folder_(WideIncludeTrailingBackslash(programFolder) + subfolder + kPathDelimiter),
      extension_(std::move(extension)) {}

QString NamedFiles::PathOf(const QString& name) const {
    return name.contains(kPathDelimiter) ? QString() : folder_ + name + extension_;
}

bool NamedFiles::Contains(const QString& name) const {
    return WideFileExists(PathOf(name));
}

QStringList NamedFiles::Names() const {
    QStringList names;
    for (FolderReader entry(folder_); entry.Next();) {
        if (const QString name = entry.Name(); name.endsWith(extension_))
            names.append(name.chopped(extension_.size()));
    }
    return names;
}

bool NamedFiles::CreateFolder() const {
    return WideForceDirectories(folder_);
}

void NamedFiles::Write(const QString& name, const QByteArray& content) const {
    const QString path = PathOf(name);
    if (path.isEmpty())
        throw EFCreateError(QStringLiteral("Incorrect Name!"));
    if (!CreateFolder())
        RaiseCreateError(path, errno);
    WriteFileAtomically(path, content);
}

}  // namespace quillix
