#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "ui/Icons.h"

namespace quillix {
namespace {

QImage Render(Icon icon) {
    return GetIcon(icon).pixmap(16).toImage();
}

int PixelsInOneOutlineOnly(const QImage& first, const QImage& second) {
    int count = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            count += (qAlpha(first.pixel(x, y)) > 127) != (qAlpha(second.pixel(x, y)) > 127);
    }
    return count;
}

TEST(Icons, StatesDifferInOutline) {
    using enum Icon;
    const QList<Icon> states{File,        Folder,     StateUnknown, StateRenamed,
                             StateFailed, StateValid, StateInvalid};
    for (qsizetype i = 0; i < states.size(); ++i) {
        for (qsizetype j = 0; j < i; ++j)
            EXPECT_GE(PixelsInOneOutlineOnly(Render(states[i]), Render(states[j])), 16) << i << j;
    }
}

TEST(Icons, FollowThePaletteWithoutBeingMadeAgain) {
    const QIcon icon = GetIcon(Icon::Menu);
    const auto lineColor = [&] { return icon.pixmap(16).toImage().pixelColor(8, 3); };
    const QPalette light = QApplication::palette();
    EXPECT_EQ(lineColor(), QColor(Qt::black));
    QApplication::setPalette(QPalette(Qt::black));
    EXPECT_EQ(lineColor(), QColor(Qt::white));
    QApplication::setPalette(light);
}

}  // namespace
}  // namespace quillix
