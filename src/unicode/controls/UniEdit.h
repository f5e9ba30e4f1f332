#pragma once

#include <QLineEdit>

#include "unicode/controls/Hints.h"

namespace quillix {

// A single-line edit. Positions are 0-based UTF-16 units.
class TUniEdit : public WithHint<QLineEdit> {
    Q_OBJECT

public:
    explicit TUniEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // An equal text changes nothing, not even the caret.
    void SetText(const QString& value);

    // The caret when nothing is selected.
    int GetSelStart() const;
    // Moves the caret and selects nothing.
    void SetSelStart(int position);
    int GetSelLength() const { return selectionLength(); }
    void SetSelLength(int length);
    QString GetSelText() const { return selectedText(); }

    // The character shown in place of each real one; NUL shows the text itself.
    QChar GetPasswordChar() const { return passwordChar_; }
    void SetPasswordChar(QChar character);

private:
    QChar passwordChar_;
};

}  // namespace quillix
