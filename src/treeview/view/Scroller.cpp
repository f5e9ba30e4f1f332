#include "treeview/view/Scroller.h"

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include "treeview/BaseTreeGrid.h"
#include "treeview/GridError.h"
#include "treeview/header/GridHeader.h"
#include "treeview/hints/GridHints.h"
#include "treeview/input/CellEditing.h"
#include "treeview/input/RubberBand.h"
#include "treeview/nodes/GridExpansion.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/view/CellLayout.h"
#include "treeview/view/ToggleAnimation.h"

namespace quillix {
namespace {

constexpr int kMaxIncrement = 10000;

int ClampOffset(int offset, int range, int page) {
    return std::clamp(offset, std::min(page - range, 0), 0);
}

Qt::ScrollBarPolicy PolicyFor(const TScrollBarOptions& options, TScrollStyle bar) {
    if (options.ScrollBars != bar && options.ScrollBars != ssBoth)
        return Qt::ScrollBarAlwaysOff;
    return options.AlwaysVisible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
}

}  // namespace

Scroller::Scroller(TBaseTreeGrid& tree) : tree_(tree) {
    // Columns run from the left in either reading order.
    tree_.horizontalScrollBar()->setLayoutDirection(Qt::LeftToRight);
    for (QScrollBar* bar : {tree_.horizontalScrollBar(), tree_.verticalScrollBar()}) {
        bar->setRange(0, 0);
        QObject::connect(bar, &QScrollBar::sliderPressed, &barTimer_,
                         [this] { tree_.DoStateChange({tsThumbTracking}); });
        QObject::connect(bar, &QScrollBar::sliderReleased, &barTimer_,
                         [this] { tree_.DoStateChange({}, {tsThumbTracking}); });
    }
    barTimer_.setSingleShot(true);
    barTimer_.callOnTimeout([this] {
        MeasureRows();
        MoveTo(offset_);
        SetUpScrollBars();
    });
}

int Scroller::RangeX() const {
    return tree_.Header().UseColumns() ? tree_.Header().Columns().TotalWidth() : widestRow_;
}

int Scroller::RangeY() const {
    return tree_.Rows().Height();
}

void Scroller::MeasureRows() {
    if (!tree_.Header().UseColumns())
        widestRow_ = tree_.Cells().WidestRowExtent();
}

bool Scroller::SetOffsetXY(QPoint offset) {
    if (offset.x() != offset_.x())
        MeasureRows();
    if (!MoveTo(offset))
        return false;
    SetUpScrollBars();
    return true;
}

bool Scroller::MoveTo(QPoint offset) {
    const QSize page = tree_.viewport()->size();
    const QPoint delta = QPoint(ClampOffset(offset.x(), RangeX(), page.width()),
                                ClampOffset(offset.y(), RangeY(), page.height())) -
                         offset_;
    if (delta.isNull())
        return false;
    offset_ += delta;
    tree_.Animation().Stop();
    tree_.Hints().CancelHint();
    tree_.viewport()->update();
    if (delta.x() != 0)
        tree_.Header().Invalidate();
    if (!tree_.Header().UseColumns())
        barTimer_.start();  // other rows, another width
    tree_.Editing().UpdateEditBounds();
    tree_.Band().Follow();
    tree_.OnScroll(delta.x(), delta.y());
    return true;
}

PGridNode Scroller::TopNode() const {
    return tree_.Cells().GetNodeAt({0, 0}).node;
}

void Scroller::SetTopNode(PGridNode node) {
    if (Reveal(node))
        SetOffsetY(-RowIndex::TopOf(node));
}

// Opens the ancestors, and says whether the node has a row then.
bool Scroller::Reveal(PGridNode node) {
    if (!UnlessRoot(node))
        return false;
    const NodeRef wanted(tree_.Nodes(), node);
    tree_.Expansion().ExpandAncestors(node);
    return wanted && FullyVisible(node);
}

bool Scroller::ScrollIntoView(PGridNode node, bool center, bool horizontally) {
    const QPoint before = offset_;
    if (!Reveal(node))
        return false;
    const int page = tree_.viewport()->height();
    const int top = RowIndex::TopOf(node);
    const int bottom = top + node->NodeHeight;
    if (top + offset_.y() < 0)
        SetOffsetY((center ? page / 2 : 0) - top);
    else if (center || bottom + offset_.y() > page)
        ScrollDownTo(std::max((center ? page / 2 : page) - bottom, -top));
    if (horizontally && FullyVisible(node))
        ScrollSidewaysTo(node, tree_.Focus().FocusedColumn());
    return offset_ != before;
}

// Without columns, the rows that come up may bring the horizontal bar, which covers the last one.
void Scroller::ScrollDownTo(int y) {
    const bool hadBar = tree_.horizontalScrollBar()->isVisible();
    SetOffsetY(y);
    if (hadBar || tree_.Header().UseColumns() || !tree_.isVisible())
        return;
    MeasureRows();
    if (widestRow_ > tree_.viewport()->width() &&
        PolicyFor(options_, ssHorizontal) != Qt::ScrollBarAlwaysOff)
        SetOffsetY(y - tree_.horizontalScrollBar()->sizeHint().height());
}

bool Scroller::ScrollSidewaysTo(PGridNode node, TColumnIndex column) {
    const TTreeGridColumns& columns = tree_.Header().Columns();
    if (!columns.IsValidColumn(column))
        column = NoColumn;
    else if (columns[column].Has(coFixed))
        return false;
    const QRect cell = tree_.Cells().GetDisplayRect(node, column, !tree_.Has(toGridExtensions));
    const int page = tree_.viewport()->width();
    if (const int fixed = columns.GetVisibleFixedWidth(); fixed > 0)
        return std::abs(cell.left() - fixed) > 1 && SetOffsetX(offset_.x() - cell.left() + fixed);
    if (cell.left() >= 0 && cell.right() < page)
        return false;
    return SetOffsetX(offset_.x() + page / 2 - cell.center().x());
}

void Scroller::SetScrollBarOptions(const TScrollBarOptions& options) {
    GridAssert(options.ScrollBarStyle == sbmRegular, "Flat scroll bar styles are disabled.");
    options_ = options;
    options_.HorizontalIncrement = std::clamp(options.HorizontalIncrement, 1, kMaxIncrement);
    options_.VerticalIncrement = std::clamp(options.VerticalIncrement, 1, kMaxIncrement);
    tree_.setHorizontalScrollBarPolicy(PolicyFor(options_, ssHorizontal));
    tree_.setVerticalScrollBarPolicy(PolicyFor(options_, ssVertical));
    UpdateScrollBars();
}

// Each change of a bar's range posts an event, which a million single changes cannot afford.
void Scroller::UpdateScrollBars() {
    MoveTo(offset_);
    if (!barTimer_.isActive())
        barTimer_.start();
}

void Scroller::SetUpScrollBars() {
    const QScopedValueRollback setting(settingBars_, true);
    const QSize page = tree_.viewport()->size();
    SetUpScrollBar(Qt::Vertical, RangeY(), page.height(), -offset_.y());
    SetUpScrollBar(Qt::Horizontal, RangeX(), page.width(), -offset_.x());
}

void Scroller::SetUpScrollBar(Qt::Orientation orientation, int range, int page, int value) {
    const bool vertical = orientation == Qt::Vertical;
    QScrollBar& bar = vertical ? *tree_.verticalScrollBar() : *tree_.horizontalScrollBar();
    bar.setRange(0, std::max(range - page, 0));
    bar.setPageStep(page);
    bar.setSingleStep(vertical ? options_.VerticalIncrement : options_.HorizontalIncrement);
    bar.setValue(value);
    bar.setEnabled(range > page);

    const Qt::ScrollBarPolicy policy = PolicyFor(options_, vertical ? ssVertical : ssHorizontal);
    const bool shown =
        policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && range > page);
    if (shown != shownBars_.testFlag(orientation)) {
        shownBars_.setFlag(orientation, shown);
        tree_.OnShowScrollbar(orientation, shown);
    }
}

void Scroller::FollowScrollBars() {
    if (!settingBars_)
        MoveTo({-tree_.horizontalScrollBar()->value(), -tree_.verticalScrollBar()->value()});
}

void Scroller::Wheel(const QWheelEvent& event) {
    const QSize page = tree_.viewport()->size();
    const bool byPage = event.modifiers().testFlag(Qt::ControlModifier);
    const int row = tree_.Nodes().DefaultNodeHeight();
    const int stepX = byPage ? page.width() : tree_.Appearance().Indent;
    const int stepY = row * (byPage ? page.height() / row : QApplication::wheelScrollLines());

    QPoint turn = event.angleDelta();
    if (RangeY() <= page.height())
        turn = {turn.x() + turn.y(), 0};
    SetOffsetXY(offset_ + QPoint(turn.x() * stepX, turn.y() * stepY) /
                              static_cast<qreal>(QWheelEvent::DefaultDeltasPerStep));
}

}  // namespace quillix
