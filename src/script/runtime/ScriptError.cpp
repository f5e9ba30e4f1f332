#include "script/runtime/ScriptError.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/Utf8.h"

namespace quillix::script {
namespace {

constexpr int kErrorCodeModulus = 128;

// An import declaration goes on with binary flags after its readable start.
QByteArray UpToControlCharacter(const QByteArray& text) {
    const auto end = std::find_if(text.begin(), text.end(),
                                  [](char c) { return static_cast<unsigned char>(c) < ' '; });
    return text.first(end - text.begin());
}

}  // namespace

QString ScriptErrorText(ErrorCode code, const QByteArray& parameter) {
    switch (static_cast<ErrorCode>(static_cast<int>(code) % kErrorCodeModulus)) {
    case ErrorCode::NoError: return "No Error";
    case ErrorCode::CannotImport: return "Cannot Import " + Widen(UpToControlCharacter(parameter));
    case ErrorCode::InvalidType: return "Invalid Type";
    case ErrorCode::InternalError: return "Internal error";
    case ErrorCode::InvalidHeader: return "Invalid Header";
    case ErrorCode::InvalidOpcode: return "Invalid Opcode";
    case ErrorCode::InvalidOpcodeParameter: return "Invalid Opcode Parameter";
    case ErrorCode::NoMainProc: return "no Main Proc";
    case ErrorCode::OutOfGlobalVarsRange: return "Out of Global Vars range";
    case ErrorCode::OutOfProcRange: return "Out of Proc Range";
    case ErrorCode::OutOfRange: return "Out Of Range";
    case ErrorCode::OutOfStackRange: return "Out Of Stack Range";
    case ErrorCode::TypeMismatch: return "Type Mismatch";
    case ErrorCode::UnexpectedEof: return "Unexpected End Of File";
    case ErrorCode::VersionError: return "Version error";
    case ErrorCode::DivideByZero: return "divide by Zero";
    case ErrorCode::MathError: return "Math error";
    case ErrorCode::CouldNotCallProc:
        return "Could not call proc" + (parameter.isEmpty() ? "" : " (" + Widen(parameter) + ')');
    case ErrorCode::OutOfRecordRange: return "Out of Record Fields Range";
    case ErrorCode::OutOfMemory: return "Out Of Memory";
    case ErrorCode::Exception: return "Exception: " + Widen(parameter);
    case ErrorCode::NullPointerException: return "Null Pointer Exception";
    case ErrorCode::NullVariantError: return "Null variant error";
    case ErrorCode::InterfaceNotSupported: return "Interface not supported";
    case ErrorCode::CustomError: return Widen(parameter);
    }
    return "Unknown error";
}

ScriptFault::ScriptFault(ScriptError error)
    : Exception(error.Message()), error_(std::move(error)) {}

void RaiseError(ErrorCode code, const QByteArray& text) {
    throw ScriptFault({.code = code, .text = text});
}

void RaiseTypeMismatch() {
    throw Exception(ScriptErrorText(ErrorCode::TypeMismatch));
}

ScriptError CurrentExceptionAsError() {
    ScriptError error{.code = ErrorCode::Exception, .object = std::current_exception()};
    try {
        throw;
    } catch (const ScriptFault& fault) {
        return fault.Error();
    } catch (const EScriptException& e) {
        return {ErrorCode::CustomError, Narrow(e.Message()), e.Proc(), e.Position(), nullptr};
    } catch (const EDivByZero&) {
        return {.code = ErrorCode::DivideByZero};
    } catch (const EMathError&) {
        return {.code = ErrorCode::MathError};
    } catch (const std::bad_alloc&) {
        return {.code = ErrorCode::OutOfMemory};
    } catch (const Exception& e) {
        error.text = Narrow(e.Message());
    } catch (const std::exception& e) {
        error.text = e.what();
    } catch (...) {
        // It has no message to offer.
    }
    return error;
}

}  // namespace quillix::script
