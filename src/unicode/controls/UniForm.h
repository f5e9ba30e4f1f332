#pragma once

#include <QDialog>

#include "unicode/controls/Hints.h"

namespace quillix {

enum class TModalResult {
    mrNone,
    mrOk,
    mrCancel,
    mrAbort,
    mrRetry,
    mrIgnore,
    mrYes,
    mrNo,
    mrAll,
    mrNoToAll,
    mrYesToAll,
};

// A secondary window. Escape and the close box end it with mrCancel.
class TUniForm : public WithHint<QDialog> {
    Q_OBJECT

public:
    explicit TUniForm(QWidget* parent = nullptr) : WithHint(parent) {}

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // Returns when the form has closed. A wait cursor is put aside meanwhile.
    TModalResult ShowModal();
    // Closes the form with this result.
    void SetModalResult(TModalResult result) { done(static_cast<int>(result)); }

    void reject() override { SetModalResult(TModalResult::mrCancel); }

protected:
    void MoveToScreenCenter();
};

// The window that a new question belongs to, and must stay above; null when there is none.
QWidget* FrontWindow();

// Shows the arrow while it lives, for a question asked in the middle of a long command.
class SuspendedWaitCursor {
public:
    SuspendedWaitCursor();
    ~SuspendedWaitCursor();
    SuspendedWaitCursor(const SuspendedWaitCursor&) = delete;
    SuspendedWaitCursor& operator=(const SuspendedWaitCursor&) = delete;

private:
    bool wasWaiting_;
};

}  // namespace quillix
