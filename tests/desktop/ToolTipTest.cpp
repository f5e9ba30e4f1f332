#include <gtest/gtest.h>

#include <QTest>

#include "desktop/Pointer.h"
#include "treeview/exchange/OutlineTree.h"

namespace quillix::test {
namespace {

TEST(CellToolTip, StaysUnderThePointerAndLetsAClickThrough) {
    OutlineTree tree("much-too-long-for-its-column");
    tree.AddColumns({100});
    GridBehaviour behaviour = tree.Behaviour();
    behaviour.HintMode = hmTooltip;
    behaviour.HintAnimation = hatNone;
    tree.SetBehaviour(behaviour);
    int clicks = 0;
    tree.OnClick = [&] { ++clicks; };
    tree.setGeometry(20, 300, 300, 100);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree, kPatience));

    const auto onHint = [&] {
        const auto* hint = tree.findChild<QWidget*>("HintWindow");
        return hint && hint->isVisible() && hint->underMouse();
    };
    MovePointer(tree, {60, 9});
    ASSERT_TRUE(QTest::qWaitFor(onHint, kPatience));
    Pointer("mousedown 1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.Has(tsLeftButtonDown); }, kPatience));
    EXPECT_FALSE(tree.Has(tsHint));
    Pointer("mouseup 1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, kPatience));
    EXPECT_EQ(tree.Selection().SelectionCount(), 1);

    MovePointer(tree, {62, 9});
    ASSERT_TRUE(QTest::qWaitFor(onHint, kPatience));
    MovePointer(tree, {600, 300});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tree.Has(tsHint); }, kPatience));
}

}  // namespace
}  // namespace quillix::test
