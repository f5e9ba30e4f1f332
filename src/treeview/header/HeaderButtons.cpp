#include "treeview/header/HeaderButtons.h"

#include <array>

#include <QPainter>
#include <QStyleOptionHeader>
#include <QWidget>

#include "treeview/header/TreeGridColumn.h"

namespace quillix {
namespace {

constexpr int kOutOfSight = 8;

constexpr QRgb kXPFace = qRgb(235, 234, 219);
constexpr QRgb kXPHotFace = qRgb(250, 248, 243);
constexpr QRgb kXPPressedFace = qRgb(222, 223, 216);
constexpr QRgb kXPSplitter = qRgb(199, 197, 178);
using ThreeShades = std::array<QRgb, 3>;
constexpr ThreeShades kXPBase{qRgb(224, 222, 207), qRgb(213, 210, 195), qRgb(203, 199, 184)};
constexpr ThreeShades kXPHotBase{qRgb(248, 169, 0), qRgb(250, 196, 86), qRgb(227, 145, 0)};
constexpr ThreeShades kXPSunken{qRgb(165, 165, 151), qRgb(193, 194, 184), qRgb(208, 209, 201)};

void FillEdges(QPainter& painter, const QRect& rect, Qt::Edges edges, const QColor& color) {
    if (edges.testFlag(Qt::LeftEdge))
        painter.fillRect(rect.left(), rect.top(), 1, rect.height(), color);
    if (edges.testFlag(Qt::TopEdge))
        painter.fillRect(rect.left(), rect.top(), rect.width(), 1, color);
    if (edges.testFlag(Qt::RightEdge))
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), color);
    if (edges.testFlag(Qt::BottomEdge))
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, color);
}

// A triangle around `centre` whose tip points along the unit vector `tip`.
void DrawArrow(QPainter& painter, QPointF centre, QPointF tip, const QColor& color) {
    constexpr double kHalfBase = 4;
    constexpr double kHalfHeight = 2.5;
    const QPointF across(tip.y() * kHalfBase, tip.x() * kHalfBase);
    const QPointF base = centre - tip * kHalfHeight;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({base - across, base + across, centre + tip * kHalfHeight}));
    painter.restore();
}

}  // namespace

void DrawThemedButton(const THeaderPaintInfo& info, const QWidget& strip) {
    QStyleOptionHeader option;
    option.initFrom(&strip);
    option.direction = Qt::LeftToRight;  // the columns run from the left in either reading order
    // A column may be far wider than the screen; its far edges are kept just out of sight.
    option.rect = info.paintRect & strip.rect().adjusted(-kOutOfSight, 0, kOutOfSight, 0);
    option.position = QStyleOptionHeader::Middle;
    option.state |= QStyle::State_Horizontal;
    option.state |= info.pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    option.state.setFlag(QStyle::State_MouseOver, info.hover);
    option.state.setFlag(QStyle::State_Enabled, info.enabled);
    if (!info.column)
        option.rect.adjust(0, 0, kOutOfSight, 0);  // the strip's empty end has no divider
    info.painter->save();
    strip.style()->drawControl(QStyle::CE_HeaderSection, &option, info.painter, &strip);
    info.painter->restore();
}

void DrawXPButton(const THeaderPaintInfo& info) {
    QPainter& painter = *info.painter;
    const QRect& rect = info.paintRect;
    if (info.pressed) {
        painter.fillRect(rect, kXPPressedFace);
        for (const int inset : {2, 1}) {
            FillEdges(painter, rect.adjusted(inset, inset, 0, 0), Qt::LeftEdge | Qt::TopEdge,
                      kXPSunken[inset]);
        }
        FillEdges(painter, rect, Qt::LeftEdge | Qt::BottomEdge | Qt::RightEdge, kXPSunken[0]);
        return;
    }

    painter.fillRect(rect, info.hover ? kXPHotFace : kXPFace);
    int y = rect.bottom() - 2;
    for (const QRgb shade : info.hover ? kXPHotBase : kXPBase)
        painter.fillRect(rect.left(), y++, rect.width(), 1, shade);
    if (info.showRightBorder && !info.hover) {
        const QRect splitter = rect.adjusted(0, 3, 0, -5);
        FillEdges(painter, splitter.adjusted(0, 0, -1, 0), Qt::RightEdge, kXPSplitter);
        FillEdges(painter, splitter, Qt::RightEdge, Qt::white);
    }
}

void DrawEdgedButton(const THeaderPaintInfo& info, TGridHeaderStyle style,
                     const QPalette& palette) {
    QPainter& painter = *info.painter;
    const QRect& rect = info.paintRect;
    const Qt::Edges lit = Qt::LeftEdge | Qt::TopEdge;
    Qt::Edges shaded = Qt::BottomEdge;
    shaded.setFlag(Qt::RightEdge, info.showRightBorder || info.pressed);
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);

    if (info.pressed) {
        FillEdges(painter, rect, lit, dark);
        FillEdges(painter, rect, shaded, style == hsThickButtons ? dark : light);
        return;
    }
    const bool hot = info.hover && info.column->Has(coAllowClick);
    const bool heavy = style == hsThickButtons || (style == hsPlates && !hot);
    FillEdges(painter, rect, lit, light);
    FillEdges(painter, rect, shaded, heavy ? palette.color(QPalette::Shadow) : dark);
    if (style == hsThickButtons)
        FillEdges(painter, rect.adjusted(1, 1, -1, -1), shaded, dark);
}

void DrawSortGlyph(const THeaderPaintInfo& info, TSortDirection direction, const QColor& color) {
    DrawArrow(*info.painter, QRectF(info.sortGlyphPos, kHeaderGlyphSize).center(),
              {0, direction == sdAscending ? -1.0 : 1.0}, color);
}

void DrawColumnDropMark(const THeaderPaintInfo& info, const QColor& color) {
    constexpr double kBarWidth = 2;
    constexpr double kArrowDistance = 5;
    const QRectF rect = info.paintRect;
    const double inward = info.dropMark == dmmLeft ? 1 : -1;
    const double edge = info.dropMark == dmmLeft ? rect.left() : rect.right();
    const QRectF bar(edge, rect.top(), inward * kBarWidth, rect.height());
    info.painter->fillRect(bar.normalized(), color);
    DrawArrow(*info.painter, {edge + inward * kArrowDistance, rect.center().y()}, {-inward, 0},
              color);
}

}  // namespace quillix
