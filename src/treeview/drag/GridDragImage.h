#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRect>

namespace quillix {

enum class TGridDragMoveRestriction { dmrNone, dmrHorizontalOnly, dmrVerticalOnly };
using enum TGridDragMoveRestriction;

// A see-through picture that follows the mouse during a drag. It is a translucent child of the
// owner's window, so it needs neither a compositor nor the right to place windows.
// All points are on the screen.
class TGridDragImage {
public:
    explicit TGridDragImage(QWidget& owner) : owner_(owner) {}
    TGridDragImage(const TGridDragImage&) = delete;
    TGridDragImage& operator=(const TGridDragImage&) = delete;
    ~TGridDragImage() { EndDrag(); }

    int Transparency = 128;  // the opacity, out of 256
    int PreBlendBias = 0;    // added to each colour channel before blending
    int PostBlendBias = 0;   // likewise, after blending
    bool Fade = false;       // fade out from the centre
    QColor ColorKey;         // pixels of this colour are left out
    TGridDragMoveRestriction MoveRestriction = dmrNone;

    // The picture with the settings above worked into its colours and its alpha channel.
    QImage Blended(const QImage& image) const;

    // The image starts hidden at `imagePosition`, with the mouse at `hotSpot`.
    void PrepareDrag(const QImage& image, QPoint imagePosition, QPoint hotSpot);
    void ShowDragImage();
    void HideDragImage();
    // Answers whether the image moved.
    bool DragTo(QPoint point);
    void EndDrag();
    // Empty unless the image is shown.
    QRect GetDragImageRect() const;

private:
    QWidget& owner_;
    QPointer<QLabel> overlay_;
    QPoint lastPosition_;
};

}  // namespace quillix
