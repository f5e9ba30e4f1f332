#pragma once

#include <functional>

#include "unicode/controls/UniForm.h"

namespace quillix {

// Hands a path to the desktop, to be opened in another program.
using OpenPath = std::function<void(const QString& path)>;

// A window that is made once and shown again and again, each time centred on the main window.
class Dialog : public TUniForm {
    Q_OBJECT

public:
    void setVisible(bool visible) override;

protected:
    // `owner` is the main window, or a dialog of it.
    Dialog(const QString& name, const QString& caption, QWidget* owner);

    // Called before the window appears.
    virtual void FormShow() {}

    // A size in widths and heights of the window's characters, so that it suits any font.
    QSize CharacterSize(int columns, int lines) const;
    // Shows the window without waiting for it, or brings it to the front.
    void Present();
};

}  // namespace quillix
