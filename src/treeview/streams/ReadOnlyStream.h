#pragma once

#include "platform/Exception.h"
#include "platform/Stream.h"

namespace quillix::grid {

// Nodes that arrive as bytes, from a file, the clipboard or another tree. A handler that reads
// them is given this, and may not write.
class ReadOnlyStream final : public TMemoryStream {
public:
    using TMemoryStream::TMemoryStream;

    void Write(QByteArrayView) override {
        throw EStreamError(QStringLiteral("Can't write to a read-only resource stream"));
    }
};

}  // namespace quillix::grid
