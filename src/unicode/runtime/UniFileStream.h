#pragma once

#include <QString>

#include "platform/Stream.h"
#include "unicode/runtime/WideFileSystem.h"

namespace quillix {

inline constexpr int fmCreate = 0xFFFF;

class TUniFileStream : public THandleStream {
public:
    // `mode` is fmCreate or an open mode of WideFileOpen. Raises EFCreateError or EFOpenError.
    TUniFileStream(const QString& path, int mode);
};

using TUniMemoryStream = TMemoryStream;

}  // namespace quillix
