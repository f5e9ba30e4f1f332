#pragma once

#include <QString>

#include "treeview/input/KeyNavigation.h"

class QKeyEvent;

namespace quillix {

// The keyboard commands of a tree. Each function says whether it had a use for the key; the others
// go on to the window.
class KeyboardInput {
public:
    explicit KeyboardInput(TBaseTreeGrid& tree) : tree_(tree), navigation_(tree) {}

    bool KeyDown(const QKeyEvent& event);
    bool KeyUp(const QKeyEvent& event);

private:
    bool Command(int key, Qt::KeyboardModifiers shift);
    bool Fold(int key, Qt::KeyboardModifiers shift);
    bool Escape();
    bool PressCheck();
    bool Search(int key, Qt::KeyboardModifiers shift, const QString& text);

    TBaseTreeGrid& tree_;
    KeyNavigation navigation_;
};

}  // namespace quillix
