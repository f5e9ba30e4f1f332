#pragma once

#include <functional>

#include <QVariantAnimation>
#include <QWidget>

#include "treeview/GridSettings.h"

namespace quillix {

// A hint, laid out and ready to be shown.
struct TGridHintData {
    QRect bounds;    // on the screen; empty for no hint
    QRect textRect;  // within the hint
    QString text;
    QFont font;
    int textFlags = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // Paints the hint's content in place of the text.
    std::function<void(QPainter&, QRect)> draw;
};

// `rect`, moved as little as it takes to lie on `screen`. Its top left corner has the last word.
QRect KeptOnScreen(QRect rect, const QRect& screen);

// The window of a hint. It never takes the focus, and what the mouse does on it goes to the widget
// behind. Its animations run on the event loop, so nothing waits for them.
class TTreeGridHintWindow final : public QWidget {
public:
    explicit TTreeGridHintWindow(QWidget& behind);

    // `animation` is hatNone, hatFade or hatSlide.
    void ActivateHint(const TGridHintData& hint, THintAnimationType animation, int duration);
    const TGridHintData& HintData() const { return hint_; }
    QVariantAnimation& Animation() { return progress_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowStep(double progress);

    QWidget& behind_;
    TGridHintData hint_;
    THintAnimationType animation_ = hatNone;
    QVariantAnimation progress_;
};

}  // namespace quillix
