#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "support/Printers.h"
#include "treeview/TestGrid.h"
#include "treeview/header/BareTree.h"
#include "treeview/header/GridHeaderPopupMenu.h"

namespace quillix::test {
namespace {

using Ints = std::vector<int>;

class HeaderInput : public testing::Test {
protected:
    void SetUp() override {
        tree.show();
        header.OnHeaderClick = [this](const HeaderClick& click) { clicks.push_back(click.column); };
    }

    void Press(int x) { QTest::mousePress(&strip, Qt::LeftButton, {}, {x, 8}); }
    void Move(int x, int y = 8) { QTest::mouseMove(&strip, {x, y}); }
    void Release(int x, int y = 8) { QTest::mouseRelease(&strip, Qt::LeftButton, {}, {x, y}); }
    void Drag(int from, int to, int y = 8) {
        Press(from);
        Move(to, y);
        Release(to, y);
    }

    BareTree tree;
    TGridHeader& header = tree.header;
    QWidget& strip = header.Widget();
    Ints clicks;
};

TEST_F(HeaderInput, AClickNeedsPressAndReleaseOnOneEnabledColumn) {
    Drag(150, 153);
    header.SetOption(hoDrag, false);
    Drag(50, 150);
    Drag(50, 50, 100);  // let go over the rows
    tree.columns[2].SetOption(coEnabled, false);
    Drag(250, 250);
    Drag(350, 350);
    EXPECT_EQ(clicks, Ints{1});
    EXPECT_EQ(tree.Order(), "ABC");
}

TEST_F(HeaderInput, TheSplitterReachesTwoPixelsLeftAndFourRight) {
    for (const int x : {97, 98, 104, 105}) {
        tree.columns[0].SetWidth(100);
        Press(x);
        Move(x + 1);
        Release(x + 1);
        EXPECT_EQ(tree.columns[0].Width(), x == 98 || x == 104 ? x + 1 : 100);
    }
    EXPECT_EQ(clicks, (Ints{0, 1}));
}

TEST_F(HeaderInput, AFixedColumnsSplitterStaysPutWhenScrolled) {
    tree.columns[0].SetOption(coFixed, true);
    header.SetOption(hoDrag, false);
    tree.offsetX = -150;
    Drag(50, 70);  // where the edge of B lies hidden
    Drag(100, 110);
    Drag(160, 190);
    EXPECT_EQ(tree.Widths(), (Ints{110, 100, 130}));
}

TEST_F(HeaderInput, DraggingReordersBySideOfTheTarget) {
    Ints moves;
    header.OnHeaderDragged = [&](TColumnIndex column, int from) { moves = {column, from}; };
    Drag(50, 220);
    EXPECT_EQ(tree.Order(), "BAC");
    Drag(50, 280);
    EXPECT_EQ(tree.Order(), "ACB");
    Drag(250, 70);
    EXPECT_EQ(tree.Order(), "ABC");
    Drag(250, 20);
    EXPECT_EQ(tree.Order(), "CAB");
    EXPECT_EQ(moves, (Ints{2, 2}));
    EXPECT_EQ(clicks, Ints{});
}

TEST_F(HeaderInput, ADragCanBeRefusedCancelledOrLetGoOutside) {
    TColumnIndex draggedOut = NoColumn;
    header.OnHeaderDraggedOut = [&](TColumnIndex column, QPoint) { draggedOut = column; };
    Press(150);
    Move(280);
    Release(280, 500);
    EXPECT_EQ(draggedOut, 1);

    header.SetOption(hoRestrictDrag, true);
    Press(150);
    Move(280, 90);
    const auto* image = tree.findChild<QWidget*>("DragImage");
    ASSERT_TRUE(image && image->isVisible());
    EXPECT_EQ(image->geometry(), QRect(230, 0, 100, header.Height()));
    QTest::keyClick(&tree, Qt::Key_Escape);
    EXPECT_FALSE(header.IsBusy());
    EXPECT_FALSE(tree.findChild<QWidget*>("DragImage"));
    Release(280);

    header.OnHeaderDragging = [](TColumnIndex, bool& allowed) { allowed = false; };
    Drag(50, 280);
    EXPECT_EQ(tree.Order(), "ABC");
}

TEST_F(HeaderInput, ADoubleClickFitsAtTheSplitterAndIsReportedElsewhere) {
    Ints doubleClicks;
    header.OnHeaderDblClick = [&](const HeaderClick& c) { doubleClicks.push_back(c.column); };
    header.SetOption(hoDblClickResize, true);
    QTest::mouseDClick(&strip, Qt::LeftButton, {}, {50, 8});
    QTest::mouseDClick(&strip, Qt::LeftButton, {}, {200, 8});
    EXPECT_EQ(tree.Widths(), (Ints{100, 31, 100}));
    EXPECT_EQ(doubleClicks, Ints{0});
}

TEST(HeaderOfATree, TheWheelScrollsTheRows) {
    TestGrid tree;
    tree.Header().SetOption(hoVisible, true);
    tree.Structure().SetRootNodeCount(100);
    tree.show();
    QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&tree.Header().Widget(), &wheel);
    EXPECT_LT(tree.Scroll().OffsetY(), 0);
}

TEST(HeaderOfATree, TheCellsFollowAnAnimatedResize) {
    TestGrid tree;
    tree.Build("a");
    TTreeGridColumn& column = tree.Header().Columns().Add();
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    QApplication::processEvents();

    std::set<int> paintedWidths;
    tree.OnAfterPaint = [&](QPainter&) { paintedWidths.insert(column.Width()); };
    tree.Header().Columns().AnimatedResize(0, 114);
    EXPECT_EQ(paintedWidths.size(), 32U);
    EXPECT_EQ(column.Width(), 114);
    EXPECT_EQ(column.LastWidth(), 50);
}

TEST_F(HeaderInput, TheMenuHidesAndShowsColumnsButNeverTheLast) {
    TGridHeaderPopupMenu menu(header);
    header.SetPopupMenu(&menu);
    tree.columns[2].SetPosition(0);
    QStringList changes;
    menu.OnColumnChange = [&](TColumnIndex column, bool visible) {
        changes << (visible ? "+" : "-") + QString::number(column);
    };
    // Each item as its caption, with + when checked and ! when disabled.
    const auto open = [&] {
        menu.hide();
        QTest::mouseClick(&strip, Qt::RightButton, {}, {50, 8});
        QString items;
        for (const QAction* item : menu.actions())
            items += item->text() + (item->isChecked() ? "+" : "") + (item->isEnabled() ? "" : "!");
        return items;
    };

    EXPECT_EQ(open(), "C+A+B+");
    EXPECT_EQ(clicks, Ints{2});
    menu.actions()[0]->trigger();
    menu.actions()[1]->trigger();
    EXPECT_EQ(open(), "CAB+!");
    menu.Options = {poAllowHideAll, poOriginalOrder};
    EXPECT_EQ(open(), "AB+C");
    menu.actions()[0]->trigger();
    EXPECT_EQ(changes.join(""), "-2-0+0");

    menu.OnAddHeaderPopupItem = [](TColumnIndex column, TAddPopupItemType& type) {
        type = static_cast<TAddPopupItemType>(column);
    };
    menu.OnPopup = [&] { menu.addAction("More"); };
    EXPECT_EQ(open(), "A+B+!More");
}

TEST_F(HeaderInput, TheOwnerPaintsWhatItClaims) {
    const auto colorAt = [&](int x) { return strip.grab().toImage().pixelColor(x, 8); };
    header.SetBackground(Qt::blue);
    header.SetOption(hoOwnerDraw, true);
    tree.columns[0].SetOption(coFixed, true);
    tree.columns[1].SetStyle(vsOwnerDraw);
    header.OnHeaderDraw = [](const THeaderPaintInfo& info) {
        info.painter->fillRect(info.paintRect, Qt::red);
    };
    tree.offsetX = -50;
    EXPECT_EQ(colorAt(80), Qt::blue);
    EXPECT_EQ(colorAt(120), Qt::red);

    header.OnHeaderDrawQueryElements = [](THeaderPaintInfo& info, THeaderPaintElements& claimed) {
        claimed.Set(hpeBackground, !info.column);
    };
    header.OnAdvancedHeaderDraw = [](THeaderPaintInfo& info, THeaderPaintElements) {
        info.painter->fillRect(info.paintRect, Qt::green);
    };
    EXPECT_EQ(colorAt(120), Qt::blue);
    EXPECT_EQ(colorAt(350), Qt::green);
}

}  // namespace
}  // namespace quillix::test
