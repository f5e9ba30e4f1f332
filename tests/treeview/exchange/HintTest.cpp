#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include "support/Printers.h"
#include "treeview/DrawTreeGrid.h"
#include "treeview/exchange/OutlineTree.h"
#include "treeview/hints/TreeGridHintWindow.h"

namespace quillix::test {
namespace {

const QString kLong = "a text that is far too long for its column";

void SetHints(TBaseTreeGrid& tree, TGridHintMode mode, THintAnimationType animation = hatNone) {
    GridBehaviour behaviour = tree.Behaviour();
    behaviour.HintMode = mode;
    behaviour.HintAnimation = animation;
    tree.SetBehaviour(behaviour);
    tree.Hints().CancelHint();
}

void Hover(QWidget& widget, QPoint point) {
    QMouseEvent move(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton, {}, {});
    QApplication::sendEvent(&widget, &move);
}

void Rest(QWidget& widget, QPoint point) {
    QHelpEvent rest(QEvent::ToolTip, point, widget.mapToGlobal(point));
    QApplication::sendEvent(&widget, &rest);
}

TTreeGridHintWindow* HintWindow(const TBaseTreeGrid& tree) {
    auto* window = tree.findChild<QWidget*>("HintWindow");
    return window && window->isVisible() ? static_cast<TTreeGridHintWindow*>(window) : nullptr;
}

class GridHinting : public testing::Test {
protected:
    void SetUp() override {
        tree.setGeometry(50, 50, 300, 200);
        tree.Header().Columns().Add().SetWidth(120);
        tree.Header().Columns().Add().SetHint("second");
        tree.Header().SetOption(hoVisible, true);
        tree.setToolTip("own");
        cutOff = tree.Add(kLong);
        tree.show();
    }

    QString Shown() const { return HintWindow(tree) ? HintWindow(tree)->HintData().text : ""; }

    OutlineTree tree{"a"};
    QWidget& rows = *tree.viewport();
    PGridNode cutOff = nullptr;
    const QPoint onShort{30, 9};
    const QPoint onLong{30, 27};
    const QPoint onNothing{30, 150};
};

TEST_F(GridHinting, ACutOffCellShowsItsWholeTextAtOnceAndInPlace) {
    SetHints(tree, hmTooltip);
    Hover(rows, onLong);
    ASSERT_EQ(Shown(), kLong);
    const QRect label = tree.Cells().GetDisplayRect(cutOff, 0, true, true);
    EXPECT_EQ(HintWindow(tree)->geometry().topLeft(),
              rows.mapToGlobal(label.topLeft()) - QPoint(1, 1));
    EXPECT_GE(HintWindow(tree)->width(), label.width());
    const QImage drawn = HintWindow(tree)->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(0, 0), Qt::black);
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 2, 1), QToolTip::palette().toolTipBase().color());

    Hover(rows, onShort);
    EXPECT_EQ(Shown(), "");
    Hover(rows, onLong);
    tree.Structure().DeleteNode(cutOff);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(tree.Has(tsHint));
}

TEST_F(GridHinting, AWrappedCellHasAToolTipOnlyWhileItsRowIsTooLow) {
    SetHints(tree, hmTooltip);
    cutOff->States.Include(vsMultiline);
    Hover(rows, onLong);
    ASSERT_EQ(Shown(), kLong);
    EXPECT_GT(HintWindow(tree)->height(), 2 * tree.fontMetrics().height());

    tree.Hints().CancelHint();
    tree.Nodes().SetNodeHeight(cutOff, 150);
    Hover(rows, onLong);
    EXPECT_EQ(Shown(), "");
}

TEST_F(GridHinting, TheModeChoosesBetweenTheCellsHintAndTheTreesOwn) {
    tree.OnGetHint = [](PGridNode, TColumnIndex, TGridTooltipLineBreakStyle&, QString& text) {
        text = "cell";
    };
    const std::pair<TGridHintMode, QString> cases[] = {
        {hmDefault, "own|own"}, {hmHint, "cell|"}, {hmHintAndDefault, "cell|own"}};
    for (const auto& [mode, expected] : cases) {
        SetHints(tree, mode);
        Hover(rows, onShort);
        EXPECT_EQ(Shown(), "");
        Rest(rows, onShort);
        const QString onNode = Shown();
        Rest(rows, onNothing);
        EXPECT_EQ(onNode + '|' + Shown(), expected);
    }
}

TEST_F(GridHinting, AColumnShowsItsHintIfTheHeaderDoes) {
    QWidget& strip = tree.Header().Widget();
    Hover(strip, {140, 5});
    EXPECT_EQ(Shown(), "");
    tree.Header().SetOption(hoShowHint, true);
    Hover(strip, {140, 5});
    EXPECT_EQ(Shown(), "second");
    Hover(strip, {40, 5});
    EXPECT_EQ(Shown(), "");
}

TEST_F(GridHinting, AHintSlidesInAndMayOutliveNeitherItsTreeNorAKey) {
    SetHints(tree, hmTooltip, hatSlide);
    Hover(rows, onLong);
    EXPECT_EQ(HintWindow(tree)->height(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tree.Has(tsInAnimation); }));
    EXPECT_EQ(HintWindow(tree)->size(), HintWindow(tree)->HintData().bounds.size());
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(Shown(), "");

    SetHints(tree, hmTooltip, hatFade);
    Hover(rows, onLong);
    EXPECT_TRUE(tree.Has(tsInAnimation));  // and the tree goes while it runs
}

TEST(HintWindow, IsDrawnByTheOwnerOfADrawTree) {
    TCustomDrawTreeGrid tree;
    tree.Structure().SetRootNodeCount(1);
    tree.OnGetHintSize = [](PGridNode, TColumnIndex, QSize& size) { size = {30, 20}; };
    tree.OnDrawHint = [](QPainter& painter, PGridNode, QRect rect, TColumnIndex) {
        painter.fillRect(rect, Qt::green);
    };
    SetHints(tree, hmHint);
    tree.show();
    Rest(*tree.viewport(), {30, 9});
    ASSERT_TRUE(HintWindow(tree));
    EXPECT_EQ(HintWindow(tree)->grab().toImage().pixelColor(29, 19), Qt::green);

    // The owner may delete the node when it is asked for the size: then there is nothing to draw.
    tree.Hints().CancelHint();
    tree.OnGetHintSize = [&tree](PGridNode node, TColumnIndex, QSize& size) {
        size = {30, 20};
        tree.Structure().DeleteNode(node);
    };
    Rest(*tree.viewport(), {30, 9});
    EXPECT_FALSE(HintWindow(tree));
}

TEST(HintWindow, IsKeptOnTheScreen) {
    const QRect screen(100, 0, 800, 600);
    EXPECT_EQ(KeptOnScreen({880, 590, 50, 20}, screen), QRect(850, 580, 50, 20));
    EXPECT_EQ(KeptOnScreen({0, -5, 900, 20}, screen), QRect(100, 0, 900, 20));
}

}  // namespace
}  // namespace quillix::test
