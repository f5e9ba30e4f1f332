// Seeded random operations on a tree and on a plain model of it, compared after each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "support/Printers.h"
#include "treeview/TestGrid.h"

namespace quillix::test {
namespace {

constexpr int kRoot = 0;

struct Item {
    PGridNode node = nullptr;
    int parent = kRoot;
    std::vector<int> children;
    int height = 18;
    bool expanded = false;
    bool visible = true;
};

class RandomRun {
public:
    explicit RandomRun(unsigned seed) : random_(seed) {
        items_[kRoot] = {.node = grid_.Nodes().Root(), .expanded = true};
        grid_.SetOption(toMultiSelect);
        grid_.OnCompareNodes = [this](PGridNode first, PGridNode second, TColumnIndex, int& order) {
            order = SortKey(grid_.NameOf(first).toInt()) - SortKey(grid_.NameOf(second).toInt());
        };
        grid_.show();
    }

    void Step() {
        const int id = AnyItem();
        if (id == kRoot) {
            Add(kRoot);
            return;
        }
        const int choice = Below(100);
        if (choice < 34)
            Add(Below(3) == 0 ? kRoot : id);
        else if (choice < 39)
            Delete(id);
        else if (choice < 41)
            DeleteChildren(Below(20) == 0 ? kRoot : id);
        else if (choice < 42)
            DeleteSelected();
        else if (choice < 58)
            Move(id, AnyItem(), static_cast<TGridNodeAttachMode>(1 + Below(4)), Below(4) == 0);
        else if (choice < 70)
            Toggle(id);
        else
            ChangeState(id, choice - 70);
    }

    void Compare() {
        ASSERT_NO_FATAL_FAILURE(ExpectConsistent(grid_));
        ASSERT_EQ(grid_.names.size() + 1, items_.size());
        for (const auto& [id, item] : items_) {
            std::vector<int> children;
            for (PGridNode child = item.node->FirstChild; child; child = child->NextSibling)
                children.push_back(grid_.NameOf(child).toInt());
            ASSERT_EQ(children, item.children) << id;
            ASSERT_EQ(item.node->NodeHeight, item.height) << id;
            ASSERT_EQ(item.node->Has(vsExpanded), item.expanded) << id;
            ASSERT_EQ(item.node->Has(vsVisible), item.visible) << id;
            ASSERT_EQ(item.node->Has(vsSelected), selected_.contains(id)) << id;
        }
        ASSERT_EQ(grid_.Focus().FocusedNode(), UnlessRoot(items_[focused_].node));
    }

private:
    static int SortKey(int id) { return id % 5; }
    int Below(int limit) { return static_cast<int>(random_() % limit); }
    int AnyItem() { return std::next(items_.begin(), Below(items_.size()))->first; }

    void ChangeState(int id, int choice) {
        Item& item = items_[id];
        if (choice < 4) {
            item.visible = !item.visible;
            grid_.Expansion().SetVisible(item.node, item.visible);
        } else if (choice < 9) {
            item.height = Below(40);
            grid_.Rows().SetNodeHeight(item.node, item.height);
        } else if (choice < 17) {
            const bool select = selected_.erase(id) == 0 && selected_.insert(id).second;
            grid_.Selection().SetSelected(item.node, select);
        } else if (choice < 21) {
            Focus(id);
        } else if (choice < 25) {
            Sort(item.parent, Below(2) == 0);
        } else if (choice < 28) {
            ChangeNotifier& updates = grid_.Updates();
            updates.Updating() ? updates.EndUpdate() : updates.BeginUpdate();
        } else {
            QCoreApplication::processEvents();
        }
    }

    void Add(int parent) {
        const int id = ++lastId_;
        items_[id] = {.node = grid_.Add(QString::number(id), items_[parent].node),
                      .parent = parent};
        items_[parent].children.push_back(id);
    }

    void Detach(int id) {
        Item& parent = items_[items_[id].parent];
        std::erase(parent.children, id);
        if (parent.children.empty() && items_[id].parent != kRoot)
            parent.expanded = false;
    }

    void Erase(int id) {
        while (!items_[id].children.empty())
            Erase(items_[id].children.back());
        Detach(id);
        items_.erase(id);
        selected_.erase(id);
        if (focused_ == id)
            focused_ = kRoot;
    }

    void Delete(int id) {
        grid_.Structure().DeleteNode(items_[id].node);
        Erase(id);
    }

    void DeleteChildren(int id) {
        id == kRoot ? grid_.Structure().Clear() : grid_.Structure().DeleteChildren(items_[id].node);
        while (!items_[id].children.empty())
            Erase(items_[id].children.back());
    }

    void DeleteSelected() {
        grid_.Structure().DeleteSelectedNodes();
        while (!selected_.empty())
            Erase(*selected_.begin());
    }

    bool IsBelow(int id, int ancestor) {
        return id != kRoot &&
               (items_[id].parent == ancestor || IsBelow(items_[id].parent, ancestor));
    }

    void Move(int id, int target, TGridNodeAttachMode mode, bool childrenOnly) {
        const bool beside = mode == amInsertBefore || mode == amInsertAfter;
        const auto move = [&] {
            grid_.Structure().MoveTo(items_[id].node, items_[target].node, mode, childrenOnly);
        };
        if (IsBelow(target, id)) {
            EXPECT_THROW(move(), ETreeGridError);
            return;
        }
        move();
        if (id == target && !(childrenOnly && beside))
            return;
        const std::vector<int> moved = childrenOnly ? items_[id].children : std::vector{id};
        const int parent = beside ? items_[target].parent : target;
        for (const int each : moved) {
            Detach(each);
            items_[each].parent = parent;
        }
        std::vector<int>& list = items_[parent].children;
        auto place = mode == amInsertBefore || mode == amAddChildFirst ? list.begin() : list.end();
        if (beside && target != kRoot)
            place = std::find(list.begin(), list.end(), target) + (mode == amInsertAfter);
        list.insert(place, moved.begin(), moved.end());
    }

    void Toggle(int id) {
        grid_.Expansion().ToggleNode(items_[id].node);
        items_[id].expanded = !items_[id].expanded && !items_[id].children.empty();
    }

    void Focus(int id) {
        grid_.Focus().SetFocusedNode(items_[id].node);
        for (int run = id; run != kRoot && id != focused_; run = items_[run].parent)
            items_[items_[run].parent].expanded = true;
        focused_ = id;
    }

    void Sort(int id, bool ascending) {
        grid_.Sorter().Sort(items_[id].node, NoColumn, ascending ? sdAscending : sdDescending);
        std::vector<int>& list = items_[id].children;
        std::stable_sort(list.begin(), list.end(), [&](int first, int second) {
            return ascending ? SortKey(first) < SortKey(second) : SortKey(first) > SortKey(second);
        });
    }

    TestGrid grid_;
    std::mt19937 random_;
    std::map<int, Item> items_;
    std::set<int> selected_;
    int focused_ = kRoot;
    int lastId_ = kRoot;
};

TEST(RandomOperations, KeepTheTreeEqualToItsModel) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        RandomRun run(seed);
        // Comparing renumbers the nodes, so half of the runs let stale numbers pile up in between.
        const int stride = seed % 2 == 0 ? 1 : 7;
        for (int step = 0; step < 1500; ++step) {
            run.Step();
            if (step % stride == 0) {
                ASSERT_NO_FATAL_FAILURE(run.Compare()) << "seed " << seed << ", step " << step;
            }
        }
    }
}

// The top of a row, added up row by row.
int PlainTopOf(TBaseTreeGrid& tree, PGridNode wanted) {
    int top = 0;
    const NodeWalker& walk = tree.Walk();
    for (PGridNode row = walk.GetFirstVisibleNoInit(); row != wanted;
         row = walk.GetNextVisibleNoInit(row))
        top += row->NodeHeight;
    return top;
}

// Only the rows that are asked for are numbered and placed again after a change, so the questions
// come in any order between the changes.
TEST(RandomOperations, PlaceRowsRightBetweenChangesOfHeight) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        const auto below = [&](std::size_t limit) { return random() % limit; };
        TestGrid grid;
        grid.Build("a(b c(d e) f) g h i j k l m");
        int names = 0;
        for (int step = 0; step < 3000; ++step) {
            std::vector<PGridNode> nodes;
            for (PGridNode node = grid.Walk().GetFirstNoInit(); node;
                 node = grid.Walk().GetNextNoInit(node))
                nodes.push_back(node);
            if (nodes.empty()) {
                grid.Add(QString::number(++names));
                continue;
            }
            const PGridNode node = nodes[below(nodes.size())];
            const PGridNode other = nodes[below(nodes.size())];
            switch (below(9)) {
            case 0: grid.Expansion().SetVisible(node, !node->Has(vsVisible)); break;
            case 1: grid.Expansion().ToggleNode(node); break;
            case 2:
                if (nodes.size() > 4)
                    grid.Structure().DeleteNode(node);
                break;
            case 3:
                if (nodes.size() < 40)
                    grid.Add(QString::number(++names), below(3) == 0 ? nullptr : node);
                break;
            case 4:
                if (node != other && !HasAsParent(other, node))
                    grid.Structure().MoveTo(node, other, below(2) ? amInsertBefore : amInsertAfter);
                break;
            default: grid.Rows().SetNodeHeight(node, static_cast<int>(below(30))); break;
            }
            for (int question = 0; question < 3; ++question) {
                PGridNode asked = grid.Walk().GetFirstVisibleNoInit();
                for (std::size_t skip = below(nodes.size()); asked && skip > 0; --skip)
                    asked = grid.Walk().GetNextVisibleNoInit(asked);
                if (asked) {
                    const std::vector<PGridNode> siblings = ChildrenOf(asked->Parent);
                    const auto place = std::ranges::find(siblings, asked) - siblings.begin();
                    ASSERT_EQ(asked->Index(), place) << "seed " << seed << ", step " << step;
                    ASSERT_EQ(RowIndex::TopOf(asked), PlainTopOf(grid, asked))
                        << "seed " << seed << ", step " << step;
                }
            }
        }
        ExpectConsistent(grid);
    }
}

}  // namespace
}  // namespace quillix::test
