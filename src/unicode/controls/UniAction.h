#pragma once

#include <QAction>

namespace quillix {

// A command for menus and buttons. Its tool tip is the short hint followed by the shortcut.
class TUniAction : public QAction {
    Q_OBJECT

public:
    explicit TUniAction(const QString& caption = {}, QObject* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);

    void Assign(const TUniAction& source);

private:
    void UpdateToolTip();

    QString hint_;
};

}  // namespace quillix
