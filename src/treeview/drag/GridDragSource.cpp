#include "treeview/drag/GridDragSource.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QPainter>

#include "treeview/clipboard/GridDataObject.h"
#include "treeview/input/MouseInput.h"
#include "treeview/nodes/GridStructure.h"
#include "treeview/nodes/TreeBoundary.h"
#include "treeview/paint/TreePainter.h"
#include "treeview/view/Scroller.h"

namespace quillix {
namespace {

// The tree whose rows lie at a point of the screen. The dragging window is asked first, since not
// every desktop tells a program where its windows are.
TBaseTreeGrid* TreeAt(const QWidget& window, QPoint screenPoint) {
    const QPoint inWindow = window.mapFromGlobal(screenPoint);
    QWidget* widget = window.rect().contains(inWindow) ? window.childAt(inWindow)
                                                       : QApplication::widgetAt(screenPoint);
    for (; widget; widget = widget->parentWidget()) {
        auto* tree = qobject_cast<TBaseTreeGrid*>(widget->parentWidget());
        if (tree && widget == tree->viewport())
            return tree->isEnabled() ? tree : nullptr;
    }
    return nullptr;
}

}  // namespace

GridDragSource::GridDragSource(TBaseTreeGrid& tree) : tree_(tree), image_(tree) {
    tree.Mouse().OnDragStart = [this](QPoint point) { DoDragging(point); };
    tree.installEventFilter(this);
    tree.viewport()->installEventFilter(this);
}

GridDragSource::~GridDragSource() {
    if (!tree_.Has(tsLocalDragging))
        return;
    QGuiApplication::restoreOverrideCursor();
    if (over_ && over_ != &tree_)
        over_->DropSite().DragLeave();
}

void GridDragSource::DoDragging(QPoint point) {
    if (tree_.Behaviour().DragType == dtLocal)
        BeginLocalDrag(point);
    else
        RunDesktopDrag(point);
}

GridDragSource::Picture GridDragSource::PrepareDragImage(QPoint point) const {
    const GridBehaviour& behaviour = tree_.Behaviour();
    const QPoint centre = point - tree_.Scroll().Offset();
    const QSize size(behaviour.DragWidth, behaviour.DragHeight);
    QRect window(centre - QPoint(size.width() / 2, size.height() / 2), size);
    window.setTopLeft({std::max(window.left(), 0), std::max(window.top(), 0)});
    if (behaviour.DragImageKind == diNoImage || window.isEmpty())
        return {};

    QImage image(window.size() * tree_.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(tree_.devicePixelRatio());
    image.fill(Qt::transparent);
    TGridInternalPaintOptions options{poDrawSelection, poSelectedOnly};
    options.Set(poMainOnly, behaviour.DragImageKind == diMainColumnOnly);
    QPainter painter(&image);
    tree_.Painter().PaintTree(painter, window, {}, options);
    painter.end();
    return {image, centre - window.topLeft()};
}

Qt::DropActions GridDragSource::AllowedEffects() const {
    const TDragOperations operations = tree_.Behaviour().DragOperations;
    Qt::DropActions effects;
    effects.setFlag(Qt::CopyAction, operations.Empty() || operations.Has(doCopy));
    effects.setFlag(Qt::MoveAction, operations.Empty() || operations.Has(doMove));
    effects.setFlag(Qt::LinkAction, operations.Empty() || operations.Has(doLink));
    return effects;
}

void GridDragSource::RunDesktopDrag(QPoint point) {
    std::unique_ptr<QMimeData> data;
    OnCreateDataObject(data);
    if (!data)
        data = std::make_unique<TGridDataObject>(tree_, false);

    auto* drag = new QDrag(&tree_);
    drag->setMimeData(data.release());
    if (const Picture picture = PrepareDragImage(point); !picture.image.isNull()) {
        drag->setPixmap(QPixmap::fromImage(image_.Blended(picture.image)));
        drag->setHotSpot(picture.hotSpot);
    }

    mayDelete_ = true;
    tree_.DoStateChange({tsOLEDragging});
    const QPointer<GridDragSource> alive(this);
    // The drag runs an event loop of its own, which releases no record that this call still holds.
    const Qt::DropAction effect = [&] {
        const TreeBoundary inside;
        return drag->exec(AllowedEffects(), Qt::CopyAction);
    }();
    if (!alive)
        return;
    tree_.DoStateChange({}, {tsOLEDragging});
    tree_.Mouse().Cancel();  // the desktop has swallowed the release

    // A handler that moves nodes within their own tree leaves nothing behind to delete.
    const bool stayed = drag->target() == tree_.viewport();
    if (effect == Qt::MoveAction && mayDelete_ && !stayed && tree_.Has(toAutoDeleteMovedNodes))
        tree_.Structure().DeleteSelectedNodes();
    OnEndDrag(effect);
}

void GridDragSource::BeginLocalDrag(QPoint point) {
    tree_.DoStateChange({tsLocalDragging});
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
    if (const Picture picture = PrepareDragImage(point); !picture.image.isNull()) {
        const QPoint onScreen = tree_.viewport()->mapToGlobal(point);
        image_.PrepareDrag(picture.image, onScreen - picture.hotSpot, onScreen);
        image_.ShowDragImage();
    }
}

bool GridDragSource::eventFilter(QObject*, QEvent* event) {
    const TreeBoundary inside;
    if (!tree_.Has(tsLocalDragging))
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: Follow(static_cast<QMouseEvent&>(*event)); return true;
    case QEvent::MouseButtonRelease: {
        const GridDrag drop = Follow(static_cast<QMouseEvent&>(*event));
        EndLocalDrag(&drop);
        return true;
    }
    case QEvent::MouseButtonPress: EndLocalDrag(nullptr); return true;  // a second button
    case QEvent::ShortcutOverride: event->accept(); return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            EndLocalDrag(nullptr);
        return true;
    case QEvent::FocusOut:
    case QEvent::Hide: EndLocalDrag(nullptr); return false;
    default: return false;
    }
}

GridDrag GridDragSource::Follow(const QMouseEvent& event) {
    const QPoint screenPoint = event.globalPosition().toPoint();
    image_.DragTo(screenPoint);
    GridDrag drag{.source = &tree_,
                  .shift = event.modifiers(),
                  .buttons = event.buttons() | event.button(),
                  .allowed = AllowedEffects()};

    TBaseTreeGrid* tree = TreeAt(*tree_.window(), screenPoint);
    const bool entering = tree != over_;
    if (entering && over_)
        over_->DropSite().DragLeave();
    over_ = tree;

    Qt::DropAction effect = Qt::IgnoreAction;
    if (tree) {
        drag.point = tree->viewport()->mapFromGlobal(screenPoint);
        if (entering)
            tree->DropSite().DragEnter(drag);
        effect = tree->DropSite().DragOver(drag);
    }
    QGuiApplication::changeOverrideCursor(effect == Qt::IgnoreAction ? Qt::ForbiddenCursor
                                                                     : Qt::DragMoveCursor);
    return drag;
}

void GridDragSource::EndLocalDrag(const GridDrag* drop) {
    if (!tree_.Has(tsLocalDragging))
        return;
    image_.EndDrag();
    QGuiApplication::restoreOverrideCursor();
    tree_.DoStateChange({}, {tsLocalDragging});
    tree_.Mouse().Cancel();

    Qt::DropAction effect = Qt::IgnoreAction;
    if (TBaseTreeGrid* target = std::exchange(over_, nullptr)) {
        if (drop)
            effect = target->DropSite().Drop(*drop);
        else
            target->DropSite().DragLeave();
    }
    OnEndDrag(effect);
}

}  // namespace quillix
