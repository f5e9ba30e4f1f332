#pragma once

#include <cstdint>
#include <limits>

#include <QByteArray>

#include "platform/Stream.h"

namespace quillix {

// Buffered lines of 8-bit text over a stream, which stays the caller's. Lines are written with
// CR LF and read with CR LF or LF. Using it in the wrong mode raises EInOutError.
class TextFile {
public:
    static constexpr qsizetype kDefaultBufferSize = 128;

    // Binds it to the stream and leaves it closed.
    void AssignStream(TStream& stream, qsizetype bufferSize = kDefaultBufferSize);

    // These open it: to read from the start, to write over the start, to write after the end.
    void Reset();
    void Rewrite();
    void Append();
    // Writes out what is buffered. Text that is still buffered at destruction is dropped.
    void Close();

    bool Eof();
    // Without its line break; empty at the end. A line longer than `longest` is cut after
    // longest + 1 bytes, and the rest of it is left unread.
    QByteArray ReadLine(qsizetype longest = std::numeric_limits<qsizetype>::max() - 1);
    // Goes past the next line without keeping it, so that a long one takes no memory.
    void SkipLine();
    // Since the last Reset, line breaks included; what is buffered ahead does not count.
    std::int64_t BytesRead() const {
        return fetched_ - static_cast<std::int64_t>(buffer_.size() - position_);
    }

    void Write(QByteArrayView text);
    void WriteLine(QByteArrayView text);

private:
    enum class Mode { Closed, Reading, Writing };

    void Open(Mode mode, SeekOrigin origin);
    void Require(Mode mode) const;
    void Flush();

    TStream* stream_ = nullptr;
    qsizetype bufferSize_ = kDefaultBufferSize;
    Mode mode_ = Mode::Closed;
    QByteArray buffer_;
    qsizetype position_ = 0;    // of the next byte to read
    std::int64_t fetched_ = 0;  // from the stream since it was opened
};

}  // namespace quillix
