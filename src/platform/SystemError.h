#pragma once

#include <cerrno>
#include <system_error>

#include <QString>

#include "platform/Exception.h"

namespace quillix {

struct EOSError : Exception {
    using Exception::Exception;
};

inline std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The system's text for an errno value; empty when it has none.
QString SysErrorMessage(int code);

[[noreturn]] void RaiseLastOSError();

}  // namespace quillix
