#include "unicode/controls/CanvasText.h"

#include <QFontMetrics>
#include <QPainter>

namespace quillix {

QSize WideDCTextExtent(const QFontMetrics& metrics, const QString& text) {
    return text.isEmpty() ? QSize(0, 0) : QSize(metrics.horizontalAdvance(text), metrics.height());
}

QSize WideCanvasTextExtent(const QPainter& canvas, const QString& text) {
    return WideDCTextExtent(canvas.fontMetrics(), text);
}

int WideCanvasTextWidth(const QPainter& canvas, const QString& text) {
    return WideCanvasTextExtent(canvas, text).width();
}

int WideCanvasTextHeight(const QPainter& canvas, const QString& text) {
    return WideCanvasTextExtent(canvas, text).height();
}

QPoint WideCanvasTextOut(QPainter& canvas, int x, int y, const QString& text) {
    canvas.drawText(x, y + canvas.fontMetrics().ascent(), text);
    return {x + WideCanvasTextWidth(canvas, text), y};
}

}  // namespace quillix
