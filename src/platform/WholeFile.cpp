#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/FileSystem.h"
#include "platform/StagedEntry.h"
#include "platform/Stream.h"
#include "platform/SystemError.h"

namespace quillix {
namespace {

std::error_code StageAndRename(const QString& path, QByteArrayView content) {
    const auto old = StatTarget(path);
    // Renaming asks only the folder, so ask the file whether it may be written.
    if (old && !OpenRegularFile(path, O_WRONLY))
        return LastError();
    const QString target = old ? CanonicalPath(path) : path;

    StagedEntry staged(FolderOf(target));
    if (const auto error = staged.CreateFile(old ? old->permissions : DEFFILEMODE))
        return error;
    if (old)
        staged.TakeOwnerAndMode(*old);
    if (!WriteAll(staged.File(), content))
        return LastError();
    if (const auto error = staged.FinishFile())
        return error;
    return rename(staged.Path(), NativePath(target)) == 0 ? std::error_code() : LastError();
}

}  // namespace

void CheckFitsInMemory(const TStream& file, const QString& path) {
    if (file.Size() > std::numeric_limits<std::int32_t>::max())
        throw EReadError("File is too large: " + path);
}

QByteArray ReadWholeFile(const QString& path) {
    FileDescriptor file = OpenRegularFile(path, O_RDONLY);
    if (!file)
        RaiseOpenError(path, errno);
    THandleStream stream(std::move(file));
    CheckFitsInMemory(stream, path);
    return stream.ReadToEnd();
}

void WriteFileAtomically(const QString& path, QByteArrayView content) {
    if (const auto error = StageAndRename(path, content))
        RaiseCreateError(path, error.value());
}

}  // namespace quillix
