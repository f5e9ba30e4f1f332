#pragma once

#include <QString>

#include "platform/DateTime.h"

namespace quillix {

// Reads an e-mail's date, such as "Tue, 10 Jan 2006 15:30:45 +0200", as the time that is written:
// the zone is ignored. Raises EConvertError for a date that does not exist.
TDateTime ParseDateTimeText(const QString& text);

// From `first` to `second`, rounded; halves go to the even neighbour.
qint64 SecondsBetweenDates(TDateTime first, TDateTime second);

}  // namespace quillix
