#include <gtest/gtest.h>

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
