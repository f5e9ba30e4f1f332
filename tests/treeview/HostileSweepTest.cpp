// Every handler that an owner can set strikes at each of its firings in turn during each public
// call that a window or an owner makes: a dry run counts how often it fires, and then it deletes
// the node that it is given, that node's parent or a node of another tree, clears its tree, moves
// the node to the top of its tree or into another tree, abandons the edit, hides the node, selects
// and focuses it, or makes the same call again, at the first firing, the second and so on. One of
// them delivers what was posted to the application after deleting. The trees stay whole, nothing
// that the trees remember has gone, no handler hears of a node that has gone, and a refusal leaves
// the call as an exception.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "platform/Stream.h"
#include "treeview/TestGrid.h"
#include "treeview/input/StringEditLink.h"
#include "treeview/paint/PaintInfo.h"

namespace quillix::test {
namespace {

PGridNode NodeIn() {
    return nullptr;
}

// The first node that a handler's arguments name.
template <typename First, typename... Rest>
PGridNode NodeIn(const First& first, const Rest&... rest) {
    PGridNode node = nullptr;
    if constexpr (std::is_same_v<First, PGridNode>)
        node = first;
    else if constexpr (std::is_same_v<First, GridDrag>)
        node = first.target;
    else if constexpr (std::is_same_v<First, TGridPaintInfo>)
        node = first.node;
    return node ? node : NodeIn(rest...);
}

using Act = std::function<void(PGridNode)>;

// Sets a handler that hands the node that it was given, or null, to `act`.
template <typename... Arguments>
void Arm(Event<Arguments...>& event, const Act& act) {
    event = [act](Arguments... arguments) {
        const PGridNode node = NodeIn(arguments...);
        ASSERT_TRUE(!node || !NodeStore::Gone(node)) << "a handler heard of a freed node";
        act(node);
    };
}

struct Handler {
    const char* name;
    std::function<void(TestGrid&, const Act&)> arm;
};

#define HANDLER(event)                                                        \
    {                                                                         \
#event, [](TestGrid & grid, const Act& act) { Arm(grid.event, act); } \
    }

const Handler kHandlers[] = {
    HANDLER(OnInitNode),
    HANDLER(OnInitChildren),
    HANDLER(OnMeasureItem),
    HANDLER(OnResetNode),
    HANDLER(OnNodeMoving),
    HANDLER(OnNodeMoved),
    HANDLER(OnNodeCopying),
    HANDLER(OnNodeCopied),
    HANDLER(OnStructureChange),
    HANDLER(OnUpdating),
    HANDLER(OnStateChange),
    HANDLER(OnExpanding),
    HANDLER(OnExpanded),
    HANDLER(OnCollapsing),
    HANDLER(OnCollapsed),
    HANDLER(OnChecking),
    HANDLER(OnChecked),
    HANDLER(OnChange),
    HANDLER(OnFocusChanging),
    HANDLER(OnFocusChanged),
    HANDLER(OnHotChange),
    HANDLER(OnEditing),
    HANDLER(OnEdited),
    HANDLER(OnEditCancelled),
    HANDLER(OnClick),
    HANDLER(OnDblClick),
    HANDLER(OnColumnClick),
    HANDLER(OnDragAllowed),
    HANDLER(OnKeyAction),
    HANDLER(OnIncrementalSearch),
    HANDLER(OnGetPopupMenu),
    HANDLER(OnGetHelpContext),
    HANDLER(OnGetCursor),
    HANDLER(OnScroll),
    HANDLER(OnShowScrollbar),
    HANDLER(OnGetImageIndex),
    HANDLER(OnGetImageIndexEx),
    HANDLER(OnGetCellIsEmpty),
    HANDLER(OnBeforePaint),
    HANDLER(OnGetLineStyle),
    HANDLER(OnBeforeItemPaint),
    HANDLER(OnBeforeItemErase),
    HANDLER(OnAfterItemErase),
    HANDLER(OnBeforeCellPaint),
    HANDLER(OnAfterCellPaint),
    HANDLER(OnAfterItemPaint),
    HANDLER(OnPaintBackground),
    HANDLER(OnAfterPaint),
    HANDLER(OnPaintText),
    HANDLER(OnGetHint),
    HANDLER(OnShortenString),
    HANDLER(Streams().OnSaveNode),
    HANDLER(Streams().OnLoadNode),
    HANDLER(DropSite().OnDragOver),
    HANDLER(DropSite().OnDragDrop),
    HANDLER(Header().OnHeaderClick),
    HANDLER(Header().OnColumnResize),
    // The test grid's own handlers, which name the nodes, keep doing so.
    {"OnGetText",
     [](TestGrid& grid, const Act& act) {
         grid.OnGetText = [&grid, act](PGridNode node, TColumnIndex, TGridTextType, QString& text) {
             text = grid.NameOf(node);
             act(node);
         };
     }},
    // The owner's editor is the tree's own: a handler that gives none is refused, and inside Qt's
    // key events that error would have to cross Qt.
    {"OnCreateEditor",
     [](TestGrid& grid, const Act& act) {
         grid.OnCreateEditor = [act](PGridNode node, TColumnIndex,
                                     std::shared_ptr<IGridEditLink>& link) {
             link = std::make_shared<TStringEditLink>();
             act(node);
         };
     }},
    {"OnCompareNodes",
     [](TestGrid& grid, const Act& act) {
         grid.OnCompareNodes = [&grid, act](PGridNode first, PGridNode second, TColumnIndex,
                                            int& result) {
             result = grid.NameOf(first).compare(grid.NameOf(second));
             act(first);
         };
     }},
    {"OnFreeNode",
     [](TestGrid& grid, const Act& act) {
         grid.OnFreeNode = [&grid, act](PGridNode node) {
             grid.names.erase(node);
             act(node);
         };
     }},
};

#undef HANDLER

PGridNode Find(const TestGrid& grid, const QString& name) {
    for (PGridNode node = grid.Nodes().Root()->FirstChild; node; node = NextInPreOrder(node)) {
        if (grid.NameOf(node) == name)
            return node;
    }
    return nullptr;
}

bool InTree(TBaseTreeGrid& tree, const TGridNode* node) {
    for (PGridNode run = tree.Nodes().Root(); run; run = NextInPreOrder(run)) {
        if (run == node)
            return true;
    }
    return !node;
}

void ClickAt(TestGrid& grid, const QString& name, Qt::MouseButton button, bool twice = false) {
    const PGridNode node = Find(grid, name);
    if (!node)
        return;
    const QPoint point = grid.Cells().GetDisplayRect(node, 0, true).center();
    if (twice)
        QTest::mouseDClick(grid.viewport(), button, {}, point);
    else
        QTest::mouseClick(grid.viewport(), button, {}, point);
}

void Lazy(TestGrid& grid) {
    for (PGridNode node = grid.Nodes().Root()->FirstChild; node; node = NextInPreOrder(node))
        node->States.Exclude(vsInitialized);
}

void OfferB(TestGrid& grid, bool cut) {
    grid.Exchange().ClipboardFormats().Add("Tree Grid Data");
    grid.Selection().SetSelected(grid["b"], true);
    cut ? grid.Clipboard().CutToClipboard() : grid.Clipboard().CopyToClipboard();
}

// Every walk from every node, each answer checked.
void WalkEverywhere(TestGrid& grid) {
    const NodeWalker& walk = grid.Walk();
    const std::vector<std::function<PGridNode(PGridNode)>> steps = {
        [&](PGridNode node) { return walk.GetNext(node); },
        [&](PGridNode node) { return walk.GetPrevious(node); },
        [&](PGridNode node) { return walk.GetNextSibling(node); },
        [&](PGridNode node) { return walk.GetPreviousSibling(node); },
        [&](PGridNode node) { return walk.GetNextVisible(node); },
        [&](PGridNode node) { return walk.GetPreviousVisible(node); },
        [&](PGridNode node) { return walk.GetNextVisibleSibling(node); },
        [&](PGridNode node) { return walk.GetPreviousVisibleSibling(node); },
        [&](PGridNode node) { return walk.GetFirstChild(node); },
        [&](PGridNode node) { return walk.GetLastChild(node); },
        [&](PGridNode node) { return walk.GetLast(node); },
        [&](PGridNode node) { return walk.GetLastVisible(node); },
        [&](PGridNode node) { return walk.GetFirstVisibleChild(node); },
        [&](PGridNode node) { return walk.GetLastVisibleChild(node); },
        [&](PGridNode node) { return walk.GetNextSelected(node); },
    };
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        for (const auto& step : steps) {
            const PGridNode from = Find(grid, name);
            if (!from)
                continue;
            const PGridNode answer = step(from);
            ASSERT_TRUE(InTree(grid, answer))
                << "a walk from " << name << " answered a node that has gone";
        }
    }
    for (const PGridNode answer :
         {walk.GetFirst(), walk.GetFirstVisible(), walk.GetLastVisible(), walk.GetFirstSelected()})
        ASSERT_TRUE(InTree(grid, answer)) << "a walk answered a node that has gone";
}

// The calls are split among this many tests for each handler, to keep each test short.
constexpr int kShards = 2;

struct PublicCall {
    const char* name;
    std::function<void(TestGrid&, TestGrid&)> run;
};

const PublicCall kRuns[] = {
    {"paint",
     [](TestGrid& grid, TestGrid&) {
         grid.viewport()->repaint();
         QCoreApplication::processEvents();
     }},
    {"click", [](TestGrid& grid, TestGrid&) { ClickAt(grid, "c", Qt::LeftButton); }},
    {"click focused",
     [](TestGrid& grid, TestGrid&) {
         grid.Focus().SetFocusedNode(grid["c"]);
         grid.Selection().SetSelected(grid["c"], true);
         ClickAt(grid, "c", Qt::LeftButton);
     }},
    {"double click", [](TestGrid& grid, TestGrid&) { ClickAt(grid, "c", Qt::LeftButton, true); }},
    {"right click", [](TestGrid& grid, TestGrid&) { ClickAt(grid, "c", Qt::RightButton); }},
    {"keys",
     [](TestGrid& grid, TestGrid&) {
         grid.SetOption(toCheckSupport);
         Lazy(grid);
         grid.Focus().SetFocusedNode(grid["b"]);
         for (const Qt::Key key :
              {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right,
               Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Plus, Qt::Key_Minus})
             QTest::keyClick(&grid, key);
     }},
    {"search",
     [](TestGrid& grid, TestGrid&) {
         grid.SetBehaviour({.IncrementalSearch = isAll});
         grid.Focus().SetFocusedNode(grid["b"]);
         QTest::keyClicks(&grid, "fg");
     }},
    {"sort tree",
     [](TestGrid& grid, TestGrid&) {
         Lazy(grid);
         grid.Sorter().SortTree(0, sdDescending, true);
     }},
    {"sort", [](TestGrid& grid, TestGrid&) { grid.Sorter().Sort(grid["a"], 0, sdDescending); }},
    {"expand and collapse",
     [](TestGrid& grid, TestGrid&) {
         Lazy(grid);
         grid.Expansion().FullExpand(nullptr);
         if (const PGridNode node = Find(grid, "e"))
             grid.Expansion().ToggleNode(node);
         grid.Expansion().FullCollapse(nullptr);
     }},
    {"add",
     [](TestGrid& grid, TestGrid&) {
         grid.SetOption(toAutoSort);
         grid.SetOption(toVariableNodeHeight);
         grid.Structure().AddChild(grid["a"]);
         if (const PGridNode node = Find(grid, "e"))
             grid.Structure().SetChildCount(node, 4);
     }},
    {"delete",
     [](TestGrid& grid, TestGrid&) {
         grid.Structure().DeleteNode(grid["d"]);
         if (const PGridNode node = Find(grid, "e"))
             grid.Structure().DeleteChildren(node);
     }},
    {"move",
     [](TestGrid& grid, TestGrid&) {
         grid.Structure().MoveTo(grid["b"], grid["h"], amAddChildLast);
         if (const PGridNode a = Find(grid, "a"), h = Find(grid, "h"); a && h)
             grid.Structure().MoveTo(a, h, amAddChildFirst, true);
     }},
    {"move across",
     [](TestGrid& grid, TestGrid& other) {
         grid.Structure().MoveTo(grid["a"], other["x"], amAddChildLast, true);
     }},
    {"paste copy",
     [](TestGrid& grid, TestGrid&) {
         OfferB(grid, false);
         grid.Focus().SetFocusedNode(grid["h"]);
         grid.Clipboard().PasteFromClipboard();
     }},
    {"paste cut",
     [](TestGrid& grid, TestGrid&) {
         OfferB(grid, true);
         grid.Focus().SetFocusedNode(grid["h"]);
         grid.Clipboard().PasteFromClipboard();
     }},
    {"paste into another tree",
     [](TestGrid& grid, TestGrid& other) {
         OfferB(grid, false);
         other.Exchange().ClipboardFormats().Add("Tree Grid Data");
         other.Focus().SetFocusedNode(other["x"]);
         other.Clipboard().PasteFromClipboard();
     }},
    {"stream",
     [](TestGrid& grid, TestGrid& other) {
         TMemoryStream stream;
         grid.Streams().SaveToStream(stream);
         stream.SetPosition(0);
         grid.Streams().LoadFromStream(stream);
         stream.SetPosition(0);
         other.Streams().LoadFromStream(stream);
     }},
    {"export",
     [](TestGrid& grid, TestGrid&) {
         ExportToUnicodeText(grid, tsrAll, ',');
         ExportToHTML(grid, tsrVisible);
         ExportToRTF(grid, tsrAll);
     }},
    {"scroll",
     [](TestGrid& grid, TestGrid&) {
         grid.Expansion().FullExpand(nullptr);
         grid.Header().Columns()[1].SetWidth(1500);
         grid.resize(300, 90);
         QCoreApplication::processEvents();
         if (const PGridNode node = Find(grid, "h"))
             grid.Scroll().ScrollIntoView(node, false, true);
         grid.Scroll().SetOffsetXY({0, 0});
         if (const PGridNode node = Find(grid, "g"))
             grid.Focus().SetFocusedNode(node);
         grid.Scroll().SetOffsetXY({0, 0});
         grid.Focus().SetFocusedColumn(1);
     }},
    {"select",
     [](TestGrid& grid, TestGrid&) {
         grid.SetOption(toMultiSelect);
         Lazy(grid);
         grid.Selection().SelectAll(false);
         grid.Structure().DeleteSelectedNodes();
     }},
    {"edit",
     [](TestGrid& grid, TestGrid&) {
         grid.SetOption(toEditable);
         if (grid.Editing().EditNode(grid["c"], 0))
             grid.Editing().EndEditNode();
     }},
    {"edit and move",
     [](TestGrid& grid, TestGrid&) {
         grid.SetOption(toEditable);
         grid.Expansion().FullExpand(nullptr);
         // The main column keeps the text's width, the other one measures it each time. The
         // edit renames the node.
         const NodeRef edited(grid.Nodes(), grid["c"]);
         for (const TColumnIndex column : {0, 1}) {
             if (edited)
                 grid.Editing().EditNode(edited, column);
             for (const std::function<void()>& step : std::vector<std::function<void()>>{
                      [&] { grid.Header().Columns()[column].SetWidth(150); },
                      [&] {
                          grid.Scroll().SetOffsetXY({-20, -18});
                      },
                      [&] { grid.resize(250, 120); },
                      [&] { QCoreApplication::processEvents(); },
                      [&] { QTest::keyClicks(QApplication::focusWidget(), "xy"); },
                      [&] {
                          grid.Scroll().SetOffsetXY({0, 0});
                      },
                  }) {
                 if (grid.Editing().IsEditing())
                     step();
             }
             grid.Editing().EndEditNode();
         }
     }},
    {"F2",
     [](TestGrid& grid, TestGrid&) {
         grid.SetOption(toEditable);
         grid.Focus().SetFocusedNode(grid["c"]);
         QTest::keyClick(&grid, Qt::Key_F2);
         if (grid.Editing().IsEditing())
             QTest::keyClicks(QApplication::focusWidget(), "z");
         if (grid.Editing().IsEditing())
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
     }},
    {"measure",
     [](TestGrid& grid, TestGrid&) {
         for (const char* name : {"a", "b", "c", "d", "e", "h"}) {
             if (const PGridNode node = Find(grid, name)) {
                 grid.Cells().GetDisplayRect(node, 0, true);
                 if (const PGridNode again = Find(grid, name))
                     grid.WrappedTextHeight(again, 1);
             }
         }
         grid.Cells().GetMaxColumnWidth(0);
     }},
    {"hover",
     [](TestGrid& grid, TestGrid&) {
         grid.SetBehaviour({.HintMode = hmTooltip});
         const QPoint point = grid.Cells().GetDisplayRect(grid["c"], 0, true).center();
         QMouseEvent move(QEvent::MouseMove, point, grid.viewport()->mapToGlobal(point),
                          Qt::NoButton, {}, {});
         QApplication::sendEvent(grid.viewport(), &move);
     }},
    {"drag",
     [](TestGrid& grid, TestGrid&) {
         const QPoint point = grid.Cells().GetDisplayRect(grid["c"], 0, true).center();
         grid.DropSite().DragEnter({.point = point, .allowed = Qt::MoveAction});
         grid.DropSite().DragOver({.point = point, .allowed = Qt::MoveAction});
         grid.DropSite().Drop({.point = point, .allowed = Qt::MoveAction});
     }},
    {"walk",
     [](TestGrid& grid, TestGrid&) {
         grid.SetOption(toMultiSelect);
         grid.Selection().SetSelected(grid["b"], true);
         grid.Selection().SetSelected(grid["f"], true);
         Lazy(grid);
         WalkEverywhere(grid);
     }},
    {"initialise",
     [](TestGrid& grid, TestGrid&) {
         Lazy(grid);
         grid.Initializer().GetTotalCount();
         grid.Initializer().ReinitNode(nullptr, true);
         if (const PGridNode node = Find(grid, "a"))
             grid.Initializer().ResetNode(node);
     }},
    {"check",
     [](TestGrid& grid, TestGrid&) {
         grid.SetOption(toCheckSupport);
         grid.SetOption(toAutoTristateTracking);
         for (PGridNode node = grid["a"]; node; node = NextInPreOrder(node))
             node->CheckType = ctTriStateCheckBox;
         grid.Checks().SetCheckState(grid["a"], csCheckedNormal);
         if (const PGridNode node = Find(grid, "c"))
             grid.Checks().SetCheckState(node, csUncheckedNormal);
     }},
    {"accessible",
     [](TestGrid& grid, TestGrid&) {
         grid.Focus().SetFocusedNode(grid["c"]);
         QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&grid);
         for (int child = 0; child < tree->childCount(); ++child) {
             if (QAccessibleInterface* cell = tree->child(child))
                 cell->text(QAccessible::Name);
         }
     }},
    {"header",
     [](TestGrid& grid, TestGrid&) {
         grid.SetOption(toAutoSort);
         grid.Header().SetSortColumn(1);
         grid.Header().Columns()[0].SetWidth(60);
     }},
};

// What the handler does when it strikes. SelfThenEvents deletes the node and delivers what the
// event loop would before the tree goes on; Hidden and Focused hand the node back to the tree,
// hiding it, or selecting and focusing it; Again makes the public call again from inside.
enum class Action {
    Self,
    Parent,
    Other,
    All,
    MovedUp,
    MovedAway,
    Abandon,
    SelfThenEvents,
    Hidden,
    Focused,
    Again
};
constexpr Action kActions[] = {Action::Self,    Action::Parent,         Action::Other,
                               Action::All,     Action::MovedUp,        Action::MovedAway,
                               Action::Abandon, Action::SelfThenEvents, Action::Hidden,
                               Action::Focused, Action::Again};

// The firings to strike at, counting from 1, when a handler fires `count` times in a call: each of
// the first ones, then a spread over the rest that ends with the last.
std::vector<int> FiringsToStrike(int count) {
    constexpr int kEach = 32;
    constexpr int kSpread = 16;
    std::vector<int> firings;
    for (int firing = 1; firing <= std::min(count, kEach); ++firing)
        firings.push_back(firing);
    for (int step = 1; step <= kSpread && count > kEach; ++step) {
        const int firing = kEach + (count - kEach) * step / kSpread;
        if (firing > firings.back())
            firings.push_back(firing);
    }
    return firings;
}

// Two trees as every call finds them; the first shows a and its children.
struct Trees {
    Trees() {
        other.Build("x(z) y");
        grid.AddColumns({100, 100});
        grid.Build("a(b c d) e(f g) h");
        grid.Expansion().ToggleNode(grid["a"]);
        grid.ShowAndFocus();
    }
    TestGrid other;
    TestGrid grid;
};

void Call(const PublicCall& call, Trees& trees) {
    try {
        call.run(trees.grid, trees.other);
    } catch (const Exception&) {
        // A refusal, such as the one to delete while the tree iterates, is an answer.
    } catch (const std::out_of_range&) {
        // The handler struck while the call was being set up, and took a node that it uses.
    }
}

void Strike(Action action, PGridNode node, const PublicCall& call, Trees& trees) {
    TestGrid& grid = trees.grid;
    const PGridNode given = node ? node : Find(grid, "c");
    switch (action) {
    case Action::All: grid.Structure().Clear(); break;
    case Action::Other:
        trees.other.Structure().DeleteNode(trees.other.Nodes().Root()->FirstChild);
        break;
    case Action::MovedUp:
        if (given)
            grid.Structure().MoveTo(given, nullptr, amAddChildFirst);
        break;
    case Action::MovedAway:
        if (given)
            grid.Structure().MoveTo(given, trees.other.Nodes().Root(), amAddChildLast);
        break;
    case Action::Parent:
        if (given)
            grid.Structure().DeleteNode(UnlessRoot(given->Parent));
        break;
    case Action::Abandon: grid.Editing().Abandon(); break;
    case Action::Hidden:
        if (given)
            grid.Expansion().SetVisible(given, false);
        break;
    case Action::Focused:
        if (given) {
            grid.SetOption(toMultiSelect);
            grid.Selection().SetSelected(given, true);
            grid.Focus().SetFocusedNode(given);
        }
        break;
    case Action::Again:
        // Qt paints no widget inside its own paint.
        if (!grid.Has(tsPainting))
            Call(call, trees);
        break;
    case Action::Self:
    case Action::SelfThenEvents:
        if (given)
            grid.Structure().DeleteNode(given);
        break;
    }
    // What the application has been sent meanwhile, the trees' release among it, but no paint,
    // which Qt cannot take inside another.
    if (action == Action::SelfThenEvents)
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

void ExpectWhole(Trees& trees) {
    for (TestGrid* tree : {&trees.grid, &trees.other}) {
        ExpectConsistent(*tree);
        EXPECT_TRUE(InTree(*tree, tree->Focus().FocusedNode()));
        EXPECT_TRUE(InTree(*tree, tree->Editing().EditedNode()));
        EXPECT_EQ(tree->Has(tsEditing), tree->Editing().IsEditing());
        EXPECT_TRUE(InTree(*tree, tree->DropTarget().node));
        EXPECT_FALSE(
            tree->TreeStates().HasAny({tsPainting, tsExpanding, tsCollapsing, tsIterating}));
    }
    trees.grid.viewport()->repaint();
    QCoreApplication::processEvents();
    ExpectConsistent(trees.grid);
}

// How often the handler fires during the call, when it does nothing.
int Firings(const Handler& handler, const PublicCall& call) {
    Trees trees;
    int count = 0;
    handler.arm(trees.grid, [&](PGridNode) { ++count; });
    Call(call, trees);
    return count;
}

class EveryHandler : public testing::TestWithParam<std::tuple<Handler, int>> {};

TEST_P(EveryHandler, LeavesEveryTreeWhole) {
    const auto& [handler, shard] = GetParam();
    for (std::size_t index = shard; index < std::size(kRuns); index += kShards) {
        const PublicCall& call = kRuns[index];
        for (const int firing : FiringsToStrike(Firings(handler, call))) {
            for (const Action action : kActions) {
                SCOPED_TRACE(std::string(call.name) + ", firing " + std::to_string(firing) +
                             ", action " + std::to_string(static_cast<int>(action)));
                Trees trees;
                int fired = 0;
                handler.arm(trees.grid, [&](PGridNode node) {
                    if (++fired == firing)
                        Strike(action, node, call, trees);
                });
                Call(call, trees);
                ExpectWhole(trees);
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Handlers, EveryHandler,
                         testing::Combine(testing::ValuesIn(kHandlers), testing::Range(0, kShards)),
                         [](const testing::TestParamInfo<std::tuple<Handler, int>>& info) {
                             QString name = std::get<0>(info.param).name;
                             name.replace(QRegularExpression("[^A-Za-z]+"), "_");
                             return name.toStdString() + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace quillix::test
