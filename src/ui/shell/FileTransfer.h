#pragma once

#include <QStringList>

class QMimeData;

// Lists of files on the clipboard and in drags, in the form that file managers use.

namespace quillix {

// The local files of a "text/uri-list"; none for null.
QStringList PathsIn(const QMimeData* data);

QStringList GetClipboardFiles();
int GetClipboardFileCount();

// An empty list leaves the clipboard as it is.
void CopyFilesToClipboardForCopy(const QStringList& paths);
void CopyFilesToClipboardForCut(const QStringList& paths);

}  // namespace quillix
