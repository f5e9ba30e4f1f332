#pragma once

#include <QPoint>
#include <QRect>

#include "treeview/Event.h"
#include "treeview/header/ColumnTypes.h"

class QCursor;
class QPainter;

namespace quillix {

class TTreeGridColumn;

enum class TGridDropMarkMode { dmmNone, dmmLeft, dmmRight };
using enum TGridDropMarkMode;

enum class THeaderPaintElement {
    hpeBackground,
    hpeDropMark,
    hpeHeaderGlyph,
    hpeSortGlyph,
    hpeText
};
using enum THeaderPaintElement;
using THeaderPaintElements = EnumSet<THeaderPaintElement>;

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

// The events of a header. Points are relative to the header strip.
struct HeaderEvents {
    Event<TColumnIndex> OnColumnResize;

    Event<const HeaderClick&> OnHeaderClick;
    Event<const HeaderClick&> OnHeaderDblClick;
    Event<Qt::MouseButton, Qt::KeyboardModifiers, QPoint> OnHeaderMouseDown;
    Event<Qt::KeyboardModifiers, QPoint> OnHeaderMouseMove;
    Event<Qt::MouseButton, Qt::KeyboardModifiers, QPoint> OnHeaderMouseUp;
    Event<QCursor&> OnGetHeaderCursor;

    Event<TColumnIndex, bool&> OnHeaderDragging;
    Event<TColumnIndex, TColumnPosition> OnHeaderDragged;  // with the position that it had
    Event<TColumnIndex, QPoint> OnHeaderDraggedOut;        // with the point on the screen

    Event<const THeaderPaintInfo&> OnHeaderDraw;
    Event<THeaderPaintInfo&, THeaderPaintElements&> OnHeaderDrawQueryElements;
    Event<THeaderPaintInfo&, THeaderPaintElements> OnAdvancedHeaderDraw;
};

}  // namespace quillix
