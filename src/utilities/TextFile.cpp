#include "utilities/TextFile.h"

#include <utility>

#include "platform/Exception.h"

namespace quillix {

void TextFile::AssignStream(TStream& stream, qsizetype bufferSize) {
    Q_ASSERT(bufferSize > 0);
    stream_ = &stream;
    bufferSize_ = bufferSize;
    mode_ = Mode::Closed;
}

void TextFile::Reset() {
    Open(Mode::Reading, SeekOrigin::Beginning);
}

void TextFile::Rewrite() {
    Open(Mode::Writing, SeekOrigin::Beginning);
}

void TextFile::Append() {
    Open(Mode::Writing, SeekOrigin::End);
}

void TextFile::Close() {
    if (std::exchange(mode_, Mode::Closed) == Mode::Writing)
        Flush();
}

bool TextFile::Eof() {
    Require(Mode::Reading);
    if (position_ == buffer_.size()) {
        buffer_ = stream_->ReadUpTo(bufferSize_);
        position_ = 0;
        fetched_ += buffer_.size();
    }
    return buffer_.isEmpty();
}

QByteArray TextFile::ReadLine(qsizetype longest) {
    QByteArray line;
    while (!Eof()) {
        const QByteArrayView rest = QByteArrayView(buffer_).sliced(position_);
        const qsizetype length = rest.indexOf('\n');
        if (line.size() + (length < 0 ? rest.size() : length) > longest) {
            const qsizetype taken = longest + 1 - line.size();
            line += rest.first(taken);
            position_ += taken;
            break;
        }
        if (length < 0) {
            line += rest;
            position_ = buffer_.size();
            continue;
        }
        line += rest.first(length);
        position_ += length + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        break;
    }
    return line;
}

void TextFile::SkipLine() {
    while (!Eof()) {
        const qsizetype length = QByteArrayView(buffer_).sliced(position_).indexOf('\n');
        if (length < 0) {
            position_ = buffer_.size();
            continue;
        }
        position_ += length + 1;
        break;
    }
}

void TextFile::Write(QByteArrayView text) {
    Require(Mode::Writing);
    buffer_ += text;
    if (buffer_.size() >= bufferSize_)
        Flush();
}

void TextFile::WriteLine(QByteArrayView text) {
    Write(text);
    Write("\r\n");
}

void TextFile::Open(Mode mode, SeekOrigin origin) {
    Q_ASSERT(stream_);
    Close();
    stream_->Seek(0, origin);
    buffer_.clear();
    position_ = 0;
    fetched_ = 0;
    mode_ = mode;
}

void TextFile::Require(Mode mode) const {
    if (mode_ != mode) {
        throw EInOutError(mode == Mode::Reading ? QStringLiteral("File not open for input")
                                                : QStringLiteral("File not open for output"));
    }
}

void TextFile::Flush() {
    stream_->Write(std::exchange(buffer_, {}));
}

}  // namespace quillix
