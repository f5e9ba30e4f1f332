#include "platform/Stream.h"

#include <algorithm>
#include <cstring>

#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/Interruption.h"
#include "platform/SystemError.h"

namespace quillix {
namespace {

// A file may be as large as memory allows, and a disk or a network as slow as it likes, so reads
// and writes of a file go a block at a time, and the owner of the work may end it between blocks.
constexpr std::size_t kBlockBytes = 1 << 20;

[[noreturn]] void RaiseReadError() {
    throw EReadError("Stream read error");
}

[[noreturn]] void RaiseSeekError() {
    throw EStreamError("Stream seek error");
}

}  // namespace

std::int64_t TStream::Remaining() {
    return std::max<std::int64_t>(Size() - Position(), 0);
}

void TStream::ReadBuffer(std::span<std::byte> buffer) {
    if (Read(buffer) != std::ssize(buffer))
        RaiseReadError();
}

QByteArray TStream::ReadBytes(std::int64_t count) {
    QByteArray bytes = ReadUpTo(count);
    if (bytes.size() != count)
        RaiseReadError();
    return bytes;
}

QByteArray TStream::ReadUpTo(std::int64_t count) {
    QByteArray bytes(std::clamp<std::int64_t>(count, 0, Remaining()), Qt::Uninitialized);
    bytes.truncate(Read(std::as_writable_bytes(std::span(bytes.data(), bytes.size()))));
    return bytes;
}

std::int64_t TMemoryStream::Read(std::span<std::byte> buffer) {
    const std::int64_t count = std::min<std::int64_t>(std::ssize(buffer), Remaining());
    if (count > 0)
        std::memcpy(buffer.data(), bytes_.constData() + position_, count);
    position_ += count;
    return count;
}

void TMemoryStream::Write(QByteArrayView bytes) {
    if (const std::int64_t missing = position_ + bytes.size() - Size(); missing > 0)
        bytes_.append(missing, '\0');
    std::copy(bytes.begin(), bytes.end(), bytes_.data() + position_);
    position_ += bytes.size();
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    const std::int64_t base = origin == SeekOrigin::Beginning ? 0
                              : origin == SeekOrigin::Current ? position_
                                                              : Size();
    std::int64_t position = 0;
    if (__builtin_add_overflow(base, offset, &position) || position < 0)
        RaiseSeekError();
    return position_ = position;
}

std::int64_t THandleStream::Read(std::span<std::byte> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        CheckInterruption();
        const ssize_t count =
            read(file_.Get(), buffer.data() + done, std::min(buffer.size() - done, kBlockBytes));
        if (count == 0)
            break;
        if (count > 0)
            done += count;
        else if (errno != EINTR)
            RaiseReadError();
    }
    return static_cast<std::int64_t>(done);
}

void THandleStream::Write(QByteArrayView bytes) {
    if (!WriteAll(file_.Get(), bytes))
        throw EWriteError("Stream write error");
}

std::int64_t THandleStream::Seek(std::int64_t offset, SeekOrigin origin) {
    const int whence = origin == SeekOrigin::Beginning ? SEEK_SET
                       : origin == SeekOrigin::Current ? SEEK_CUR
                                                       : SEEK_END;
    const std::int64_t position = lseek(file_.Get(), offset, whence);
    if (position < 0)
        RaiseSeekError();
    return position;
}

std::int64_t THandleStream::Size() const {
    const auto status = StatOpenFile(file_.Get());
    if (!status)
        RaiseReadError();
    return status->size;
}

bool WriteAll(int file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        CheckInterruption();
        const ssize_t count =
            write(file, bytes.data(), std::min<std::size_t>(bytes.size(), kBlockBytes));
        if (count >= 0)
            bytes = bytes.sliced(count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

void RaiseOpenError(const QString& path, int code) {
    throw EFOpenError("Cannot open file \"" + path + "\". " + SysErrorMessage(code));
}

void RaiseCreateError(const QString& path, int code) {
    throw EFCreateError("Cannot create file \"" + path + "\". " + SysErrorMessage(code));
}

}  // namespace quillix
