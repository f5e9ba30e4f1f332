#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace quillix {

// The text on the desktop's clipboard. Qt offers it to other programs in each encoding they ask
// for.
class TUniClipboard {
public:
    QString AsWideText() const { return clipboard_->text(); }
    void SetAsWideText(const QString& text) { clipboard_->setText(text); }

private:
    QClipboard* clipboard_ = QGuiApplication::clipboard();
};

inline TUniClipboard UniClipboard() {
    return {};
}

}  // namespace quillix
