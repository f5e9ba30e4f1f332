#include "ui/HintLabel.h"

#include <QGridLayout>
#include <QMouseEvent>

#include "platform/Conversions.h"

namespace quillix {

HintLabel::HintLabel(const QString& name, Message defaultText, QWidget* viewport)
    : TUniLabel({}, viewport), defaultText_(defaultText) {
    setObjectName(name);
    setForegroundRole(QPalette::PlaceholderText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QGridLayout(viewport))->addWidget(this, 0, 0, Qt::AlignCenter);
}

void HintLabel::SetTextSetting(const QString& setting) {
    SetCaption(setting.isEmpty() ? LoadMessage(defaultText_) : Trim(setting));
    SetHostEmpty(hostEmpty_);
}

void HintLabel::SetHostEmpty(bool empty) {
    hostEmpty_ = empty;
    setVisible(empty && !Caption().isEmpty());
}

void HintLabel::SetAction(std::function<void()> action) {
    action_ = std::move(action);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setForegroundRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
}

void HintLabel::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

void HintLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (action_ && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        action_();
}

}  // namespace quillix
