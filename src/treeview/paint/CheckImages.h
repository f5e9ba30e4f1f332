#pragma once

#include <QRect>

#include "treeview/nodes/GridNode.h"

class QPainter;

namespace quillix {

// The place of a check image in a set of 25, or -1 for none. Image 0 is blank; then come groups of
// four (normal, hot, pressed, disabled) for a radio button off and on, a check box off, on and
// mixed, and a button.
int CheckImageIndex(TCheckType type, TCheckState state, bool enabled, bool hot);

// Draws that image in the tree's CheckImageKind, or in the desktop's style if the tree uses it.
void PaintCheckImage(QPainter& painter, const TBaseTreeGrid& tree, QRect rect, int index);

}  // namespace quillix
