#include "platform/SystemError.h"

#include <cstring>

#include "platform/Utf8.h"

namespace quillix {

QString SysErrorMessage(int code) {
    return strerrordesc_np(code) ? Widen(std::strerror(code)) : QString();
}

void RaiseLastOSError() {
    const int code = errno;
    throw EOSError(QStringLiteral("System error %1: %2").arg(code).arg(SysErrorMessage(code)));
}

}  // namespace quillix
