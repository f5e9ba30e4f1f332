// The preset type is a MIME package and a desktop entry that opens its files: that is what opening
// a preset needs. The verbs are actions of the file managers, which associate nothing with a type,
// so whatever opens a file or a folder stays as it was.
//
// Earlier versions offered the verbs as desktop entries listed for MIME types, and wrote a default
// for each such type into the list of the lowest rank, recording each line in the entry. Those
// lines are taken back where they still say what was written; a line that the user or a desktop has
// changed since is theirs.
//
// Every step compares first and writes only what differs, and a cache is rebuilt only after its
// source changed, so that saving unchanged settings leaves the home untouched.

#include "engine/ShellRegistration.h"

#include <QHash>

#include "platform/DesktopEntries.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/MemIniFile.h"
#include "platform/Process.h"
#include "platform/WholeFile.h"
#include "unicode/runtime/WideFileSystem.h"

namespace quillix {
namespace {

constexpr char kCaption[] = "Add to Quillix";
constexpr char kKeptDefaultsKey[] = "X-Quillix-KeptDefaults";
constexpr const char* kOldVerbEntries[] = {"quillix-add-folders.desktop",
                                           "quillix-add-files.desktop"};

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

// What update-mime-database makes of the package above, when it is the only one.
constexpr const char* kGeneratedMimeFiles[] = {"XMLnamespaces",
                                               "aliases",
                                               "generic-icons",
                                               "globs",
                                               "globs2",
                                               "icons",
                                               "magic",
                                               "mime.cache",
                                               "subclasses",
                                               "treemagic",
                                               "types",
                                               "version",
                                               "application/x-quillix-preset.xml"};

QString ApplicationsFolder() {
    return DataHome() + "applications/";
}

QString PresetEntryPath() {
    return ApplicationsFolder() + "quillix-load-preset.desktop";
}

QString MimeFolder() {
    return DataHome() + "mime/";
}

QString MimePackagePath() {
    return MimeFolder() + "packages/quillix.xml";
}

QString IconPath() {
    return DataHome() +
           QStringLiteral("icons/hicolor/%1x%1/apps/quillix.png").arg(ShellRegistration::kIconSize);
}

// Returns whether it wrote.
bool InstallIfDiffers(const QString& path, const QByteArray& content) {
    try {
        if (EntryExists(path) && ReadWholeFile(path) == content)
            return false;
    } catch (const EStreamError&) {
        // Written again below, which reports what is wrong.
    }
    WideForceDirectories(FolderOf(path));
    WriteFileAtomically(path, content);
    return true;
}

// The folders that the file leaves empty go with it, up to the data home. Returns whether the
// file was there.
bool Remove(const QString& path) {
    if (!EntryExists(path))
        return false;
    DeleteFileAndEmptyFolders(path, DataHome());
    return true;
}

// A desktop without the tool has no such cache either.
void UpdateCache(const QString& tool, const QString& folder) {
    QByteArray output;
    const QStringList command{tool, folder};
    if (RunProgram(command, Captured::OutputAndErrors, output).value_or(0) != 0)
        throw Exception(tool + " failed:\r" + QString::fromUtf8(output));
}

// After an entry came or went. A cache that lists nothing is not kept.
void RefreshApplications() {
    if (!WideDirectoryExists(ApplicationsFolder()))
        return;
    UpdateCache("update-desktop-database", ApplicationsFolder());
    const QString cache = ApplicationsFolder() + "mimeinfo.cache";
    try {
        if (EntryExists(cache) && ReadWholeFile(cache).trimmed() == "[MIME Cache]")
            Remove(cache);
    } catch (const EStreamError&) {
        // Somebody else's, then.
    }
}

// After the package came or went. Without packages the database is only what was made of ours.
void RefreshMime() {
    if (WideDirectoryExists(MimeFolder() + "packages")) {
        UpdateCache("update-mime-database", MimeFolder());
        return;
    }
    for (const char* generated : kGeneratedMimeFiles)
        Remove(MimeFolder() + generated);
}

// Drops the defaults that the entry wrote down from the list, where they still hold.
void ReleaseDefaults(const QString& entryPath) {
    QString kept;
    try {
        kept = TMemIniFile(entryPath).ReadString("Desktop Entry", kKeptDefaultsKey, {});
    } catch (const EStreamError&) {
        return;
    }
    QHash<QByteArray, QByteArray> written;
    for (const QString& line : kept.split(u';', Qt::SkipEmptyParts))
        written.insert(line.section(u'=', 0, 0).toUtf8(), line.section(u'=', 1).toUtf8());
    const QString listPath = ApplicationsFolder() + "mimeapps.list";
    if (written.isEmpty() || !EntryExists(listPath))
        return;

    const QList<QByteArray> lines = ReadWholeFile(listPath).split('\n');
    QByteArray list;
    bool inDefaults = false;
    bool released = false;
    bool holdsMore = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('[')) {
            inDefaults = line == "[Default Applications]";
        } else if (inDefaults && equals > 0) {
            const auto value = written.constFind(line.first(equals).trimmed());
            if (value != written.cend() && *value == line.sliced(equals + 1).trimmed()) {
                released = true;
                continue;
            }
        }
        holdsMore |= !line.isEmpty() && line != "[Default Applications]";
        list += lines[i] + (i + 1 < lines.size() ? "\n" : "");
    }
    if (!released)
        return;
    // A list that holds nothing else was made for these lines.
    if (holdsMore)
        WriteFileAtomically(listPath, list);
    else
        Remove(listPath);
}

}  // namespace

bool IsOwnDesktopEntry(const QString& entry) {
    return entry.startsWith(u"quillix-");
}

ShellRegistration::ShellRegistration(QString programFile, std::function<QByteArray()> drawIcon)
    : programFile_(std::move(programFile)),
      drawIcon_(std::move(drawIcon)),
      actions_({"quillix-add", kCaption, "quillix", programFile_, "/enqueue"}) {}

bool ShellRegistration::IsPresetTypeRegistered() const {
    return EntryExists(MimePackagePath()) && EntryExists(PresetEntryPath());
}

bool ShellRegistration::IsFolderVerbRegistered() const {
    return actions_.Installed().folders;
}

bool ShellRegistration::IsFileVerbRegistered() const {
    return actions_.Installed().files;
}

void ShellRegistration::RegisterPresetType(bool registered) const {
    if (registered) {
        if (!programFile_.isValidUtf16())
            throw Exception("The desktop cannot start a program whose path is not UTF-8:\r" +
                            programFile_);
        const QString entry = QStringLiteral(
                                  "[Desktop Entry]\nType=Application\nName=Load Preset\n"
                                  "Icon=quillix\nExec=%1 /load %f\n"
                                  "MimeType=application/x-quillix-preset;\nNoDisplay=true\n")
                                  .arg(QuoteForExec(programFile_));
        if (InstallIfDiffers(MimePackagePath(), kMimePackage))
            UpdateCache("update-mime-database", MimeFolder());
        if (InstallIfDiffers(PresetEntryPath(), entry.toUtf8()))
            RefreshApplications();
    } else {
        if (Remove(PresetEntryPath()))
            RefreshApplications();
        if (Remove(MimePackagePath()))
            RefreshMime();
    }
    UpdateIcon();
}

void ShellRegistration::RegisterFolderVerb(bool registered) const {
    ActionTargets targets = actions_.Installed();
    targets.folders = registered;
    RegisterVerbs(targets);
}

void ShellRegistration::RegisterFileVerb(bool registered) const {
    ActionTargets targets = actions_.Installed();
    targets.files = registered;
    RegisterVerbs(targets);
}

void ShellRegistration::UninstallRegistrations() const {
    RegisterPresetType(false);
    RegisterVerbs({});
}

void ShellRegistration::RemoveOldVerbEntries() const {
    bool removed = false;
    for (const char* entry : kOldVerbEntries) {
        const QString path = ApplicationsFolder() + entry;
        if (!EntryExists(path))
            continue;
        ReleaseDefaults(path);
        removed |= Remove(path);
    }
    if (removed) {
        RefreshApplications();
        UpdateIcon();
    }
}

void ShellRegistration::RegisterVerbs(ActionTargets targets) const {
    RemoveOldVerbEntries();
    actions_.Install(targets);
    UpdateIcon();
}

void ShellRegistration::UpdateIcon() const {
    if (!EntryExists(PresetEntryPath()) && !actions_.Installed().Any())
        Remove(IconPath());
    else if (drawIcon_ && !EntryExists(IconPath()))
        InstallIfDiffers(IconPath(), drawIcon_());
}

}  // namespace quillix
