#pragma once

// The X server's own pointer, which xdotool moves.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QProcess>

namespace quillix::test {

inline constexpr int kPatience = 60'000;

inline void Pointer(const QString& command) {
    ASSERT_EQ(QProcess::execute("xdotool", command.split(' ')), 0);
}

inline void MovePointer(const QAbstractScrollArea& tree, QPoint point) {
    const QPoint onScreen = tree.viewport()->mapToGlobal(point);
    Pointer(QString("mousemove %1 %2").arg(onScreen.x()).arg(onScreen.y()));
}

}  // namespace quillix::test
