#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "platform/FileManagerActions.h"

namespace quillix {

// What the desktop knows of the program, for this user: that it opens presets, and that folders and
// files can be added to it from the file managers. A change that cannot be made raises Exception;
// the tests never do. Registering what is in place already touches no file.
class ShellRegistration {
public:
    // `drawIcon` gives the program's icon as a PNG of this size. Only registering calls it.
    static constexpr int kIconSize = 128;
    explicit ShellRegistration(QString programFile, std::function<QByteArray()> drawIcon = {});

    bool IsPresetTypeRegistered() const;
    bool IsFolderVerbRegistered() const;
    bool IsFileVerbRegistered() const;

    void RegisterPresetType(bool registered) const;
    // Each keeps the other verb as it is.
    void RegisterFolderVerb(bool registered) const;
    void RegisterFileVerb(bool registered) const;
    void UninstallRegistrations() const;

    // Takes back the entries with which earlier versions offered the verbs as applications for
    // MIME types, and the defaults that they wrote down for those types.
    void RemoveOldVerbEntries() const;

private:
    void RegisterVerbs(ActionTargets targets) const;
    void UpdateIcon() const;

    QString programFile_;
    std::function<QByteArray()> drawIcon_;
    FileManagerActions actions_;
};

// Whether a desktop entry is one of those that ShellRegistration writes.
bool IsOwnDesktopEntry(const QString& entry);

}  // namespace quillix
