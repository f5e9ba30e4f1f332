// Handlers that delete nodes while the tree is walking them: the walk stops or goes round the
// gap, the tree stays whole, and no handler hears of a node after its OnFreeNode.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include "platform/Stream.h"
#include "support/Printers.h"
#include "treeview/DrawTreeGrid.h"
#include "treeview/TestGrid.h"
#include "treeview/paint/PaintInfo.h"

namespace quillix::test {
namespace {

// An event that hands a node over fires only inside a walk scope; the others need none.
static_assert(!std::is_invocable_v<const Event<PGridNode>&, PGridNode>);
static_assert(std::is_invocable_r_v<bool, const Event<PGridNode>&, const WalkScope&, PGridNode>);
static_assert(
    !std::is_invocable_v<const decltype(GridDropSite::OnDragOver)&, GridDrag&, TDragState, bool&>);
static_assert(
    !std::is_invocable_v<const decltype(TCustomDrawTreeGrid::OnDrawNode)&, const TGridPaintInfo&>);
static_assert(std::is_invocable_v<const Event<TColumnIndex>&, TColumnIndex>);
// The rule sees through const node pointers, NodeRef and ranges of nodes, and no further.
static_assert(!std::is_invocable_v<const Event<const TGridNode*>&, const TGridNode*>);
static_assert(!std::is_invocable_v<const Event<const NodeRef&>&, const NodeRef&>);
static_assert(
    !std::is_invocable_v<const Event<std::span<const PGridNode>>&, std::span<const PGridNode>>);
static_assert(std::is_invocable_r_v<bool, const Event<const std::vector<PGridNode>&>&,
                                    const WalkScope&, const std::vector<PGridNode>&>);
static_assert(std::is_invocable_v<const Event<const QString&>&, const QString&>);

// A node named `victim` or everything goes, the first time that `when` is true.
class Deleter {
public:
    Deleter(TestGrid& grid, QString victim) : grid_(grid), victim_(std::move(victim)) {}

    bool Struck() const { return done_; }

    void operator()(PGridNode node) {
        ASSERT_TRUE(!node || node->TotalCount > 0) << "a handler heard of a freed node";
        if (done_)
            return;
        done_ = true;
        if (victim_ == "*")
            grid_.Structure().Clear();
        else if (victim_ == "self")
            grid_.Structure().DeleteNode(node);
        else
            grid_.Structure().DeleteNode(grid_[victim_]);
    }

private:
    TestGrid& grid_;
    QString victim_;
    bool done_ = false;
};

struct Case {
    const char* walk;
    const char* victim;  // "*" clears the tree, "self" deletes the node that the handler was given
    std::function<void(TestGrid&, Deleter&)> arm;
    std::function<void(TestGrid&)> run;
};

// Names each node by its text, and deletes when the text of `name` (or of any node) is asked for.
void DeleteWhenAskedForText(TestGrid& grid, Deleter& deleter, const QString& name) {
    grid.OnGetText = [&grid, &deleter, name](PGridNode node, TColumnIndex, TGridTextType,
                                             QString& text) {
        text = grid.NameOf(node);
        if (name.isEmpty() || text == name)
            deleter(node);
    };
}

void Paint(TestGrid& grid) {
    grid.viewport()->repaint();
    QCoreApplication::processEvents();
}

void Hover(TestGrid& grid, const QString& name) {
    const QPoint point = grid.Cells().GetDisplayRect(grid[name], 0, true).center();
    QMouseEvent move(QEvent::MouseMove, point, grid.viewport()->mapToGlobal(point), Qt::NoButton,
                     {}, {});
    QApplication::sendEvent(grid.viewport(), &move);
}

// A drag that enters the tree over the row of `name`, and the mark that it leaves.
void DragInto(TestGrid& grid, const QString& name) {
    const QPoint point = grid.Cells().GetDisplayRect(grid[name], 0, true).center();
    grid.DropSite().DragEnter({.point = point, .allowed = Qt::MoveAction});
    EXPECT_EQ(grid.DropTarget().node, nullptr);
}

void Type(TestGrid& grid, const QString& character) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, {}, character);
    QApplication::sendEvent(&grid, &event);
}

// Makes `c` a child that is initialised only when first needed, with children that it has only
// announced, and arms OnInitNode or OnInitChildren of it.
void ArmLazyChild(TestGrid& grid, Deleter& deleter, bool children) {
    const PGridNode lazy = grid["c"];
    lazy->States.Exclude(vsInitialized);
    lazy->States.Include(vsHasChildren);
    grid.Nodes().SetExpanded(lazy, true);
    if (children) {
        grid.OnInitChildren = [&grid, &deleter](PGridNode node, std::uint32_t&) {
            if (grid.NameOf(node) == "c")
                deleter(nullptr);
        };
    } else {
        grid.OnInitNode = [&grid, &deleter](PGridNode, PGridNode node, TGridNodeInitStates&) {
            if (grid.NameOf(node) == "c")
                deleter(nullptr);
        };
    }
}

void SortTree(TestGrid& grid) {
    grid.Sorter().SortTree(0, sdDescending, true);
}

void SortA(TestGrid& grid) {
    grid.Sorter().Sort(grid["a"], 0, sdDescending, true);
}

// A new node under `a`, which the handlers delete before AddChild is done with it.
void AddToA(TestGrid& grid) {
    EXPECT_EQ(grid.Structure().AddChild(grid["a"]), nullptr);
}

void ArmNewNodeInit(TestGrid& grid, Deleter& deleter) {
    grid.OnInitNode = [&](PGridNode, PGridNode node, TGridNodeInitStates&) {
        if (!grid.names.contains(node))
            deleter(node);
    };
}

void ArmNewNodeStructureChange(TestGrid& grid, Deleter& deleter) {
    grid.SetBehaviour({.ChangeDelay = 0});
    grid.OnStructureChange = [&](PGridNode parent, TChangeReason reason) {
        for (PGridNode node = parent ? parent->FirstChild : nullptr; node;
             node = node->NextSibling) {
            if (reason == crChildAdded && !grid.names.contains(node))
                return deleter(node);
        }
    };
}

// Rows below the bottom of a short window, and a second column far to the right.
void MakeRoomToScroll(TestGrid& grid) {
    grid.Expansion().FullExpand(nullptr);
    grid.Header().Columns()[1].SetWidth(1500);
    grid.resize(300, 90);
    QCoreApplication::processEvents();
}

void DeleteOnScroll(TestGrid& grid, Deleter& deleter) {
    grid.OnScroll = [&](int, int) { deleter(nullptr); };
}

// Copies `b` with the tree's own format, whose data the source renders only when it is pasted.
void CopyB(TestGrid& grid) {
    grid.Exchange().ClipboardFormats().Add("Tree Grid Data");
    grid.Selection().SetSelected(grid["b"], true);
    grid.Clipboard().CopyToClipboard();
}

const Case kCases[] = {
    {"paint", "*",
     [](TestGrid& grid, Deleter& deleter) {
         grid.OnBeforeItemPaint = [&](QPainter&, PGridNode node, QRect, bool&) { deleter(node); };
     },
     Paint},
    {"paint", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.OnGetText = [&grid, &deleter](PGridNode node, TColumnIndex column, TGridTextType,
                                            QString& text) {
             text = grid.NameOf(node);
             if (column == 1 && text == "b")
                 deleter(node);
         };
     },
     Paint},
    {"measure", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toVariableNodeHeight);
         for (PGridNode node = grid["a"]; node; node = NextInPreOrder(node))
             grid.InvalidateNode(node);
         grid.OnMeasureItem = [&](PGridNode node, int& height) {
             height = 20;
             if (grid.NameOf(node) == "c")
                 deleter(node);
         };
     },
     Paint},
    {"measure", "*",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toVariableNodeHeight);
         grid.OnMeasureItem = [&](PGridNode node, int&) { deleter(node); };
     },
     [](TestGrid& grid) { grid.Add("z", grid["e"]); }},
    {"full expand", "*",
     [](TestGrid& grid, Deleter& deleter) { grid.OnExpanded = std::ref(deleter); },
     [](TestGrid& grid) { grid.Expansion().FullExpand(nullptr); }},
    {"full collapse", "*",
     [](TestGrid& grid, Deleter& deleter) {
         grid.Expansion().FullExpand(nullptr);
         grid.OnCollapsing = [&](PGridNode node, bool&) { deleter(node); };
     },
     [](TestGrid& grid) { grid.Expansion().FullCollapse(nullptr); }},
    {"full collapse", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.Expansion().FullExpand(nullptr);
         grid.OnCollapsed = std::ref(deleter);
     },
     [](TestGrid& grid) { grid.Expansion().FullCollapse(nullptr); }},
    {"check push-down", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toAutoTristateTracking);
         for (PGridNode node = grid["a"]; node; node = NextInPreOrder(node))
             node->CheckType = ctTriStateCheckBox;
         grid.OnChecking = [&](PGridNode node, TCheckState&, bool&) {
             if (grid.NameOf(node) == "c")
                 deleter(node);
         };
     },
     [](TestGrid& grid) { grid.Checks().SetCheckState(grid["a"], csCheckedNormal); }},
    {"incremental search", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetBehaviour({.IncrementalSearch = isAll});
         grid.Focus().SetFocusedNode(grid["b"]);
         grid.OnIncrementalSearch = [&](PGridNode node, const QString&, int& result) {
             result = 1;
             deleter(node);
         };
     },
     [](TestGrid& grid) { Type(grid, "q"); }},
    {"incremental search", "*",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetBehaviour({.IncrementalSearch = isVisibleOnly});
         grid.Focus().SetFocusedNode(grid["b"]);
         grid.OnIncrementalSearch = [&](PGridNode node, const QString&, int& result) {
             result = grid.NameOf(node) == "e" ? 0 : 1;
             deleter(node);
         };
     },
     [](TestGrid& grid) { Type(grid, "q"); }},
    {"export", "d",
     [](TestGrid& grid, Deleter& deleter) { DeleteWhenAskedForText(grid, deleter, "b"); },
     [](TestGrid& grid) {
         for (const TGridTextSource source : {tsrAll, tsrVisible})
             ExportToUnicodeText(grid, source, ',');
         ExportToHTML(grid, tsrAll);
         ExportToRTF(grid, tsrAll);
     }},
    {"export", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.OnPaintText = [&](GridTextStyle&, PGridNode node, TColumnIndex, TGridTextType) {
             if (grid.NameOf(node) == "c")
                 deleter(node);
         };
     },
     [](TestGrid& grid) {
         ExportToHTML(grid, tsrAll);
         ExportToRTF(grid, tsrAll);
     }},
    {"widest cell", "*",
     [](TestGrid& grid, Deleter& deleter) { DeleteWhenAskedForText(grid, deleter, {}); },
     [](TestGrid& grid) { grid.Cells().GetMaxColumnWidth(0); }},
    {"save", "e",
     [](TestGrid& grid, Deleter& deleter) {
         grid.Streams().OnSaveNode = [&](PGridNode node, TStream&) {
             if (grid.NameOf(node) == "c")
                 deleter(node);
         };
     },
     [](TestGrid& grid) {
         TMemoryStream stream;
         grid.Streams().SaveToStream(stream);
         TestGrid copy;
         stream.SetPosition(0);
         copy.Streams().LoadFromStream(stream);
         EXPECT_EQ(copy.Nodes().Root()->TotalCount, grid.Nodes().Root()->TotalCount);
     }},
    {"move across", "-", [](TestGrid&, Deleter&) {},
     [](TestGrid& grid) {
         TestGrid other;
         other.Build("x y");
         bool first = true;
         other.OnNodeMoved = [&](PGridNode node) {
             if (std::exchange(first, false))
                 other.Structure().DeleteNode(node);
         };
         grid.Structure().MoveTo(grid["a"], other["x"], amAddChildLast, true);
         EXPECT_EQ(grid.Outline(), "a e(f g) h");
         EXPECT_EQ(other["x"]->ChildCount, 2U);
         ExpectConsistent(other);
     }},
    {"edit", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toEditable);
         DeleteWhenAskedForText(grid, deleter, "c");
     },
     [](TestGrid& grid) { EXPECT_FALSE(grid.Editing().EditNode(grid["c"], 0)); }},
    {"edit unscrolled", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toEditable);
         grid.SetOption(toDisableAutoscrollOnEdit);
         DeleteWhenAskedForText(grid, deleter, "c");
     },
     [](TestGrid& grid) { EXPECT_FALSE(grid.Editing().EditNode(grid["c"], 0)); }},
    {"accessible name", "self",
     [](TestGrid& grid, Deleter& deleter) { DeleteWhenAskedForText(grid, deleter, "c"); },
     [](TestGrid& grid) {
         grid.Focus().SetFocusedNode(grid["c"]);
         QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&grid);
         for (int child = 0; child < tree->childCount(); ++child)
             tree->child(child)->text(QAccessible::Name);
     }},
    {"hit test", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toAutoSpanColumns);
         grid.OnGetText = [&grid, &deleter](PGridNode node, TColumnIndex column, TGridTextType,
                                            QString& text) {
             text = column == 0 ? grid.NameOf(node) : QString();
             if (column == 1 && text.isEmpty() && grid.NameOf(node) == "c")
                 deleter(node);
         };
     },
     [](TestGrid& grid) {
         QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                           grid.Cells().GetDisplayRect(grid["c"], 0, false).center());
     }},
    {"initialise all", "*",
     [](TestGrid& grid, Deleter& deleter) {
         for (PGridNode node = grid["a"]; node; node = NextInPreOrder(node))
             node->States.Exclude(vsInitialized);
         grid.OnInitNode = [&](PGridNode, PGridNode node, TGridNodeInitStates&) { deleter(node); };
     },
     [](TestGrid& grid) { grid.Initializer().GetTotalCount(); }},
    {"paste", "d",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toMultiSelect);
         grid.Exchange().ClipboardFormats().Add("Tree Grid Data");
         for (const char* name : {"b", "c", "d"})
             grid.Selection().SetSelected(grid[name], true);
         grid.Clipboard().CutToClipboard();
         grid.Focus().SetFocusedNode(grid["h"]);
         grid.OnNodeMoved = std::ref(deleter);
     },
     [](TestGrid& grid) {
         EXPECT_TRUE(grid.Clipboard().PasteFromClipboard());
         EXPECT_EQ(grid.Outline(), "a e(f g) h(b c)");
     }},
    {"select all", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toMultiSelect);
         for (PGridNode node = grid["a"]; node; node = NextInPreOrder(node))
             node->States.Exclude(vsInitialized);
         grid.OnInitNode = [&](PGridNode, PGridNode node, TGridNodeInitStates&) { deleter(node); };
     },
     [](TestGrid& grid) { grid.Selection().SelectAll(false); }},
    {"drag enter", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.DropSite().OnDragOver = [&](GridDrag& drag, TDragState, bool& accept) {
             accept = true;
             deleter(drag.target);
         };
     },
     [](TestGrid& grid) { DragInto(grid, "c"); }},
    {"drag enter", "*",
     [](TestGrid& grid, Deleter& deleter) {
         grid.DropSite().OnDragOver = [&](GridDrag& drag, TDragState, bool& accept) {
             accept = true;
             deleter(drag.target);
         };
     },
     [](TestGrid& grid) { DragInto(grid, "e"); }},
    {"drag over", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.DropSite().OnDragOver = [&](GridDrag& drag, TDragState state, bool& accept) {
             accept = true;
             if (state == dsDragMove)
                 deleter(drag.target);
         };
         grid.DropSite().OnDragDrop = [](GridDrag&) { ADD_FAILURE() << "dropped on nothing"; };
     },
     [](TestGrid& grid) {
         const QPoint point = grid.Cells().GetDisplayRect(grid["c"], 0, true).center();
         grid.DropSite().DragEnter({.point = point, .allowed = Qt::MoveAction});
         EXPECT_EQ(grid.DropSite().DragOver({.point = point, .allowed = Qt::MoveAction}),
                   Qt::IgnoreAction);
         EXPECT_EQ(grid.DropSite().Drop({.point = point, .allowed = Qt::MoveAction}),
                   Qt::IgnoreAction);
     }},
    {"tooltip", "*",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetBehaviour({.HintMode = hmTooltip});
         grid.OnGetText = [&grid](PGridNode node, TColumnIndex, TGridTextType, QString& text) {
             text = grid.NameOf(node).repeated(40);
         };
         grid.OnGetHint = [&](PGridNode node, TColumnIndex, TGridTooltipLineBreakStyle&,
                              QString& text) {
             text = "hint";
             deleter(node);
         };
     },
     [](TestGrid& grid) {
         Hover(grid, "c");
         EXPECT_FALSE(grid.Has(tsHint));
     }},
    {"tooltip style", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetBehaviour({.HintMode = hmTooltip});
         grid.OnGetText = [&grid](PGridNode node, TColumnIndex, TGridTextType, QString& text) {
             text = grid.NameOf(node).repeated(40);
         };
         grid.ForgetCellWidths();
         grid.Cells().GetMaxColumnWidth(0);
         grid.OnPaintText = [&](GridTextStyle&, PGridNode node, TColumnIndex, TGridTextType) {
             deleter(node);
         };
     },
     [](TestGrid& grid) {
         Hover(grid, "c");
         EXPECT_FALSE(grid.Has(tsHint));
     }},
    {"popup menu", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.OnGetPopupMenu = [&](PGridNode node, TColumnIndex, QPoint, bool&, QMenu*&) {
             deleter(node);
         };
     },
     [](TestGrid& grid) {
         const QPoint point = grid.Cells().GetDisplayRect(grid["c"], 0, true).center();
         EXPECT_FALSE(grid.Menus().PopupAt(point));
     }},
    {"right click", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toRightClickSelect);
         grid.Selection().SetSelected(grid["c"], true);
         grid.OnGetPopupMenu = [&](PGridNode node, TColumnIndex, QPoint, bool&, QMenu*&) {
             deleter(node);
         };
     },
     [](TestGrid& grid) {
         const QPoint point = grid.Cells().GetDisplayRect(grid["c"], 0, true).center();
         QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, point);
         EXPECT_EQ(grid.SelectedNames(), "");
     }},
    {"help", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.Focus().SetFocusedNode(grid["c"]);
         grid.OnGetHelpContext = [&](PGridNode node, TColumnIndex, int&) { deleter(node); };
     },
     [](TestGrid& grid) { EXPECT_FALSE(grid.Menus().ShowHelp()); }},
    {"reset", "self",
     [](TestGrid& grid, Deleter& deleter) { grid.OnResetNode = std::ref(deleter); },
     [](TestGrid& grid) { grid.Initializer().ResetNode(grid["a"]); }},

    {"move", "e",
     [](TestGrid& grid, Deleter& deleter) {
         grid.OnNodeMoving = [&](PGridNode, PGridNode target, bool&) { deleter(target); };
     },
     [](TestGrid& grid) {
         grid.Structure().MoveTo(grid["b"], grid["e"], amAddChildLast, false);
         EXPECT_EQ(grid.Outline(), "a(b c d) h");
     }},

    // A lazy child's handlers delete its parent or clear the tree while the tree sorts.
    {"sort tree init node", "a",
     [](TestGrid& grid, Deleter& deleter) { ArmLazyChild(grid, deleter, false); }, SortTree},
    {"sort tree init node", "*",
     [](TestGrid& grid, Deleter& deleter) { ArmLazyChild(grid, deleter, false); }, SortTree},
    {"sort tree init children", "a",
     [](TestGrid& grid, Deleter& deleter) { ArmLazyChild(grid, deleter, true); }, SortTree},
    {"sort tree init children", "*",
     [](TestGrid& grid, Deleter& deleter) { ArmLazyChild(grid, deleter, true); }, SortTree},
    {"sort init node", "a",
     [](TestGrid& grid, Deleter& deleter) { ArmLazyChild(grid, deleter, false); }, SortA},
    {"sort init node", "*",
     [](TestGrid& grid, Deleter& deleter) { ArmLazyChild(grid, deleter, false); }, SortA},
    {"sort init children", "a",
     [](TestGrid& grid, Deleter& deleter) { ArmLazyChild(grid, deleter, true); }, SortA},
    {"sort init children", "*",
     [](TestGrid& grid, Deleter& deleter) { ArmLazyChild(grid, deleter, true); }, SortA},

    // The node that AddChild has just made goes before it returns.
    {"add init node", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toAutoSort);
         ArmNewNodeInit(grid, deleter);
     },
     AddToA},
    {"add init node", "*",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toAutoSort);
         ArmNewNodeInit(grid, deleter);
     },
     AddToA},
    {"add structure change", "self", ArmNewNodeStructureChange, AddToA},
    {"add structure change", "*", ArmNewNodeStructureChange, AddToA},
    {"add sorted structure change", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toAutoSort);
         ArmNewNodeStructureChange(grid, deleter);
     },
     AddToA},

    // The node that the tree scrolls to goes while it scrolls.
    {"scroll into view sideways", "h",
     [](TestGrid& grid, Deleter& deleter) {
         MakeRoomToScroll(grid);
         grid.Focus().SetFocusedColumn(1);
         grid.Scroll().SetOffsetXY({0, 0});
         DeleteOnScroll(grid, deleter);
     },
     [](TestGrid& grid) { grid.Scroll().ScrollIntoView(grid["h"], false, true); }},
    {"focused column", "h",
     [](TestGrid& grid, Deleter& deleter) {
         MakeRoomToScroll(grid);
         grid.Focus().SetFocusedNode(grid["h"]);
         grid.Scroll().SetOffsetXY({0, 0});
         DeleteOnScroll(grid, deleter);
     },
     [](TestGrid& grid) { grid.Focus().SetFocusedColumn(1); }},

    // The handlers asked for a node's images delete it.
    {"display rect image", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.OnGetImageIndexEx = [&](PGridNode node, TGridImageKind, TColumnIndex, bool&, int&,
                                      const ImageList*&) {
             if (grid.NameOf(node) == "c")
                 deleter(node);
         };
     },
     [](TestGrid& grid) { EXPECT_EQ(grid.Cells().GetDisplayRect(grid["c"], 0, true), QRect()); }},
    {"edit image", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.SetOption(toEditable);
         grid.OnGetImageIndexEx = [&](PGridNode node, TGridImageKind, TColumnIndex, bool&, int&,
                                      const ImageList*&) {
             if (grid.NameOf(node) == "c")
                 deleter(node);
         };
     },
     [](TestGrid& grid) {
         EXPECT_FALSE(grid.Editing().EditNode(grid["c"], 0));
         EXPECT_FALSE(grid.Has(tsEditing));
     }},

    {"click on the focused row", "c",
     [](TestGrid& grid, Deleter& deleter) {
         grid.Focus().SetFocusedNode(grid["c"]);
         grid.Selection().SetSelected(grid["c"], true);
         grid.OnStateChange = [&](TTreeGridStates enter, TTreeGridStates) {
             if (enter.Has(tsEditPending))
                 deleter(nullptr);
         };
     },
     [](TestGrid& grid) {
         QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                           grid.Cells().GetDisplayRect(grid["c"], 0, true).center());
         EXPECT_NE(grid.NameOf(grid.Focus().FocusedNode()), "?");
     }},
    {"wrapped text height", "self",
     [](TestGrid& grid, Deleter& deleter) {
         grid.OnPaintText = [&](GridTextStyle&, PGridNode node, TColumnIndex, TGridTextType) {
             deleter(node);
         };
     },
     [](TestGrid& grid) { grid.WrappedTextHeight(grid["c"], 0); }},

    // The data of a paste is rendered by the source's OnSaveNode, which deletes the target.
    {"paste target rendered away", "h",
     [](TestGrid& grid, Deleter& deleter) {
         CopyB(grid);
         grid.Focus().SetFocusedNode(grid["h"]);
         grid.Streams().OnSaveNode = [&](PGridNode, TStream&) { deleter(nullptr); };
     },
     [](TestGrid& grid) {
         grid.Clipboard().PasteFromClipboard();
         EXPECT_EQ(grid.Outline(), "a(b c d) e(f g)");
     }},
    {"paste into another tree target rendered away", "-",
     [](TestGrid& grid, Deleter&) { CopyB(grid); },
     [](TestGrid& grid) {
         TestGrid other;
         other.Exchange().ClipboardFormats().Add("Tree Grid Data");
         other.Build("x y");
         other.Focus().SetFocusedNode(other["x"]);
         bool first = true;
         grid.Streams().OnSaveNode = [&](PGridNode, TStream&) {
             if (std::exchange(first, false))
                 other.Structure().DeleteNode(other["x"]);
         };
         other.Clipboard().PasteFromClipboard();
         EXPECT_EQ(other.Outline(), "y");
         ExpectConsistent(other);
     }},

    // The next row is initialised only when the walk reaches it, and its OnInitNode deletes it.
    {"key down lazy next", "c",
     [](TestGrid& grid, Deleter& deleter) {
         grid.Focus().SetFocusedNode(grid["b"]);
         grid["c"]->States.Exclude(vsInitialized);
         grid.OnInitNode = [&](PGridNode, PGridNode, TGridNodeInitStates&) { deleter(nullptr); };
     },
     [](TestGrid& grid) {
         QTest::keyClick(&grid, Qt::Key_Down);
         EXPECT_EQ(grid.NameOf(grid.Focus().FocusedNode()), "d");
     }},
    {"next visible lazy next", "c",
     [](TestGrid& grid, Deleter& deleter) {
         grid["c"]->States.Exclude(vsInitialized);
         grid.OnInitNode = [&](PGridNode, PGridNode, TGridNodeInitStates&) { deleter(nullptr); };
     },
     [](TestGrid& grid) { EXPECT_EQ(grid.NameOf(grid.Walk().GetNextVisible(grid["b"])), "d"); }},
    {"next visible sibling lazy next", "c",
     [](TestGrid& grid, Deleter& deleter) {
         grid["c"]->States.Exclude(vsInitialized);
         grid.OnInitNode = [&](PGridNode, PGridNode, TGridNodeInitStates&) { deleter(nullptr); };
     },
     [](TestGrid& grid) {
         EXPECT_EQ(grid.NameOf(grid.Walk().GetNextVisibleSibling(grid["b"])), "d");
     }},

    // A handler moves the target under a child that is still to move: that child stays.
    {"move children target moved below them", "-", [](TestGrid&, Deleter&) {},
     [](TestGrid& grid) {
         bool first = true;
         grid.OnNodeMoved = [&](PGridNode) {
             if (std::exchange(first, false))
                 grid.Structure().MoveTo(grid["h"], grid["c"], amAddChildLast);
         };
         grid.Structure().MoveTo(grid["a"], grid["h"], amAddChildLast, true);
         EXPECT_EQ(grid.Outline(), "a(c(h(b)) d) e(f g)");
     }},

    // The handler told that the children of e are in order deletes e: the rest is sorted still.
    {"sort tree parent deleted at the end of its sort", "-", [](TestGrid&, Deleter&) {},
     [](TestGrid& grid) {
         int ends = 0;
         grid.OnStateChange = [&](TTreeGridStates, TTreeGridStates left) {
             if (left.Has(tsIterating) && ++ends == 2)
                 grid.Structure().DeleteNode(grid["e"]);
         };
         grid.Sorter().SortTree(0, sdDescending);
         EXPECT_EQ(grid.Outline(), "h a(d c b)");
     }},

    // While this tree sorts, the end of another tree's sort is told to a handler that deletes here:
    // the refusal leaves this tree's sort as an exception, and neither tree stays in the state.
    {"sort refused from the end of another sort", "-", [](TestGrid&, Deleter&) {},
     [](TestGrid& grid) {
         TestGrid other;
         other.Build("x y z");
         other.OnStateChange = [&](TTreeGridStates, TTreeGridStates left) {
             if (left.Has(tsIterating))
                 grid.Structure().DeleteNode(grid["c"]);
         };
         bool first = true;
         grid.OnCompareNodes = [&](PGridNode one, PGridNode two, TColumnIndex, int& result) {
             result = grid.NameOf(one).compare(grid.NameOf(two));
             if (std::exchange(first, false))
                 other.Sorter().SortTree(0, sdDescending);
         };
         EXPECT_THROW(grid.Sorter().Sort(grid["a"], 0, sdDescending), EGridAssertionFailed);
         EXPECT_FALSE(other.Has(tsIterating));
         ExpectConsistent(other);
         EXPECT_EQ(grid.Outline(), "a(b c d) e(f g) h");
     }},
};

class DeletingHandlers : public testing::TestWithParam<Case> {};

TEST_P(DeletingHandlers, LeaveTheTreeWholeAndTheWalkEnds) {
    const Case& test = GetParam();
    TestGrid grid;
    grid.AddColumns({100, 100});
    grid.Build("a(b c d) e(f g) h");
    grid.Expansion().ToggleNode(grid["a"]);
    grid.ShowAndFocus();
    Deleter deleter(grid, test.victim);
    test.arm(grid, deleter);
    test.run(grid);
    // Rows without a victim run handlers of their own.
    EXPECT_TRUE(deleter.Struck() || QString(test.victim) == "-");
    ExpectConsistent(grid);
    // The walk leaves nothing behind that the next one trips over.
    Paint(grid);
    ExpectConsistent(grid);
    EXPECT_FALSE(grid.TreeStates().HasAny({tsPainting, tsExpanding, tsCollapsing, tsIterating}));
}

INSTANTIATE_TEST_SUITE_P(Walks, DeletingHandlers, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             QString name = QString(info.param.walk) + ' ' + info.param.victim;
                             name.replace('*', "all").replace(' ', '_').replace('-', '_');
                             return (name + '_' + QString::number(info.index)).toStdString();
                         });

// Handlers that add, move and delete nodes while the tree frees others. No node is lost or freed
// twice: every name that the test hands out is either in the tree or freed, and the tree is whole
// whenever a handler has had its way.
struct FreeCase {
    const char* name;
    const char* selected;
    std::function<void(TestGrid&, PGridNode)> onFree;
    std::function<void(TestGrid&)> run;
    const char* outline;
    const char* freed;
};

void PrintTo(const FreeCase& test, std::ostream* out) {
    *out << test.name;
}

PGridNode AddNamed(TestGrid& grid, const QString& name, PGridNode parent) {
    const PGridNode node = grid.Structure().AddChild(parent);
    if (node)
        grid.names[node] = name;
    return node;
}

const FreeCase kFreeCases[] = {
    {"delete selected add and delete another", "b d",
     [](TestGrid& grid, PGridNode node) {
         if (grid.NameOf(node) == "d") {
             AddNamed(grid, "x", nullptr);
             grid.Structure().DeleteNode(grid["b"]);
         }
     },
     [](TestGrid& grid) { grid.Structure().DeleteSelectedNodes(); }, "a(c) x", "d b"},
    // Each node that was there goes once; what a handler adds meanwhile stays.
    {"clear, re-add at the top", "",
     [](TestGrid& grid, PGridNode node) {
         if (grid.freed.size() < 20)
             AddNamed(grid, grid.NameOf(node) + '2', nullptr);
     },
     [](TestGrid& grid) { grid.Structure().Clear(); }, "d2 b2 c2 a2", "d b c a"},
    {"clear, re-add at the top as the first", "",
     [](TestGrid& grid, PGridNode node) {
         if (grid.NameOf(node) == "d")
             grid.Structure().MoveTo(AddNamed(grid, "y", nullptr), nullptr, amAddChildFirst);
     },
     [](TestGrid& grid) { grid.Structure().Clear(); }, "y", "d b c a"},
    {"delete children add to the parent", "",
     [](TestGrid& grid, PGridNode) { AddNamed(grid, "w", grid["a"]); },
     [](TestGrid& grid) { grid.Structure().DeleteChildren(grid["a"]); }, "a(w) b d", "c"},
    // A node that goes takes no new child, and nothing moves under it or beside its place.
    {"delete add a child to the freed node", "",
     [](TestGrid& grid, PGridNode node) { EXPECT_EQ(AddNamed(grid, "z", node), nullptr); },
     [](TestGrid& grid) { grid.Structure().DeleteNode(grid["a"]); }, "b d", "c a"},
    {"delete move a sibling under the freed node", "",
     [](TestGrid& grid, PGridNode node) {
         if (grid.NameOf(node) == "a")
             grid.Structure().MoveTo(grid["d"], node, amAddChildLast);
     },
     [](TestGrid& grid) { grid.Structure().DeleteNode(grid["a"]); }, "b d", "c a"},
    {"delete move a node beside a freed child", "",
     [](TestGrid& grid, PGridNode node) {
         if (grid.NameOf(node) == "c")
             grid.Structure().MoveTo(grid["d"], node, amInsertAfter);
     },
     [](TestGrid& grid) { grid.Structure().DeleteNode(grid["a"]); }, "b d", "c a"},
};

class FreeingHandlers : public testing::TestWithParam<FreeCase> {};

TEST_P(FreeingHandlers, LoseNoNodeAndKeepTheCounts) {
    const FreeCase& test = GetParam();
    TestGrid grid;
    grid.SetOption(toMultiSelect);
    grid.Build("a(c) b d");
    grid.Expansion().ToggleNode(grid["a"]);
    for (const QString& name : QString(test.selected).split(' ', Qt::SkipEmptyParts))
        grid.Selection().SetSelected(grid[name], true);
    grid.OnFreeNode = [&](PGridNode node) {
        grid.freed << grid.NameOf(node);
        test.onFree(grid, node);
        grid.names.erase(node);
        ExpectConsistent(grid);
    };
    test.run(grid);
    EXPECT_EQ(grid.Outline(), test.outline);
    EXPECT_EQ(grid.freed.join(' '), test.freed);
    EXPECT_EQ(grid.names.size() + 1, grid.Nodes().Root()->TotalCount);
    ExpectConsistent(grid);
}

INSTANTIATE_TEST_SUITE_P(Deletions, FreeingHandlers, testing::ValuesIn(kFreeCases),
                         [](const testing::TestParamInfo<FreeCase>& info) {
                             QString name = info.param.name;
                             name.replace(QRegularExpression("[^a-z]+"), "_");
                             return name.toStdString();
                         });

// A record deleted inside the boundary stays readable after it, until the event loop comes back,
// and a tree that goes first takes its waiting records along.
TEST(DeletedRecords, WaitForTheEventLoopOrTheirTree) {
    auto grid = std::make_unique<TestGrid>();
    grid->Build("a b");
    const PGridNode a = (*grid)["a"];
    {
        const WalkScope walk;
        grid->Structure().DeleteNode(a);
    }
    EXPECT_TRUE(NodeStore::Gone(a));
    EXPECT_EQ(grid->Outline(), "b");
    {
        const WalkScope walk;
        grid->Structure().DeleteNode((*grid)["b"]);
    }
    QCoreApplication::processEvents();
    grid->Build("c");
    {
        const WalkScope walk;
        grid->Structure().Clear();
    }
    grid.reset();
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace quillix::test
