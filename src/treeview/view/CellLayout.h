#pragma once

#include <QRect>

#include "treeview/nodes/GridNode.h"
#include "treeview/view/RowIndex.h"

namespace quillix {

inline constexpr int kButtonSize = 9;

struct CellImage {
    const ImageList* list = nullptr;
    int index = -1;
    bool ghosted = false;
    QRect rect;

    explicit operator bool() const { return list && index >= 0; }
};

// Where the parts of one cell lie. Painting, hit tests and the editor all work from this.
// From the leading edge: indentation, margin, check box, state image, image, content.
struct CellGeometry {
    PGridNode node = nullptr;
    TColumnIndex column = NoColumn;
    bool main = false;
    bool rightToLeft = false;
    TAlignment alignment = taLeftJustify;  // mirrored already
    int levels = 0;                        // steps of indentation
    int anchor = 0;                        // the y on which lines, buttons and images centre
    QRect cell;
    QRect indentation;
    QRect button;  // the parts that a cell lacks are empty
    QRect check;
    CellImage stateImage;
    CellImage image;
    QRect content;

    // The part of the content that something `width` wide takes up.
    QRect Label(int width, bool unclipped = false) const;
    // One step of the indentation, counted from the leading edge.
    QRect IndentStep(int level) const;
};

// A cell together with the empty ones that it has taken over.
struct CellSpan {
    int width = 0;
    TColumnIndex next = InvalidColumn;  // the visible column that follows
};

// Answers where a cell is and what is at a point. Coordinates are the viewport's.
class CellLayout {
public:
    explicit CellLayout(TBaseTreeGrid& tree) : tree_(tree) {}

    // Empty for a node that has no row. NoColumn stands for the whole row.
    QRect GetDisplayRect(PGridNode node, TColumnIndex column, bool textOnly,
                         bool unclipped = false) const;
    // Without `relative`, points are the tree's own, as if nothing were scrolled.
    RowPosition GetNodeAt(QPoint point, bool relative = true) const;
    THitInfo GetHitTestInfoAt(QPoint point, bool relative = true) const;

    // The geometry of a cell of a fully visible node, where it is now.
    CellGeometry Geometry(PGridNode node, TColumnIndex column) const;
    // The same for a cell that is put at `cell`.
    CellGeometry Geometry(PGridNode node, TColumnIndex column, QRect cell) const;
    CellSpan SpanEmptyColumns(PGridNode node, TColumnIndex column) const;
    CellImage Image(PGridNode node, TGridImageKind kind, TColumnIndex column) const;

    // The width that shows every cell of the column whole.
    int GetMaxColumnWidth(TColumnIndex column) const;
    // The same for the rows on the screen, in a tree without columns.
    int WidestRowExtent() const;
    // A row reaches at least across the viewport.
    int RowWidth() const;

private:
    QRect CellRect(PGridNode node, TColumnIndex column) const;
    int Extent(PGridNode node, TColumnIndex column) const;
    int DecorationAnchor(const TGridNode* node) const;
    QSize CheckSize(const TGridNode* node) const;
    bool HasButton(const TGridNode* node) const;
    TColumnIndex SpanOwner(PGridNode node, TColumnIndex column) const;
    THitPosition PartAt(const CellGeometry& geometry, QPoint point) const;

    TBaseTreeGrid& tree_;
};

}  // namespace quillix
