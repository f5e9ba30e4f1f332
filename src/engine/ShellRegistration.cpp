// Each verb is a desktop entry, which file managers offer for its MIME types. An entry listed for a
// type is also a candidate to open it, and the user's own entries outrank the system's; so where no
// default application was chosen ours would become it. To prevent that, the verbs are listed only
// for types that another application opens, and the application that opened the type is written
// down as its default in the list of the lowest rank; the entry records this so that unregistering
// can take it back. A type that nothing else opens is left out: whatever is listed for it becomes
// what opens it. The file verb is listed for every such type of file, since a type without a
// supertype of its own is not reached through a more general one.

#include "engine/ShellRegistration.h"

#include <cerrno>

#include "platform/DesktopEntries.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/MemIniFile.h"
#include "platform/Process.h"
#include "platform/WholeFile.h"
#include "unicode/runtime/WideFileSystem.h"

namespace quillix {

struct ShellRegistration::Verb {
    const char* entry;
    const char* caption;
    const char* arguments;
    // Null for every type of file.
    const char* mimeTypes;
    bool mayBeDefault;

    QString Path() const { return DataHome() + "applications/" + entry; }
};

const ShellRegistration::Verb ShellRegistration::kLoadPreset{"quillix-load-preset.desktop",
                                                             "Load Preset", "/load %f",
                                                             "application/x-quillix-preset;", true};
const ShellRegistration::Verb ShellRegistration::kAddFolder{
    "quillix-add-folders.desktop", "Add to Quillix", "/enqueue %F", "inode/directory;", false};
const ShellRegistration::Verb ShellRegistration::kAddFile{
    "quillix-add-files.desktop", "Add to Quillix", "/enqueue %F", nullptr, false};

namespace {

constexpr char kEntrySection[] = "Desktop Entry";
constexpr char kKeptDefaultsKey[] = "X-Quillix-KeptDefaults";
constexpr char kDefaultsSection[] = "Default Applications";
constexpr char kTypesKey[] = "MimeType";

constexpr char kMimePackage[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-quillix-preset">
    <comment>Quillix Preset</comment>
    <sub-class-of type="text/plain"/>
    <icon name="quillix"/>
    <glob pattern="*.qlp"/>
  </mime-type>
</mime-info>
)";

QString MimePackagePath() {
    return DataHome() + "mime/packages/quillix.xml";
}

QString DefaultsPath() {
    return DataHome() + "applications/mimeapps.list";
}

void Install(const QString& path, const QByteArray& content) {
    WideForceDirectories(FolderOf(path));
    WriteFileAtomically(path, content);
}

void Remove(const QString& path) {
    if (EntryExists(path) && !WideDeleteFile(path)) {
        const QString reason = WideSysErrorMessage(errno);
        throw EInOutError("Cannot delete file \"" + path + "\". " + reason);
    }
}

// A desktop without the tool has no such cache either.
void UpdateCache(const QString& tool, const QString& subfolder) {
    QByteArray output;
    const QStringList command{tool, DataHome() + subfolder};
    if (RunProgram(command, Captured::OutputAndErrors, output).value_or(0) != 0)
        throw Exception(tool + " failed:\r" + QString::fromUtf8(output));
}

// Folders, links, devices, addresses and kinds of media are not types of file.
bool IsTypeOfFile(const QString& type) {
    return !type.startsWith(u"inode/") && !type.startsWith(u"x-scheme-handler/") &&
           !type.startsWith(u"x-content/");
}

// The types of the verb that another application opens.
QStringList TypesToList(const char* mimeTypes, const QMap<QString, TypeOpener>& openers) {
    QStringList types;
    if (!mimeTypes) {
        for (const QString& type : openers.keys()) {
            if (IsTypeOfFile(type))
                types += type;
        }
        return types;
    }
    for (const QString& type : QString(mimeTypes).split(u';', Qt::SkipEmptyParts)) {
        if (openers.contains(type))
            types += type;
    }
    return types;
}

// Writes down the default of each type that no list names yet; returns "type=entry;" for each.
// A type whose default cannot be kept so is dropped from `types`: the list of the lowest rank
// names something for it already, which the desktop passes over.
QString KeepDefaults(QStringList& types, const QMap<QString, TypeOpener>& openers) {
    TMemIniFile defaults(DefaultsPath());
    QString written;
    types.removeIf([&](const QString& type) {
        const TypeOpener& opener = openers[type];
        if (opener.chosen)
            return false;
        if (!defaults.ReadString(kDefaultsSection, type, {}).isEmpty())
            return true;
        defaults.WriteString(kDefaultsSection, type, opener.entry);
        written += type + u'=' + opener.entry + u';';
        return false;
    });
    if (!written.isEmpty()) {
        WideForceDirectories(FolderOf(DefaultsPath()));
        defaults.UpdateFile("\n");
    }
    return written;
}

void ReleaseDefaults(const QString& entryPath) {
    const QString kept = TMemIniFile(entryPath).ReadString(kEntrySection, kKeptDefaultsKey, {});
    if (kept.isEmpty() || !EntryExists(DefaultsPath()))
        return;
    TMemIniFile defaults(DefaultsPath());
    for (const QString& line : kept.split(u';', Qt::SkipEmptyParts)) {
        const QString type = line.section(u'=', 0, 0);
        if (defaults.ReadString(kDefaultsSection, type, {}) == line.section(u'=', 1))
            defaults.DeleteKey(kDefaultsSection, type);
    }
    if (defaults.ReadSections().size() == 1 && defaults.ReadSection(kDefaultsSection).isEmpty())
        Remove(DefaultsPath());
    else
        defaults.UpdateFile("\n");
}

}  // namespace

bool IsOwnDesktopEntry(const QString& entry) {
    return entry.startsWith(u"quillix-");
}

ShellRegistration::ShellRegistration(QString programFile, std::function<QByteArray()> drawIcon)
    : programFile_(std::move(programFile)), drawIcon_(std::move(drawIcon)) {}

bool ShellRegistration::IsPresetTypeRegistered() const {
    return EntryExists(MimePackagePath()) && EntryExists(kLoadPreset.Path());
}

bool ShellRegistration::IsFolderVerbRegistered() const {
    return IsOffered(kAddFolder);
}

bool ShellRegistration::IsFileVerbRegistered() const {
    return IsOffered(kAddFile);
}

bool ShellRegistration::IsOffered(const Verb& verb) {
    try {
        return !TMemIniFile(verb.Path()).ReadString(kEntrySection, kTypesKey, {}).isEmpty();
    } catch (const EStreamError&) {
        return false;
    }
}

void ShellRegistration::RegisterPresetType(bool registered) const {
    RegisterShellVerb(kLoadPreset, registered);
    if (registered == EntryExists(MimePackagePath()))
        return;
    if (registered)
        Install(MimePackagePath(), kMimePackage);
    else
        Remove(MimePackagePath());
    UpdateCache("update-mime-database", "mime");
}

void ShellRegistration::RegisterFolderVerb(bool registered) const {
    RegisterShellVerb(kAddFolder, registered);
}

void ShellRegistration::RegisterFileVerb(bool registered) const {
    RegisterShellVerb(kAddFile, registered);
}

void ShellRegistration::UninstallRegistrations() const {
    RegisterPresetType(false);
    RegisterFolderVerb(false);
    RegisterFileVerb(false);
}

void ShellRegistration::RegisterShellVerb(const Verb& verb, bool registered) const {
    // A verb that no type can offer is not registered, so that the settings tell the truth.
    if (!registered || !WriteEntry(verb)) {
        if (!EntryExists(verb.Path()))
            return;
        ReleaseDefaults(verb.Path());
        Remove(verb.Path());
    }
    UpdateIcon();
    UpdateCache("update-desktop-database", "applications");
}

bool ShellRegistration::WriteEntry(const Verb& verb) const {
    if (!programFile_.isValidUtf16())
        throw Exception("The desktop cannot start a program whose path is not UTF-8:\r" +
                        programFile_);

    QString kept = TMemIniFile(verb.Path()).ReadString(kEntrySection, kKeptDefaultsKey, {});
    QString mimeTypes = verb.mimeTypes;
    if (!verb.mayBeDefault) {
        const auto openers = TypeOpeners(IsOwnDesktopEntry);
        QStringList types = TypesToList(verb.mimeTypes, openers);
        kept += KeepDefaults(types, openers);
        if (types.isEmpty())
            return false;
        mimeTypes = types.join(u';') + u';';
    }
    const QString text = QStringLiteral(
                             "[Desktop Entry]\nType=Application\nName=%1\nIcon=quillix\n"
                             "Exec=%2 %3\nMimeType=%4\nNoDisplay=true\n%5=%6\n")
                             .arg(verb.caption, QuoteForExec(programFile_), verb.arguments,
                                  mimeTypes, kKeptDefaultsKey, kept);
    Install(verb.Path(), text.toUtf8());
    return true;
}

void ShellRegistration::UpdateIcon() const {
    const QString path =
        DataHome() + QStringLiteral("icons/hicolor/%1x%1/apps/quillix.png").arg(kIconSize);
    if (!EntryExists(kLoadPreset.Path()) && !IsFolderVerbRegistered() && !IsFileVerbRegistered())
        Remove(path);
    else if (drawIcon_ && !EntryExists(path))
        Install(path, drawIcon_());
}

}  // namespace quillix
