#include "unicode/controls/UniImage.h"

#include <QPainter>

namespace quillix {

TUniImage::TUniImage(QSize size, QWidget* parent) : WithHint(parent) {
    setFixedSize(size);
}

void TUniImage::SetPicture(const TUniPicture& picture) {
    picture_ = picture;
    update();
}

void TUniImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    picture_.paint(&painter, rect());
}

}  // namespace quillix
