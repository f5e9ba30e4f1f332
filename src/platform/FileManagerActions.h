#pragma once

#include <QString>

// The file managers of the desktop take another program's command on the selected files and folders
// through files of their own, one format a family. This writes, reads and removes such an action
// for one program, so that no file manager needs a MIME association to offer it.

namespace quillix {

// What an action is offered on.
struct ActionTargets {
    bool folders = false;
    bool files = false;

    bool Any() const { return folders || files; }
    bool operator==(const ActionTargets&) const = default;
};

// XDG_CONFIG_HOME, with a trailing delimiter.
QString ConfigHome();

// One action: its menu item `caption` with the theme icon `icon` starts `program` with `argument`
// and the full paths of the selection. `id` names its files and tells it apart from others.
struct ActionCommand {
    QString id;
    QString caption;
    QString icon;
    QString program;
    QString argument;
};

class FileManagerActions {
public:
    explicit FileManagerActions(ActionCommand command);

    // What every family's action is in place for; nothing when one of them is missing or differs.
    ActionTargets Installed() const;

    // Puts every family's action in place for `targets`, or takes each back when there are none.
    // Only files that differ are written. Returns whether any file changed. Raises Exception for a
    // program path that a format cannot carry and for a file that cannot be read or written.
    bool Install(ActionTargets targets) const;

private:
    ActionCommand command_;
};

}  // namespace quillix
