#include "treeview/drag/GridDragImage.h"

#include <algorithm>
#include <cmath>

namespace quillix {
namespace {

constexpr int kFullOpacity = 256;
constexpr int kChannelMax = 255;
constexpr double kFadeSteepness = 8;

double FadeFactor(int x, int y, QSize size) {
    const QPoint centre(size.width() / 2, size.height() / 2);
    const double distance = std::hypot(x - centre.x(), y - centre.y());
    return std::exp(-kFadeSteepness * distance / std::max(size.width(), size.height()));
}

int Channel(int value) {
    return std::clamp(value, 0, kChannelMax);
}

}  // namespace

QImage TGridDragImage::Blended(const QImage& image) const {
    // Blending scales the image's share of a pixel, so a bias meant for afterwards is scaled up.
    const int bias = PreBlendBias + PostBlendBias * kFullOpacity / std::max(Transparency, 1);
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = row[x];
            int alpha = ColorKey.isValid() && pixel == ColorKey.rgb() ? 0 : qAlpha(pixel);
            if (Fade)
                alpha = qRound(alpha * FadeFactor(x, y, result.size()));
            row[x] =
                qRgba(Channel(qRed(pixel) + bias), Channel(qGreen(pixel) + bias),
                      Channel(qBlue(pixel) + bias), Channel(alpha * Transparency / kFullOpacity));
        }
    }
    return result;
}

void TGridDragImage::PrepareDrag(const QImage& image, QPoint imagePosition, QPoint hotSpot) {
    EndDrag();
    QWidget* window = owner_.window();
    overlay_ = new QLabel(window);
    overlay_->setObjectName("DragImage");
    overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay_->setPixmap(QPixmap::fromImage(Blended(image)));
    overlay_->setGeometry(
        QRect(window->mapFromGlobal(imagePosition), image.deviceIndependentSize().toSize()));
    overlay_->hide();
    lastPosition_ = hotSpot;
}

void TGridDragImage::ShowDragImage() {
    if (overlay_)
        overlay_->show();
}

void TGridDragImage::HideDragImage() {
    if (overlay_)
        overlay_->hide();
}

bool TGridDragImage::DragTo(QPoint point) {
    QPoint delta = point - lastPosition_;
    if (MoveRestriction == dmrHorizontalOnly)
        delta.setY(0);
    else if (MoveRestriction == dmrVerticalOnly)
        delta.setX(0);
    if (!overlay_ || delta.isNull())
        return false;
    overlay_->move(overlay_->pos() + delta);
    lastPosition_ = point;
    return true;
}

void TGridDragImage::EndDrag() {
    delete overlay_;
}

QRect TGridDragImage::GetDragImageRect() const {
    if (!overlay_ || overlay_->isHidden())
        return {};
    return {overlay_->mapToGlobal(QPoint()), overlay_->size()};
}

}  // namespace quillix
