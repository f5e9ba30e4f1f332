#include "treeview/paint/TreePainter.h"

#include <algorithm>

#include <QPainter>

#include "treeview/BaseTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/input/RubberBand.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/paint/CellPainter.h"
#include "treeview/paint/SavedPainter.h"
#include "treeview/view/Scroller.h"

namespace quillix {
namespace {

constexpr int kDropMarkHeight = 2;

bool InSelectedSubtree(const TGridNode* node) {
    while (node && !node->Has(vsSelected))
        node = node->Parent;
    return node != nullptr;
}

TGridInternalPaintOptions Effective(const TBaseTreeGrid& tree, TGridInternalPaintOptions options) {
    if (tree.Has(toAlwaysHideSelection) || (tree.Has(toHideSelection) && !tree.hasFocus()))
        options.Exclude(poDrawSelection);
    if (tree.Has(toHideFocusRect))
        options.Exclude(poDrawFocusRect);
    return options;
}

// The painter is not translated: places in a tall tree are too large for its text routines.
class PaintPass {
public:
    PaintPass(TBaseTreeGrid& tree, QPainter& painter, QRect window, QPoint target,
              TGridInternalPaintOptions options)
        : tree_(tree),
          columns_(tree.Header().Columns()),
          painter_(painter),
          area_(target, window.size()),
          origin_(target - window.topLeft()),
          options_(Effective(tree, options)),
          cells_(tree, painter, options_) {}

    void Run() {
        const SavedPainter saved(painter_);
        painter_.setClipRect(area_, Qt::IntersectClip);
        painter_.setBrushOrigin(origin_.x(), origin_.y() % std::tuple_size_v<TLineBits>);
        const int bottom = PaintRows();
        if (bottom <= area_.bottom() && options_.Has(poBackground))
            PaintRest({QPoint(area_.left(), std::max(bottom, area_.top())), area_.bottomRight()});
        PaintBand();
    }

private:
    // Returns the y below the last row that was painted. A handler that deletes the node being
    // painted ends the pass; the change that it made paints the window anew.
    int PaintRows() {
        const RowPosition first = tree_.Rows().RowAt(area_.top() - origin_.y());
        int top = first.node ? first.top + origin_.y() : area_.top();
        PGridNode node = first.node;
        while (node) {
            node = tree_.Initializer().Ready(node);
            if (node)
                tree_.Rows().MeasureItemHeight(node);
            if (!node || NodeStore::Gone(node))
                break;
            const QRect row(area_.left(), top, area_.width(), node->NodeHeight);
            if (!options_.Has(poSelectedOnly) || InSelectedSubtree(node))
                PaintRow(node, row);
            if (NodeStore::Gone(node))
                break;
            top += row.height();
            node = top <= area_.bottom() ? tree_.Walk().GetNextVisible(node) : nullptr;
        }
        return top;
    }

    void PaintRow(PGridNode node, QRect row) {
        bool customDraw = false;
        const bool kept = tree_.OnBeforeItemPaint(WalkScope(), painter_, node, row, customDraw);
        if (customDraw || !kept)
            return;
        EraseRow(node, row);
        if (NodeStore::Gone(node))
            return;
        if (columns_.Count() > 0)
            PaintCells(node, row);
        else
            cells_.Paint(node, NoColumn,
                         {origin_.x(), row.top(), tree_.Cells().RowWidth(), row.height()}, true);
        if (NodeStore::Gone(node))
            return;
        tree_.OnAfterItemPaint.Tell(WalkScope(), painter_, node, row);
        if (node == tree_.DropTarget().node && tree_.Has(toShowDropmark) &&
            options_.Has(poDrawDropMark))
            PaintDropMark(row);
    }

    void EraseRow(PGridNode node, QRect row) {
        QColor color = tree_.Color();
        TItemEraseAction action = eaDefault;
        if (!tree_.OnBeforeItemErase(WalkScope(), painter_, node, row, color, action))
            return;
        if (action == eaColor)
            painter_.fillRect(row, color);
        else if (action == eaDefault && options_.Has(poBackground))
            PaintBackground(row);
        tree_.OnAfterItemErase.Tell(WalkScope(), painter_, node, row);
    }

    void PaintCells(PGridNode node, QRect row) {
        for (TColumnIndex column = columns_.GetFirstVisibleColumn(); column != InvalidColumn;) {
            const int left = origin_.x() + columns_[column].Left();
            if (left > row.right())
                break;
            const CellSpan span = tree_.Cells().SpanEmptyColumns(node, column);
            if (NodeStore::Gone(node))
                return;
            const bool wanted = !options_.Has(poMainOnly) || column == tree_.Header().MainColumn();
            if (wanted && left + span.width > row.left())
                cells_.Paint(node, column, {left, row.top(), span.width, row.height()},
                             span.next == InvalidColumn);
            if (NodeStore::Gone(node))
                return;
            column = span.next;
        }
    }

    void PaintDropMark(QRect row) {
        const TDropMode mode = tree_.DropTarget().mode;
        if (mode != dmAbove && mode != dmBelow)
            return;
        const int top = mode == dmAbove ? row.top() : row.bottom() + 1 - kDropMarkHeight;
        painter_.fillRect(row.left(), top, row.width(), kDropMarkHeight,
                          tree_.Color(TGridColor::DropMarkColor));
    }

    // Says whether there was a picture.
    bool PaintBackground(QRect rect) {
        const GridAppearance& look = tree_.Appearance();
        painter_.fillRect(rect, tree_.Color());
        if (!tree_.Has(toShowBackground) || look.Background.isNull())
            return false;
        QPoint corner = origin_ + QPoint(look.BackgroundOffsetX, look.BackgroundOffsetY);
        if (tree_.Has(toStaticBackground))
            corner -= Scrolled();
        painter_.drawTiledPixmap(rect, look.Background, rect.topLeft() - corner);
        return true;
    }

    // How far scrolling has moved the part being painted: fixed columns move only up and down.
    QPoint Scrolled() const {
        const bool fixed = area_.left() - origin_.x() < columns_.GetVisibleFixedWidth();
        return {fixed ? 0 : tree_.Scroll().OffsetX(), tree_.Scroll().OffsetY()};
    }

    void PaintRest(QRect rest) {
        bool handled = false;
        tree_.OnPaintBackground(painter_, rest, handled);
        if (handled || PaintBackground(rest))
            return;
        const bool lines = tree_.Has(toFullVertGridLines) && tree_.Has(toShowVertGridLines) &&
                           options_.Has(poGridLines);
        for (const TTreeGridColumn* column : columns_.GetVisibleColumns()) {
            const QRect strip(origin_.x() + column->Left(), rest.top(), column->Width(),
                              rest.height());
            if (options_.Has(poColumnColor) && column->Color().isValid())
                painter_.fillRect(strip, column->Color());
            if (lines)
                painter_.fillRect(strip.right(), strip.top(), 1, strip.height(),
                                  tree_.Color(TGridColor::GridLineColor));
        }
    }

    void PaintBand() {
        // Cut down to a little more than is seen, so that no edge appears where there is none.
        const QRect band = tree_.Band().Rect().translated(origin_) & (area_ + QMargins(1, 1, 1, 1));
        if (band.isEmpty())
            return;
        const GridAppearance& look = tree_.Appearance();
        if (look.DrawSelectionMode == smDottedRectangle && !tree_.Has(tsUseThemes)) {
            PaintDottedFrame(painter_, band, tree_.palette().color(QPalette::Text));
            return;
        }
        QColor fill = tree_.Color(TGridColor::SelectionRectangleBlendColor);
        fill.setAlpha(look.SelectionBlendFactor);
        painter_.setPen(tree_.Color(TGridColor::SelectionRectangleBorderColor));
        painter_.setBrush(fill);
        painter_.drawRect(band.adjusted(0, 0, -1, -1));
    }

    TBaseTreeGrid& tree_;
    const TTreeGridColumns& columns_;
    QPainter& painter_;
    QRect area_;     // what is to be painted, in the painter's coordinates
    QPoint origin_;  // where the tree's top left corner lies in them
    TGridInternalPaintOptions options_;
    CellPainter cells_;
};

}  // namespace

void TreePainter::PaintTree(QPainter& painter, QRect window, QPoint target,
                            TGridInternalPaintOptions options) {
    InState(tree_, tsPainting, [&] {
        const WalkScope walk;
        tree_.OnBeforePaint(painter);
        try {
            PaintPass(tree_, painter, window, target, options).Run();
        } catch (...) {
            tree_.OnAfterPaint(painter);
            throw;
        }
        tree_.OnAfterPaint(painter);
    });
}

void TreePainter::PaintViewport(QPainter& painter, QRect area) {
    const int fixedWidth = tree_.Header().Columns().GetVisibleFixedWidth();
    const QRect fixed = area & QRect(0, area.top(), fixedWidth, area.height());
    const QPoint offset = tree_.Scroll().Offset();
    if (!fixed.isEmpty())
        PaintTree(painter, fixed.translated(0, -offset.y()), fixed.topLeft(), kScreenOptions);
    area.setLeft(std::max(area.left(), fixedWidth));
    if (!area.isEmpty())
        PaintTree(painter, area.translated(-offset), area.topLeft(), kScreenOptions);
}

}  // namespace quillix
