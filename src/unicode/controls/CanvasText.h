#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QFontMetrics;
class QPainter;

namespace quillix {

// The size of one line of text; an empty text has none.
QSize WideDCTextExtent(const QFontMetrics& metrics, const QString& text);
QSize WideCanvasTextExtent(const QPainter& canvas, const QString& text);
int WideCanvasTextWidth(const QPainter& canvas, const QString& text);
int WideCanvasTextHeight(const QPainter& canvas, const QString& text);

// Draws the text with its top left corner at (x, y) and returns where the next text would start.
QPoint WideCanvasTextOut(QPainter& canvas, int x, int y, const QString& text);

}  // namespace quillix
