#include "treeview/view/CellLayout.h"

#include <algorithm>
#include <cmath>

#include "treeview/BaseTreeGrid.h"
#include "treeview/GridError.h"
#include "treeview/header/GridHeader.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/view/Scroller.h"

namespace quillix {
namespace {

constexpr int kImageGap = 2;
constexpr QSize kCheckSize(16, 16);
constexpr int kButtonSlack = 3;  // a click this near to a button counts

bool SpansX(QRect rect, int x) {
    return x >= rect.left() && x <= rect.right();
}

// Hands out strips of a cell, beginning at its leading edge.
class StripCutter {
public:
    StripCutter(QRect cell, bool rightToLeft, int anchor)
        : rest_(cell), rightToLeft_(rightToLeft), anchor_(anchor) {}

    QRect Rest() const { return rest_; }

    QRect Cut(int width) {
        const int left = rightToLeft_ ? rest_.right() + 1 - width : rest_.left();
        rest_.adjust(rightToLeft_ ? 0 : width, 0, rightToLeft_ ? -width : 0, 0);
        return {left, rest_.top(), width, rest_.height()};
    }

    QRect CutImage(QSize size) {
        const int left = Cut(size.width()).left();
        Cut(kImageGap);
        return {QPoint(left, anchor_ - size.height() / 2), size};
    }

private:
    QRect rest_;
    bool rightToLeft_;
    int anchor_;
};

}  // namespace

QRect CellGeometry::Label(int width, bool unclipped) const {
    TAlignment side = alignment;
    if (width >= content.width()) {
        if (!unclipped)
            return content;
        side = Mirrored(taLeftJustify, rightToLeft);
    }
    const int spare = content.width() - width;
    const int inset = side == taLeftJustify ? 0 : side == taCenter ? spare / 2 : spare;
    return {content.left() + inset, content.top(), width, content.height()};
}

QRect CellGeometry::IndentStep(int level) const {
    const int width = indentation.width() / levels;
    const int steps = rightToLeft ? levels - 1 - level : level;
    return {indentation.left() + steps * width, cell.top(), width, cell.height()};
}

QRect CellLayout::GetDisplayRect(PGridNode node, TColumnIndex column, bool textOnly,
                                 bool unclipped) const {
    GridAssert(node, "Node must not be nil.");
    GridAssert(!node->IsRoot(), "Node must not be the hidden root node.");
    if (!tree_.Initializer().Ready(node) || !FullyVisible(node))
        return {};
    if (!textOnly)
        return CellRect(node, column).adjusted(0, 0, column > NoColumn ? -1 : 0, 0);
    // The handlers asked for the images may delete the node.
    const CellGeometry geometry = Geometry(node, column);
    const int width = FullyVisible(node) ? tree_.GetCellWidth(node, column) : 0;
    return FullyVisible(node) ? geometry.Label(width, unclipped) : QRect();
}

RowPosition CellLayout::GetNodeAt(QPoint point, bool relative) const {
    const int offset = relative ? tree_.Scroll().OffsetY() : 0;
    RowPosition row = tree_.Rows().RowAt(std::max(point.y(), 0) - offset);
    row.top += offset;
    return row;
}

THitInfo CellLayout::GetHitTestInfoAt(QPoint point, bool relative) const {
    THitInfo hit;
    hit.HitPositions.Set(hiToLeft, point.x() < 0);
    hit.HitPositions.Set(hiToRight, point.x() > RowWidth());
    hit.HitPositions.Set(hiAbove, point.y() < 0);
    hit.HitPositions.Set(hiBelow,
                         point.y() > std::max(tree_.Rows().Height(), tree_.viewport()->height()));
    if (!hit.HitPositions.Empty())
        return hit;

    const TTreeGridColumns& columns = tree_.Header().Columns();
    // Spanning and measuring ask handlers, which may delete the node hit; then nothing is hit.
    const WalkScope walk;
    const RowPosition row = GetNodeAt(point, relative);
    if (relative && point.x() >= columns.GetVisibleFixedWidth())
        point.rx() -= tree_.Scroll().OffsetX();
    if (columns.Count() > 0)
        hit.HitColumn = columns.ColumnFromPosition({point.x(), 0}, false);
    hit.HitNode = tree_.Initializer().Ready(row.node);
    if (!hit.HitNode) {
        hit.HitPositions = {hiNowhere};
        return hit;
    }
    if (hit.HitColumn == InvalidColumn) {
        hit.HitPositions = {hiOnItem, hiOnItemRight};
        return hit;
    }

    QRect cell(0, row.top, RowWidth(), row.node->NodeHeight);
    if (hit.HitColumn != NoColumn) {
        hit.HitColumn = SpanOwner(row.node, hit.HitColumn);
        cell.moveLeft(columns[hit.HitColumn].Left());
        cell.setWidth(SpanEmptyColumns(row.node, hit.HitColumn).width);
    }
    if (!NodeStore::Gone(row.node))
        hit.HitPositions = {hiOnItem, PartAt(Geometry(row.node, hit.HitColumn, cell), point)};
    if (NodeStore::Gone(row.node))
        return {.HitPositions = {hiNowhere}};
    return hit;
}

THitPosition CellLayout::PartAt(const CellGeometry& geometry, QPoint point) const {
    const int x = point.x();
    const QMargins slack(kButtonSlack, kButtonSlack, kButtonSlack, kButtonSlack);
    if (!geometry.button.isEmpty() && (geometry.button + slack).contains(point))
        return hiOnItemButton;
    if (SpansX(geometry.indentation, x))
        return hiOnItemIndent;
    if (SpansX(geometry.check, x))
        return hiOnItemCheckbox;
    if (SpansX(geometry.stateImage.rect, x))
        return hiOnStateIcon;
    if (SpansX(geometry.image.rect, x))
        return hiOnNormalIcon;
    const QRect label = geometry.Label(tree_.GetCellWidth(geometry.node, geometry.column));
    if (SpansX(label, x))
        return hiOnItemLabel;
    return x < label.left() ? hiOnItemLeft : hiOnItemRight;
}

QRect CellLayout::CellRect(PGridNode node, TColumnIndex column) const {
    const int top = RowIndex::TopOf(node) + tree_.Scroll().OffsetY();
    if (column <= NoColumn)
        return {tree_.Scroll().OffsetX(), top, RowWidth(), node->NodeHeight};
    const TTreeGridColumn& item = tree_.Header().Columns()[column];
    return {item.GetLeft(), top, item.Width(), node->NodeHeight};
}

CellGeometry CellLayout::Geometry(PGridNode node, TColumnIndex column) const {
    QRect cell = CellRect(node, column);
    if (column > NoColumn)
        cell.setWidth(SpanEmptyColumns(node, column).width);
    return Geometry(node, column, cell);
}

CellGeometry CellLayout::Geometry(PGridNode node, TColumnIndex column, QRect cell) const {
    const GridAppearance& look = tree_.Appearance();
    CellGeometry result{.node = node, .column = column, .cell = cell};
    result.main = column == tree_.Header().MainColumn();
    result.rightToLeft = tree_.isRightToLeft();
    result.alignment = look.Alignment;
    if (column > NoColumn) {
        const TTreeGridColumn& item = tree_.Header().Columns()[column];
        result.rightToLeft = item.UseRightToLeftReading();
        result.alignment = item.Alignment();
        if (tree_.Has(toShowVertGridLines))
            cell.adjust(0, 0, -1, 0);
    }
    result.alignment = Mirrored(result.alignment, result.rightToLeft);
    result.anchor = cell.top() + DecorationAnchor(node);

    StripCutter cutter(cell, result.rightToLeft, result.anchor);
    if (result.main) {
        result.levels = GetNodeLevel(node) + tree_.Has(toShowRoot);
        result.indentation = cutter.Cut(result.levels * look.Indent);
        if (result.levels > 0 && HasButton(node)) {
            result.button.setSize({kButtonSize, kButtonSize});
            result.button.moveCenter(
                {result.IndentStep(result.levels - 1).center().x(), result.anchor});
        }
    }
    cutter.Cut(look.Margin);
    if (const QSize size = CheckSize(node); result.main && !size.isEmpty())
        result.check = cutter.CutImage(size);

    // A handler that deletes the node gets no further question about it.
    const WalkScope walk;
    result.stateImage = Image(node, ikState, column);
    if (node->Has(vsSelected) && !NodeStore::Gone(node))
        result.image = Image(node, ikSelected, column);
    if (!result.image && !NodeStore::Gone(node))
        result.image = Image(node, ikNormal, column);
    for (CellImage* image : {&result.stateImage, &result.image}) {
        if (*image)
            image->rect = cutter.CutImage(image->list->size);
    }
    result.content = cutter.Rest();
    return result;
}

CellImage CellLayout::Image(PGridNode node, TGridImageKind kind, TColumnIndex column) const {
    const GridAppearance& look = tree_.Appearance();
    const ImageList& standard = kind == ikState ? look.StateImages : look.Images;
    CellImage image;
    if (tree_.OnGetImageIndexEx)
        tree_.OnGetImageIndexEx.Tell(WalkScope(), node, kind, column, image.ghosted, image.index,
                                     image.list);
    else if (!standard.Empty())
        tree_.OnGetImageIndex.Tell(WalkScope(), node, kind, column, image.ghosted, image.index);
    if (!image.list && !standard.Empty())
        image.list = &standard;
    return image;
}

CellSpan CellLayout::SpanEmptyColumns(PGridNode node, TColumnIndex column) const {
    const TTreeGridColumns& columns = tree_.Header().Columns();
    CellSpan span{columns[column].Width(), columns.GetNextVisibleColumn(column)};
    if (!tree_.SpansEmptyColumns() || columns[column].UseRightToLeftReading())
        return span;
    // A fixed cell cannot reach into columns that scroll away from it. A node that the handlers
    // delete reaches no further.
    const WalkScope walk;
    while (span.next != InvalidColumn && !columns[span.next].UseRightToLeftReading() &&
           columns[span.next].Has(coFixed) == columns[column].Has(coFixed) &&
           span.next != tree_.Header().MainColumn() && !NodeStore::Gone(node) &&
           tree_.CellIsEmpty(node, span.next)) {
        span.width += columns[span.next].Width();
        span.next = columns.GetNextVisibleColumn(span.next);
    }
    return span;
}

// The column whose cell covers the given one.
TColumnIndex CellLayout::SpanOwner(PGridNode node, TColumnIndex column) const {
    if (!tree_.SpansEmptyColumns())
        return column;
    const TTreeGridColumns& columns = tree_.Header().Columns();
    for (TColumnIndex owner = columns.GetFirstVisibleColumn();;) {
        const TColumnIndex next = SpanEmptyColumns(node, owner).next;
        if (next == InvalidColumn || columns[next].Position() > columns[column].Position())
            return owner;
        owner = next;
    }
}

// Both walks end where a handler deletes the node that they stand on.
int CellLayout::GetMaxColumnWidth(TColumnIndex column) const {
    const NodeWalker& walk = tree_.Walk();
    const WalkScope scope;
    int width = tree_.Has(toShowVertGridLines) ? 1 : 0;
    for (PGridNode node = walk.GetFirstVisible(); node; node = walk.GetNextVisible(node)) {
        const int extent = Extent(node, column);
        if (NodeStore::Gone(node))
            break;
        width = std::max(width, extent);
    }
    return width;
}

int CellLayout::WidestRowExtent() const {
    // The rows under the horizontal bar count too, or the bar could hide its own reason and
    // flicker.
    const int bottom = tree_.maximumViewportSize().height();
    int width = 0;
    const WalkScope walk;
    for (RowPosition row = GetNodeAt({0, 0}); row.node && row.top < bottom;) {
        if (!tree_.Initializer().Ready(row.node))
            break;
        const int extent = Extent(row.node, NoColumn);
        if (NodeStore::Gone(row.node))
            break;
        width = std::max(width, extent);
        row.top += row.node->NodeHeight;
        row.node = tree_.Walk().GetNextVisibleNoInit(row.node);
    }
    return width;
}

int CellLayout::RowWidth() const {
    return std::max(tree_.Scroll().RangeX(), tree_.viewport()->width());
}

int CellLayout::Extent(PGridNode node, TColumnIndex column) const {
    // In a cell without width, the content is short by just what the rest takes up.
    const int decorations = -Geometry(node, column, QRect()).content.width();
    return NodeStore::Gone(node) ? 0 : decorations + tree_.GetCellWidth(node, column);
}

int CellLayout::DecorationAnchor(const TGridNode* node) const {
    const GridAppearance& look = tree_.Appearance();
    if (look.NodeAlignment == naFromBottom)
        return node->NodeHeight - node->Align;
    if (look.NodeAlignment == naFromTop)
        return node->Align;
    const int decoration = !look.Images.Empty()        ? look.Images.size.height()
                           : !look.StateImages.Empty() ? look.StateImages.size.height()
                           : tree_.Has(toShowButtons)  ? kButtonSize
                                                       : 0;
    const double share = node->Align / 100.0;
    return static_cast<int>(std::lround((node->NodeHeight - decoration) * share)) + decoration / 2;
}

QSize CellLayout::CheckSize(const TGridNode* node) const {
    if (node->CheckType == ctNone || !tree_.Has(toCheckSupport))
        return {};
    const GridAppearance& look = tree_.Appearance();
    if (look.CheckImageKind != ckCustom)
        return kCheckSize;
    return look.CustomCheckImages.Empty() ? QSize() : look.CustomCheckImages.size;
}

bool CellLayout::HasButton(const TGridNode* node) const {
    return tree_.Has(toShowButtons) && node->Has(vsHasChildren) &&
           !(node->Has(vsAllChildrenHidden) && tree_.Has(toAutoHideButtons));
}

}  // namespace quillix
