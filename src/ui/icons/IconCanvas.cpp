#include "ui/icons/IconCanvas.h"

#include <algorithm>

#include <QPainter>
#include <QPalette>

namespace quillix {
namespace {

constexpr qreal kUnits = 16;
constexpr float kWashOpacity = 0.2F;
constexpr qreal kDisabledOpacity = 0.4;

}  // namespace

IconCanvas::IconCanvas(QPainter& painter, const QRect& rect, const QPalette& palette,
                       QIcon::Mode mode)
    : painter_(painter),
      text_(palette.color(mode == QIcon::Selected ? QPalette::HighlightedText
                                                  : QPalette::WindowText)),
      mode_(mode),
      onDark_(palette.windowText().color().lightness() > palette.window().color().lightness()) {
    const int side = std::min(rect.width(), rect.height());
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.translate(rect.topLeft() + QPoint(rect.width() - side, rect.height() - side) / 2);
    painter_.scale(side / kUnits, side / kUnits);
    if (mode == QIcon::Disabled)
        painter_.setOpacity(painter_.opacity() * kDisabledOpacity);
}

IconCanvas::~IconCanvas() {
    painter_.restore();
}

void IconCanvas::Stroke(Ink ink, const QPainterPath& path, qreal width) {
    painter_.strokePath(path,
                        QPen(ColorOf(ink), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void IconCanvas::Shade(Ink ink, const QPainterPath& path) {
    QColor wash = ColorOf(ink);
    wash.setAlphaF(kWashOpacity);
    painter_.fillPath(path, wash);
    Stroke(ink, path);
}

void IconCanvas::Fill(Ink ink, const QPainterPath& path) {
    painter_.fillPath(path, ColorOf(ink));
}

void IconCanvas::Mask(const QPainterPath& path) {
    painter_.save();
    painter_.setClipPath(Box(0, 0, kUnits, kUnits, 0).subtracted(path), Qt::IntersectClip);
}

void IconCanvas::Unmask() {
    painter_.restore();
}

QColor IconCanvas::ColorOf(Ink ink) const {
    // On a selection or a disabled control the whole icon takes the colour of the text.
    if (mode_ == QIcon::Selected || mode_ == QIcon::Disabled) {
        const QColor opposite = text_.lightnessF() > 0.5F ? Qt::black : Qt::white;
        return ink == Ink::Paper ? opposite : text_;
    }
    switch (ink) {
    case Ink::Text: break;
    case Ink::Blue: return onDark_ ? 0x62a8f0 : 0x1f6fc5;
    case Ink::Green: return onDark_ ? 0x4cbf73 : 0x218a45;
    case Ink::Amber: return onDark_ ? 0xf0b440 : 0xc98000;
    case Ink::Red: return onDark_ ? 0xf06a66 : 0xcc2f2f;
    case Ink::Paper: return onDark_ ? 0x202326 : 0xffffff;
    }
    return text_;
}

QPainterPath Line(const QList<QPointF>& points) {
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

QPainterPath Polygon(const QList<QPointF>& corners) {
    QPainterPath path = Line(corners);
    path.closeSubpath();
    return path;
}

QPainterPath Circle(qreal x, qreal y, qreal radius) {
    QPainterPath path;
    path.addEllipse({x, y}, radius, radius);
    return path;
}

QPainterPath Box(qreal left, qreal top, qreal right, qreal bottom, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return path;
}

}  // namespace quillix
