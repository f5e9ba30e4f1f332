#include "treeview/paint/TextPainter.h"

#include <algorithm>

#include <QPainter>

#include "treeview/StringTreeGrid.h"
#include "treeview/input/MouseInput.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/paint/SavedPainter.h"
#include "treeview/paint/TextRoutines.h"

namespace quillix {
namespace {

Qt::Alignment AbsoluteAlignment(TAlignment alignment) {
    if (alignment == taCenter)
        return Qt::AlignHCenter;
    return Qt::AlignAbsolute | (alignment == taLeftJustify ? Qt::AlignLeft : Qt::AlignRight);
}

// Lines after the first are shown whole or not at all. Qt rounds each line's place, so their
// distance is measured rather than taken from the font.
int HeightOfWholeLines(const QFontMetrics& metrics, int height) {
    const int first = metrics.size(0, QStringLiteral("x")).height();
    const int further = std::max(metrics.size(0, QStringLiteral("x\nx")).height() - first, 1);
    return height - std::max(height - first, 0) % further;
}

class TextPainter {
public:
    TextPainter(TStringTreeGrid& tree, const TGridPaintInfo& info)
        : tree_(tree),
          info_(info),
          painter_(info.painter),
          margin_(tree.Appearance().TextMargin),
          space_(info.content.adjusted(margin_, 0, -margin_, 0)) {}

    void Paint() {
        const QString text = tree_.Text(info_.node, info_.column);
        if (Gone())
            return;
        if (info_.node->Has(vsMultiline)) {
            PaintWrapped(text);
            return;
        }
        const int width = text.isEmpty() ? 0 : PaintLine(text);
        if (!Gone() && tree_.Has(toShowStaticText) && info_.alignment != taCenter)
            PaintStatic(width + 2 * margin_);
    }

private:
    // The owner hears no more of a node that one of its handlers deleted.
    bool Gone() const { return NodeStore::Gone(info_.node); }

    void UseStyle(TGridTextType type) {
        GridTextStyle style{.font = tree_.font(), .color = tree_.palette().color(QPalette::Text)};
        if (type == ttNormal && tree_.Has(toHotTrack) && info_.node == tree_.Mouse().HotNode()) {
            style.font.setUnderline(true);
            style.color = tree_.Color(TGridColor::HotColor);
        }
        // The selection reaches under the static text only when it fills the row.
        if (info_.highlighted && (type == ttNormal || tree_.Has(toFullRowSelect)))
            style.color = tree_.palette().color(QPalette::HighlightedText);
        tree_.OnPaintText.Tell(WalkScope(), style, info_.node, info_.column, type);
        if (info_.node->Has(vsDisabled) || !tree_.isEnabled())
            style.color = tree_.Color(TGridColor::DisabledColor);

        font_ = style.font;
        painter_.setFont(font_);
        painter_.setPen(style.color);
        painter_.setLayoutDirection(info_.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (style.background.isValid())
            painter_.setBackground(style.background);
        painter_.setBackgroundMode(style.background.isValid() ? Qt::OpaqueMode
                                                              : Qt::TransparentMode);
    }

    void PaintWrapped(const QString& text) {
        if (text.isEmpty())
            return;
        UseStyle(ttNormal);
        const QFontMetrics metrics = painter_.fontMetrics();
        QRect lines = space_;
        lines.setHeight(HeightOfWholeLines(metrics, space_.height()));
        painter_.drawText(lines, AbsoluteAlignment(info_.alignment).toInt() | Qt::TextWordWrap,
                          ShortenLongWords(metrics, text, space_.width()));
    }

    // Returns the width of the whole text.
    int PaintLine(const QString& text) {
        UseStyle(ttNormal);
        const int width = Width(text);
        if (Gone())
            return width;
        if (info_.column == NoColumn || width <= space_.width()) {
            Draw(text, width, space_, info_.alignment);
        } else {
            const QString shortened = Shortened(text);
            // The dots belong where the text was cut, whichever way the text itself runs.
            painter_.setLayoutDirection(Qt::LayoutDirectionAuto);
            Draw(shortened, Width(shortened), space_,
                 info_.alignment == taRightJustify ? taRightJustify : taLeftJustify);
        }
        return width;
    }

    void PaintStatic(int taken) {
        QString text;
        tree_.OnGetText.Tell(WalkScope(), info_.node, info_.column, ttStatic, text);
        if (text.isEmpty() || Gone())
            return;
        UseStyle(ttStatic);
        if (info_.alignment != taRightJustify) {
            Draw(text, Width(text), space_.translated(taken, 0), info_.alignment);
            return;
        }
        // Beside text that is aligned right, the static text begins at the left edge of the cell
        // and is cut where the other begins.
        QRect room = info_.content;
        room.setRight(room.right() - taken - margin_);
        const SavedPainter saved(painter_);
        painter_.setClipRect(room, Qt::IntersectClip);
        Draw(text, Width(text), room, taLeftJustify);
    }

    int Width(const QString& text) const { return tree_.MeasureCellText(font_, text); }

    QString Shortened(const QString& text) const {
        const QFontMetrics metrics = painter_.fontMetrics();
        QString result;
        bool done = false;
        tree_.OnShortenString.Tell(WalkScope(), metrics, info_.node, info_.column, text,
                                   space_.width(), info_.rightToLeft, result, done);
        return done ? result : ShortenString(metrics, text, space_.width(), info_.rightToLeft);
    }

    // Drawing at a point spares the layout that Qt would make for a rectangle.
    void Draw(const QString& text, int width, QRect space, TAlignment alignment) {
        const QFontMetrics metrics = painter_.fontMetrics();
        const int spare = space.width() - width;
        const int inset = alignment == taLeftJustify ? 0
                          : alignment == taCenter    ? spare / 2
                                                     : spare;
        const int top = space.top() + (space.height() - metrics.height()) / 2;
        painter_.drawText(space.left() + inset, top + metrics.ascent(), text);
    }

    TStringTreeGrid& tree_;
    const TGridPaintInfo& info_;
    QPainter& painter_;
    int margin_;
    QRect space_;
    QFont font_;
};

}  // namespace

void PaintCellTexts(TStringTreeGrid& tree, const TGridPaintInfo& info) {
    TextPainter(tree, info).Paint();
}

}  // namespace quillix
