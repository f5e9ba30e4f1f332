#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace quillix {

// The program's title, and the long hint of the control or menu item under the mouse.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateHint(const QWidget* controlUnderMouse);

    QString hint_;
};

}  // namespace quillix
