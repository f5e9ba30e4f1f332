#include "utilities/FileContent.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/Exception.h"
#include "platform/FileDescriptor.h"
#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "platform/WholeFile.h"
#include "unicode/runtime/UniFileStream.h"
#include "utilities/BlockSearch.h"
#include "utilities/TextFile.h"

namespace quillix {

namespace {

constexpr int kReadMode = fmOpenRead | fmShareDenyNone;
constexpr qsizetype kBufferSize = 16384;

// Opens the file for `work`, and turns the errors of the stream into input/output errors.
template <typename Work>
auto WithInputFile(const QString& fileName, Work work) {
    try {
        TUniFileStream stream(fileName, kReadMode);
        return work(stream);
    } catch (const EStreamError& error) {
        throw EInOutError(error.Message());
    }
}

// Lets `work` read the file's lines from the start, and tells how far it read. Each block that the
// stream reads asks the thread's interruption check, so that a file that another program keeps
// writing can be stopped.
template <typename Work>
auto ReadLines(const QString& fileName, LinesRead* read, Work work) {
    TUniFileStream stream(fileName, kReadMode);
    TextFile file;
    file.AssignStream(stream, kBufferSize);
    file.Reset();
    std::int64_t lines = 0;
    auto result = work(file, lines);
    if (read)
        *read = {lines, file.BytesRead()};
    return result;
}

qint64 FindInStream(const QByteArray& upperText, TStream& stream) {
    return FindUpperCased(upperText, [&stream] { return stream.ReadUpTo(kBufferSize); });
}

}  // namespace

QByteArray FileReadContent(const QString& fileName) {
    TUniFileStream stream(fileName, kReadMode);
    CheckFitsInMemory(stream, fileName);
    try {
        return stream.ReadToEnd();
    } catch (const EReadError&) {
        return {};
    }
}

void FileWriteContent(const QString& fileName, const QByteArray& content) {
    // The file itself is written, not replaced: its other links, its owner and its mode stay, and
    // a file that may be written needs no right to its folder. Truncating only after the open has
    // shown a regular file keeps a pipe or a device from being touched.
    const FileDescriptor file = OpenRegularFile(fileName, O_WRONLY | O_CREAT);
    if (!file || ftruncate(file.Get(), 0) != 0 || !WriteAll(file.Get(), content))
        RaiseCreateError(fileName, errno);
}

QByteArray FileReadLine(const QString& fileName, int lineNumber, LinesRead* read,
                        qsizetype longest) {
    const std::int64_t before = std::int64_t{lineNumber} - 1;
    return ReadLines(fileName, read, [before, longest](TextFile& file, std::int64_t& number) {
        for (; number < before && !file.Eof(); ++number)
            file.SkipLine();
        if (number != before || file.Eof())
            return QByteArray();
        ++number;
        return file.ReadLine(longest);
    });
}

int FileCountLines(const QString& fileName, LinesRead* read) {
    return ReadLines(fileName, read, [](TextFile& file, std::int64_t& count) {
        for (; count < std::numeric_limits<int>::max() && !file.Eof(); ++count)
            file.SkipLine();
        return static_cast<int>(count);
    });
}

qint64 FindTextInFile(const QByteArray& text, const QString& fileName) {
    return WithInputFile(fileName, [&](TStream& stream) {
        return text.isEmpty() ? -1 : FindInStream(text.toUpper(), stream);
    });
}

void ReadFileChunk(const QString& fileName, qint64 offset, qint64 maxLength, QByteArray& bytes) {
    WithInputFile(fileName, [&](TStream& stream) {
        stream.SetPosition(offset);
        if (bytes.size() < maxLength)
            bytes += stream.ReadUpTo(maxLength - bytes.size());
        else
            bytes.truncate(maxLength);
    });
}

bool WideDeleteFileForce(const QString& fileName) {
    // Only the folder's permissions count here; changing the file's would reach its other links.
    return WideDeleteFile(fileName);
}

}  // namespace quillix
