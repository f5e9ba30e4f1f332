#pragma once

#include <random>
#include <span>

#include "treeview/TestGrid.h"

namespace quillix::test {

// An opened tree that can give its nodes away, built from an outline: "a(b c) d".
class OutlineTree final : public TestGrid {
public:
    explicit OutlineTree(const QString& outline = {}, QWidget* parent = nullptr) {
        setParent(parent);
        SetOption(toMultiSelect);
        Exchange().ClipboardFormats().Add("Tree Grid Data");
        Build(outline);
        Expansion().FullExpand();
    }

    // Adds nodes of every height, state and check type, at random places.
    void Grow(int count, std::mt19937& random) {
        std::vector<PGridNode> nodes{nullptr};
        for (int number = 0; number < count; ++number) {
            PGridNode node = Add(QString::number(number), nodes[random() % nodes.size()]);
            node->CheckType = static_cast<TCheckType>(random() % 5);
            node->CheckState = static_cast<TCheckState>(random() % 6);
            Nodes().SetNodeHeight(node, static_cast<int>(10 + random() % 30));
            nodes.push_back(node);
        }
        for (PGridNode node : std::span(nodes).subspan(1)) {
            Expansion().SetExpanded(node, random() % 3 != 0);
            Expansion().SetVisible(node, random() % 6 != 0);
            Selection().SetSelected(node, random() % 4 == 0);
        }
    }

    void Select(const QString& texts) {
        Selection().ClearSelection();
        for (const QChar text : texts)
            Selection().SetSelected((*this)[text], true);
    }

    // Points of a node's row: on its text, and beside that in the upper and the lower half.
    QPoint On(QChar text) { return Cells().GetDisplayRect((*this)[text], NoColumn, true).center(); }
    QPoint Above(QChar text) { return {viewport()->width() / 2, On(text).y() - 4}; }
    QPoint Below(QChar text) { return {viewport()->width() / 2, On(text).y() + 4}; }
};

}  // namespace quillix::test
