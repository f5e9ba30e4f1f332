#include "treeview/GridError.h"

namespace quillix {

void RaiseGridError(const QString& message, int helpContext) {
    throw ETreeGridError(message, helpContext);
}

void FailGridAssertion(const char* message) {
    throw EGridAssertionFailed(QString::fromUtf8(message));
}

}  // namespace quillix
