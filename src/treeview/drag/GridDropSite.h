#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include "treeview/Event.h"
#include "treeview/GridTypes.h"

class QDropEvent;
class QMimeData;

namespace quillix {

enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using enum TDragState;

// A drag as the tree under the mouse sees it.
struct GridDrag {
    TBaseTreeGrid* source = nullptr;  // null unless it comes from a tree of this process
    const QMimeData* data = nullptr;  // null for a dtLocal drag
    Qt::KeyboardModifiers shift;
    Qt::MouseButtons buttons;
    QPoint point;  // in the viewport
    Qt::DropActions allowed;

    // The tree fills these in. A handler may change the effect.
    PGridNode target = nullptr;
    TDropMode mode = dmNowhere;
    Qt::DropAction effect = Qt::IgnoreAction;
};

inline bool Survived(const GridDrag& drag) {
    return Survived(drag.target);
}

// Copy from elsewhere and move within a tree, unless the keys ask for something that is allowed.
Qt::DropAction SuggestDropEffect(bool sameTree, Qt::KeyboardModifiers shift,
                                 Qt::DropActions allowed);

// The tree as the target of drags: finds the drop target and mode, marks them, opens a node that
// the mouse rests on, and asks the owner. With toAcceptOLEDrop it takes the desktop's drags too;
// without, they go to the widgets behind the tree.
class GridDropSite final : public QObject {
public:
    explicit GridDropSite(TBaseTreeGrid& tree);

    Event<GridDrag&, TDragState, bool& /*accept*/> OnDragOver;  // refuses by default
    Event<GridDrag&> OnDragDrop;

    // These answer the effect, which is IgnoreAction for a refusal.
    Qt::DropAction DragEnter(GridDrag drag);
    Qt::DropAction DragOver(GridDrag drag);
    // Delivers the drop if the owner has accepted the place that is marked.
    Qt::DropAction Drop(GridDrag drag);
    void DragLeave();

    bool IsDropTarget() const { return entered_; }
    void ContentScrolled();
    // Follows toAcceptOLEDrop.
    void OptionsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Locate(GridDrag& drag, bool entering) const;
    void Mark(PGridNode node, TDropMode mode);
    Qt::DropAction Ask(GridDrag& drag, TDragState state);
    void DoDragExpand();
    void Finish();
    void DeliverDrop(QDropEvent& event);

    TBaseTreeGrid& tree_;
    QTimer expandTimer_;
    bool entered_ = false;
    bool scrolledSinceAsked_ = false;
    QPoint point_;
    Qt::DropAction acceptedEffect_ = Qt::IgnoreAction;
};

}  // namespace quillix
