#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillix {

// A folder of files with one extension, which the user knows by their base names.
class NamedFiles {
public:
    NamedFiles(const QString& programFolder, const QString& subfolder, QString extension);

    // With its trailing delimiter.
    const QString& Folder() const { return folder_; }
    // Empty for a name that would lead out of the folder.
    QString PathOf(const QString& name) const;
    bool Contains(const QString& name) const;
    // In name order (see FolderReader).
    QStringList Names() const;

    // A failure leaves its reason in errno.
    bool CreateFolder() const;
    // Creates the folder if need be. Raises on failure, and an existing file then stays whole.
    void Write(const QString& name, const QByteArray& content) const;

private:
    QString folder_;
    QString extension_;
};

}  // namespace quillix
