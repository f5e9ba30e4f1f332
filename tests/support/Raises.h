#pragma once

#include <QString>

#include "support/Printers.h"

namespace quillix::test {

// The message of the Error that `action` raises, or "(nothing raised)".
template <typename Error, typename Action>
QString MessageOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.Message();
    }
    return QStringLiteral("(nothing raised)");
}

}  // namespace quillix::test
