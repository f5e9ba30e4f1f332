#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/Stream.h"
#include "support/Printers.h"
#include "treeview/DrawTreeGrid.h"
#include "treeview/clipboard/GridDataObject.h"
#include "treeview/exchange/OutlineTree.h"

namespace quillix::test {
namespace {

const QMimeData& OnClipboard() {
    return *QGuiApplication::clipboard()->mimeData();
}

// As if another program had put it there.
void PutOnClipboard(const QString& type, const QByteArray& bytes) {
    auto* data = new QMimeData;
    data->setData(type, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

bool PasteAt(OutlineTree& tree, PGridNode node, TGridNodeAttachMode mode = amAddChildLast) {
    GridBehaviour behaviour = tree.Behaviour();
    behaviour.DefaultPasteMode = mode;
    tree.SetBehaviour(behaviour);
    tree.Focus().SetFocusedNode(node);
    return tree.Clipboard().PasteFromClipboard();
}

TEST(GridClipboard, OffersTheAllowedFormatsByPriority) {
    OutlineTree tree("a");
    TClipboardFormats& allowed = tree.Exchange().ClipboardFormats();
    allowed.Assign({"plain TEXT", "Nonsense", "CSV", "Tree Grid Data", "CSV"});
    EXPECT_EQ(allowed.Names(), (QStringList{"CSV", "Plain text", "Tree Grid Data"}));
    tree.Exchange().Registry().RegisterGridClipboardFormat(
        {"Own", &TBaseTreeGrid::staticMetaObject, 60, {"x/own"}});
    allowed.Add("Own");
    tree.Exchange().OnGetUserClipboardFormats = [](QStringList& types) { types << "x/user"; };
    EXPECT_EQ(
        TGridDataObject(tree, true).formats(),
        (QStringList{mime::kNodes, "x/own", "text/csv", "text/plain", "x/user", mime::kReference}));

    TCustomDrawTreeGrid drawn;
    EXPECT_EQ(drawn.Exchange().ClipboardFormats().Add("CSV"), -1);
    EXPECT_EQ(drawn.Exchange().Registry().EnumerateGridClipboardFormats(*drawn.metaObject()),
              QStringList{mime::kNodes});
}

TEST(GridClipboard, RendersTheMarkedNodesWhenAsked) {
    OutlineTree tree("a b c d");
    tree.Exchange().ClipboardFormats().Assign({"Plain text", "HTML Format", "Rich Text Format"});
    tree.Exchange().OnGetUserClipboardFormats = [](QStringList& types) { types << "x/user"; };
    tree.Exchange().OnRenderOLEData = [](const QString& type, bool, QByteArray& data) {
        data = type == "x/user" ? "mine" : "";
    };
    tree.Select("abd");
    tree["b"]->States.Include(vsDisabled);
    tree.Clipboard().CopyToClipboard();
    tree.Select("c");
    tree.SetText(tree["d"], NoColumn, "later");

    EXPECT_EQ(OnClipboard().text(), "a\r\nlater\r\n");
    EXPECT_TRUE(OnClipboard().html().contains(">later</td>"));
    EXPECT_TRUE(OnClipboard().data("text/rtf").startsWith("{\\rtf1"));
    EXPECT_EQ(OnClipboard().data("x/user"), "mine");
    EXPECT_EQ(OnClipboard().data("text/csv"), "");

    TGridDataObject dragged(tree, false);
    EXPECT_EQ(dragged.text(), "c\r\n");
    dragged.setData("text/plain", "stored");
    EXPECT_EQ(dragged.text(), "stored");
}

TEST(GridClipboard, RandomTreesComeBackTheSame) {
    std::mt19937 random(11);
    for (int round = 1; round < 30; ++round) {
        OutlineTree source;
        source.Grow(round * 3, random);
        const QString outline = source.Outline();
        const std::uint32_t height = source.Nodes().TreeHeight();
        source.Selection().SelectAll(false);
        const bool cut = round % 2 == 0;
        cut ? source.Clipboard().CutToClipboard() : source.Clipboard().CopyToClipboard();

        OutlineTree target;
        ASSERT_TRUE(target.Clipboard().PasteFromClipboard());
        ASSERT_EQ(target.Outline(), outline);
        ASSERT_EQ(target.Nodes().TreeHeight(), height);
        ASSERT_EQ(source.Outline(), cut ? QString() : outline);
        ExpectConsistent(source);
        ExpectConsistent(target);
    }
}

TEST(GridClipboard, ACutWithinATreeMovesTheVeryNodesInTheirOrder) {
    const std::pair<TGridNodeAttachMode, QString> cases[] = {{amInsertBefore, "a(b) c x(y)"},
                                                             {amInsertAfter, "x(y) a(b) c"},
                                                             {amAddChildFirst, "x(a(b) c y)"},
                                                             {amAddChildLast, "x(y a(b) c)"}};
    for (const auto& [mode, expected] : cases) {
        OutlineTree tree("a(b) x(y) c");
        PGridNode node = tree["c"];
        tree.Select("abc");
        tree.Clipboard().CutToClipboard();
        EXPECT_TRUE(PasteAt(tree, tree["x"], mode));
        EXPECT_EQ(tree.Outline(), expected);
        EXPECT_EQ(tree["c"], node);
        EXPECT_FALSE(tree.Has(tsCutPending));
    }
}

TEST(GridClipboard, ACutLosesNothingThatDidNotArrive) {
    OutlineTree source("a(b) c d");
    OutlineTree target;
    source.Select("ac");
    source.Clipboard().CutToClipboard();
    EXPECT_TRUE(PasteAt(source, source["b"]));
    EXPECT_EQ(source.Outline(), "a(b(c)) d");

    source.Select("ad");
    source.Clipboard().CutToClipboard();
    target.SetOption(toReadOnly);
    EXPECT_FALSE(PasteAt(target, nullptr));
    target.SetOption(toReadOnly, false);
    source.OnNodeMoving = [&](PGridNode node, PGridNode, bool& allowed) {
        allowed = node == source["d"];
    };
    EXPECT_TRUE(PasteAt(target, nullptr));
    EXPECT_EQ(target.Outline(), "d");
    EXPECT_EQ(source.Outline(), "a(b(c))");
    EXPECT_FALSE(source["a"]->Has(vsCutOrCopy));

    source.Select("b");
    source.Clipboard().CutToClipboard();
    source.Clipboard().FinishCutOrCopy();
    EXPECT_EQ(source.Outline(), "a");
}

TEST(GridClipboard, TheChildrenOfAnUninitialisedNodeAreMovedWithIt) {
    for (const bool cut : {true, false}) {
        OutlineTree source("a");
        OutlineTree target;
        source.SetOption(toInitOnSave, false);
        source.Select("a");
        source.Structure().SetChildCount(source["a"], 1);
        const PGridNode lazy = source["a"]->FirstChild;
        source.Structure().SetChildCount(lazy, 2);
        lazy->States.Exclude(vsInitialized);

        if (cut) {
            source.Clipboard().CutToClipboard();
            target.Clipboard().PasteFromClipboard();
        } else {
            const TGridDataObject dragged(source, false);
            target.Exchange().ProcessOLEData(&source, dragged, nullptr, amAddChildLast, false);
        }
        EXPECT_EQ(target["a"]->TotalCount, 4U) << cut;
    }
}

TEST(GridClipboard, ACopyCanBePastedAgainAndRefusedNodeByNode) {
    OutlineTree tree("a b");
    tree.Select("ab");
    tree.Clipboard().CopyToClipboard();
    EXPECT_TRUE(PasteAt(tree, nullptr, amInsertBefore));
    EXPECT_EQ(tree.Outline(), "b a a b");

    TChangeReason reason = crIgnore;
    tree.OnStructureChange = [&](PGridNode, TChangeReason why) { reason = why; };
    tree.OnNodeCopying = [&](PGridNode node, PGridNode, bool& allowed) {
        allowed = tree.Text(node, NoColumn) == "b";
    };
    EXPECT_TRUE(PasteAt(tree, nullptr));
    EXPECT_EQ(tree.Outline(), "b a a b b");
    EXPECT_EQ(reason, crAccumulated);
    ExpectConsistent(tree);
}

TEST(GridClipboard, AHandlerMayNotWriteIntoPastedData) {
    OutlineTree tree("a");
    tree.Streams().OnSaveNode = [](PGridNode, TStream& out) { out.Write("x"); };
    tree.Streams().OnLoadNode = [](PGridNode, TStream& in) { in.Write("y"); };
    tree.Select("a");
    tree.Clipboard().CopyToClipboard();
    EXPECT_THROW(PasteAt(tree, nullptr), EStreamError);
    EXPECT_FALSE(tree.Updates().Updating());
    ExpectConsistent(tree);
}

TEST(GridClipboard, TheMarksLastAsLongAsTheOffer) {
    auto tree = std::make_unique<OutlineTree>("a b");
    tree->Select("a");
    tree->Clipboard().CutToClipboard();
    tree->Select("b");
    tree->Clipboard().CopyToClipboard();
    EXPECT_EQ(tree->Walk().GetSortedCutCopySet(false), std::vector{(*tree)["b"]});
    EXPECT_FALSE(tree->Has(tsCutPending));

    QGuiApplication::clipboard()->setText("other");
    EXPECT_FALSE(tree->Has(tsCopyPending) || (*tree)["b"]->Has(vsCutOrCopy));
    tree->Select("");
    tree->Clipboard().CopyToClipboard();
    EXPECT_EQ(OnClipboard().text(), "other");

    tree->Select("a");
    tree->Clipboard().CutToClipboard();
    tree.reset();
    OutlineTree target;
    EXPECT_FALSE(PasteAt(target, nullptr));
}

TEST(GridClipboard, ForeignDataIsNotTrusted) {
    OutlineTree tree("a");
    QByteArray reference = tree.Exchange().Reference();
    TMemoryStream fields(reference);
    EXPECT_EQ(fields.ReadValue<std::uint32_t>(), QCoreApplication::applicationPid());
    EXPECT_EQ(fields.Remaining(), 4);
    PutOnClipboard(mime::kReference, reference);
    EXPECT_EQ(GetTreeFromDataObject(&OnClipboard()), &tree);
    for (const int byte : {0, 4}) {
        QByteArray forged = reference;
        ++forged[byte];
        PutOnClipboard(mime::kReference, forged);
        EXPECT_EQ(GetTreeFromDataObject(&OnClipboard()), nullptr);
    }
    EXPECT_FALSE(PasteAt(tree, nullptr));

    for (const char* hex : {"01", "ffffffff 01000000", "08000000 01000000 ffffff7f"}) {
        PutOnClipboard(mime::kNodes, QByteArray::fromHex(hex));
        EXPECT_THROW(PasteAt(tree, nullptr), ETreeGridError) << hex;
    }
    EXPECT_EQ(tree.Outline(), "a");
    EXPECT_FALSE(tree.Updates().Updating());
}

}  // namespace
}  // namespace quillix::test
