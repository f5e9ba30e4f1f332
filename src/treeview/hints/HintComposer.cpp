#include "treeview/hints/HintComposer.h"

#include <QFontMetrics>
#include <QToolTip>

#include "treeview/DrawTreeGrid.h"
#include "treeview/StringTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/view/CellLayout.h"

namespace quillix {
namespace {

constexpr QPoint kBelowPointer{2, 18};
constexpr int kVerticalPadding = 3;
constexpr QMargins kFrame{1, 1, 1, 1};
// Wrapped text that overhangs by no more than this counts as shown.
constexpr QMargins kViewportSlack{3, 3, 3, 3};
constexpr int kRowSlack = 2;

}  // namespace

TGridHintData HintComposer::ForColumn(TColumnIndex column) const {
    return Plain(tree_.Header().Columns()[column].Hint(), column);
}

TGridHintData HintComposer::ForCell(PGridNode node, TColumnIndex column) const {
    const TGridHintMode mode = tree_.Behaviour().HintMode;
    if (mode == hmDefault || (!node && mode == hmHintAndDefault))
        return Plain(tree_.toolTip(), NoColumn);
    if (!node)
        return {};
    if (qobject_cast<TCustomDrawTreeGrid*>(&tree_))
        return Drawn(node, column);

    auto* strings = qobject_cast<TStringTreeGrid*>(&tree_);
    if (mode == hmTooltip)
        return strings ? Tooltip(node, column) : TGridHintData();
    QString text = tree_.toolTip();
    TGridTooltipLineBreakStyle breaks = hlbDefault;
    if (strings)
        strings->OnGetHint.Tell(WalkScope(), node, column, breaks, text);
    return Plain(text, column);
}

TGridHintData HintComposer::Plain(const QString& text, TColumnIndex column) const {
    if (text.isEmpty())
        return {};
    const QFont font = QToolTip::font();
    const QSize size = QFontMetrics(font).size(0, text);
    const QPoint inset(tree_.Appearance().TextMargin + kFrame.left(), kVerticalPadding);
    return {.bounds = BesideMouse(size + 2 * QSize(inset.x(), inset.y())),
            .textRect = {inset, size},
            .text = text,
            .font = font,
            .textFlags = Qt::AlignLeading,
            .direction = DirectionOf(column)};
}

TGridHintData HintComposer::Drawn(PGridNode node, TColumnIndex column) const {
    auto& tree = static_cast<TCustomDrawTreeGrid&>(tree_);
    QSize size(0, 0);
    if (!tree.OnGetHintSize(WalkScope(), node, column, size))
        return {};
    return {.bounds = BesideMouse(size),
            .font = QToolTip::font(),
            .draw = [&tree, node, column](QPainter& painter, QRect rect) {
                tree.OnDrawHint.Tell(WalkScope(), painter, node, rect, column);
            }};
}

// Lies exactly over the cell's text, and goes on where that is cut off.
TGridHintData HintComposer::Tooltip(PGridNode node, TColumnIndex column) const {
    auto& tree = static_cast<TStringTreeGrid&>(tree_);
    // Each handler asked on the way may delete the node; its record stays readable until the
    // hint is made, and a node that went has no hint.
    const WalkScope walk;
    const bool due = node->Has(vsMultiline) || IsCutOff(node, column);
    if (!due || NodeStore::Gone(node))
        return {};
    QString text;
    TGridTooltipLineBreakStyle breaks = hlbDefault;
    if (tree.OnGetHint)
        tree.OnGetHint.Tell(walk, node, column, breaks, text);
    else
        text = tree.Text(node, column);
    if (text.isEmpty() || NodeStore::Gone(node))
        return {};

    const bool wrapped =
        breaks == hlbDefault ? node->Has(vsMultiline) : breaks == hlbForceMultiLine;
    const int flags = wrapped ? Qt::TextWordWrap : Qt::TextSingleLine | Qt::AlignVCenter;
    const int margin = tree.Appearance().TextMargin;
    const QFont font = tree.TextStyle(node, column).font;
    if (NodeStore::Gone(node))
        return {};
    const QRect label = tree.Cells().GetDisplayRect(node, column, true, !wrapped);
    const QRect room = label.adjusted(margin, 0, -margin, 0);
    QSize size = QFontMetrics(font).boundingRect(room, flags, text).size();
    if (!wrapped)
        size.setHeight(label.height() - (tree.Has(toShowHorzGridLines) ? 1 : 0));

    QRect area(label.topLeft(), size + QSize(2 * margin, 0));
    if (DirectionOf(column) == Qt::RightToLeft)
        area.moveRight(label.right());
    if (NodeStore::Gone(node) ||
        (wrapped && (tree.viewport()->rect() + kViewportSlack).contains(area) &&
         area.height() <= node->NodeHeight + kRowSlack))
        return {};

    area.moveTopLeft(tree.viewport()->mapToGlobal(area.topLeft()));
    return {.bounds = area + kFrame,
            .textRect = {QPoint(kFrame.left() + margin, kFrame.top()), size},
            .text = text,
            .font = font,
            .textFlags = flags | Qt::TextDontClip,
            .direction = DirectionOf(column)};
}

bool HintComposer::IsCutOff(PGridNode node, TColumnIndex column) const {
    const QRect label = tree_.Cells().GetDisplayRect(node, column, true, true);
    if (NodeStore::Gone(node))
        return false;
    const QRect shown = tree_.Cells().Geometry(node, column).cell & tree_.viewport()->rect();
    return label.left() < shown.left() || label.right() > shown.right();
}

QRect HintComposer::BesideMouse(QSize size) const {
    return {mouse_ + kBelowPointer, size};
}

Qt::LayoutDirection HintComposer::DirectionOf(TColumnIndex column) const {
    return column > NoColumn ? tree_.Header().Columns()[column].BiDiMode()
                             : tree_.layoutDirection();
}

}  // namespace quillix
