#pragma once

#include <functional>

#include <QKeyCombination>

class QWidget;

namespace quillix {

// Runs the action when the key is pressed in the control, in place of what the control itself
// would do. Both Enter keys count as Qt::Key_Return.
void OnKey(QWidget& control, QKeyCombination key, std::function<void()> action);

}  // namespace quillix
