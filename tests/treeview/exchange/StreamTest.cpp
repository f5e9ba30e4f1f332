#include <gtest/gtest.h>

#include "platform/Stream.h"
#include "platform/WholeFile.h"
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "treeview/exchange/OutlineTree.h"

namespace quillix::test {
namespace {

QByteArray Hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

QByteArray Number(qsizetype value) {
    TMemoryStream stream;
    stream.WriteValue(static_cast<std::uint32_t>(value));
    return stream.Bytes();
}

QByteArray Chunk(int type, const QByteArray& body) {
    return Number(type) + Number(body.size()) + body;
}

// A visible, initialised node of 18 pixels.
QByteArray Base(int childCount = 0, const QByteArray& children = {}, const char* codes = "0000") {
    return Chunk(2,
                 Number(childCount) + Hex("12000000 8100 32") + Hex(codes) + Number(0) + children);
}

QByteArray Header(char version = 2) {
    return Hex("4520 5600 5400") + version + Hex("00 2000 4620");
}

QByteArray Stream(const QByteArray& node) {
    return Header() + Number(1) + node;
}

QByteArray Saved(TBaseTreeGrid& tree, PGridNode node = nullptr) {
    TMemoryStream stream;
    tree.Streams().SaveToStream(stream, node);
    return stream.Bytes();
}

// The help context of the error, or 0.
int Load(TBaseTreeGrid& tree, const QByteArray& bytes) {
    try {
        TMemoryStream stream(bytes);
        tree.Streams().LoadFromStream(stream);
        return 0;
    } catch (const ETreeGridError& error) {
        return error.HelpContext();
    }
}

TEST(TreeStream, IsWrittenByteForByte) {
    OutlineTree tree;
    EXPECT_EQ(Saved(tree), Header() + Number(0));

    PGridNode parent = tree.Add("a");
    PGridNode child = tree.Add("", parent);
    child->CheckState = csCheckedNormal;
    child->CheckType = ctRadioButton;
    child->States.Include(vsCutOrCopy);
    tree.Streams().OnSaveNode = [&](PGridNode node, TStream& stream) {
        if (node == parent)
            stream.Write("xyz");
    };
    const QByteArray childChunk = Chunk(1, Base(0, {}, "0203"));
    const QByteArray parentBase =
        Chunk(2, Hex("01000000 12000000 c100 32 0000 00000000") + childChunk);
    EXPECT_EQ(Saved(tree), Stream(Chunk(1, parentBase + Chunk(4, "xyz") + Chunk(3, Hex("6100")))));
    EXPECT_EQ(Saved(tree, child), Stream(childChunk));
}

TEST(TreeStream, RandomTreesComeBackTheSame) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        OutlineTree source;
        source.Grow(round * 3, random);
        OutlineTree copy("x(y)");
        ASSERT_EQ(Load(copy, Saved(source)), 0);
        ExpectConsistent(copy);
        ASSERT_EQ(copy.Outline(), source.Outline());
        ASSERT_EQ(copy.Nodes().TreeHeight(), source.Nodes().TreeHeight());
        ASSERT_EQ(copy.Selection().SelectionCount(), source.Selection().SelectionCount());
        ASSERT_EQ(Saved(source), Saved(copy));
    }
}

TEST(TreeStream, OldVersionsRunToTheEndAndKeepSelectionInAnotherBit) {
    const auto node = [](const char* states) {
        return Chunk(1, Chunk(2, Hex("00000000 14000000") + Hex(states) + Hex("32 02 02")));
    };
    for (const char version : {0, 1}) {
        OutlineTree tree;
        ASSERT_EQ(Load(tree, Header(version) + node("01") + node("81")), 0);
        EXPECT_EQ(tree.Nodes().TreeHeight(), 40);
        EXPECT_EQ(tree.Walk().GetSortedSelection(false), std::vector{tree.Walk().GetLast()});

        tree.SetOption(toMultiSelect, false);
        Load(tree, Header(version) + node("81"));
        EXPECT_EQ(tree.Walk().GetFirstSelected(), nullptr);
    }
}

TEST(TreeStream, AHandlerMayReadTooLittleOrTooMuchAndUnknownChunksAreSkipped) {
    const QByteArray node =
        Chunk(1, Base() + Chunk(4, "data") + Chunk(99, "?") + Chunk(3, Hex("6100")));
    for (const int count : {0, 2, 9}) {
        OutlineTree tree;
        QByteArray read;
        tree.Streams().OnLoadNode = [&](PGridNode, TStream& in) { read = in.ReadBytes(count); };
        EXPECT_EQ(Load(tree, Stream(node)), 0);
        EXPECT_EQ(read.left(4), QByteArray("data").left(count));
        EXPECT_EQ(tree.Outline(), "a");
    }
}

TEST(TreeStream, LazyNodesAreMadeOnSaveOrStoredWithoutChildren) {
    OutlineTree tree;
    tree.OnInitNode = [](PGridNode parent, PGridNode, TGridNodeInitStates& states) {
        states.Set(ivsHasChildren, !parent);
    };
    tree.OnInitChildren = [](PGridNode, std::uint32_t& count) { count = 3; };
    tree.Structure().SetRootNodeCount(2);
    tree.Structure().SetChildCount(tree.Walk().GetFirstNoInit(), 5);

    OutlineTree copy;
    for (const bool initialise : {false, true}) {
        tree.SetOption(toInitOnSave, initialise);
        EXPECT_EQ(Load(copy, Saved(tree)), 0);
        EXPECT_EQ(copy.Nodes().Root()->TotalCount - 1, initialise ? 10 : 2);
    }
}

TEST(TreeStream, DamageRaisesItsErrorAndABadHeaderSparesTheTree) {
    QByteArray deep = Chunk(1, Base());
    for (int level = 0; level < 2001; ++level)
        deep = Chunk(1, Base(1, deep));
    struct Case {
        QByteArray bytes;
        int error;
        bool spared;
    };
    const Case cases[] = {
        {Header().chopped(1), 2004, true},
        {Header().replace('V', 'W') + Number(0), 2002, true},
        {Header(3) + Number(0), 2003, true},
        {Header(), 2004, true},
        {Header().replace(8, 1, "x") + Number(0), 0, false},
        {Header() + Number(2) + Chunk(1, Base()), 2004, false},
        {Stream(Base()), 2005, false},
        {Stream(Chunk(1, Base(0x7FFFFFFF))), 2005, false},
        {Stream(Chunk(1, Base() + "tail")), 2006, false},
        {Stream(Chunk(1, Base(0, Chunk(1, Base())))), 2006, false},
        {Stream(Chunk(1, Number(3) + Number(-2))), 2006, false},
        {Stream(Chunk(1, Base(0, {}, "0600"))), 2002, false},
        {Stream(Chunk(1, Base(0, {}, "0005"))), 2002, false},
        {Stream(deep), 2002, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        OutlineTree tree("x");
        EXPECT_EQ(Load(tree, test.bytes), test.error);
        EXPECT_EQ(tree.Outline() == "x", test.spared);
        ExpectConsistent(tree);
        EXPECT_FALSE(tree.Updates().Updating());
    }

    OutlineTree tree("a(b c) d");
    const QByteArray whole = Saved(tree);
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_NE(Load(tree, whole.first(size)), 0) << size;
}

TEST(TreeStream, LoadsAFileUnlessTheTreeIsReadOnly) {
    const TempFolder folder;
    OutlineTree source("a(b)");
    WriteFileAtomically(folder.Path("tree"), Saved(source));
    OutlineTree tree("x");
    for (const bool readOnly : {true, false}) {
        tree.SetOption(toReadOnly, readOnly);
        tree.Streams().LoadFromFile(folder.Path("tree"));
        EXPECT_EQ(tree.Outline(), readOnly ? "x" : "a(b)");
    }
}

TEST(TreeStream, CarriesNodesIntoAnotherTreeInTheirOrder) {
    OutlineTree source("a(b c(d)) e");
    OutlineTree target("x y");
    QString moved;
    target.OnNodeMoved = [&](PGridNode node) { moved += target.Text(node, NoColumn); };
    source.Structure().MoveTo(source["a"], target["x"], amInsertAfter, true);
    source.Structure().MoveTo(source["e"], target["y"], amAddChildFirst);
    EXPECT_EQ(target.Outline(), "x b c(d) y(e)");
    EXPECT_EQ(moved, "bce");

    target.SetOption(toReadOnly);
    source.Structure().MoveTo(source["a"], target["x"], amInsertAfter);
    EXPECT_EQ(source.Outline(), "a");
    ExpectConsistent(source);
    ExpectConsistent(target);
}

}  // namespace
}  // namespace quillix::test
