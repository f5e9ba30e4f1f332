#include "treeview/input/GridEdit.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quillix {
namespace {

constexpr int kLineEditMargin = 2;  // what a QLineEdit keeps free by itself

// The keys that neither a shortcut of the window nor the focus chain may take from an editor.
bool IsEditorKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
           key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

TGridEdit::TGridEdit(QWidget* parent, bool multiline, const QString& text) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::IBeamCursor);
    if (multiline) {
        page_ = new QPlainTextEdit(text, this);
        page_->setFrameShape(QFrame::NoFrame);
        page_->document()->setDocumentMargin(0);
        connect(page_, &QPlainTextEdit::textChanged, this, &TGridEdit::NoteEdit);
        setFocusProxy(page_);
    } else {
        line_ = new QLineEdit(text, this);
        line_->setFrame(false);
        connect(line_, &QLineEdit::textChanged, this, &TGridEdit::NoteEdit);
        setFocusProxy(line_);
    }
    focusProxy()->installEventFilter(this);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    hide();
}

QString TGridEdit::Text() const {
    return line_ ? line_->text() : page_->toPlainText();
}

void TGridEdit::SelectAll() {
    line_ ? line_->selectAll() : page_->selectAll();
}

void TGridEdit::PlaceText(int margin, Qt::Alignment alignment) {
    if (line_) {
        // Only the anchored side gets the margin; the other needs its room for the cursor.
        const int inset = std::max(margin - frameWidth() - kLineEditMargin, 0);
        const bool right = alignment.testFlag(Qt::AlignRight);
        line_->setTextMargins(right ? 0 : inset, 0, right ? inset : 0, 0);
        line_->setAlignment(alignment | Qt::AlignVCenter);
    } else {
        const int inset = std::max(margin - frameWidth(), 0);
        page_->setContentsMargins(inset, 0, inset, 0);
    }
}

bool TGridEdit::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return HandleKey(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::ShortcutOverride &&
        IsEditorKey(static_cast<QKeyEvent*>(event)->key())) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // The edit goes on behind its own context menu and behind other windows.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            emit FocusLost();
    }
    return false;
}

bool TGridEdit::HandleKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (page_ && !event.modifiers().testFlag(Qt::ControlModifier))
            return false;
        emit Accepted();
        return true;
    case Qt::Key_Escape: emit Rejected(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (line_) {
            QKeyEvent sideways(QEvent::KeyPress,
                               event.key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                               event.modifiers());
            line_->event(&sideways);
        }
        return line_ != nullptr;
    default: return IsEditorKey(event.key());
    }
}

// Keys that the editor has no use for must not move the tree underneath it.
void TGridEdit::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void TGridEdit::resizeEvent(QResizeEvent*) {
    focusProxy()->setGeometry(contentsRect());
}

void TGridEdit::NoteEdit() {
    modified_ = true;
    emit TextEdited();
}

}  // namespace quillix
