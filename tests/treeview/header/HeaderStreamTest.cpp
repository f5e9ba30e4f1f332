#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "platform/Stream.h"
#include "support/Printers.h"
#include "treeview/header/BareTree.h"

namespace quillix::test {
namespace {

QByteArray Numbers(std::initializer_list<int> values) {
    TMemoryStream stream;
    for (const int value : values)
        stream.WriteValue(value);
    return stream.Bytes();
}

QByteArray Saved(const TGridHeader& header) {
    TMemoryStream stream;
    header.SaveToStream(stream);
    return stream.Bytes();
}

void Load(TGridHeader& header, const QByteArray& bytes) {
    TMemoryStream stream(bytes);
    header.LoadFromStream(stream);
}

// A column "X" of 70 pixels, up to its options.
QByteArray ColumnStart(int options) {
    return Numbers({1}) + QByteArray("X\0", 2) +
           Numbers({0, 70, 10, 10000, 0, -1, 0, 4, 4, 0, options});
}

// From the auto-size index to the font's style: visible, 20 high, in a bold font "F".
QByteArray Look() {
    return Numbers({0, 0x0000FF, 20, 0x400, 1, 0x00FF00, -11, 1}) + "F" + Numbers({0, 1});
}

TEST(HeaderStream, IsWrittenAsItWasRead) {
    const QByteArray bytes = Numbers({-1, 3, 1}) + ColumnStart(0x2EF) +
                             Numbers({7, 1, 0x332211, 0}) + Look() + Numbers({0, 0, 1});
    BareTree tree;
    Load(tree.header, bytes);
    EXPECT_EQ(tree.Order(), "X");
    EXPECT_EQ(tree.columns[0].Color(), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(tree.header.Background(), Qt::red);
    EXPECT_TRUE(tree.header.Font().bold());
    EXPECT_EQ(tree.header.SortDirection(), sdDescending);
    EXPECT_EQ(Saved(tree.header), bytes);
}

TEST(HeaderStream, OlderVersionsLackFieldsAndOptions) {
    struct Case {
        QByteArray start, columnEnd, end;
        int options, tag;
    };
    const Case cases[] = {
        {{}, {}, {}, 0x0EF, 0},
        {Numbers({-1, 0}), {}, {}, 0x0EF, 0},
        {Numbers({-1, 1}), Numbers({7, 1}), Numbers({0, 0, 1}), 0x0EF, 7},
        {Numbers({-1, 2}), Numbers({7, 1, 0}), Numbers({0, 0, 1}), 0x0FF, 7},
    };
    for (const Case& test : cases) {
        BareTree tree;
        Load(tree.header, test.start + Numbers({1}) + ColumnStart(0x3FF) + test.columnEnd +
                              Numbers({0}) + Look() + test.end);
        EXPECT_EQ(tree.columns[0].Options().Bits(), test.options);
        EXPECT_EQ(tree.columns[0].Tag(), test.tag);
        EXPECT_EQ(tree.header.Height(), 20);
        EXPECT_EQ(tree.header.SortColumn(), test.end.isEmpty() ? NoColumn : 0);
    }
}

TEST(HeaderStream, ADamagedOrderIsStillAPermutation) {
    BareTree tree;
    tree.columns[2].SetPosition(0);
    QByteArray bytes = Saved(tree.header);
    const qsizetype order = bytes.indexOf(Numbers({2, 0, 1}));
    Load(tree.header, bytes.replace(order, 12, Numbers({1, 1, 99})));
    EXPECT_EQ(tree.Order(), "BAC");
}

TEST(HeaderStream, AShortOrImpossibleStreamChangesNothing) {
    const QByteArray bytes = Saved(BareTree(2).header);
    BareTree tree;
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(Load(tree.header, bytes.first(size)), EReadError) << size;
    EXPECT_THROW(Load(tree.header, Numbers({-1, 3, 1, 0x7FFFFFFF})), EReadError);
    EXPECT_THROW(Load(tree.header, bytes.chopped(4) + Numbers({2})), EReadError);
    EXPECT_EQ(tree.Order(), "ABC");
}

TEST(HeaderStream, AssignCopiesWhatAStreamCarries) {
    BareTree source(4);
    source.columns[3].SetPosition(1);
    source.header.SetSortColumn(3);
    source.header.SetMainColumn(2);
    source.header.SetStyle(hsPlates);
    BareTree copy(1);
    copy.header.Assign(source.header);
    EXPECT_TRUE(copy.columns.Equals(source.columns));
    EXPECT_EQ(Saved(copy.header), Saved(source.header));
}

}  // namespace
}  // namespace quillix::test
