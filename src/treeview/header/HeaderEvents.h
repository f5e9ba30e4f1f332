#pragma once

#include <functional>

#include <QPoint>
#include <QRect>

#include "treeview/header/ColumnTypes.h"

class QCursor;
class QPainter;

namespace quillix {

class TTreeGridColumn;

enum TGridDropMarkMode : std::uint8_t { dmmNone, dmmLeft, dmmRight };

enum THeaderPaintElement : unsigned {
    hpeBackground = 1 << 0,
    hpeDropMark = 1 << 1,
    hpeHeaderGlyph = 1 << 2,
    hpeSortGlyph = 1 << 3,
    hpeText = 1 << 4,
};
Q_DECLARE_FLAGS(THeaderPaintElements, THeaderPaintElement)
Q_DECLARE_OPERATORS_FOR_FLAGS(THeaderPaintElements)

struct THeaderPaintInfo {
    QPainter* painter = nullptr;
    const TTreeGridColumn* column = nullptr;  // none for the background of the whole strip
    QRect paintRect;
    QRect textRect;
    QPoint imagePos;
    QPoint sortGlyphPos;
    bool hover = false;
    bool pressed = false;
    bool enabled = true;
    bool showImage = false;
    bool showSortGlyph = false;
    bool showRightBorder = true;
    TGridDropMarkMode dropMark = dmmNone;
};

struct HeaderClick {
    TColumnIndex column = NoColumn;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers shift;
    bool doubleClick = false;
    QPoint position;
};

// The events that a tree publishes for its header. Points are relative to the header strip.
struct HeaderEvents {
    std::function<void(TColumnIndex)> OnColumnResize;

    std::function<void(const HeaderClick&)> OnHeaderClick;
    std::function<void(const HeaderClick&)> OnHeaderDblClick;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnHeaderMouseDown;
    std::function<void(Qt::KeyboardModifiers, QPoint)> OnHeaderMouseMove;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnHeaderMouseUp;
    std::function<void(QCursor&)> OnGetHeaderCursor;

    std::function<void(TColumnIndex, bool& allowed)> OnHeaderDragging;
    std::function<void(TColumnIndex, TColumnPosition oldPosition)> OnHeaderDragged;
    std::function<void(TColumnIndex, QPoint screenPosition)> OnHeaderDraggedOut;

    std::function<void(const THeaderPaintInfo&)> OnHeaderDraw;
    std::function<void(THeaderPaintInfo&, THeaderPaintElements&)> OnHeaderDrawQueryElements;
    std::function<void(THeaderPaintInfo&, THeaderPaintElements)> OnAdvancedHeaderDraw;
};

}  // namespace quillix
