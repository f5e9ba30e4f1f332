#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

namespace quillix {

// What the desktop knows of the program, for this user: that it opens presets, and that folders and
// files can be added to it. A change that cannot be made raises Exception; the tests never do.
class ShellRegistration {
public:
    // `drawIcon` gives the program's icon as a PNG of this size. Only registering calls it.
    static constexpr int kIconSize = 128;
    explicit ShellRegistration(QString programFile, std::function<QByteArray()> drawIcon = {});

    bool IsPresetTypeRegistered() const;
    bool IsFolderVerbRegistered() const;
    bool IsFileVerbRegistered() const;

    void RegisterPresetType(bool registered) const;
    void RegisterFolderVerb(bool registered) const;
    void RegisterFileVerb(bool registered) const;
    void UninstallRegistrations() const;

private:
    struct Verb;
    static const Verb kLoadPreset, kAddFolder, kAddFile;

    // Whether the verb's entry lists a type.
    static bool IsOffered(const Verb& verb);
    void RegisterShellVerb(const Verb& verb, bool registered) const;
    // False, writing nothing, when the verb has no type to be listed for.
    bool WriteEntry(const Verb& verb) const;
    void UpdateIcon() const;

    QString programFile_;
    std::function<QByteArray()> drawIcon_;
};

// Whether a desktop entry is one of those that ShellRegistration writes.
bool IsOwnDesktopEntry(const QString& entry);

}  // namespace quillix
