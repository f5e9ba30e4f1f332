#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/Environment.h"

int main(int argc, char** argv) {
    const quillix::test::Environment environment;
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
