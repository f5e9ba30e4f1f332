#pragma once

#include <QString>

#include "platform/Exception.h"

namespace quillix {

class ETreeGridError : public Exception {
public:
    ETreeGridError(const QString& message, int helpContext)
        : Exception(message), helpContext_(helpContext) {}

    int HelpContext() const { return helpContext_; }

private:
    int helpContext_;
};

// The caller broke a precondition of the grid.
struct EGridAssertionFailed : Exception {
    using Exception::Exception;
};

[[noreturn]] void RaiseGridError(const QString& message, int helpContext);
[[noreturn]] void FailGridAssertion(const char* message);

// Checked in every build: carrying on would corrupt the tree.
inline void GridAssert(bool condition, const char* message) {
    if (!condition) [[unlikely]]
        FailGridAssertion(message);
}

}  // namespace quillix
