#pragma once

#include <QLabel>

#include "unicode/controls/Hints.h"

namespace quillix {

// A label whose caption is never read as markup. "&" marks a hot key only once the label has a
// focus control, so a label without one can show any file name.
class TUniLabel : public WithHint<QLabel> {
    Q_OBJECT

public:
    explicit TUniLabel(const QString& caption = {}, QWidget* parent = nullptr) : WithHint(parent) {
        setTextFormat(Qt::PlainText);
        SetCaption(caption);
    }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    // The control that the hot key moves the focus to.
    QWidget* FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget* control) { setBuddy(control); }
};

}  // namespace quillix
