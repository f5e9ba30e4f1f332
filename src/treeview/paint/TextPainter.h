#pragma once

#include "treeview/paint/PaintInfo.h"

namespace quillix {

class TStringTreeGrid;

// Draws the text of a cell, wrapped or shortened to fit, and the static text behind it.
void PaintCellTexts(TStringTreeGrid& tree, const TGridPaintInfo& info);

}  // namespace quillix
