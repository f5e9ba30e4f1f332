// Each verb is a desktop entry, which file managers offer for its MIME types. The user's own
// entries outrank the system's, so where no default application was chosen ours would become it.
// To prevent that, the default that was in force is written down in the list of the lowest rank,
// and the entry records this so that unregistering can take it back. A type that no other
// application opens is left out, since any application listed for it becomes its default.

#include "engine/ShellRegistration.h"

#include <cerrno>

#include "platform/DesktopEntries.h"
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
    const char* mimeTypes;
    bool mayBeDefault;

    QString Path() const { return DataHome() + "applications/" + entry; }
};

const ShellRegistration::Verb ShellRegistration::kLoadPreset{"quillix-load-preset.desktop",
                                                             "Load Preset", "/load %f",
                                                             "application/x-quillix-preset;", true};
const ShellRegistration::Verb ShellRegistration::kAddFolder{
    "quillix-add-folders.desktop", "Add to Quillix", "/enqueue %F", "inode/directory;", false};
// Every type of file descends from one of these two.
const ShellRegistration::Verb ShellRegistration::kAddFile{
    "quillix-add-files.desktop", "Add to Quillix", "/enqueue %F",
    "application/octet-stream;text/plain;", false};

namespace {

constexpr char kEntrySection[] = "Desktop Entry";
constexpr char kKeptDefaultsKey[] = "X-Quillix-KeptDefaults";
constexpr char kDefaultsSection[] = "Default Applications";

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

struct KeptDefaults {
    QString types;    // those that another application opens, each followed by ";"
    QString written;  // "type=entry;" for each default that has been written down
};

KeptDefaults KeepDefaults(const QString& mimeTypes) {
    TMemIniFile defaults(DefaultsPath());
    KeptDefaults kept;
    for (const QString& type : mimeTypes.split(u';', Qt::SkipEmptyParts)) {
        const QString entry = DefaultApplicationFor(type);
        if (entry.isEmpty() || IsOwnDesktopEntry(entry))
            continue;
        kept.types += type + u';';
        if (defaults.ReadString(kDefaultsSection, type, {}).isEmpty()) {
            defaults.WriteString(kDefaultsSection, type, entry);
            kept.written += type + u'=' + entry + u';';
        }
    }
    if (!kept.written.isEmpty()) {
        WideForceDirectories(FolderOf(DefaultsPath()));
        defaults.UpdateFile("\n");
    }
    return kept;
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
    return EntryExists(kAddFolder.Path());
}

bool ShellRegistration::IsFileVerbRegistered() const {
    return EntryExists(kAddFile.Path());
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
    if (registered) {
        WriteEntry(verb);
    } else if (EntryExists(verb.Path())) {
        ReleaseDefaults(verb.Path());
        Remove(verb.Path());
    } else {
        return;
    }
    UpdateIcon();
    UpdateCache("update-desktop-database", "applications");
}

void ShellRegistration::WriteEntry(const Verb& verb) const {
    if (!programFile_.isValidUtf16())
        throw Exception("The desktop cannot start a program whose path is not UTF-8:\r" +
                        programFile_);

    QString kept = TMemIniFile(verb.Path()).ReadString(kEntrySection, kKeptDefaultsKey, {});
    QString mimeTypes = verb.mimeTypes;
    if (!verb.mayBeDefault) {
        const KeptDefaults defaults = KeepDefaults(verb.mimeTypes);
        mimeTypes = defaults.types;
        kept += defaults.written;
    }
    const QString text = QStringLiteral(
                             "[Desktop Entry]\nType=Application\nName=%1\nIcon=quillix\n"
                             "Exec=%2 %3\nMimeType=%4\nNoDisplay=true\n%5=%6\n")
                             .arg(verb.caption, QuoteForExec(programFile_), verb.arguments,
                                  mimeTypes, kKeptDefaultsKey, kept);
    Install(verb.Path(), text.toUtf8());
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
