#include "treeview/view/ToggleAnimation.h"

#include <algorithm>

#include <QPainter>

#include "treeview/BaseTreeGrid.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/paint/TreePainter.h"
#include "treeview/view/Scroller.h"

namespace quillix {

ToggleAnimation::ToggleAnimation(TBaseTreeGrid& tree) : tree_(tree) {
    gap_.setEasingCurve(QEasingCurve::OutQuad);
    QObject::connect(&gap_, &QVariantAnimation::valueChanged,
                     [this] { tree_.viewport()->update(); });
    QObject::connect(&gap_, &QVariantAnimation::finished, [this] { Stop(); });
}

bool ToggleAnimation::Wanted(PGridNode node) const {
    return tree_.Has(toAnimatedToggle) && tree_.isVisible() && !tree_.Updates().Updating() &&
           !tree_.Has(tsPainting) && FullyVisible(node);
}

QRect ToggleAnimation::AreaBelow(PGridNode node) const {
    QRect area = tree_.viewport()->rect();
    area.setTop(RowIndex::TopOf(node) + node->NodeHeight + tree_.Scroll().OffsetY());
    return area.top() >= 0 ? area : QRect();
}

// Keeps a picture of the present state of the node's children and what follows them.
void ToggleAnimation::Capture(PGridNode node) {
    const qreal density = tree_.devicePixelRatio();
    QPixmap picture(area_.size() * density);
    picture.setDevicePixelRatio(density);
    {
        QPainter painter(&picture);
        painter.translate(-area_.topLeft());
        tree_.Painter().PaintViewport(painter, area_);
    }
    (node->Has(vsExpanded) ? expanded_ : collapsed_) = picture;
    if (node->Has(vsExpanded))
        childrenHeight_ = std::min<qint64>(node->TotalHeight - node->NodeHeight, area_.height());
}

void ToggleAnimation::Prepare(PGridNode node) {
    if (!Wanted(node))
        return;
    Stop();
    area_ = AreaBelow(node);
    if (!area_.isEmpty())
        Capture(node);
}

void ToggleAnimation::Play(PGridNode node) {
    // If the change has scrolled the tree, the two pictures would not fit together.
    if (!Wanted(node) || area_.isEmpty() || area_ != AreaBelow(node))
        return;
    Capture(node);
    gap_.setStartValue(node->Has(vsExpanded) ? 0 : childrenHeight_);
    gap_.setEndValue(node->Has(vsExpanded) ? childrenHeight_ : 0);
    gap_.setDuration(std::max(tree_.Behaviour().AnimationDuration, 0));
    tree_.DoStateChange({tsInAnimation});
    gap_.start();
}

void ToggleAnimation::Stop() {
    if (!tree_.Has(tsInAnimation))
        return;
    gap_.stop();
    collapsed_ = expanded_ = QPixmap();
    tree_.viewport()->update();
    tree_.DoStateChange({}, {tsInAnimation});
}

void ToggleAnimation::Paint(QPainter& painter) const {
    if (!tree_.Has(tsInAnimation))
        return;
    painter.drawPixmap(area_.topLeft(), expanded_);
    painter.drawPixmap(area_.left(), area_.top() + gap_.currentValue().toInt(), collapsed_);
}

}  // namespace quillix
