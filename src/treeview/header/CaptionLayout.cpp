#include "treeview/header/CaptionLayout.h"

#include <algorithm>

namespace quillix {
namespace {

// Works in the client rectangle's own coordinates.
class CaptionArranger {
public:
    CaptionArranger(const ColumnSettings& column, QSize client, const CaptionParts& parts)
        : column_(column), client_(client), parts_(parts) {}

    CaptionLayout Arrange() {
        layout_.sortGlyph.setY(CentredY(parts_.sortGlyph.height()));
        if (parts_.text.isEmpty() && !HasImage()) {
            layout_.sortGlyph.setX(CentredX(parts_.sortGlyph.width()));
        } else {
            PlaceVertically();
            PlaceHorizontally();
        }
        Fit();
        return layout_;
    }

private:
    bool HasImage() const { return !parts_.image.isEmpty(); }
    bool HasSortGlyph() const { return !parts_.sortGlyph.isEmpty(); }
    bool RightToLeft() const { return column_.biDiMode == Qt::RightToLeft; }
    bool Stacked() const {
        return HasImage() && (column_.layout == blGlyphTop || column_.layout == blGlyphBottom);
    }
    int TextSpacing() const { return parts_.text.isEmpty() ? 0 : column_.spacing; }
    int GlyphRoom() const {
        return HasSortGlyph() ? parts_.sortGlyph.width() + column_.spacing : 0;
    }
    int CentredX(int width) const { return (client_.width() - width) / 2; }
    int CentredY(int height) const { return (client_.height() - height) / 2; }

    void PlaceVertically() {
        const int textHeight = parts_.text.height();
        const int imageHeight = parts_.image.height();
        const int top = CentredY(imageHeight + TextSpacing() + textHeight);
        if (!Stacked()) {
            layout_.image.setY(CentredY(imageHeight));
            text_.setY(CentredY(textHeight));
        } else if (column_.layout == blGlyphTop) {
            layout_.image.setY(top);
            text_.setY(top + imageHeight + TextSpacing());
        } else {
            text_.setY(top);
            layout_.image.setY(top + textHeight + TextSpacing());
        }
    }

    // The text and the image form a block, and the sort glyph trails it in reading order.
    void PlaceHorizontally() {
        const int textWidth = parts_.text.width();
        const int imageWidth = parts_.image.width();
        const int gap = HasImage() ? TextSpacing() : 0;
        const int width =
            Stacked() ? std::max(textWidth, imageWidth) : imageWidth + gap + textWidth;

        const TAlignment alignment = Mirrored(column_.alignment, RightToLeft());
        int left = CentredX(width);
        if (alignment == taLeftJustify)
            left = column_.margin + (RightToLeft() ? GlyphRoom() : 0);
        else if (alignment == taRightJustify)
            left = client_.width() - column_.margin - width - (RightToLeft() ? 0 : GlyphRoom());

        if (Stacked()) {
            PlaceStacked(alignment, left, width);
            return;
        }
        if (column_.layout == blGlyphRight) {
            text_.setX(left);
            layout_.image.setX(left + textWidth + gap);
        } else {
            layout_.image.setX(left);
            text_.setX(left + imageWidth + gap);
        }
        PlaceSortGlyph(left, left + width);
    }

    // Only the text follows the alignment. The image keeps to the middle of the button, unless
    // that lies beyond the edge that the text is aligned to.
    void PlaceStacked(TAlignment alignment, int left, int width) {
        const int textWidth = parts_.text.width();
        const int imageWidth = parts_.image.width();
        int image = CentredX(imageWidth);
        int text = CentredX(textWidth) - parts_.sortGlyph.width() / 2;
        if (alignment == taLeftJustify) {
            text = left;
            image = std::max(image, left);
        } else if (alignment == taRightJustify) {
            text = left + width - textWidth;
            image = std::min(image, left + width - imageWidth);
        }
        text_.setX(text);
        layout_.image.setX(image);
        PlaceSortGlyph(std::min(text, image), std::max(text + textWidth, image + imageWidth));
    }

    void PlaceSortGlyph(int blockLeft, int blockRight) {
        layout_.sortGlyph.setX(RightToLeft() ? blockLeft - GlyphRoom()
                                             : blockRight + column_.spacing);
    }

    // Short of room, the sort glyph has the first claim, then the image, then the text.
    void Fit() {
        int left = column_.margin;
        int right = client_.width() - column_.margin;
        const auto claim = [&](QPoint& position, int width, bool narrowLeft, bool narrowRight) {
            position.setX(std::max(left, std::min(position.x(), right - width)));
            if (narrowLeft)
                left = position.x() + width + column_.spacing;
            if (narrowRight)
                right = position.x() - column_.spacing;
        };
        if (HasSortGlyph())
            claim(layout_.sortGlyph, parts_.sortGlyph.width(), RightToLeft(), !RightToLeft());
        if (HasImage()) {
            claim(layout_.image, parts_.image.width(), column_.layout == blGlyphLeft,
                  column_.layout == blGlyphRight);
        }
        text_.setX(std::max(text_.x(), left));
        const int width = std::clamp(right - text_.x(), 0, parts_.text.width());
        layout_.text = QRect(text_, QSize(width, parts_.text.height()));
    }

    const ColumnSettings& column_;
    QSize client_;
    const CaptionParts& parts_;
    QPoint text_;
    CaptionLayout layout_;
};

}  // namespace

CaptionLayout ComputeHeaderLayout(const ColumnSettings& column, const QRect& client,
                                  const CaptionParts& parts) {
    CaptionLayout layout = CaptionArranger(column, client.size(), parts).Arrange();
    layout.text.translate(client.topLeft());
    layout.image += client.topLeft();
    layout.sortGlyph += client.topLeft();
    return layout;
}

}  // namespace quillix
