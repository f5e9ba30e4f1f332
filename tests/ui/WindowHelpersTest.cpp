#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QTest>
#include <QWindow>

#include "support/Printers.h"
#include "ui/WindowHelpers.h"
#include "unicode/controls/UniListView.h"

namespace quillix {
namespace {

TEST(ListViewMoveItem, KeepsTheItemWithItsSelectionAndFocus) {
    const struct {
        int from, to;
        const char* order;
    } cases[] = {{0, 2, "120"}, {2, 0, "201"}, {1, 1, "012"}, {1, -1, "102"}, {2, 3, "012"}};
    for (const auto& [from, to, order] : cases) {
        TUniListView list;
        list.SetCheckboxes(true);
        for (const char* caption : {"0", "1", "2"})
            list.AddItem(caption).SetSubItems({"name", caption});
        list.Items()[from].SetChecked(true);
        list.SetItemIndex(from);
        int events = 0;
        list.OnInsert = list.OnDeletion = [&](TUniListItem&) { ++events; };

        const TUniListItem& moved = ListViewMoveItem(list, from, to, true);
        QString shown;
        for (int i = 0; i < list.Items().Count(); ++i)
            shown += list.Items()[i].SubItems().last();
        EXPECT_EQ(shown, order);
        EXPECT_EQ(list.Selected(), &moved);
        EXPECT_TRUE(moved.Focused() && moved.Checked());

        EXPECT_EQ(events, 0);
        ListViewMoveItem(list, 0, 1, false);
        EXPECT_EQ(events, 2);
    }
}

TEST(WindowHelpers, WaitCursorsNest) {
    BeginWaitCursor();
    { const WaitCursor inner; }
    EXPECT_TRUE(QApplication::overrideCursor());
    EndWaitCursor();
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST(WindowHelpers, AWindowGoesOnTopWithoutBeingHidden) {
    QWidget window;
    window.show();
    SetWindowOnTop(window, true);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    SetWindowOnTop(window, false);
    EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(WindowHelpers, ADialogIsCentredButStaysOnTheDesktop) {
    QWidget main;
    main.setGeometry(10, 200, 301, 200);
    QWidget dialog;
    dialog.resize(500, 101);
    PlaceDialog(dialog, main);
    EXPECT_EQ(dialog.pos(), QPoint(0, 250));
}

TEST(WindowHelpers, ReachPropertiesAndFontsByName) {
    QWidget window;
    QWidget child(&window);
    child.setFont(QFont("Own", 20));
    SetControlFontName(window, "Other", false);
    EXPECT_EQ(child.font().family(), "Own");
    SetApplicationFontName("Other");
    EXPECT_EQ(child.font().family(), "Other");
    EXPECT_EQ(child.font().pointSize(), 20);

    QPropertyAnimation holder;
    for (const char* name : {"targetObject", "missing"})
        SetObjectPropByName(holder, name, &child);
    EXPECT_EQ(GetObjectPropByName(holder, "targetObject"), &child);
    EXPECT_EQ(GetObjectPropByName(holder, "missing"), nullptr);
}

TEST(WindowHelpers, APressedKeyReachesTheFocusedControlThroughTheQueue) {
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, 60'000));
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Home, Qt::Key_1})
        PressKey(key);
    EXPECT_EQ(edit.text(), "");
    QApplication::processEvents();
    EXPECT_EQ(edit.text(), "1a");
}

}  // namespace
}  // namespace quillix
