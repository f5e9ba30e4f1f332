#include "treeview/paint/CellPainter.h"

#include <QPainter>

#include "treeview/BaseTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/input/CellEditing.h"
#include "treeview/input/MouseInput.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/paint/CheckImages.h"
#include "treeview/paint/SavedPainter.h"

namespace quillix {
namespace {

constexpr qreal kBlendedOpacity = 0.5;

}  // namespace

void PaintDottedFrame(QPainter& painter, QRect rect, const QColor& color) {
    const QRegion frame = QRegion(rect) - rect.adjusted(1, 1, -1, -1);
    for (const QRect& edge : frame)
        painter.fillRect(edge, QBrush(color, Qt::Dense4Pattern));
}

CellPainter::CellPainter(TBaseTreeGrid& tree, QPainter& painter, TGridInternalPaintOptions options)
    : tree_(tree),
      painter_(painter),
      options_(options),
      gridColor_(tree.Color(TGridColor::GridLineColor)),
      branches_(tree) {}

// Runs within the paint pass, which keeps a deleted node readable: after each step that asks the
// owner, a node that has gone, or has been moved to another level (where its lines and indentation
// are no longer those measured), ends the cell. The change that the handler made paints it anew.
void CellPainter::Paint(PGridNode node, TColumnIndex column, QRect cell, bool lastColumn) {
    TGridPaintInfo info{tree_.Cells().Geometry(node, column, cell), painter_, options_};
    const auto lost = [&] {
        return NodeStore::Gone(node) ||
               (info.main && GetNodeLevel(node) + tree_.Has(toShowRoot) != info.levels);
    };
    if (lost())
        return;
    const CellEditing& editing = tree_.Editing();
    const bool edited = editing.EditedNode() == node && editing.EditColumn() == column;
    if (edited)
        info.options.Exclude(poDrawSelection);

    const SavedPainter saved(painter_);
    painter_.setClipRect(cell, Qt::IntersectClip);
    const QRect area = PaintGridLines(info, lastColumn);
    PaintColumnColor(info, area);
    if (!tree_.OnBeforeCellPaint(WalkScope(), painter_, node, column, area) || lost())
        return;
    PaintSelection(info, area);
    if (lost())
        return;
    PaintFocusRect(info, area);
    if (info.levels > 0)
        branches_.Paint(info);
    PaintCheck(info);
    PaintImage(info, info.stateImage, false);
    PaintImage(info, info.image, true);
    if (lost())
        return;
    if (!edited)
        tree_.PaintCell(info);
    if (!lost())
        tree_.OnAfterCellPaint.Tell(WalkScope(), painter_, node, column, area);
}

QRect CellPainter::PaintGridLines(const TGridPaintInfo& info, bool lastColumn) const {
    QRect area = info.cell;
    if (!info.options.Has(poGridLines))
        return area;
    if (tree_.Has(toShowHorzGridLines)) {
        // Bands draw their own lines in the indentation.
        const bool bands = tree_.Appearance().LineMode == lmBands && tree_.Has(toShowTreeLines);
        const int skipped = bands ? info.indentation.width() : 0;
        painter_.fillRect(area.left() + (info.rightToLeft ? 0 : skipped), area.bottom(),
                          area.width() - skipped, 1, gridColor_);
        area.adjust(0, 0, 0, -1);
    }
    if (tree_.Has(toShowVertGridLines) && info.column != NoColumn &&
        !(lastColumn && tree_.Header().Has(hoAutoResize))) {
        painter_.fillRect(area.right(), area.top(), 1, info.cell.height(), gridColor_);
        area.adjust(0, 0, -1, 0);
    }
    return area;
}

void CellPainter::PaintColumnColor(const TGridPaintInfo& info, QRect area) const {
    if (!info.options.Has(poColumnColor) || info.column == NoColumn)
        return;
    const TTreeGridColumn& column = tree_.Header().Columns()[info.column];
    if (const QColor color = column.Color(); color.isValid())
        painter_.fillRect(area, color);
}

QRect CellPainter::MarkedArea(const TGridPaintInfo& info, QRect area) const {
    if (tree_.Has(toFullRowSelect) || tree_.Has(toGridExtensions))
        return area;
    return info.Label(tree_.GetCellWidth(info.node, info.column)) & area;
}

void CellPainter::PaintSelection(TGridPaintInfo& info, QRect area) const {
    const DropMark& drop = tree_.DropTarget();
    const bool selected = info.node->Has(vsSelected);
    const bool target = info.node == drop.node && (selected || drop.mode == dmOnNode);
    if (!info.options.Has(poDrawSelection) || !(selected || target) ||
        !(tree_.Has(toFullRowSelect) || info.column == tree_.Focus().ColumnOrMain()))
        return;

    using enum TGridColor;
    const bool focused = tree_.PaintsFocused();
    QColor fill = tree_.Color(target    ? DropTargetColor
                              : focused ? FocusedSelectionColor
                                        : UnfocusedSelectionColor);
    const QColor border = tree_.Color(target    ? DropTargetBorderColor
                                      : focused ? FocusedSelectionBorderColor
                                                : UnfocusedSelectionBorderColor);
    const bool blended = tree_.Has(toUseBlendedSelection);
    if (blended)
        fill.setAlpha(tree_.Appearance().SelectionBlendFactor);
    info.highlighted = (target || focused) && !blended;

    if (tree_.Has(toFullRowSelect)) {
        painter_.fillRect(area, fill);
        return;
    }
    const SavedPainter saved(painter_);
    const qreal radius = tree_.Appearance().SelectionCurveRadius / 2.0;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(border);
    painter_.setBrush(fill);
    painter_.drawRoundedRect(QRectF(MarkedArea(info, area)).adjusted(0.5, 0.5, -0.5, -0.5), radius,
                             radius);
}

void CellPainter::PaintFocusRect(const TGridPaintInfo& info, QRect area) const {
    if (!info.options.Has(poDrawFocusRect) || info.node != tree_.Focus().FocusedNode() ||
        !tree_.PaintsFocused())
        return;
    const QColor color =
        tree_.palette().color(info.highlighted ? QPalette::HighlightedText : QPalette::Text);
    if (info.column != NoColumn && tree_.Has(toFullRowSelect) && !tree_.Has(toExtendedFocus)) {
        // One frame goes around the whole row; each cell draws the piece that it holds.
        const TTreeGridColumns& columns = tree_.Header().Columns();
        area.moveLeft(info.cell.left() - columns[info.column].Left());
        area.setWidth(columns.TotalWidth());
        PaintDottedFrame(painter_, area, color);
    } else if (info.column == tree_.Focus().ColumnOrMain()) {
        PaintDottedFrame(painter_, MarkedArea(info, area), color);
    }
}

void CellPainter::PaintCheck(const TGridPaintInfo& info) const {
    if (info.check.isEmpty())
        return;
    const PGridNode node = info.node;
    const bool enabled = !node->Has(vsDisabled) && tree_.isEnabled();
    const bool hot = node == tree_.Mouse().HotNode();
    PaintCheckImage(painter_, tree_, info.check,
                    CheckImageIndex(node->CheckType, node->CheckState, enabled, hot));
}

void CellPainter::PaintImage(const TGridPaintInfo& info, const CellImage& image,
                             bool withOverlay) const {
    if (!image || !image.list->Has(image.index))
        return;
    const PGridNode node = info.node;
    const bool cut = node->Has(vsCutOrCopy) && tree_.Has(tsCutPending);
    const bool selected =
        node->Has(vsSelected) && !tree_.Has(toFullRowSelect) && !tree_.Has(toGridExtensions);
    const bool blends =
        tree_.Has(toUseBlendedImages) && (tree_.hasFocus() || tree_.Has(toGhostedIfUnfocused));

    QIcon::Mode mode = QIcon::Normal;
    const qreal opacity = painter_.opacity();
    if (node->Has(vsDisabled) || !tree_.isEnabled())
        mode = QIcon::Disabled;
    else if (blends && (image.ghosted || cut))
        painter_.setOpacity(opacity * kBlendedOpacity);
    else if ((blends && selected) || (info.highlighted && tree_.Has(toFullRowSelect)))
        mode = QIcon::Selected;

    image.list->icons[image.index].paint(&painter_, image.rect, Qt::AlignCenter, mode);
    if (withOverlay && !NodeStore::Gone(node)) {
        const CellImage overlay = tree_.Cells().Image(node, ikOverlay, info.column);
        if (overlay && overlay.list->Has(overlay.index))
            overlay.list->icons[overlay.index].paint(&painter_, image.rect, Qt::AlignCenter, mode);
    }
    painter_.setOpacity(opacity);
}

}  // namespace quillix
