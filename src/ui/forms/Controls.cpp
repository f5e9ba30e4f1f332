#include "ui/forms/Controls.h"

#include <new>

#include <QBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include "platform/Exception.h"
#include "unicode/controls/ItemDelegate.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/controls/UniButton.h"
#include "unicode/controls/UniLabel.h"

namespace quillix {

QToolButton* NewSpeedButton(QWidget* parent, const QString& name, Icon icon, const QString& hint,
                            const QString& caption) {
    auto* button = NewControl<QToolButton>(parent, name);
    button->setIcon(GetIcon(icon));
    button->setText(caption);
    if (caption.isEmpty())
        button->setAccessibleName(hint);
    else
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    UniControl_SetHint(*button, hint);
    return button;
}

void AttachMenu(QToolButton& button, QMenu& menu) {
    QObject::connect(&button, &QToolButton::clicked, &menu,
                     [&] { menu.popup(button.mapToGlobal(QPoint(0, button.height()))); });
}

void AttachContextMenu(QAbstractScrollArea& view, QMenu& menu) {
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&view, &QWidget::customContextMenuRequested, &menu,
                     [&](QPoint point) { menu.popup(view.viewport()->mapToGlobal(point)); });
}

QAction* AddMenuItem(QMenu& menu, const QString& name, const QString& caption,
                     std::function<void()> action) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, &menu, std::move(action));
    return item;
}

QDialogButtonBox* NewButtonBox(QDialog& dialog) {
    auto* box = new QDialogButtonBox(&dialog);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}

TUniButton* AddButton(QDialogButtonBox& box, const QString& name, const QString& caption,
                      QDialogButtonBox::ButtonRole role) {
    auto* button = NewControl<TUniButton>(&box, name, caption);
    box.addButton(button, role);
    button->setDefault(role == QDialogButtonBox::AcceptRole);
    return button;
}

QLabel* NewCaption(const QString& caption, QWidget* control) {
    auto* label = new TUniLabel(caption);
    label->SetFocusControl(control);
    return label;
}

QLabel* NewNote(QWidget* parent, const QString& name, const QString& text) {
    auto* note = NewControl<TUniLabel>(parent, name, text);
    note->setWordWrap(true);
    note->setForegroundRole(QPalette::PlaceholderText);
    return note;
}

QListWidget* NewListBox(QWidget* parent, const QString& name) {
    auto* list = NewControl<QListWidget>(parent, name);
    list->setItemDelegate(new ItemDelegate(list));
    return list;
}

QStatusBar* NewStatusBar(QWidget* parent) {
    auto* bar = NewControl<QStatusBar>(parent, "StatusBar");
    bar->setSizeGripEnabled(false);
    return bar;
}

QLayout* NewFooter(QStatusBar& status, QDialogButtonBox& buttons) {
    auto* row = new QHBoxLayout;
    row->addWidget(&status, 1);
    row->addWidget(&buttons);
    return row;
}

QString SelectedText(const QListWidget& list) {
    const QListWidgetItem* item = list.selectedItems().value(0);
    return item ? item->text() : QString();
}

bool ShowingErrors(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const Exception& error) {
        WideMessageDlg(error.Message(), TMsgDlgType::mtError);
    } catch (const std::bad_alloc&) {
        WideMessageDlg("Out of memory", TMsgDlgType::mtError);
    }
    return false;
}

}  // namespace quillix
