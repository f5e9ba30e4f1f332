#pragma once

#include <cstdint>
#include <exception>

#include <QByteArray>
#include <QString>

#include "platform/Exception.h"
#include "script/common/Bytecode.h"

namespace quillix::script {

// Scripts know these numbers as TExceptionKind.
enum class ErrorCode : std::uint8_t {
    NoError,
    CannotImport,
    InvalidType,
    InternalError,
    InvalidHeader,
    InvalidOpcode,
    InvalidOpcodeParameter,
    NoMainProc,
    OutOfGlobalVarsRange,
    OutOfProcRange,
    OutOfRange,
    OutOfStackRange,
    TypeMismatch,
    UnexpectedEof,
    VersionError,
    DivideByZero,
    MathError,
    CouldNotCallProc,
    OutOfRecordRange,
    OutOfMemory,
    Exception,
    NullPointerException,
    NullVariantError,
    InterfaceNotSupported,
    CustomError,
};

QString ScriptErrorText(ErrorCode code, const QByteArray& parameter = {});

// What stopped a load or a run, or what a try statement is dealing with.
struct ScriptError {
    ErrorCode code = ErrorCode::NoError;
    QByteArray text;
    std::uint32_t proc = kNone;
    std::uint32_t position = kNone;  // in the procedure's code, after the failing instruction
    std::exception_ptr object;       // the host's exception behind ErrorCode::Exception

    explicit operator bool() const { return code != ErrorCode::NoError; }
    QString Message() const { return ScriptErrorText(code, text); }
};

// Carries an error to the interpreter or the loader, which record it as it is. The interpreter
// fills in the place where there is none.
class ScriptFault : public Exception {
public:
    explicit ScriptFault(ScriptError error);

    const ScriptError& Error() const { return error_; }

private:
    ScriptError error_;
};

[[noreturn]] void RaiseError(ErrorCode code, const QByteArray& text = {});
// A value cannot be read or written in the wanted form. Scripts see "Exception: Type Mismatch".
[[noreturn]] void RaiseTypeMismatch();

// An operation does not exist for its types. Scripts see the error "Type Mismatch".
inline void RequireFit(bool typesFit) {
    if (!typesFit)
        RaiseError(ErrorCode::TypeMismatch);
}

// An external procedure cannot work with its arguments. Scripts see "Could not call proc".
inline void RequireCallable(bool callable) {
    if (!callable)
        RaiseError(ErrorCode::CouldNotCallProc);
}

// Thrown by a host routine, it becomes ErrorCode::CustomError with this message and place.
class EScriptException : public Exception {
public:
    explicit EScriptException(const QString& message, std::uint32_t proc = kNone,
                              std::uint32_t position = kNone)
        : Exception(message), proc_(proc), position_(position) {}

    std::uint32_t Proc() const { return proc_; }
    std::uint32_t Position() const { return position_; }

private:
    std::uint32_t proc_;
    std::uint32_t position_;
};

// Thrown by a host routine, these two become ErrorCode::DivideByZero and ErrorCode::MathError.
struct EDivByZero : Exception {
    using Exception::Exception;
};

struct EMathError : Exception {
    using Exception::Exception;
};

// The error for the exception that is being handled, whatever its class.
ScriptError CurrentExceptionAsError();

}  // namespace quillix::script
