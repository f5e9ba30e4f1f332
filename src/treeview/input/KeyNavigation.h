#pragma once

#include <optional>

#include <Qt>

#include "treeview/nodes/GridNode.h"

namespace quillix {

// The keys that move the focus, and with it the selection, or that scroll the tree.
class KeyNavigation {
public:
    explicit KeyNavigation(TBaseTreeGrid& tree) : tree_(tree) {}

    // Says whether the key is one of them.
    bool Handle(int key, Qt::KeyboardModifiers shift);

private:
    struct Cell {
        PGridNode node = nullptr;  // null: the focus stays
        TColumnIndex column = NoColumn;
    };

    bool Scroll(int key);
    std::optional<Cell> Destination(int key, Qt::KeyboardModifiers shift);
    PGridNode Neighbour(bool forward) const;
    PGridNode PageAway(bool forward) const;
    Cell Edge(bool forward, bool control) const;
    Cell Sideways(bool forward);
    Cell NextCell(bool forward) const;
    // The nearest column beyond `column` that the focus may move to; NoColumn starts at the edge.
    TColumnIndex AllowedColumn(PGridNode node, TColumnIndex column, bool forward) const;
    void GoTo(Cell cell, bool extend, bool stepwise);

    TBaseTreeGrid& tree_;
};

}  // namespace quillix
