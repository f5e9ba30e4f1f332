#pragma once

#include <QPixmap>
#include <QVariantAnimation>

#include "treeview/nodes/GridNode.h"

class QPainter;

namespace quillix {

// Slides the rows below a node apart or together. The tree itself changes at once; this only lays
// pictures of its two states over it for a moment, so nothing waits and nothing can re-enter.
class ToggleAnimation {
public:
    explicit ToggleAnimation(TBaseTreeGrid& tree);

    // Before and after the node is toggled. They do nothing unless an animation is wanted.
    void Prepare(PGridNode node);
    void Play(PGridNode node);
    void Stop();
    void Paint(QPainter& painter) const;

private:
    bool Wanted(PGridNode node) const;
    QRect AreaBelow(PGridNode node) const;
    void Capture(PGridNode node);

    TBaseTreeGrid& tree_;
    QVariantAnimation gap_;  // the height to which the children are shown
    QRect area_;
    int childrenHeight_ = 0;
    QPixmap collapsed_;
    QPixmap expanded_;
};

}  // namespace quillix
