#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/Exception.h"
#include "platform/FileName.h"
#include "support/Printers.h"
#include "unicode/controls/TreeNodeStream.h"
#include "unicode/controls/UniListView.h"
#include "unicode/controls/UniTreeView.h"

namespace quillix {
namespace {

QStringList Texts(const TUniTreeView& tree) {
    QStringList texts;
    for (const TUniTreeNode* node = tree.Items().GetFirstNode(); node; node = node->GetNext())
        texts << (node->Parent() ? node->Parent()->Text() + '/' : "") + node->Text();
    return texts;
}

TEST(UniListView, ShowsSubItemsInTheColumnsAndKeepsTheSurplus) {
    TUniListView list;
    for (const char* caption : {"*", "Rule", "Statement"})
        list.AddColumn(caption, 80);
    const QStringList subItems{DecodeFileName("\xFF"), "b", "hidden"};
    list.AddItem("1").SetSubItems(subItems);
    list.AddItem("2").SetSubItems({"only"});

    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.Items()[0].SubItems(), subItems);
    EXPECT_EQ(list.model()->index(0, 1).data().toString(), subItems[0]);
    EXPECT_EQ(list.model()->index(1, 2).data().toString(), "");
    EXPECT_THROW(list.Items()[2], EListError);
}

TEST(UniListView, SpaceTogglesTheCheckFromAnyColumn) {
    TUniListView list;
    list.AddColumn("*", 30);
    list.AddColumn("Rule", 80);
    list.SetCheckboxes(true);
    TUniListItem& item = list.AddItem("1");
    list.setCurrentItem(&item, 1);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(item.Checked());
}

TEST(UniListView, SortsAndCopiesItsSelection) {
    TUniListView list;
    for (const char* caption : {"b", "Z", "é", "a"})
        list.AddItem(caption, caption);
    list.AlphaSort();
    list.SetItemIndex(2);

    TUniListView other;
    list.CopySelection(other);
    ASSERT_EQ(other.Items().Count(), 1);
    EXPECT_EQ(other.Items()[0].Data.toString(), "é");

    list.OnCompare = [](auto& a, auto& b) { return b.Caption().compare(a.Caption()); };
    list.AlphaSort();
    EXPECT_EQ(list.ItemIndex(), 0);
}

TEST(UniListView, LeavesTextsSearchAndPaintingToItsOwner) {
    TUniListView list;
    list.AddColumn("Number", 80);
    list.AddColumn("Odd", 80);
    list.OwnerData = list.OwnerDraw = true;
    QStringList log;
    list.OnData = [](int index, TUniListItem& item) {
        item.SetCaption(QString::number(index));
        if (index % 2 == 1)
            item.SetSubItems({"odd"});
    };
    list.Items().SetCount(3);
    EXPECT_EQ(list.model()->index(1, 1).data().toString(), "odd");
    EXPECT_EQ(list.model()->index(2, 1).data().toString(), "");

    list.OnDataFind = [](const QString& text, int) { return text == "z" ? 2 : -1; };
    list.OnDataStateChange = [&](int first, int, bool selected) {
        log << (selected ? "+" : "-") + QString::number(first);
    };
    list.SetItemIndex(0);
    QTest::keyClicks(&list, "z1");
    EXPECT_EQ(log.join(' '), "+0 -0 +2");

    log.clear();
    list.OnDataHint = [&](int first, int last) { log << QString("%1..%2").arg(first).arg(last); };
    list.OnDrawItem = [&](QPainter&, const TUniListItem& item, QRect) { log << item.Caption(); };
    list.grab();
    EXPECT_EQ(log.join(' '), "0..2 0 1 2");
}

TEST(UniTreeView, ItsOwnerMayRefuseAnEditAndHearsOfACancelledOne) {
    TUniTreeView tree;
    tree.SetReadOnly(false);
    tree.OnEditing = [](TUniTreeNode& node) { return node.Text() != "fixed"; };
    QString cancelled;
    tree.OnCancelEdit = [&](TUniTreeNode& node) { cancelled = node.Text(); };
    const auto edit = [&](const QString& text) {
        tree.SetSelected(&tree.Items().Add(nullptr, text));
        QTest::keyClick(&tree, Qt::Key_F2);
        return tree.findChild<QLineEdit*>();
    };
    EXPECT_EQ(edit("fixed"), nullptr);
    QLineEdit* editor = edit("free");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(cancelled, "free");
}

TEST(UniTreeView, WalksSortsAndReportsEachDeletion) {
    TUniTreeView tree;
    TUniTreeNode& b = tree.Items().Add(nullptr, "B");
    tree.Items().Add(&tree.Items().AddChild(&b, "z"), "y");
    tree.Items().Add(&b, "a");
    tree.Items().Add(&b, "c");
    tree.AlphaSort();
    EXPECT_EQ(Texts(tree), QStringList({"a", "B", "B/y", "B/z", "c"}));
    EXPECT_EQ(b.GetNextVisible()->Text(), "c");

    int deleted = 0;
    tree.OnDeletion = [&](TUniTreeNode&) { ++deleted; };
    tree.Items().Delete(b);
    EXPECT_EQ(deleted, 3);
    tree.Items().Clear();
    EXPECT_EQ(deleted, 5);
}

TEST(UniTreeView, AssignKeepsLongTextsThatAStreamCuts) {
    const QString longText(300, u'ж');
    TUniTreeView source;
    source.Items().AddChild(&source.Items().Add(nullptr, "top"), longText).ImageIndex = 7;

    TUniTreeView copy;
    copy.Items().Assign(source.Items());
    EXPECT_EQ(Texts(copy), Texts(source));

    ReadUtf8Data(copy, WriteUtf8Data(source));
    EXPECT_EQ(Texts(copy), QStringList({"top", "top/" + longText.left(126)}));
    EXPECT_EQ(copy.Items().Item(1)->ImageIndex, 7);
}

TEST(TreeNodeStream, ReadsUnmarkedTextAndRefusesEveryTruncation) {
    const QByteArray data = QByteArray::fromHex(
        "01000000 1b000000 01000000 02000000 ffffffff ffffffff 2a000000 00000000 02 61e9");
    TUniTreeView tree;
    ReadUtf8Data(tree, data);
    EXPECT_EQ(Texts(tree), QStringList{"aé"});
    EXPECT_EQ(WriteUtf8Data(tree),
              QByteArray::fromHex("01000000 1f000000 01000000 02000000 ffffffff ffffffff 2a000000"
                                  "00000000 06 efbbbf61c3a9"));

    for (qsizetype size = 0; size < data.size(); ++size)
        EXPECT_THROW(ReadUtf8Data(tree, data.left(size)), EReadError) << size;
}

}  // namespace
}  // namespace quillix
