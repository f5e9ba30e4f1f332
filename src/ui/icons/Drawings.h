#pragma once

#include "ui/Icons.h"

namespace quillix {

class IconCanvas;

void DrawIcon(Icon icon, IconCanvas& canvas);

}  // namespace quillix
