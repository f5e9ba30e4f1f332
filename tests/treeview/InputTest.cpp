// The tree under real mouse and key events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "support/Printers.h"
#include "treeview/TestGrid.h"
#include "treeview/input/IncrementalSearch.h"

namespace quillix::test {
namespace {

constexpr int kLongTime = 3'600'000;

class Input : public testing::Test {
protected:
    // Set up like a file list: three columns, whole rows, check boxes.
    void ShowList(const QString& outline = "a b c d e f") {
        TTreeGridOptions options;
        options.SelectionOptions = {toExtendedFocus, toFullRowSelect, toMultiSelect,
                                    toRightClickSelect, toSimpleDrawSelection};
        options.Set(toCheckSupport, true);
        grid.SetTreeOptions(options);
        grid.AddColumns({140, 100, 100});
        grid.Build(outline);
        for (PGridNode node = grid.Walk().GetFirst(); node; node = grid.Walk().GetNext(node))
            node->CheckType = ctCheckBox;
        grid.ShowAndFocus();
    }

    CellGeometry Cell(const char* name, TColumnIndex column = 0) {
        return grid.Cells().Geometry(grid[name], column);
    }
    QPoint Label(const char* name, TColumnIndex column = 0) {
        return grid.Cells().GetDisplayRect(grid[name], column, true).center();
    }
    QPoint Beside(const char* name) { return Cell(name, 2).cell.topRight() + QPoint(-9, 9); }

    void Click(QPoint point, Qt::KeyboardModifiers shift = {}) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, shift, point);
    }
    void Press(QPoint point, Qt::KeyboardModifiers shift = {}) {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, shift, point);
    }
    void Move(QPoint point, Qt::MouseButtons held = Qt::LeftButton) {
        QMouseEvent event(QEvent::MouseMove, point, grid.viewport()->mapToGlobal(point),
                          Qt::NoButton, held, {});
        QApplication::sendEvent(grid.viewport(), &event);
    }
    void Release(QPoint point) { QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, point); }
    void Key(Qt::Key key, Qt::KeyboardModifiers shift = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, shift);
    }
    void Type(const QString& character) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, {}, character);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }

    QString Focused() { return grid.NameOf(grid.Focus().FocusedNode()); }
    static QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    TestGrid grid;
};

TEST_F(Input, ClicksSelectRangesAndSingleRows) {
    ShowList();
    Click(Label("b", 1));
    EXPECT_EQ(grid.Focus().FocusedColumn(), 1);
    Click(Beside("d"), Qt::ShiftModifier);
    EXPECT_EQ(grid.SelectedNames(), "b c d");
    Click(Label("a"), Qt::ShiftModifier);
    EXPECT_EQ(grid.SelectedNames(), "a b");
    Click(Label("e"), Qt::ControlModifier);
    Click(Label("f"), Qt::ControlModifier | Qt::ShiftModifier);
    Click(Beside("a"), Qt::ControlModifier);
    EXPECT_EQ(grid.SelectedNames(), "b e f");
    EXPECT_EQ(Focused(), "a");
    Click(Label("e"));
    EXPECT_EQ(grid.SelectedNames(), "e");
    Click({50, 180});
    EXPECT_EQ(grid.SelectedNames(), "");

    grid.OnFocusChanging = [](PGridNode, PGridNode, int, int, bool& allowed) { allowed = false; };
    Click(Label("c"));
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused() + grid.SelectedNames(), "e");
}

TEST_F(Input, TheContextMenuKeepsTheSelectionThatItOpensOn) {
    ShowList("a(x) b c");
    QMenu menu;
    menu.addAction("item");
    QString asked;
    grid.OnGetPopupMenu = [&](PGridNode node, TColumnIndex, QPoint, bool&, QMenu*& answer) {
        asked += grid.NameOf(node);
        answer = node->IsTopLevel() ? &menu : nullptr;
    };
    grid.Selection().SelectNodes(grid["a"], grid["b"], false);
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, Beside("b"));
    EXPECT_EQ(grid.SelectedNames(), "a b");
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, Label("c"));
    EXPECT_EQ(grid.SelectedNames(), "c");

    grid.Focus().SetFocusedNode(grid["x"]);
    asked.clear();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
    QApplication::sendEvent(&grid, &event);
    EXPECT_EQ(asked, "xa");
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(Input, ADragTakesTheSelectionAlongAndAClickReducesIt) {
    ShowList();
    grid.SetBehaviour({.DragMode = dmAutomatic});
    QStringList dragged;
    grid.Mouse().OnDragStart = [&](QPoint) { dragged << grid.SelectedNames(); };
    grid.Selection().SelectNodes(grid["b"], grid["d"], false);

    Press(Label("c"));
    Move(Label("f"));
    Release(Label("f"));
    EXPECT_EQ(dragged, QStringList{"b c d"});
    Press(Label("c"));
    EXPECT_EQ(grid.SelectedNames(), "b c d");
    Release(Label("c"));
    EXPECT_EQ(grid.SelectedNames(), "c");
}

TEST_F(Input, ACheckBoxChangesOnlyWhenReleasedOnIt) {
    ShowList();
    const PGridNode node = grid["b"];
    const QPoint box = Cell("b").check.center();
    Press(box);
    EXPECT_EQ(node->CheckState, csUncheckedPressed);
    Release(Cell("c").check.center());
    EXPECT_EQ(node->CheckState, csUncheckedNormal);
    Click(box);
    EXPECT_EQ(node->CheckState, csCheckedNormal);
    EXPECT_EQ(grid.SelectedNames(), "");

    grid.SetOption(toMiddleClickSelect);
    for (const Qt::MouseButton button : {Qt::MiddleButton, Qt::RightButton})
        QTest::mouseClick(grid.viewport(), button, {}, Cell("c").check.center());
    EXPECT_EQ(grid["c"]->CheckState, csCheckedNormal);

    grid.Focus().SetFocusedNode(node);
    QTest::keyPress(&grid, Qt::Key_Space);
    EXPECT_EQ(node->CheckState, csCheckedPressed);
    Key(Qt::Key_Escape);
    QTest::keyRelease(&grid, Qt::Key_Space);
    EXPECT_EQ(node->CheckState, csCheckedNormal);
    Key(Qt::Key_Space);
    EXPECT_EQ(node->CheckState, csUncheckedNormal);
}

TEST_F(Input, ADoubleClickOnACheckBoxTogglesItOnceAndOpensNothing) {
    ShowList("a(b) c");
    const QPoint box = Cell("a").check.center();
    int checked = 0;
    grid.OnChecked = [&](PGridNode) { ++checked; };
    // The events of a real double click; the test library sends only the second.
    Press(box);
    Release(box);
    QMouseEvent second(QEvent::MouseButtonDblClick, box, grid.viewport()->mapToGlobal(box),
                       Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(grid.viewport(), &second);
    EXPECT_EQ(grid["a"]->CheckState, csCheckedNormal);
    Release(box);
    EXPECT_EQ(grid["a"]->CheckState, csCheckedNormal);
    EXPECT_EQ(checked, 1);
    EXPECT_FALSE(grid["a"]->Has(vsExpanded));
}

TEST_F(Input, ButtonsAndDoubleClicksToggleAndHoveringFindsTheRow) {
    ShowList("a(b) c");
    int doubleClicks = 0;
    grid.OnDblClick = [&] { ++doubleClicks; };
    Click(Cell("a").button.center());
    EXPECT_TRUE(grid["a"]->Has(vsExpanded));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, Beside("a"));
    EXPECT_FALSE(grid["a"]->Has(vsExpanded));
    EXPECT_EQ(doubleClicks, 1);
    Move(Beside("c"), {});
    EXPECT_EQ(grid.Mouse().HotNode(), grid["c"]);
}

TEST_F(Input, TheRubberBandSelectsWhatItCoversAndInvertsWithControl) {
    ShowList();
    Press(Beside("c"));
    Move(Beside("e"));
    EXPECT_EQ(grid.SelectedNames(), "c d e");
    Move(Beside("b"));
    Release(Beside("b"));
    EXPECT_EQ(grid.SelectedNames(), "b c");

    Press({300, 180}, Qt::ControlModifier);
    Move(Beside("c"));
    Key(Qt::Key_Escape);
    Move(Beside("a"));
    Release(Beside("a"));
    EXPECT_EQ(grid.SelectedNames(), "b d e f");

    grid.SetOption(toSimpleDrawSelection, false);
    Press({300, 180});
    Move(Beside("d"));
    EXPECT_EQ(grid.SelectedNames(), "");
    Move(Label("e"));
    EXPECT_EQ(grid.SelectedNames(), "e f");
}

TEST_F(Input, KeysWalkTheTree) {
    ShowList("a(b(c) d) e f");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers shift;
        const char* focused;
        const char* selected;
    } steps[] = {
        {Qt::Key_Down, {}, "a", "a"},
        {Qt::Key_Right, {}, "a", "a"},
        {Qt::Key_Right, {}, "b", "b"},
        {Qt::Key_Down, Qt::ShiftModifier, "d", "b d"},
        {Qt::Key_End, Qt::ShiftModifier, "f", "b d e f"},
        {Qt::Key_Up, Qt::ShiftModifier, "e", "b d e"},
        {Qt::Key_PageUp, Qt::ShiftModifier, "a", "a b d e"},
        {Qt::Key_Asterisk, {}, "a", "a b d e"},
        {Qt::Key_A, Qt::ControlModifier, "a", "a b c d e f"},
        {Qt::Key_Down, {}, "b", "b"},
        {Qt::Key_Down, {}, "c", "c"},
        {Qt::Key_Left, {}, "b", "b"},
        {Qt::Key_Backspace, {}, "a", "a"},
        {Qt::Key_Minus, {}, "a", "a"},
        {Qt::Key_Down, {}, "e", "e"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        Key(step.key, step.shift);
        ASSERT_EQ(Focused(), step.focused);
        ASSERT_EQ(grid.SelectedNames(), step.selected);
    }
}

TEST_F(Input, ControlScrollsWithoutMovingTheFocusAndShiftReachesTheWholeTree) {
    ShowList("a(b(c) d) e f g h i j k l m n o p q r");
    grid.Focus().SetFocusedNode(grid["e"]);
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.Scroll().OffsetY(), grid.viewport()->height() - 15 * 18);
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grid.Scroll().OffsetY(), -18);
    EXPECT_EQ(Focused(), "e");

    Key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(grid["b"]->Has(vsExpanded));
    Key(Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(grid["a"]->Has(vsExpanded) || grid["b"]->Has(vsExpanded));
    grid.Focus().SetFocusedNode(grid["a"]);
    Key(Qt::Key_Asterisk);
    Key(Qt::Key_Slash);
    EXPECT_FALSE(grid["b"]->Has(vsExpanded));
    Key(Qt::Key_Plus);
    EXPECT_TRUE(grid["a"]->Has(vsExpanded));
    EXPECT_FALSE(grid["b"]->Has(vsExpanded));
    ExpectConsistent(grid);
}

TEST_F(Input, TabAndArrowsMoveBetweenTheCellsThatAllowIt) {
    ShowList();
    grid.SetBehaviour({.WantTabs = true});
    grid.SetOption(toGridExtensions);
    grid.OnFocusChanging = [](PGridNode, PGridNode, int, int column, bool& allowed) {
        allowed = column != 1;
    };
    QString cells;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right,
                              Qt::Key_Left, Qt::Key_Backtab}) {
        Key(key);
        cells += Focused() + QString::number(grid.Focus().FocusedColumn()) + ' ';
    }
    EXPECT_EQ(cells, "a0 a2 b0 b2 b2 b0 a2 ");
}

TEST_F(Input, KeysWheelAndBarScrollALongList) {
    ShowList();
    grid.Structure().SetRootNodeCount(100);
    const int page = grid.viewport()->height();
    Key(Qt::Key_Home);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(static_cast<int>(grid.Focus().FocusedNode()->Index()), page / 18);
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.Scroll().OffsetY(), page - 1800);

    grid.verticalScrollBar()->setValue(180);
    EXPECT_EQ(grid.Scroll().TopNode()->Index(), 10U);
    QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &wheel);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 180 + 18 * QApplication::wheelScrollLines());
}

TEST_F(Input, TheOwnerMayRedirectKeysAndAnswersForHelp) {
    ShowList("a(b) c");
    grid.Focus().SetFocusedNode(grid["b"]);
    grid.OnKeyAction = [](int& key, Qt::KeyboardModifiers&, bool& doDefault) {
        doDefault = key != Qt::Key_Down;
        key = key == Qt::Key_H ? Qt::Key_F1 : key;
    };
    grid.OnGetHelpContext = [](PGridNode node, TColumnIndex, int& context) {
        context = node->IsTopLevel() ? 7 : 0;
    };
    int shown = 0;
    grid.Menus().OnShowHelp = [&](int context) { shown = context; };
    Key(Qt::Key_Down);
    Key(Qt::Key_H);
    EXPECT_EQ(Focused(), "b");
    EXPECT_EQ(shown, 7);
}

TEST_F(Input, TypingFindsNodes) {
    ShowList(QStringLiteral("apple avocado banana(berry) b\U0001F600x"));
    grid.SetBehaviour({.IncrementalSearch = isAll, .IncrementalSearchTimeout = kLongTime});
    const auto search = [&](const QStringList& characters) {
        grid.Search().End();
        for (const QString& character : characters)
            Type(character);
        return Focused();
    };
    EXPECT_EQ(search({"z"}), "-");
    EXPECT_EQ(search({"a", "a"}), "avocado");
    EXPECT_EQ(search({"a", "p", "z"}), "apple");
    EXPECT_EQ(search({"b", "e"}), "berry");
    EXPECT_EQ(grid.SelectedNames(), "berry");
    EXPECT_TRUE(search({"b", QStringLiteral("\U0001F600")}).endsWith('x'));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(grid.Search().SearchBuffer(), "b");

    grid.SetBehaviour({.IncrementalSearch = isAll, .IncrementalSearchTimeout = 1});
    search({"a"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.Search().SearchBuffer().isEmpty(); }));
}

TEST_F(Input, TheEditorAcceptsOrDropsItsText) {
    ShowList();
    QStringList log;
    grid.OnNewText = [&](PGridNode, TColumnIndex, const QString& text) { log << text; };
    grid.OnEdited = [&](PGridNode, TColumnIndex) { log << "edited"; };
    grid.OnEditCancelled = [&](TColumnIndex) { log << "cancelled"; };
    grid.OnEditing = [](PGridNode, TColumnIndex column, bool& allowed) { allowed = column == 1; };
    EXPECT_FALSE(grid.Editing().EditNode(grid["a"], 0));

    const auto edit = [&](const char* typed, const std::function<void()>& finish) {
        log.clear();
        EXPECT_TRUE(grid.Editing().EditNode(grid["a"], 1));
        QTest::keyClicks(Editor(), typed);
        finish();
        EXPECT_FALSE(grid.Has(tsEditing));
        return log.join(' ');
    };
    EXPECT_EQ(edit("x\ty", [&] { Key(Qt::Key_Return); }), "xy edited");
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_EQ(edit("", [&] { Key(Qt::Key_Return); }), "edited");
    EXPECT_EQ(edit("x", [&] { Key(Qt::Key_Escape); }), "cancelled");
    EXPECT_EQ(edit("x", [&] { Click(Label("c")); }), "x edited");
    EXPECT_EQ(edit("x", [&] { grid.Sorter().SortTree(0, sdAscending); }), "x edited");
    grid.SetOption(toAutoAcceptEditChange, false);
    EXPECT_EQ(edit("x", [&] { grid.setFocus(); }), "cancelled");
    EXPECT_EQ(edit("x", [&] { grid.Structure().DeleteNode(grid["a"]); }), "cancelled");
}

TEST_F(Input, TheEditorGrowsWithItsTextAndStaysWhenTheTextIsRefused) {
    ShowList();
    grid.SetOption(toEditable);
    grid.SetBehaviour({.EditDelay = 1});
    Click(Label("b", 1));
    EXPECT_FALSE(grid.Has(tsEditPending));
    Click(Label("b", 1));
    ASSERT_TRUE(QTest::qWaitFor([] { return Editor() != nullptr; }));
    const QWidget& box = *Editor()->parentWidget();
    EXPECT_EQ(box.pos(), Cell("b", 1).content.topLeft());
    EXPECT_EQ(Editor()->selectedText(), "b1");
    QTest::keyClicks(Editor(), QString(100, 'w'));
    EXPECT_EQ(box.geometry().right(), grid.viewport()->rect().right());
    Key(Qt::Key_Up);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Editor()->cursorPosition(), 99);

    grid.OnNewText = [](PGridNode, TColumnIndex, const QString&) { throw Exception("refused"); };
    EXPECT_THROW(grid.Editing().EndEditNode(), Exception);
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(grid.Editing().CancelEditNode());
}

TEST_F(Input, ANarrowCellGetsAThirtyPixelEditorAndARightAlignedOneGrowsToTheLeft) {
    ShowList();
    TTreeGridColumns& columns = grid.Header().Columns();
    columns[1].SetWidth(12);
    columns[2].SetAlignment(taRightJustify);
    grid.SetOption(toEditable);
    ASSERT_TRUE(grid.Editing().EditNode(grid["b"], 1));
    EXPECT_EQ(Editor()->parentWidget()->width(), 30);
    EXPECT_TRUE(grid.Editing().CancelEditNode());

    ASSERT_TRUE(grid.Editing().EditNode(grid["b"], 2));
    const QWidget& box = *Editor()->parentWidget();
    const QRect before = box.geometry();
    QTest::keyClicks(Editor(), "wwwwwwww");
    EXPECT_EQ(box.geometry().right(), before.right());
    EXPECT_GT(box.width(), before.width());
}

TEST_F(Input, AnEditorForACellCutOffAtTheLeftEndsWhereTheText) {
    ShowList();
    const PGridNode node = grid["b"];
    grid.names[node] = QString(30, 'w');
    grid.SetOption(toDisableAutoscrollOnEdit);
    grid.SetOption(toEditable);
    grid.Header().Columns()[0].SetWidth(300);
    grid.Scroll().SetOffsetX(-120);
    const QRect text = grid.Cells().GetDisplayRect(node, 0, true, true);
    ASSERT_LT(text.left(), 0);
    ASSERT_LT(text.right(), grid.viewport()->width() - 1);
    ASSERT_TRUE(grid.Editing().EditNode(node, 0));
    EXPECT_EQ(Editor()->parentWidget()->geometry(), text.adjusted(-text.left(), 0, 0, 0));
}

TEST_F(Input, AMultilineEditorNeedsControlToAccept) {
    ShowList();
    grid.SetOption(toEditable);
    const PGridNode node = grid["a"];
    node->States.Include(vsMultiline);
    Key(Qt::Key_Down);
    Key(Qt::Key_F2);
    grid.names[node] = "changed meanwhile";
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(grid.NameOf(node), "changed meanwhile");

    Key(Qt::Key_F2);
    for (const Qt::Key key : {Qt::Key_X, Qt::Key_Return, Qt::Key_Y})
        Key(key);
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(grid.NameOf(node), "x\ny");
    Key(Qt::Key_F2);
    EXPECT_TRUE(grid.Editing().IsEditing());  // and the tree is destroyed like that
}

}  // namespace
}  // namespace quillix::test
