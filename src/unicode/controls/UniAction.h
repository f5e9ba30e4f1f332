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

// The hint of any action: one that is no TUniAction has only a status tip.
QString UniAction_GetHint(const QAction& action);
void UniAction_SetHint(QAction& action, const QString& hint);

// Gives the control the action's caption and hint, now and whenever they change. With
// `checkDefaults` it keeps a hint that it has, and a text other than its own name.
void UniControl_LinkAction(QWidget& control, const TUniAction& action, bool checkDefaults);

}  // namespace quillix
