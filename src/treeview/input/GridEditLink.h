#pragma once

#include <QRect>

#include "treeview/nodes/GridNode.h"

class QEvent;

namespace quillix {

// What a tree needs of an in-place editor. A link serves one edit; its operations answer false
// when it refuses or has stopped.
class IGridEditLink {
public:
    virtual ~IGridEditLink() = default;

    virtual bool BeginEdit() = 0;
    virtual bool CancelEdit() = 0;
    virtual bool EndEdit() = 0;
    virtual bool PrepareEdit(TBaseTreeGrid& tree, PGridNode node, TColumnIndex column) = 0;
    // In viewport coordinates.
    virtual QRect GetBounds() const = 0;
    virtual void ProcessMessage(QEvent& event) = 0;
    virtual void SetBounds(QRect bounds) = 0;
};

}  // namespace quillix
