#pragma once

#include <QString>
#include <QStringList>

// The desktop's applications, as freedesktop.org lays them down: an entry is a ".desktop" file,
// and its file name is its identifier.

namespace quillix {

// XDG_DATA_HOME, with a trailing delimiter.
QString DataHome();

// The entry that opens files of this MIME type; empty when there is none.
QString DefaultApplicationFor(const QString& mimeType);

// One argument, as it must stand in the Exec line of an entry.
QString QuoteForExec(const QString& argument);

// The command that an Exec line gives for one file. The file is always one argument.
QStringList ExpandExec(const QString& exec, const QString& file);

// The command with which an installed entry opens the file; empty when there is no such entry.
QStringList CommandOfApplication(const QString& entry, const QString& file);

}  // namespace quillix
