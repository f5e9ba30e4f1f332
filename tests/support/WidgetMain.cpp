#include <gtest/gtest.h>

#include <QApplication>

#include "support/Environment.h"

int main(int argc, char** argv) {
    const quillix::test::Environment environment;
    // Set QUILLIX_TEST_PLATFORM=xcb to watch the tests, or to run those that need an X server.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QUILLIX_TEST_PLATFORM", "offscreen").toUtf8());
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
