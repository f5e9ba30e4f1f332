#include "treeview/header/HeaderWidget.h"

#include <cstdlib>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "treeview/header/HeaderHost.h"
#include "treeview/header/HeaderPainter.h"
#include "treeview/nodes/TreeBoundary.h"

namespace quillix {
namespace {

// How far a column's right edge can be grabbed to either side.
constexpr int kSplitterReachLeft = 2;
constexpr int kSplitterReachRight = 4;

constexpr int kDragImageTransparency = 140;
constexpr int kDragImageBias = -50;

bool IsEscape(const QEvent& event) {
    return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
}

}  // namespace

HeaderWidget::HeaderWidget(TGridHeader& header, HeaderHost& host, QAbstractScrollArea& tree)
    : QWidget(&tree),
      header_(header),
      columns_(header.Columns()),
      host_(host),
      tree_(tree),
      dragImage_(tree) {
    setObjectName("Header");
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    hide();
    dragImage_.Transparency = kDragImageTransparency;
    dragImage_.PreBlendBias = kDragImageBias;
    tree.installEventFilter(this);
    tree.viewport()->installEventFilter(this);
}

void HeaderWidget::Place() {
    const QRect viewport = tree_.viewport()->geometry();
    setGeometry(viewport.x(), viewport.y() - header_.Height(), viewport.width(), header_.Height());
    setVisible(header_.Has(hoVisible));
}

// The header's events reach the tree's handlers, which may delete any node.
bool HeaderWidget::event(QEvent* event) {
    const TreeBoundary inside;
    return QWidget::event(event);
}

bool HeaderWidget::eventFilter(QObject* watched, QEvent* event) {
    const TreeBoundary inside;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        if (watched != &tree_) {
            Place();
            if (tree_.isVisible()) {
                header_.SpringResize(width());
                columns_.AdjustAutoSize();
            }
        }
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (!IsBusy() || !IsEscape(*event))
            return false;
        if (event->type() == QEvent::KeyPress)
            EndGesture();
        event->accept();
        return true;
    case QEvent::FocusOut:
        if (IsBusy())
            EndGesture();
        return false;
    default: return false;
    }
}

void HeaderWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    HeaderPainter(header_, host_, painter).PaintHeader(event->rect());
}

void HeaderWidget::mousePressEvent(QMouseEvent* event) {
    tree_.setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        host_.HeaderPressed();
    header_.OnHeaderMouseDown(event->button(), event->modifiers(), event->pos());
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->pos());
}

void HeaderWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->pos();
    if (gesture_ == Gesture::DragPending) {
        const QPoint moved = point - pressPoint_;
        if (std::max(std::abs(moved.x()), std::abs(moved.y())) <= QApplication::startDragDistance())
            return;
        PrepareDrag();
    }

    if (gesture_ == Gesture::Dragging) {
        DragTo(point);
    } else if (gesture_ == Gesture::Tracking) {
        if (columns_.IsValidColumn(columns_.TrackIndex))
            columns_[columns_.TrackIndex].SetWidth(point.x() - trackStart_);
    } else {
        header_.OnHeaderMouseMove(event->modifiers(), point);
        Hover(point);
        UpdateCursor(point);
    }
}

void HeaderWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    if (!left && (IsBusy() || !rect().contains(event->pos())))
        return;
    if (gesture_ == Gesture::Dragging)
        Drop(event->pos());
    else if (gesture_ != Gesture::Tracking)
        HandleClick(*event, !left);
    EndGesture();
    header_.OnHeaderMouseUp(event->button(), event->modifiers(), event->pos());
    if (event->button() == Qt::RightButton)
        ShowPopupMenu(event->pos());
}

void HeaderWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const TColumnIndex splitter = SplitterAt(event->pos());
    if (header_.Has(hoDblClickResize) && splitter != NoColumn) {
        columns_.AnimatedResize(splitter, host_.WidestCellWidth(splitter));
        return;
    }
    HandleClick(*event, true);
    if (columns_.ClickIndex != NoColumn)
        header_.OnHeaderDblClick(ClickOn(columns_.ClickIndex, *event));
}

void HeaderWidget::wheelEvent(QWheelEvent* event) {
    QApplication::sendEvent(tree_.viewport(), event);
}

void HeaderWidget::leaveEvent(QEvent*) {
    if (IsBusy())
        return;
    columns_.HoverIndex = columns_.ClickIndex = columns_.DownIndex = NoColumn;
    update();
}

TColumnIndex HeaderWidget::SplitterAt(QPoint point) const {
    const int fixedWidth = columns_.GetVisibleFixedWidth();
    // From the right, so that a column without width can be opened again.
    for (TColumnIndex index = columns_.GetLastVisibleColumn(); index != InvalidColumn;
         index = columns_.GetPreviousVisibleColumn(index)) {
        const TTreeGridColumn& column = columns_[index];
        const int edge = column.GetLeft() + column.Width();
        const bool covered = column.GetLeft() < column.Left() && edge <= fixedWidth;
        if (!covered && point.x() >= edge - kSplitterReachLeft &&
            point.x() <= edge + kSplitterReachRight)
            return column.Has(coResizable) ? index : NoColumn;
    }
    return NoColumn;
}

void HeaderWidget::BeginGesture(QPoint point) {
    pressPoint_ = point;
    update();
    if (const TColumnIndex splitter = SplitterAt(point);
        splitter != NoColumn && header_.Has(hoColumnResize)) {
        columns_.HoverIndex = NoColumn;
        columns_.TrackIndex = splitter;
        trackStart_ = columns_[splitter].GetLeft();
        gesture_ = Gesture::Tracking;
        return;
    }

    const TColumnIndex index = columns_.ColumnFromPosition(point);
    if (index == InvalidColumn)
        return;
    if (columns_[index].Options().HasAll({coAllowClick, coEnabled}))
        columns_.DownIndex = index;
    if (header_.Has(hoDrag) && columns_[index].Has(coDraggable)) {
        columns_.DragIndex = index;
        gesture_ = Gesture::DragPending;
    }
}

void HeaderWidget::EndGesture() {
    gesture_ = Gesture::None;
    dragImage_.EndDrag();
    columns_.TrackIndex = columns_.DownIndex = columns_.DragIndex = columns_.DropTarget = NoColumn;
    update();
}

void HeaderWidget::Hover(QPoint point) {
    const TColumnIndex hovered =
        rect().contains(point) ? std::max(columns_.ColumnFromPosition(point), NoColumn) : NoColumn;
    // Leaving a pressed button takes the click back.
    const TColumnIndex down = hovered == columns_.DownIndex ? hovered : NoColumn;
    if (hovered != columns_.HoverIndex || down != columns_.DownIndex) {
        columns_.HoverIndex = hovered;
        columns_.DownIndex = down;
        update();
    }
}

void HeaderWidget::UpdateCursor(QPoint point) {
    QCursor shape = tree_.cursor();
    if (header_.Has(hoColumnResize)) {
        if (SplitterAt(point) != NoColumn)
            shape = Qt::SplitHCursor;
        header_.OnGetHeaderCursor(shape);
    }
    if (shape != cursor())
        setCursor(shape);
}

void HeaderWidget::HandleClick(const QMouseEvent& event, bool force) {
    const TColumnIndex index = columns_.ColumnFromPosition(event.pos());
    const bool clicked = index != InvalidColumn && columns_[index].Has(coAllowClick) &&
                         (force || index == columns_.DownIndex);
    columns_.ClickIndex = clicked ? index : NoColumn;
    if (clicked)
        header_.OnHeaderClick(ClickOn(index, event));
}

HeaderClick HeaderWidget::ClickOn(TColumnIndex column, const QMouseEvent& event) const {
    return {.column = column,
            .button = event.button(),
            .shift = event.modifiers(),
            .doubleClick = event.type() == QEvent::MouseButtonDblClick,
            .position = event.pos()};
}

void HeaderWidget::ShowPopupMenu(QPoint point) {
    QMenu* menu = header_.PopupMenu();
    if (!menu)
        return;
    host_.HeaderPressed();
    columns_.HoverIndex = NoColumn;
    menu->popup(mapToGlobal(point));
}

void HeaderWidget::PrepareDrag() {
    if (!columns_.IsValidColumn(columns_.DragIndex) ||
        !Allows(header_.OnHeaderDragging, columns_.DragIndex))
        return;
    gesture_ = Gesture::Dragging;
    columns_.DownIndex = columns_.HoverIndex = NoColumn;

    const TTreeGridColumn& column = columns_[columns_.DragIndex];
    const QSize size(column.Width(), height());
    QImage image(size * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio());
    image.fill(palette().color(QPalette::Button));
    if (!image.isNull()) {
        QPainter painter(&image);
        HeaderPainter(header_, host_, painter).PaintButton(column, QRect({}, size));
    }
    dragImage_.MoveRestriction = header_.Has(hoRestrictDrag) ? dmrHorizontalOnly : dmrNone;
    dragImage_.PrepareDrag(image, mapToGlobal(QPoint(column.GetLeft(), 0)),
                           mapToGlobal(pressPoint_));
    dragImage_.ShowDragImage();
}

void HeaderWidget::DragTo(QPoint point) {
    if (columns_.ColumnFromPosition(point) != InvalidColumn) {
        const ColumnBounds target = columns_.GetColumnAndBounds(point);
        columns_.DropTarget = target.column;
        columns_.DropBefore = (target.left + target.right) / 2 > point.x();
        update();
    }
    dragImage_.DragTo(mapToGlobal(point));
}

void HeaderWidget::Drop(QPoint point) {
    const TColumnIndex dragged = columns_.DragIndex;
    const TColumnIndex target = columns_.DropTarget;
    EndGesture();
    if (dragged == NoColumn)
        return;
    if (target == NoColumn || target == dragged || !tree_.rect().contains(mapToParent(point))) {
        header_.OnHeaderDraggedOut(dragged, mapToGlobal(point));
        return;
    }
    const TColumnPosition from = columns_[dragged].Position();
    const TColumnPosition gap = columns_[target].Position() + (columns_.DropBefore ? 0 : 1);
    columns_[dragged].SetPosition(from < gap ? gap - 1 : gap);
    header_.OnHeaderDragged(dragged, from);
}

}  // namespace quillix
