#include <gtest/gtest.h>

#include <QTest>

#include "support/Printers.h"
#include "treeview/TestGrid.h"

namespace quillix::test {
namespace {

using Step = PGridNode (NodeWalker::*)(PGridNode) const;

QString Walked(TestGrid& grid, PGridNode node, Step step) {
    QStringList names;
    for (; node; node = (grid.Walk().*step)(node))
        names << grid.NameOf(node);
    return names.join(' ');
}

template <typename Work>
int HelpContextOf(Work&& work) {
    try {
        work();
    } catch (const ETreeGridError& error) {
        return error.HelpContext();
    }
    return 0;
}

// Two levels of three children below each top-level node, made on demand.
void MakeLazy(TestGrid& grid, int& initialized) {
    grid.OnInitNode = [&](PGridNode, PGridNode node, TGridNodeInitStates& states) {
        ++initialized;
        states.Set(ivsHasChildren, GetNodeLevel(node) < 2);
    };
    grid.OnInitChildren = [](PGridNode, std::uint32_t& count) { count = 3; };
    grid.Structure().SetRootNodeCount(2);
}

TEST(NodeData, FollowsTheRecordWithinAHundredBytes) {
    TestGrid grid;
    grid.OnGetNodeDataSize = [](int& size) { size = sizeof(void*); };
    int payload = 0;
    const PGridNode node = grid.Structure().AddChild(nullptr, &payload);
    grid.GetCellWidth(node, NoColumn);  // writes the internal area in front of the data
    EXPECT_EQ(grid.Nodes().UserPointer<int>(node), &payload);
    EXPECT_LE(grid.Nodes().NodeSize(), 100U);
    EXPECT_THROW(grid.Nodes().AllocateInternalDataArea(1), EGridAssertionFailed);

    grid.Structure().SetNodeDataSize(24);
    ASSERT_EQ(grid.Nodes().RootNodeCount(), 1U);
    EXPECT_EQ(grid.Nodes().UserPointer<int>(grid.Walk().GetFirst()), nullptr);

    grid.Structure().SetNodeDataSize(0);
    EXPECT_EQ(HelpContextOf([&] { grid.Structure().AddChild(nullptr, &payload); }), 2008);
    EXPECT_EQ(grid.Nodes().RootNodeCount(), 2U);
}

TEST(NodeData, IsFreedForEveryNodeThatCarriesSomeEvenWithTheTree) {
    int freed = 0;
    {
        TStringTreeGrid grid;
        grid.Structure().SetNodeDataSize(sizeof(void*));
        grid.OnFreeNode = [&](PGridNode) { ++freed; };
        grid.Structure().AddChild(nullptr);
        grid.Structure().AddChild(nullptr, &freed);
        *static_cast<char*>(grid.Nodes().GetNodeData(grid.Structure().AddChild(nullptr))) = 1;
        grid.Initializer().Ready(grid.Structure().AddChild(nullptr));
        grid.SetOption(toReadOnly);
    }
    EXPECT_EQ(freed, 3);
}

TEST(Walks, VisitAllOrOnlyTheShownNodes) {
    TestGrid grid;
    grid.Build("a(b(c) d e(f)) g(h) i(j)");
    for (const char* name : {"a", "e", "g"})
        grid.Expansion().ToggleNode(grid[name]);
    grid.Expansion().SetVisible(grid["d"], false);
    grid.Expansion().SetVisible(grid["g"], false);
    const NodeWalker& walk = grid.Walk();

    EXPECT_EQ(Walked(grid, walk.GetFirst(), &NodeWalker::GetNext), "a b c d e f g h i j");
    EXPECT_EQ(Walked(grid, walk.GetLast(), &NodeWalker::GetPrevious), "j i h g f e d c b a");
    EXPECT_EQ(Walked(grid, walk.GetFirstVisible(), &NodeWalker::GetNextVisible), "a b e f i");
    EXPECT_EQ(Walked(grid, walk.GetLastVisible(), &NodeWalker::GetPreviousVisible), "i f e b a");
    EXPECT_EQ(Walked(grid, grid["b"], &NodeWalker::GetNextVisibleSibling), "b e");
    EXPECT_EQ(walk.GetNextVisible(grid["c"]), grid["e"]);
    EXPECT_EQ(walk.GetNextVisible(grid["h"]), grid["i"]);
    EXPECT_EQ(walk.GetPreviousVisible(grid["c"]), grid["b"]);
    EXPECT_LT(CompareNodePositions(grid["a"], grid["c"]), 0);
    EXPECT_GT(CompareNodePositions(grid["h"], grid["f"]), 0);
    EXPECT_THROW(walk.GetNext(grid.Nodes().Root()), EGridAssertionFailed);
}

TEST(Walks, InitialiseOnlyWhatTheyReach) {
    TestGrid grid;
    int initialized = 0;
    MakeLazy(grid, initialized);
    EXPECT_EQ(Walked(grid, grid.Walk().GetFirstNoInit(), &NodeWalker::GetNextNoInit), "? ?");
    EXPECT_EQ(grid.Walk().GetFirstInitialized(), nullptr);
    EXPECT_EQ(initialized, 0);

    EXPECT_EQ(GetNodeLevel(grid.Walk().GetNext(grid.Walk().GetFirst())), 1);
    EXPECT_EQ(initialized, 2);
    EXPECT_EQ(grid.Walk().GetNextInitialized(nullptr), nullptr);
    EXPECT_EQ(grid.Nodes().VisibleCount(), 2U);
    EXPECT_EQ(grid.Initializer().GetTotalCount(), 26U);
    EXPECT_EQ(initialized, 26);
    ExpectConsistent(grid);
}

TEST(Expansion, OpensClosesAndFreesWholeBranches) {
    TestGrid grid;
    int initialized = 0;
    MakeLazy(grid, initialized);
    const PGridNode first = grid.Walk().GetFirst();
    grid.Expansion().FullExpand(first);
    EXPECT_EQ(grid.Nodes().VisibleCount(), 14U);

    grid.OnCollapsing = [&](PGridNode node, bool& allowed) { allowed = node != first; };
    grid.Expansion().FullCollapse();
    EXPECT_EQ(grid.Nodes().VisibleCount(), 5U);

    grid.OnCollapsing = nullptr;
    grid.SetOption(toAutoFreeOnCollapse);
    grid.Expansion().ToggleNode(first);
    EXPECT_EQ(first->TotalCount, 1U);
    grid.Expansion().ToggleNode(first);
    EXPECT_EQ(first->ChildCount, 3U);

    grid.Initializer().ResetNode(first);
    grid.OnInitChildren = [](PGridNode, std::uint32_t& count) { count = 0; };
    grid.Expansion().ToggleNode(first);
    EXPECT_FALSE(first->States.HasAny({vsExpanded, vsHasChildren}));
    ExpectConsistent(grid);
}

TEST(Expansion, KnowsWhenAllChildrenAreHidden) {
    TestGrid grid;
    grid.Build("a(b c d e)");
    for (const char* name : {"b", "d", "e"})
        grid.Expansion().SetVisible(grid[name], false);
    grid.Structure().DeleteNode(grid["d"]);
    EXPECT_FALSE(grid["a"]->Has(vsAllChildrenHidden));
    grid.Structure().DeleteNode(grid["c"]);
    EXPECT_TRUE(grid["a"]->Has(vsAllChildrenHidden));
    grid.Expansion().SetVisible(grid["e"], true);
    EXPECT_FALSE(grid["a"]->Has(vsAllChildrenHidden));
}

TEST(Structure, ShrinksFromTheEndAndLeavesAReadOnlyTreeAlone) {
    TestGrid grid;
    grid.Build("a b c(d) e");
    grid.Structure().SetRootNodeCount(2);
    EXPECT_EQ(grid.freed.join(' '), "e d c");

    grid.SetOption(toReadOnly);
    EXPECT_EQ(grid.Structure().AddChild(nullptr), nullptr);
    grid.Structure().DeleteNode(grid["a"]);
    grid.Structure().MoveTo(grid["b"], nullptr, amInsertBefore);
    grid.Structure().Clear();
    EXPECT_EQ(grid.Outline(), "a b");
}

TEST(Structure, NeitherHiddenChildrenNorANewDefaultHeightMoveTheRows) {
    TestGrid grid;
    grid.Build("a b");
    grid.Structure().SetChildCount(grid["a"], 4);
    EXPECT_EQ(grid["a"]->TotalCount, 5U);
    EXPECT_EQ(grid.Nodes().TreeHeight(), 2U * 18);
    EXPECT_EQ(grid.Nodes().VisibleCount(), 2U);
    ExpectConsistent(grid);

    grid.Rows().SetDefaultNodeHeight(20);
    EXPECT_EQ(grid["b"]->NodeHeight, 18);
    EXPECT_EQ(grid.Nodes().Root()->TotalHeight, 3U * 18 + 2);
    ExpectConsistent(grid);
    grid.Structure().AddChild(nullptr);
    EXPECT_EQ(grid.Nodes().TreeHeight(), 2U * 18 + 20);
    ExpectConsistent(grid);
}

TEST(Structure, RefusedMovesChangeNothing) {
    TestGrid grid;
    grid.Build("a(b) c");
    EXPECT_EQ(HelpContextOf([&] { grid.Structure().MoveTo(grid["a"], grid["b"], amInsertAfter); }),
              2001);
    grid.OnNodeMoving = [](PGridNode, PGridNode, bool& allowed) { allowed = false; };
    grid.Structure().MoveTo(grid["c"], grid["a"], amInsertBefore);
    EXPECT_EQ(grid.Outline(), "a(b) c");
}

TEST(Structure, SurvivesHandlersThatDeleteOtherNodes) {
    TestGrid grid;
    grid.SetOption(toMultiSelect);
    grid.Build("a b c(d e) f");
    grid.Selection().SelectAll(true);
    grid.Selection().SetSelected(grid["a"], false);
    const PGridNode b = grid["b"];
    const PGridNode c = grid["c"];
    grid.OnFreeNode = [&](PGridNode node) {
        grid.freed << grid.NameOf(node);
        ExpectConsistent(grid);
        if (grid.freed.last() == "f")
            grid.Structure().DeleteNode(b);
        else if (grid.freed.last() == "e")
            grid.Structure().DeleteChildren(c);
    };
    grid.Structure().DeleteSelectedNodes();
    EXPECT_EQ(grid.freed.join(' '), "f b e d c");
    EXPECT_EQ(grid.Outline(), "a");
}

TEST(Structure, AHandlerThatFailsLeavesTheRestFreeToGoLater) {
    TestGrid grid;
    grid.SetOption(toMultiSelect);
    grid.Build("a(b c) d");
    grid.OnFreeNode = [&](PGridNode node) {
        grid.freed << grid.NameOf(node);
        if (grid.freed.size() == 2)
            throw std::runtime_error("no");
    };
    EXPECT_THROW(grid.Structure().Clear(), std::runtime_error);
    EXPECT_EQ(grid.Outline(), "a(b)");
    grid.Selection().SetSelected(grid["a"], true);
    EXPECT_EQ(grid.SelectedNames(), "a");
    grid.Structure().DeleteNode(grid["a"]);
    EXPECT_EQ(grid.freed.join(' '), "d c b a");
    ExpectConsistent(grid);
}

TEST(Structure, TellsOfADeletedNodeInOrderAndItsSelectionAtTheEndOfAnUpdate) {
    TestGrid grid;
    grid.SetOption(toMultiSelect);
    grid.Build("a(b) c");
    QStringList log;
    grid.OnStructureChange = [&](PGridNode node, TChangeReason reason) {
        log << "structure " + grid.NameOf(node) + QString::number(static_cast<int>(reason));
    };
    grid.OnChange = [&](PGridNode node) { log << "change " + grid.NameOf(node); };
    grid.OnFocusChanging = [&](PGridNode from, PGridNode to, TColumnIndex, TColumnIndex,
                               bool& allowed) {
        log << "focusing " + grid.NameOf(from) + '>' + grid.NameOf(to);
        allowed = false;  // which cannot keep a node that goes
    };
    grid.OnFocusChanged = [&](PGridNode node, TColumnIndex) {
        log << "focused " + grid.NameOf(node);
    };
    grid.OnFreeNode = [&](PGridNode node) {
        log << "free " + grid.NameOf(node);
        grid.names.erase(node);
    };
    grid.Selection().SetSelected(grid["a"], true);
    grid.Selection().SetSelected(grid["b"], true);
    grid.Focus().MoveTo(grid["b"], NoColumn);
    log.clear();
    grid.Structure().DeleteNode(grid["a"]);
    // A child that goes with its parent leaves the selection untold; the parent hears that its
    // children went before it goes itself.
    EXPECT_EQ(log, (QStringList{"structure -3", "change a", "focusing b>-", "focused -", "free b",
                                "structure a3", "free a"}));
    EXPECT_EQ(grid.Focus().FocusedNode(), nullptr);
    EXPECT_EQ(grid.Selection().SelectionCount(), 0);

    grid.Build("d e");
    grid.Selection().SetSelected(grid["d"], true);
    log.clear();
    InUpdate(grid, [&] {
        grid.Structure().DeleteNode(grid["d"]);
        EXPECT_EQ(grid.Selection().SelectionCount(), 1);
        EXPECT_EQ(grid.Walk().GetFirstSelected(), nullptr);
        grid.Selection().SetSelected(grid["e"], true);
        EXPECT_EQ(grid.Selection().SelectionCount(), 2);
    });
    EXPECT_EQ(grid.Selection().SelectionCount(), 1);
    EXPECT_EQ(log, (QStringList{"free d", "structure -3", "change e"}));
    ExpectConsistent(grid);

    // Each level tells of the children that it lost; several changes are told as one.
    grid.Build("f(g(h))");
    log.clear();
    grid.Structure().DeleteNode(grid["f"]);
    EXPECT_EQ(log, (QStringList{"structure -3", "free h", "free g", "structure f1", "free f"}));
    grid.Build("f(g)");
    log.clear();
    InUpdate(grid, [&] { grid.Structure().DeleteNode(grid["f"]); });
    EXPECT_EQ(log, (QStringList{"free g", "free f", "structure -1"}));
    ExpectConsistent(grid);
}

TEST(Structure, ForgetsADeletedNodeEverywhere) {
    TestGrid grid;
    grid.Build("a(b) c");
    const PGridNode node = grid["b"];
    node->CheckType = ctCheckBox;
    QStringList log;
    grid.OnChange = [&](PGridNode changed) { log << grid.NameOf(changed); };
    grid.OnChecked = [&](PGridNode) { log << "checked"; };
    InUpdate(grid, [&] {
        grid.Focus().SetFocusedNode(node);
        grid.Selection().SetSelected(node, true);
        grid.Checks().Press(node, tsKeyCheckPending);
        grid.DropTarget().node = node;
        grid.Structure().DeleteNode(grid["a"]);
    });
    grid.Checks().Release(node);
    EXPECT_EQ(log, QStringList{"-"});
    EXPECT_EQ(grid.Focus().FocusedNode(), nullptr);
    EXPECT_EQ(grid.Selection().RangeAnchor(), nullptr);
    EXPECT_FALSE(grid.DropTarget().node);
}

TEST(Updates, CollectChangesIntoOneEventEach) {
    TestGrid grid;
    std::vector<TGridUpdateState> states;
    std::vector<TChangeReason> reasons;
    int changes = 0;
    grid.OnUpdating = [&](TGridUpdateState state) { states.push_back(state); };
    grid.OnStructureChange = [&](PGridNode, TChangeReason reason) { reasons.push_back(reason); };
    grid.OnChange = [&](PGridNode) { ++changes; };

    grid.Add("a");
    InUpdate(grid, [&] {
        InUpdate(grid, [&] {
            grid.Build("b c");
            grid.Selection().SetSelected(grid["b"], true);
            grid.Selection().SetSelected(grid["c"], true);
        });
    });
    EXPECT_EQ(states, (std::vector{usBegin, usUpdate, usUpdate, usEnd}));
    EXPECT_EQ(reasons, (std::vector{crChildAdded, crAccumulated}));
    EXPECT_EQ(changes, 1);

    grid.SetBehaviour({.ChangeDelay = 1});
    grid.Selection().SetSelected(grid["a"], true);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 2; }));
    grid.Structure().DeleteNode(grid["a"]);
    EXPECT_EQ(changes, 3);
}

TEST(Sorting, ReachesEveryLevelAndFollowsTheHeaderWhenAutomatic) {
    TestGrid grid;
    grid.AddColumns({100});
    grid.Build("b(z y) A B a");
    grid.Sorter().SortTree(0, sdAscending);
    EXPECT_EQ(grid.Outline(), "A a b(y z) B");

    grid.SetOption(toAutoSort);
    grid.Header().SetSortDirection(sdDescending);
    EXPECT_EQ(grid.Outline(), "b(z y) B A a");
    InUpdate(grid, [&] { grid.Add("c"); });
    EXPECT_EQ(grid.Outline(), "c b(z y) B A a");
}

TEST(Sorting, RefusesDeletionsAndThenKeepsTheOrder) {
    TestGrid grid;
    grid.Build("c b a");
    grid.OnCompareNodes = [&](PGridNode node, PGridNode, TColumnIndex, int&) {
        grid.Structure().DeleteNode(node);
    };
    EXPECT_THROW(grid.Sorter().SortTree(NoColumn, sdAscending), EGridAssertionFailed);
    EXPECT_EQ(grid.Outline(), "c b a");
    EXPECT_FALSE(grid.Has(tsIterating) || grid.Updates().Updating());
}

TEST(Selection, KeepsToItsConstraints) {
    const std::pair<TGridSelectionOption, const char*> cases[] = {
        {toMultiSelect, "b c e f"},
        {toLevelSelectConstraint, "b c f"},
        {toSiblingSelectConstraint, "b c"},
    };
    for (const auto& [option, expected] : cases) {
        TestGrid grid;
        grid.Build("a(b c d) e(f)");
        grid.Expansion().FullExpand();
        grid["d"]->States.Include(vsDisabled);
        grid.SetOption(toMultiSelect);
        grid.SetOption(option);
        grid.Selection().SetSelected(grid["b"], true);
        grid.Selection().SelectNodes(grid["f"], grid["b"], false);
        EXPECT_EQ(grid.SelectedNames(), expected);
        EXPECT_EQ(grid.Selection().RangeAnchor(), grid["b"]);
    }
}

TEST(Selection, IsSingleWithoutMultiSelect) {
    TestGrid grid;
    grid.Build("a b");
    grid.Selection().SetSelected(grid["a"], true);
    grid.Selection().SetSelected(grid["b"], true);
    grid.Selection().SelectAll(false);
    EXPECT_EQ(grid.SelectedNames(), "b");
    grid.SetOption(toMultiSelect);
    EXPECT_EQ(grid.SelectedNames(), "");
}

TEST(Selection, LosesOnlyTheShownRowsOfARange) {
    TestGrid grid;
    grid.Build("a b(c) d e");
    grid.SetOption(toMultiSelect);
    grid.Selection().SelectAll(false);
    grid.Selection().UnselectNodes(grid["d"], grid["b"]);
    EXPECT_EQ(grid.SelectedNames(), "a c e");
}

class Checks : public testing::Test {
protected:
    Checks() {
        grid.Build("a(b(c d) e)");
        for (PGridNode node = grid["a"]; node; node = NextInPreOrder(node))
            node->CheckType = node->FirstChild ? ctTriStateCheckBox : ctCheckBox;
        grid.OnChecked = [this](PGridNode node) { checked += grid.NameOf(node); };
    }

    void Refuse(const char* name) {
        grid.OnChecking = [refused = grid[name]](PGridNode node, TCheckState&, bool& allowed) {
            allowed = node != refused;
        };
    }

    // In tree order: . unchecked, x checked, ~ mixed.
    QString States() {
        QString states;
        for (PGridNode node = grid["a"]; node; node = NextInPreOrder(node))
            states += ".?x?~?"[static_cast<int>(node->CheckState)];
        return states;
    }

    TestGrid grid;
    QString checked;
};

TEST_F(Checks, SpreadUpAndDown) {
    grid.Checks().SetCheckState(grid["c"], csCheckedNormal);
    EXPECT_EQ(States(), "~~x..");
    EXPECT_EQ(checked, "abc");
    grid.Checks().SetCheckState(grid["a"], csCheckedNormal);
    EXPECT_EQ(States(), "xxxxx");
    grid.Checks().SetCheckState(grid["b"], csUncheckedNormal);
    EXPECT_EQ(States(), "~...x");
}

TEST_F(Checks, AChildThatRefusesLeavesItsAncestorsMixed) {
    grid.Checks().SetCheckState(grid["e"], csCheckedNormal);
    Refuse("d");
    grid.Checks().SetCheckState(grid["b"], csCheckedNormal);
    EXPECT_EQ(States(), "~~x.x");
}

TEST_F(Checks, AnAncestorThatRefusesStopsTheWholeChange) {
    Refuse("a");
    grid.Checks().SetCheckState(grid["b"], csCheckedNormal);
    grid.Checks().SetCheckState(grid["c"], csCheckedNormal);
    EXPECT_EQ(States(), ".....");
    EXPECT_EQ(checked, "");
}

TEST_F(Checks, AMixedStateIsNotPushedDownAndADisabledChildKeepsItsOwn) {
    grid.Checks().SetCheckState(grid["b"], csMixedNormal);
    EXPECT_EQ(States(), "~~...");
    grid["d"]->States.Include(vsDisabled);
    grid.Checks().SetCheckState(grid["a"], csCheckedNormal);
    EXPECT_EQ(States(), "~~x.x");
    grid.Checks().SetCheckState(grid["d"], csCheckedNormal);
    EXPECT_EQ(States(), "~~x.x");
    grid.SetOption(toAutoTristateTracking, false);
    grid["d"]->States.Exclude(vsDisabled);
    grid.Checks().SetCheckState(grid["a"], csUncheckedNormal);
    EXPECT_EQ(States(), ".~x.x");
}

TEST_F(Checks, ARadioButtonSilentlyClearsItsSiblings) {
    grid["c"]->CheckType = grid["d"]->CheckType = ctRadioButton;
    grid.Checks().SetCheckState(grid["c"], csCheckedNormal);
    grid.Checks().SetCheckState(grid["d"], csCheckedNormal);
    EXPECT_EQ(States(), "...x.");
    EXPECT_EQ(checked, "cd");
}

TEST(Assign, CopiesTheSettingsButNoNode) {
    TestGrid source;
    source.Build("a(b) c");
    source.AddColumns({70});
    source.SetAppearance({.Indent = 30});
    source.SetBehaviour({.AnimationDuration = 5, .ChangeDelay = 7});
    source.SetOption(toReadOnly);
    source.hide();
    TestGrid copy;
    copy.show();
    copy.Assign(source);
    EXPECT_TRUE(copy.isHidden());
    EXPECT_EQ(copy.Outline(), "? ?");
    EXPECT_EQ(copy.TreeOptions(), source.TreeOptions());
    EXPECT_EQ(copy.Header().Columns().TotalWidth(), 70);
    EXPECT_EQ(copy.Appearance().Indent, 30);
    EXPECT_EQ(copy.Behaviour().ChangeDelay, 7);
    EXPECT_EQ(copy.Behaviour().AnimationDuration, 200);
}

}  // namespace
}  // namespace quillix::test
