#pragma once

#include <QString>

// Hands files to the desktop. The results tell whether a program could be started.

namespace quillix {

// A file, a folder or a web address, in its default application.
bool ShellOpenFile(const QString& path);
// False for anything but a folder.
bool ShellOpenFolder(const QString& path);
bool ShellOpenWithEditor(const QString& path);

// Asks nothing. A file that cannot go to the trash stays where it is.
bool DeleteToRecycleBin(const QString& path);

}  // namespace quillix
