#pragma once

#include <stdexcept>

#include <QString>

namespace quillix {

// The base of every error that Quillix raises. The message is meant for the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& Message() const { return message_; }

private:
    QString message_;
};

// A text is not a number or a date, or a format does not fit its arguments.
struct EConvertError : Exception {
    using Exception::Exception;
};

struct EListError : Exception {
    using Exception::Exception;
};

struct EStringListError : Exception {
    using Exception::Exception;
};

struct EInOutError : Exception {
    using Exception::Exception;
};

struct EStreamError : Exception {
    using Exception::Exception;
};

struct EFOpenError : EStreamError {
    using EStreamError::EStreamError;
};

struct EFCreateError : EStreamError {
    using EStreamError::EStreamError;
};

struct EReadError : EStreamError {
    using EStreamError::EStreamError;
};

struct EWriteError : EStreamError {
    using EStreamError::EStreamError;
};

}  // namespace quillix
