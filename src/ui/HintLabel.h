#pragma once

#include <functional>

#include "ui/Messages.h"
#include "unicode/controls/UniLabel.h"

namespace quillix {

// An invitation in the middle of a view that has no items.
class HintLabel : public TUniLabel {
public:
    HintLabel(const QString& name, Message defaultText, QWidget* viewport);

    // An empty setting means the default text, and a blank one no hint at all.
    void SetTextSetting(const QString& setting);
    void SetHostEmpty(bool empty);

    // Makes the label look and act like a link.
    void SetAction(std::function<void()> action);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Message defaultText_;
    bool hostEmpty_ = true;
    std::function<void()> action_;
};

}  // namespace quillix
