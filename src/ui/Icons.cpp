#include "ui/Icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>

#include "ui/icons/Drawings.h"
#include "ui/icons/IconCanvas.h"

namespace quillix {
namespace {

class IconEngine final : public QIconEngine {
public:
    explicit IconEngine(Icon icon) : icon_(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        IconCanvas canvas(*painter, rect, QApplication::palette(), mode);
        DrawIcon(icon_, canvas);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap result(size);
        if (result.isNull())
            return result;
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, result.rect(), mode, state);
        return result;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QSize(1, 1).scaled(size, Qt::KeepAspectRatio);
    }

    // What a window manager is given.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }

    QIconEngine* clone() const override { return new IconEngine(icon_); }

private:
    Icon icon_;
};

}  // namespace

QIcon GetIcon(Icon icon) {
    return QIcon(new IconEngine(icon));
}

}  // namespace quillix
