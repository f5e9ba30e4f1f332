#pragma once

#include <QString>

class QWidget;

namespace quillix {

// Opens a small window, which is not modal, on the entry's type, size, times and permissions.
// Does nothing when the entry is not there.
void ShowFileProperties(const QString& path, QWidget* owner);

}  // namespace quillix
