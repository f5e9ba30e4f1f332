#pragma once

#include "platform/Exception.h"

namespace quillix {

struct EUniGeneralError : Exception {
    using Exception::Exception;
};

// The layer was misused.
struct EUniInternalError : Exception {
    using Exception::Exception;
};

struct EFormatSpecError : EUniGeneralError {
    using EUniGeneralError::EUniGeneralError;
};

}  // namespace quillix
