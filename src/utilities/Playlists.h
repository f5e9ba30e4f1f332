#pragma once

// Each reader gives the absolute paths that a list file names, in file order; a relative one is
// taken from the list's folder. A missing list is empty, and one that cannot be read raises.

#include <QString>

#include "utilities/StringsArray.h"

namespace quillix {

// One path a line.
TStringsArray ReadFileList(const QString& fileName);
// Without comments and stream addresses.
TStringsArray ReadM3UPlaylist(const QString& fileName);
TStringsArray ReadPLSPlaylist(const QString& fileName);

}  // namespace quillix
