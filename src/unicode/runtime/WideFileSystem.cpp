#include "unicode/runtime/WideFileSystem.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>

#include "platform/Conversions.h"
#include "platform/FileMove.h"
#include "platform/FileName.h"
#include "platform/FileSystem.h"
#include "platform/Interruption.h"
#include "unicode/runtime/UniErrors.h"
#include "unicode/runtime/WideFormat.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {
namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool Succeeded(std::error_code error) {
    if (error)
        errno = error.value();
    return !error;
}

}  // namespace

FileDescriptor WideFileCreate(const QString& path) {
    return OpenRegularFile(path, O_RDWR | O_CREAT | O_TRUNC);
}

FileDescriptor WideFileOpen(const QString& path, int mode) {
    constexpr int kAccessBits = 3;
    switch (mode & kAccessBits) {
    case fmOpenRead: return OpenRegularFile(path, O_RDONLY);
    case fmOpenWrite: return OpenRegularFile(path, O_WRONLY);
    case fmOpenReadWrite: return OpenRegularFile(path, O_RDWR);
    default: errno = EINVAL; return {};
    }
}

bool WideFileExists(const QString& path) {
    const auto status = StatEntry(path);
    return status && status->kind != EntryKind::Folder;
}

bool WideDirectoryExists(const QString& path) {
    const auto status = StatTarget(path);
    return status && status->kind == EntryKind::Folder;
}

QString WideFileSearch(const QString& name, const QString& folders) {
    if (WideFileExists(name))
        return name;
    for (const QString& folder : folders.split(u';', Qt::SkipEmptyParts)) {
        CheckInterruption();
        if (QString path = WideIncludeTrailingBackslash(folder) + name; WideFileExists(path))
            return path;
    }
    return {};
}

int AttributesOf(QStringView name, const EntryStatus& status) {
    const bool hidden = name.startsWith(u'.') && name != u"." && name != u"..";
    return (status.permissions & kWriteBits ? 0 : faReadOnly) | (hidden ? faHidden : 0) |
           (status.kind == EntryKind::Folder ? faDirectory : faArchive);
}

int WideFileGetAttr(const QString& path) {
    const auto status = StatEntry(path);
    return status ? AttributesOf(WideExtractFileName(WideExcludeTrailingBackslash(path)), *status)
                  : -1;
}

bool WideFileIsReadOnly(const QString& path) {
    return WideFileGetAttr(path) & faReadOnly;
}

bool WideFileSetReadOnly(const QString& path, bool readOnly) {
    const auto status = StatEntry(path);
    if (!status)
        return false;
    // A link has no permissions of its own, and its target is another entry.
    if (status->kind == EntryKind::Link)
        return !readOnly || Succeeded(make_error_code(std::errc::operation_not_supported));
    const mode_t old = status->permissions;
    return chmod(NativePath(path), readOnly ? old & ~kWriteBits : old | S_IWUSR) == 0;
}

bool WideCreateDir(const QString& path) {
    return mkdir(NativePath(path), ACCESSPERMS) == 0;
}

bool WideForceDirectories(const QString& path, FoldersMade* made) {
    FoldersMade done;
    const auto answer = [&](bool succeeded) {
        if (made)
            *made = done;
        return succeeded;
    };
    if (path.isEmpty())
        throw EUniGeneralError("Unable to create directory");
    if (WideDirectoryExists(path))
        return answer(true);
    if (!IsEncodableFileName(path))
        return answer(Succeeded(make_error_code(std::errc::illegal_byte_sequence)));

    // A path may have as many steps as it has characters.
    for (qsizetype end = 0; end >= 0; ++done.steps) {
        CheckInterruption();
        end = path.indexOf(kPathDelimiter, end + 1);
        const QString folder = path.left(end);
        if (WideDirectoryExists(folder))
            continue;
        if (!WideCreateDir(folder))
            return answer(false);
        ++done.folders;
    }
    return answer(true);
}

bool WideDeleteFile(const QString& path) {
    return unlink(NativePath(path)) == 0;
}

bool WideSetCurrentDir(const QString& path) {
    return chdir(NativePath(path)) == 0;
}

bool Uni_MoveFileW(const QString& from, const QString& to, std::int64_t* copied) {
    return Succeeded(MoveEntry(from, to, copied));
}

bool Uni_CopyFileW(const QString& from, const QString& to, bool failIfExists) {
    return Succeeded(CopyRegularFile(from, to, failIfExists ? IfExists::Fail : IfExists::Replace));
}

QString WideGetModuleFileName(void* module) {
    link_map* loaded = nullptr;
    if (module)
        Win32CheckResult(dlinfo(module, RTLD_DI_LINKMAP, &loaded) == 0);
    return loaded && *loaded->l_name ? DecodeFileName(loaded->l_name) : ProgramPath();
}

QString WideSysErrorMessage(int code) {
    return WideLibraryErrorMessage(QStringLiteral("system"), code);
}

QString WideLibraryErrorMessage(const QString& libraryName, int code) {
    QString message = SysErrorMessage(code);
    if (Trim(message).isEmpty())
        return Uni_WideFormat("Unspecified error (%d) from %s.", {code, libraryName});
    return message;
}

}  // namespace quillix
