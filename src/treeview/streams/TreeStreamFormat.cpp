#include "treeview/streams/TreeStreamFormat.h"

#include "treeview/GridError.h"

namespace quillix::grid {

void RaiseStreamFault(StreamFault fault) {
    constexpr int kFirstHelpContext = 2002;
    static constexpr std::array kMessages{
        "Unable to load tree structure, the format is wrong.",
        "Unable to load tree structure, the version is unknown.",
        "Unable to load tree structure, not enough data available.",
        "Stream data corrupt. A node's anchor chunk is missing.",
        "Stream data corrupt. Unexpected data after node's end position.",
    };
    const int index = static_cast<int>(fault);
    RaiseGridError(kMessages[index], kFirstHelpContext + index);
}

}  // namespace quillix::grid
