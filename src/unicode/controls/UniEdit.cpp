#include "unicode/controls/UniEdit.h"

#include <algorithm>
#include <limits>

namespace quillix {

TUniEdit::TUniEdit(QWidget* parent) : WithHint(parent) {
    // Qt would silently cut a long expression that a preset holds.
    setMaxLength(std::numeric_limits<int>::max());
}

void TUniEdit::SetText(const QString& value) {
    if (value != text())
        setText(value);
}

int TUniEdit::GetSelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TUniEdit::SetSelStart(int position) {
    setCursorPosition(std::clamp(position, 0, static_cast<int>(text().size())));
}

void TUniEdit::SetSelLength(int length) {
    setSelection(GetSelStart(), length);
}

void TUniEdit::SetPasswordChar(QChar character) {
    passwordChar_ = character;
    setEchoMode(character.isNull() ? Normal : Password);
    setStyleSheet(character.isNull() ? QString()
                                     : QString("QLineEdit { lineedit-password-character: %1 }")
                                           .arg(static_cast<int>(character.unicode())));
}

}  // namespace quillix
