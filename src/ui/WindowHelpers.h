#pragma once

#include <QSize>
#include <QString>

class QObject;
class QPainter;
class QWidget;

namespace quillix {

class TUniListItem;
class TUniListView;

// Neither moves nor hides the window.
void SetWindowOnTop(QWidget& window, bool onTop);

// Centres a dialog on the main window, but not beyond the top or the left of the desktop.
void PlaceDialog(QWidget& dialog, const QWidget& mainWindow);

// Moves an item so that it ends up at `toIndex`, or at the nearer end of the list, with its
// selection and focus. The item is made anew: use the one returned.
TUniListItem& ListViewMoveItem(TUniListView& listView, int fromIndex, int toIndex,
                               bool suppressEvents);

// The object that a declared property holds; null when there is no such property.
QObject* GetObjectPropByName(const QObject& instance, const char* name);
// Does nothing unless the property exists and takes the value's class.
void SetObjectPropByName(QObject& instance, const char* name, QObject* value);

// Changes the family alone, also in descendants with a font of their own when `recursive`.
void SetControlFontName(QObject& component, const QString& fontName, bool recursive);
void SetApplicationFontName(const QString& fontName);

QSize GetTextSizeWide(const QPainter& canvas, const QString& text);

// Queues a press and a release of the key for the control that has the focus.
void PressKey(Qt::Key key);

// The brackets nest: the wait cursor shows until the outermost one ends.
void BeginWaitCursor();
void EndWaitCursor();

class WaitCursor {
public:
    WaitCursor() { BeginWaitCursor(); }
    ~WaitCursor() { EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace quillix
