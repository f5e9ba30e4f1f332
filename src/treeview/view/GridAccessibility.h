#pragma once

#include "treeview/GridTypes.h"

namespace quillix {

// Lets screen readers and the like see every tree: as a list of the rows that are on the screen,
// with their texts, places and states. Calling it again does nothing.
void InstallGridAccessibility();

// Tells them that the focus has moved to another row.
void AnnounceFocusedRow(TBaseTreeGrid& tree);

}  // namespace quillix
