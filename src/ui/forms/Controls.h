#pragma once

#include <functional>
#include <utility>

#include <QDialogButtonBox>
#include <QStringList>

#include "ui/Icons.h"

class QAbstractScrollArea;
class QAction;
class QDialog;
class QLabel;
class QLayout;
class QListWidget;
class QMenu;
class QStatusBar;
class QToolButton;

// The pieces that every window is made of, so that all look alike.

namespace quillix {

class TUniButton;

// A child of `parent` with this object name. Controls take the focus in the order of their making.
template <class Widget, class... Args>
Widget* NewControl(QWidget* parent, const QString& name, Args&&... args) {
    auto* control = new Widget(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    return control;
}

// A button that shows its icon, and its caption if it has one.
QToolButton* NewSpeedButton(QWidget* parent, const QString& name, Icon icon, const QString& hint,
                            const QString& caption = {});

// The button drops the menu down.
void AttachMenu(QToolButton& button, QMenu& menu);
// The right mouse button and the menu key open the menu on the view.
void AttachContextMenu(QAbstractScrollArea& view, QMenu& menu);
QAction* AddMenuItem(QMenu& menu, const QString& name, const QString& caption,
                     std::function<void()> action);

// Its buttons accept or reject the dialog, by their roles.
QDialogButtonBox* NewButtonBox(QDialog& dialog);
// The one with the accept role is the window's default button.
TUniButton* AddButton(QDialogButtonBox& box, const QString& name, const QString& caption,
                      QDialogButtonBox::ButtonRole role);

// Its hot key leads to the control.
QLabel* NewCaption(const QString& caption, QWidget* control);
// An explanation in a quieter colour, which wraps.
QLabel* NewNote(QWidget* parent, const QString& name, const QString& text);

QListWidget* NewListBox(QWidget* parent, const QString& name);

QStatusBar* NewStatusBar(QWidget* parent);
// The last row of a dialog.
QLayout* NewFooter(QStatusBar& status, QDialogButtonBox& buttons);

// Empty when no entry is selected.
QString SelectedText(const QListWidget& list);

// Runs an action for the user, and shows the error that it may raise. True if there is none.
bool ShowingErrors(const std::function<void()>& action);

}  // namespace quillix
