#pragma once

#include <QWidget>

#include "treeview/drag/GridDragImage.h"
#include "treeview/header/GridHeader.h"

namespace quillix {

// The header strip above a tree's viewport: it paints the columns' buttons and turns the mouse
// into clicks, resizing and reordering.
class HeaderWidget final : public QWidget {
public:
    HeaderWidget(TGridHeader& header, HeaderHost& host, QAbstractScrollArea& tree);

    // Moves the strip to its place above the viewport, or hides it.
    void Place();
    bool IsBusy() const { return gesture_ != Gesture::None; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Gesture { None, Tracking, DragPending, Dragging };

    TColumnIndex SplitterAt(QPoint point) const;
    void BeginGesture(QPoint point);
    void EndGesture();
    void Hover(QPoint point);
    void UpdateCursor(QPoint point);
    void HandleClick(const QMouseEvent& event, bool force);
    HeaderClick ClickOn(TColumnIndex column, const QMouseEvent& event) const;
    void ShowPopupMenu(QPoint point);

    void PrepareDrag();
    void DragTo(QPoint point);
    void Drop(QPoint point);

    TGridHeader& header_;
    TTreeGridColumns& columns_;
    HeaderHost& host_;
    QAbstractScrollArea& tree_;
    Gesture gesture_ = Gesture::None;
    QPoint pressPoint_;
    int trackStart_ = 0;
    TGridDragImage dragImage_;
};

}  // namespace quillix
