#pragma once

#include <QPoint>

#include "treeview/Event.h"
#include "treeview/nodes/NodeStore.h"

class QMouseEvent;

namespace quillix {

// Turns the mouse into focus, selection, checks and the start of edits and drags. What a drag or a
// double click would have to undo is only armed by the press, and carried out by the release.
class MouseInput {
public:
    explicit MouseInput(TBaseTreeGrid& tree);

    void Press(const QMouseEvent& event);
    void DoubleClick(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    void Leave();
    // Drops whatever a press has armed, for when its release will not arrive.
    void Cancel();

    PGridNode HotNode() const { return hot_; }
    QPoint LastClickPosition() const { return clickPosition_; }

    // Starts a drag from the last click, at once or when the mouse has gone `threshold` pixels.
    void BeginDrag(bool immediate, int threshold = -1);
    bool Dragging() const;
    // Runs the drag, from the given point of the viewport.
    Event<QPoint> OnDragStart;

private:
    struct Click;

    bool Selects(Qt::MouseButton button) const;
    bool PrepareForClick();
    bool PressControl(const THitInfo& hit);
    Click Classify(const QMouseEvent& event, const THitInfo& hit) const;
    void ClearForClick(const Click& click);
    void FocusAndSelect(const Click& click);
    void HandleClickSelection(PGridNode node, Qt::KeyboardModifiers shift, bool dragPending);
    void CompleteSelection(PGridNode under);
    void StartDrag();
    void SetHotNode(PGridNode node);
    void UpdateCursor();

    TBaseTreeGrid& tree_;
    NodeRef hot_;
    QPoint clickPosition_;
    TColumnIndex clickColumn_ = InvalidColumn;
    int dragThreshold_ = 0;
};

}  // namespace quillix
