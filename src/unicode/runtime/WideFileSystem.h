#pragma once

#include <cstdint>

#include <QString>

#include "platform/FileDescriptor.h"
#include "platform/SystemError.h"

// Files and folders by wide name. Paths are literal, and a failure leaves its reason in errno.

namespace quillix {

// Attribute bits. No entry here is a system file or a volume label.
inline constexpr int faReadOnly = 1;  // nobody has write permission
inline constexpr int faHidden = 2;    // the name starts with a dot
inline constexpr int faSysFile = 4;
inline constexpr int faVolumeID = 8;
inline constexpr int faDirectory = 16;  // not a link to one
inline constexpr int faArchive = 32;
inline constexpr int faAnyFile = 63;

// Open modes: one access and one sharing value. The host has no mandatory locks, so the sharing
// denies nobody anything.
inline constexpr int fmOpenRead = 0;
inline constexpr int fmOpenWrite = 1;
inline constexpr int fmOpenReadWrite = 2;
inline constexpr int fmShareExclusive = 0x10;
inline constexpr int fmShareDenyWrite = 0x20;
inline constexpr int fmShareDenyRead = 0x30;
inline constexpr int fmShareDenyNone = 0x40;

// Regular files only. Creating empties an existing file.
FileDescriptor WideFileCreate(const QString& path);
FileDescriptor WideFileOpen(const QString& path, int mode);

// Any entry but a folder. A link counts as a file, wherever it points.
bool WideFileExists(const QString& path);
// A folder, or a link to one.
bool WideDirectoryExists(const QString& path);
// The name itself when it is a file, else the first such file in the ";"-separated folders.
QString WideFileSearch(const QString& name, const QString& folders);

struct EntryStatus;
int AttributesOf(QStringView name, const EntryStatus& status);
// -1 when nothing is there.
int WideFileGetAttr(const QString& path);
// True when nothing is there.
bool WideFileIsReadOnly(const QString& path);
bool WideFileSetReadOnly(const QString& path, bool readOnly);

bool WideCreateDir(const QString& path);
// What WideForceDirectories went through: the steps down the path that it asked about, and the
// folders that it made.
struct FoldersMade {
    std::int64_t steps = 0;
    std::int64_t folders = 0;
};

// Creates the folder and its missing parents. An empty path raises EUniGeneralError. `made`, when
// given, gets what it went through.
bool WideForceDirectories(const QString& path, FoldersMade* made = nullptr);
bool WideDeleteFile(const QString& path);
bool WideSetCurrentDir(const QString& path);

// Moves as MoveEntry does: nothing is ever replaced. `copied`, when given, gets the bytes that a
// move to another file system copied.
bool Uni_MoveFileW(const QString& from, const QString& to, std::int64_t* copied = nullptr);
bool Uni_CopyFileW(const QString& from, const QString& to, bool failIfExists);

// The file of a library that dlopen returned, or of the program for null. Raises EOSError.
QString WideGetModuleFileName(void* module = nullptr);

QString WideSysErrorMessage(int code);
QString WideLibraryErrorMessage(const QString& libraryName, int code);

// Pass the result of a system call on, or raise EOSError when it tells of a failure.
inline bool Win32CheckResult(bool succeeded) {
    if (!succeeded)
        RaiseLastOSError();
    return succeeded;
}

template <typename T>
T* Win32CheckHandle(T* handle) {
    Win32CheckResult(handle != nullptr);
    return handle;
}

}  // namespace quillix
