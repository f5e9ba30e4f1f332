#include "ui/forms/KeyHandler.h"

#include <utility>

#include <QKeyEvent>
#include <QWidget>

namespace quillix {
namespace {

class KeyHandler : public QObject {
public:
    KeyHandler(QWidget& control, QKeyCombination key, std::function<void()> action)
        : QObject(&control), key_(key), action_(std::move(action)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !Matches(static_cast<QKeyEvent&>(*event)))
            return false;
        action_();
        return true;
    }

private:
    bool Matches(const QKeyEvent& event) const {
        const int key = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
        return key == key_.key() &&
               (event.modifiers() & ~Qt::KeypadModifier) == key_.keyboardModifiers();
    }

    QKeyCombination key_;
    std::function<void()> action_;
};

}  // namespace

void OnKey(QWidget& control, QKeyCombination key, std::function<void()> action) {
    control.installEventFilter(new KeyHandler(control, key, std::move(action)));
}

}  // namespace quillix
