// Every handler that an owner can set, each deleting the node that it is given, that node's
// parent or a node of another tree, clearing its tree, or moving the node to the top of its tree
// or into another tree, the first time that it fires during each public call that a window or an
// owner makes; one of them delivers what was posted to the application after deleting. The trees
// stay whole, nothing that the trees remember has gone, and no handler hears of a node that has
// gone.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <type_traits>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "platform/Stream.h"
#include "treeview/TestGrid.h"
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
    HANDLER(OnCreateEditor),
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

// Who goes when the handler strikes.
// The last deletes the node and delivers what the event loop would before the tree goes on.
enum class Victim { Self, Parent, Other, All, MovedUp, MovedAway, SelfThenEvents };

class EveryHandler : public testing::TestWithParam<Handler> {};

TEST_P(EveryHandler, LeavesEveryTreeWhole) {
    for (const PublicCall& run : kRuns) {
        for (const Victim victim : {Victim::Self, Victim::Parent, Victim::Other, Victim::All,
                                    Victim::MovedUp, Victim::MovedAway, Victim::SelfThenEvents}) {
            SCOPED_TRACE(std::string(run.name) + ", victim " +
                         std::to_string(static_cast<int>(victim)));
            TestGrid other;
            other.Build("x(z) y");
            TestGrid grid;
            grid.AddColumns({100, 100});
            grid.Build("a(b c d) e(f g) h");
            grid.Expansion().ToggleNode(grid["a"]);
            grid.ShowAndFocus();
            bool struck = false;
            GetParam().arm(grid, [&](PGridNode node) {
                if (std::exchange(struck, true))
                    return;
                const PGridNode given = node ? node : Find(grid, "c");
                if (victim == Victim::All)
                    grid.Structure().Clear();
                else if (victim == Victim::Other)
                    other.Structure().DeleteNode(other.Nodes().Root()->FirstChild);
                else if (given && victim == Victim::MovedUp)
                    grid.Structure().MoveTo(given, nullptr, amAddChildFirst);
                else if (given && victim == Victim::MovedAway)
                    grid.Structure().MoveTo(given, other.Nodes().Root(), amAddChildLast);
                else if (given && victim == Victim::Parent)
                    grid.Structure().DeleteNode(UnlessRoot(given->Parent));
                else if (given)
                    grid.Structure().DeleteNode(given);
                // What the application has been sent meanwhile, the trees' release among it, but
                // no paint, which Qt cannot take inside another.
                if (victim == Victim::SelfThenEvents)
                    QCoreApplication::sendPostedEvents(QCoreApplication::instance(),
                                                       QEvent::MetaCall);
            });
            try {
                run.run(grid, other);
            } catch (const Exception&) {
                // A refusal, such as the one to delete while the tree iterates, is an answer.
            } catch (const std::out_of_range&) {
                // The handler struck while the call was being set up, and took a node that it uses.
            }
            for (TestGrid* tree : {&grid, &other}) {
                ExpectConsistent(*tree);
                EXPECT_TRUE(InTree(*tree, tree->Focus().FocusedNode()));
                EXPECT_TRUE(InTree(*tree, tree->Editing().EditedNode()));
                EXPECT_TRUE(InTree(*tree, tree->DropTarget().node));
                EXPECT_FALSE(tree->TreeStates().HasAny(
                    {tsPainting, tsExpanding, tsCollapsing, tsIterating}));
            }
            grid.viewport()->repaint();
            QCoreApplication::processEvents();
            ExpectConsistent(grid);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Handlers, EveryHandler, testing::ValuesIn(kHandlers),
                         [](const testing::TestParamInfo<Handler>& info) {
                             QString name = info.param.name;
                             name.replace(QRegularExpression("[^A-Za-z]+"), "_");
                             return name.toStdString();
                         });

}  // namespace
}  // namespace quillix::test
