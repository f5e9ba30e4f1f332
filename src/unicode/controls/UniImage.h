#pragma once

#include <QIcon>
#include <QWidget>

#include "unicode/controls/Hints.h"

namespace quillix {

using TUniPicture = QIcon;

// Shows a picture of a fixed size, drawn for the scale of its screen.
class TUniImage : public WithHint<QWidget> {
    Q_OBJECT

public:
    explicit TUniImage(QSize size, QWidget* parent = nullptr);

    const TUniPicture& Picture() const { return picture_; }
    void SetPicture(const TUniPicture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TUniPicture picture_;
};

}  // namespace quillix
