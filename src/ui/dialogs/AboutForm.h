#pragma once

#include "ui/forms/Dialog.h"

class QTabWidget;

namespace quillix {

class TForm_About : public Dialog {
    Q_OBJECT

public:
    enum class Page { About, Description, News };

    explicit TForm_About(QWidget* mainWindow);

    // The window is not modal.
    void ShowPage(Page page);

private:
    QTabWidget* pages_;
};

}  // namespace quillix
