#include "ui/forms/Dialog.h"

#include <QLayout>

#include "ui/WindowHelpers.h"

namespace quillix {

Dialog::Dialog(const QString& name, const QString& caption, QWidget* owner) : TUniForm(owner) {
    setObjectName(name);
    SetCaption(caption);
}

void Dialog::setVisible(bool visible) {
    if (visible && !isVisible()) {
        FormShow();
        layout()->activate();
        if (const QWidget* main = parentWidget()) {
            while (main->parentWidget())
                main = main->parentWidget();
            PlaceDialog(*this, *main);
        }
    }
    TUniForm::setVisible(visible);
}

QSize Dialog::CharacterSize(int columns, int lines) const {
    return {columns * fontMetrics().horizontalAdvance(u'x'), lines * fontMetrics().height()};
}

void Dialog::Present() {
    show();
    raise();
    activateWindow();
}

}  // namespace quillix
