#pragma once

#include "treeview/header/HeaderEvents.h"

class QColor;
class QPalette;
class QWidget;

// The faces and glyphs of the header's buttons.

namespace quillix {

inline constexpr QSize kHeaderGlyphSize{16, 16};

void DrawThemedButton(const THeaderPaintInfo& info, const QWidget& strip);
void DrawXPButton(const THeaderPaintInfo& info);
// The bevelled looks: hsThickButtons, hsFlatButtons and hsPlates.
void DrawEdgedButton(const THeaderPaintInfo& info, TGridHeaderStyle style, const QPalette& palette);

void DrawSortGlyph(const THeaderPaintInfo& info, TSortDirection direction, const QColor& color);
void DrawColumnDropMark(const THeaderPaintInfo& info, const QColor& color);

}  // namespace quillix
