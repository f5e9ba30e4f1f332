#pragma once

#include <functional>

#include <QMap>
#include <QString>
#include <QStringList>

// The desktop's applications, as freedesktop.org lays them down: an entry is a ".desktop" file,
// and its file name is its identifier.

namespace quillix {

// XDG_DATA_HOME, with a trailing delimiter.
QString DataHome();

// The entry that opens files of this MIME type; empty when there is none.
QString DefaultApplicationFor(const QString& mimeType);

// What opens files of one MIME type when the user has not said otherwise.
struct TypeOpener {
    QString entry;
    // Named in a list of defaults, rather than merely associated with the type.
    bool chosen = false;
};

// Every MIME type that an application is associated with or chosen for, and the application that
// the desktop opens it with, leaving out the entries that `ignored` names. The lists in the user's
// configuration come first, then the system's, then those beside the applications and the
// applications' own caches, the user's before the system's. Unreadable lists count as empty.
QMap<QString, TypeOpener> TypeOpeners(const std::function<bool(const QString&)>& ignored);

// One argument, as it must stand in the Exec line of an entry.
QString QuoteForExec(const QString& argument);

// The command that an Exec line gives for one file. The file is always one argument.
QStringList ExpandExec(const QString& exec, const QString& file);

// The command with which an installed entry opens the file; empty when there is no such entry.
QStringList CommandOfApplication(const QString& entry, const QString& file);

}  // namespace quillix
