#pragma once

#include <QEvent>
#include <QObject>
#include <QString>

class QWidget;

namespace quillix {

// Sent to a window whose help is wanted; TUniApplication passes it on as HelpRequested.
struct HelpContextEvent : QEvent {
    static Type Kind();
    HelpContextEvent(int helpContext, QString helpFile);

    int context;
    QString file;
};

// What all windows share: the program's title, the long hint of the control or menu item under the
// mouse, the way to the help, and a palette whose quiet text can be read.
class TUniApplication : public QObject {
    Q_OBJECT

public:
    explicit TUniApplication(QObject* parent = nullptr);

    static QString Title();
    static void SetTitle(const QString& title);

    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);

signals:
    void HintChanged(const QString& hint);
    void HelpRequested(int helpContext, const QString& helpFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateHint(const QWidget* controlUnderMouse);

    QString hint_;
};

}  // namespace quillix
