#pragma once

#include <QString>

namespace quillix {

// Moves an entry, by its absolute path, into the freedesktop.org trash of its file system, with
// the record that lets a file manager restore it. When that fails the entry stays where it is.
//
// QFile::moveToTrash cannot name every file, and records the path without the required escapes.
bool MoveToTrash(const QString& path);

}  // namespace quillix
