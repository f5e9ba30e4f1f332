#pragma once

#include <QIcon>
#include <QList>
#include <QPainterPath>
#include <QPointF>

class QPainter;
class QPalette;

namespace quillix {

enum class Ink { Text, Blue, Green, Amber, Red, Paper };

// A square of 16 units to draw an icon on. A line of width 1 through the middle of a unit is
// one sharp pixel at the smallest size.
class IconCanvas {
public:
    IconCanvas(QPainter& painter, const QRect& rect, const QPalette& palette, QIcon::Mode mode);
    ~IconCanvas();
    IconCanvas(const IconCanvas&) = delete;
    IconCanvas& operator=(const IconCanvas&) = delete;

    void Stroke(Ink ink, const QPainterPath& path, qreal width = 1);
    // An outline around a faint wash of the same ink.
    void Shade(Ink ink, const QPainterPath& path);
    void Fill(Ink ink, const QPainterPath& path);
    // Nothing is drawn inside `path` until Unmask.
    void Mask(const QPainterPath& path);
    void Unmask();

private:
    QColor ColorOf(Ink ink) const;

    QPainter& painter_;
    QColor text_;
    QIcon::Mode mode_;
    bool onDark_;
};

QPainterPath Line(const QList<QPointF>& points);
QPainterPath Polygon(const QList<QPointF>& corners);
QPainterPath Circle(qreal x, qreal y, qreal radius);
QPainterPath Box(qreal left, qreal top, qreal right, qreal bottom, qreal radius = 1);

}  // namespace quillix
