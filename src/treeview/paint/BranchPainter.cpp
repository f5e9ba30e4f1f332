#include "treeview/paint/BranchPainter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "treeview/BaseTreeGrid.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/paint/SavedPainter.h"

namespace quillix {
namespace {

constexpr TLineBits kDottedBits{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

}  // namespace

void BranchPainter::Paint(const TGridPaintInfo& info) {
    const GridAppearance& look = tree_.Appearance();
    if (tree_.Has(toShowTreeLines)) {
        if (look.LineMode == lmNormal)
            PaintLines(info);
        else if (info.options.Has(poGridLines))
            PaintBands(info);
    }
    if (info.button.isEmpty())
        return;
    const SavedPainter saved(info.painter);
    if (tree_.Has(tsUseThemes))
        PaintStyledButton(info);
    else if (look.ButtonStyle == bsTriangle)
        PaintTriangle(info);
    else
        PaintBox(info);
}

// The innermost step belongs to the node and each one further out to an ancestor, whose line
// passes this row if a sibling of it is still to come.
void BranchPainter::PaintLines(const TGridPaintInfo& info) {
    // A styled button has no box that would cover the lines.
    const QRect gap = tree_.Has(tsUseThemes) ? info.button : QRect();
    const auto line = [&](QPoint from, QPoint to) {
        for (const QRect& part : QRegion(QRect::span(from, to)) - gap)
            info.painter.fillRect(part, LineBrush());
    };
    const NodeWalker& walk = tree_.Walk();
    PGridNode node = info.node;
    for (int level = info.levels - 1; level >= 0; --level, node = node->Parent) {
        const QRect step = info.IndentStep(level);
        const QPoint joint(step.center().x(), info.anchor);
        const bool more = walk.GetNextVisibleSiblingNoInit(node) != nullptr;
        const bool own = node == info.node;
        if (more)
            line(joint, {joint.x(), step.bottom()});
        if (own ? !node->IsTopLevel() || walk.GetPreviousVisibleSiblingNoInit(node) : more)
            line({joint.x(), step.top()}, joint);
        if (own)
            line(joint, {info.rightToLeft ? step.left() : step.right(), joint.y()});
    }
}

// Each level is a band that encloses the rows below its node.
void BranchPainter::PaintBands(const TGridPaintInfo& info) const {
    const QColor color = tree_.Color(TGridColor::GridLineColor);
    const PGridNode next = tree_.Walk().GetNextVisibleNoInit(info.node);
    const int goingOn = next ? info.levels + CountLevelDifference(info.node, next) - 1 : 0;
    for (int level = 0; level < info.levels; ++level) {
        const QRect step = info.IndentStep(level);
        info.painter.fillRect(info.rightToLeft ? step.right() : step.left(), step.top(), 1,
                              step.height(), color);
        if (level >= goingOn)
            info.painter.fillRect(step.left(), step.bottom(), step.width(), 1, color);
    }
}

void BranchPainter::PaintStyledButton(const TGridPaintInfo& info) const {
    QStyleOption option;
    option.initFrom(&tree_);
    option.rect = info.button;
    option.direction = info.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    option.state &= QStyle::State_Enabled | QStyle::State_Active;
    option.state |= QStyle::State_Children;
    option.state.setFlag(QStyle::State_Open, info.node->Has(vsExpanded));
    tree_.style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &info.painter, &tree_);
}

void BranchPainter::PaintTriangle(const TGridPaintInfo& info) const {
    QPolygon corners({{0, 2}, {8, 2}, {4, 6}});
    if (!info.node->Has(vsExpanded)) {
        corners = info.rightToLeft ? QPolygon({{6, 0}, {2, 4}, {6, 8}})
                                   : QPolygon({{2, 0}, {6, 4}, {2, 8}});
    }
    info.painter.setPen(tree_.palette().color(QPalette::Text));
    info.painter.setBrush(tree_.palette().text());
    info.painter.drawPolygon(corners.translated(info.button.topLeft()));
}

void BranchPainter::PaintBox(const TGridPaintInfo& info) const {
    constexpr int kInset = 2;
    constexpr int kBar = kButtonSize - 2 * kInset;
    const QRect box = info.button;
    QPainter& painter = info.painter;
    painter.setPen(tree_.Color(TGridColor::TreeLineColor));
    painter.setBrush(BoxFill(box));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.fillRect(box.left() + kInset, box.center().y(), kBar, 1, tree_.palette().text());
    if (!info.node->Has(vsExpanded))
        painter.fillRect(box.center().x(), box.top() + kInset, 1, kBar, tree_.palette().text());
}

QBrush BranchPainter::BoxFill(QRect box) const {
    switch (tree_.Appearance().ButtonFillMode) {
    case fmTreeColor: return tree_.Color();
    case fmWindowColor: return QPalette().base();
    case fmTransparent: return Qt::NoBrush;
    case fmShaded: break;
    }
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, tree_.Color());
    shade.setColorAt(1, tree_.palette().color(QPalette::Mid));
    return shade;
}

const QBrush& BranchPainter::LineBrush() {
    if (lineBrush_)
        return *lineBrush_;
    const TGridLineStyle style = tree_.Appearance().LineStyle;
    TLineBits bits = style == lsSolid ? TLineBits{} : kDottedBits;
    if (style == lsCustomStyle)
        tree_.OnGetLineStyle(bits);

    const int side = static_cast<int>(bits.size());
    const QColor color = tree_.Color(TGridColor::TreeLineColor);
    QImage pattern(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            pattern.setPixelColor(x, y, (bits[y] >> (side - 1 - x) & 1) ? Qt::transparent : color);
    }
    return lineBrush_.emplace(pattern);
}

}  // namespace quillix
