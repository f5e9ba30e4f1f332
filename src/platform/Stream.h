#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include <QByteArray>
#include <QString>

#include "platform/FileDescriptor.h"

namespace quillix {

enum class SeekOrigin { Beginning, Current, End };

// A sequence of bytes with a position.
class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    // Fills the buffer, or less at the end, and returns the count. Raises EReadError.
    virtual std::int64_t Read(std::span<std::byte> buffer) = 0;
    // Writes all of it. Raises EWriteError.
    virtual void Write(QByteArrayView bytes) = 0;
    // Returns the new position. One before the beginning raises EStreamError.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual std::int64_t Size() const = 0;

    std::int64_t Position() { return Seek(0, SeekOrigin::Current); }
    void SetPosition(std::int64_t position) { Seek(position, SeekOrigin::Beginning); }
    std::int64_t Remaining();

    // Exactly so many bytes, or EReadError. A count is checked before memory is taken for it.
    void ReadBuffer(std::span<std::byte> buffer);
    QByteArray ReadBytes(std::int64_t count);
    // At most `count` bytes.
    QByteArray ReadUpTo(std::int64_t count);
    QByteArray ReadToEnd() { return ReadUpTo(Remaining()); }

    // Numbers, little-endian like the machine.
    template <typename T>
    requires std::is_arithmetic_v<T> T ReadValue() {
        T value{};
        ReadBuffer(std::as_writable_bytes(std::span(&value, 1)));
        return value;
    }

    template <typename T>
    requires std::is_arithmetic_v<T>
    void WriteValue(T value) {
        Write(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof value));
    }
};

class TMemoryStream : public TStream {
public:
    explicit TMemoryStream(QByteArray bytes = {}) : bytes_(std::move(bytes)) {}

    std::int64_t Read(std::span<std::byte> buffer) override;
    void Write(QByteArrayView bytes) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Size() const override { return bytes_.size(); }

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    std::int64_t position_ = 0;
};

// An open file, unbuffered. Its reads and writes go a block at a time and ask the thread's
// interruption check before each (see Interruption.h).
class THandleStream : public TStream {
public:
    explicit THandleStream(FileDescriptor file) : file_(std::move(file)) {}

    std::int64_t Read(std::span<std::byte> buffer) override;
    void Write(QByteArrayView bytes) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Size() const override;

    int Handle() const { return file_.Get(); }

private:
    FileDescriptor file_;
};

// Writes until all is written, a block at a time, asking the thread's interruption check before
// each; false leaves the reason in errno.
bool WriteAll(int file, QByteArrayView bytes);

// Raise EFOpenError and EFCreateError for the file, with the text of an errno value.
[[noreturn]] void RaiseOpenError(const QString& path, int code);
[[noreturn]] void RaiseCreateError(const QString& path, int code);

}  // namespace quillix
