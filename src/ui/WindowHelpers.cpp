#include "ui/WindowHelpers.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

#include "unicode/controls/CanvasText.h"
#include "unicode/controls/UniListView.h"

namespace quillix {

void SetWindowOnTop(QWidget& window, bool onTop) {
    // QWidget::setWindowFlags would make the window anew.
    window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
    if (QWindow* handle = window.windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

void PlaceDialog(QWidget& dialog, const QWidget& mainWindow) {
    const int left = mainWindow.x() + mainWindow.width() / 2 - dialog.width() / 2;
    const int top = mainWindow.y() + mainWindow.height() / 2 - dialog.height() / 2;
    dialog.move(std::max(left, 0), std::max(top, 0));
}

TUniListItem& ListViewMoveItem(TUniListView& listView, int fromIndex, int toIndex,
                               bool suppressEvents) {
    TUniListItems& items = listView.Items();
    TUniListItem& old = items[fromIndex];
    if (toIndex == fromIndex)
        return old;

    const QScopedValueRollback onInsert(listView.OnInsert);
    const QScopedValueRollback onDeletion(listView.OnDeletion);
    if (suppressEvents)
        listView.OnInsert = listView.OnDeletion = nullptr;

    items.BeginUpdate();
    TUniListItem& moved = items.Insert(fromIndex < toIndex ? toIndex + 1 : toIndex);
    moved.Assign(old);
    moved.SetSelected(old.Selected());
    if (old.Focused())
        moved.Focus();
    items.Delete(old.Index());
    items.EndUpdate();
    return moved;
}

QObject* GetObjectPropByName(const QObject& instance, const char* name) {
    return instance.property(name).value<QObject*>();
}

void SetObjectPropByName(QObject& instance, const char* name, QObject* value) {
    const QMetaObject& type = *instance.metaObject();
    type.property(type.indexOfProperty(name)).write(&instance, QVariant::fromValue(value));
}

void SetControlFontName(QObject& component, const QString& fontName, bool recursive) {
    if (auto* widget = qobject_cast<QWidget*>(&component)) {
        QFont font = widget->font();
        font.setFamily(fontName);
        widget->setFont(font);
    }
    if (recursive) {
        for (QObject* child : component.children())
            SetControlFontName(*child, fontName, true);
    }
}

void SetApplicationFontName(const QString& fontName) {
    for (QWidget* window : QApplication::topLevelWidgets())
        SetControlFontName(*window, fontName, true);
}

QSize GetTextSizeWide(const QPainter& canvas, const QString& text) {
    return WideCanvasTextExtent(canvas, text);
}

void PressKey(Qt::Key key) {
    QWidget* control = QApplication::focusWidget();
    if (!control)
        return;
    const bool printable = key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis;
    const QString text = printable ? QString(QChar(key).toLower()) : QString();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QApplication::postEvent(control, new QKeyEvent(type, key, Qt::NoModifier, text));
}

void BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace quillix
