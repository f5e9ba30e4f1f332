#pragma once

#include <memory>

#include <QMimeData>
#include <QObject>
#include <QPointer>

#include "treeview/BaseTreeGrid.h"
#include "treeview/drag/GridDragImage.h"
#include "treeview/drag/GridDropSite.h"

class QMouseEvent;

namespace quillix {

// Drags the selection out of a tree. A dtOLE drag is the desktop's, carries a data object and
// may end in any program. A dtLocal drag carries nothing: it follows the mouse here, and speaks
// directly to the drop site of whichever tree is under it.
class GridDragSource final : public QObject {
public:
    explicit GridDragSource(TBaseTreeGrid& tree);
    ~GridDragSource() override;

    // May supply the data of a dtOLE drag, in place of a TGridDataObject.
    Event<std::unique_ptr<QMimeData>&> OnCreateDataObject;
    Event<Qt::DropAction /*IgnoreAction when nothing was dropped*/> OnEndDrag;

    // Starts from a point of the viewport. A dtOLE drag has ended when this returns.
    void DoDragging(QPoint point);
    // Said by a receiving tree: only when copies of all dragged nodes have arrived may a move
    // delete the originals. Nodes that it moved itself, or refused, are not the source's to delete.
    void SetCopiesArrived(bool arrived) { mayDelete_ = arrived; }

    TGridDragImage& DragImage() { return image_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Picture {
        QImage image;
        QPoint hotSpot;
    };

    Picture PrepareDragImage(QPoint point) const;
    Qt::DropActions AllowedEffects() const;
    void RunDesktopDrag(QPoint point);

    void BeginLocalDrag(QPoint point);
    GridDrag Follow(const QMouseEvent& event);
    void EndLocalDrag(const GridDrag* drop);

    TBaseTreeGrid& tree_;
    TGridDragImage image_;
    QPointer<TBaseTreeGrid> over_;
    bool mayDelete_ = true;
};

}  // namespace quillix
