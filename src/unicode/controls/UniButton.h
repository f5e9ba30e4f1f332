#pragma once

#include <QPushButton>

#include "unicode/controls/Hints.h"

namespace quillix {

class TUniButton : public WithHint<QPushButton> {
    Q_OBJECT

public:
    explicit TUniButton(const QString& caption = {}, QWidget* parent = nullptr)
        : WithHint(caption, parent) {}

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
};

}  // namespace quillix
