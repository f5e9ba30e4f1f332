#include "treeview/header/HeaderPainter.h"

#include <algorithm>

#include <QPainter>
#include <QWidget>

#include "treeview/header/CaptionLayout.h"
#include "treeview/header/GridHeader.h"
#include "treeview/header/HeaderButtons.h"
#include "treeview/header/HeaderHost.h"
#include "treeview/paint/TextRoutines.h"

namespace quillix {
namespace {

constexpr int kButtonBorder = 2;
constexpr int kTextSlack = 2;
constexpr QPoint kPressedShift{1, 1};

}  // namespace

HeaderPainter::HeaderPainter(const TGridHeader& header, const HeaderHost& host, QPainter& painter)
    : header_(header), host_(host), painter_(painter) {
    painter_.setFont(header.Font());
}

void HeaderPainter::PaintHeader(const QRect& area) const {
    THeaderPaintInfo strip;
    strip.painter = &painter_;
    strip.paintRect = header_.Widget().rect();
    strip.showRightBorder = false;
    if (ClaimedElements(strip).Has(hpeBackground))
        LetOwnerDraw(strip, {hpeBackground});
    else
        PaintFace(strip);

    // Each column is cut at the edge of the one before, so none slides over the fixed ones.
    int edge = 0;
    for (const TTreeGridColumn* column : header_.Columns().GetVisibleColumns()) {
        const QRect rect(column->GetLeft(), 0, column->Width(), header_.Height());
        const int right = std::max(edge, rect.left() + rect.width());
        const QRect clip = QRect(edge, 0, right - edge, rect.height()) & area;
        edge = right;
        if (clip.isEmpty())
            continue;
        painter_.save();
        painter_.setClipRect(clip, Qt::IntersectClip);
        PaintButton(*column, rect);
        painter_.restore();
    }
}

void HeaderPainter::PaintButton(const TTreeGridColumn& column, const QRect& rect) const {
    THeaderPaintInfo info = Describe(column, rect);
    if (header_.Has(hoOwnerDraw) && header_.OnHeaderDraw && !UsesAdvancedOwnerDraw() &&
        column.Style() == vsOwnerDraw) {
        header_.OnHeaderDraw(info);
        return;
    }

    const THeaderPaintElements claimed = ClaimedElements(info);
    if (claimed.Has(hpeBackground))
        LetOwnerDraw(info, {hpeBackground});
    else
        PaintFace(info);

    LayOut(info);
    if (info.showImage && !claimed.Has(hpeHeaderGlyph))
        PaintImage(info);
    if (!claimed.Has(hpeText))
        DrawButtonText(info);
    if (info.showSortGlyph && !claimed.Has(hpeSortGlyph))
        DrawSortGlyph(info, header_.SortDirection(), TextColor());
    if (info.dropMark != dmmNone && !claimed.Has(hpeDropMark))
        DrawColumnDropMark(info, header_.Widget().palette().color(QPalette::Highlight));
    LetOwnerDraw(info, claimed - hpeBackground);
}

bool HeaderPainter::UsesAdvancedOwnerDraw() const {
    return header_.Has(hoOwnerDraw) && header_.OnHeaderDrawQueryElements &&
           header_.OnAdvancedHeaderDraw;
}

THeaderPaintElements HeaderPainter::ClaimedElements(THeaderPaintInfo& info) const {
    THeaderPaintElements elements;
    if (UsesAdvancedOwnerDraw())
        header_.OnHeaderDrawQueryElements(info, elements);
    return elements;
}

void HeaderPainter::LetOwnerDraw(THeaderPaintInfo& info, THeaderPaintElements elements) const {
    if (elements.Empty())
        return;
    painter_.save();
    header_.OnAdvancedHeaderDraw(info, elements);
    painter_.restore();
}

THeaderPaintInfo HeaderPainter::Describe(const TTreeGridColumn& column, const QRect& rect) const {
    const TTreeGridColumns& columns = header_.Columns();
    const TColumnIndex index = column.Index();
    THeaderPaintInfo info;
    info.painter = &painter_;
    info.column = &column;
    info.paintRect = rect;
    info.hover = index == columns.HoverIndex && header_.Has(hoHotTrack) && column.Has(coEnabled);
    info.pressed = index == columns.DownIndex;
    info.enabled = column.Has(coEnabled) && header_.Widget().isEnabled();
    info.showImage = header_.Has(hoShowImages) && header_.Images().Has(column.ImageIndex());
    info.showSortGlyph = index == header_.SortColumn() && header_.Has(hoShowSortGlyphs);
    // A column that ends at the tree's frame needs no border of its own there.
    info.showRightBorder = header_.Style() == hsThickButtons || !header_.Has(hoAutoResize) ||
                           index != columns.GetLastVisibleColumn();
    if (column.Has(coShowDropMark) && index == columns.DropTarget && index != columns.DragIndex)
        info.dropMark = columns.DropBefore ? dmmLeft : dmmRight;
    return info;
}

void HeaderPainter::LayOut(THeaderPaintInfo& info) const {
    const QFontMetrics metrics = painter_.fontMetrics();
    CaptionParts parts;
    if (!info.column->Text().isEmpty())
        parts.text = {metrics.horizontalAdvance(info.column->Text()) + kTextSlack,
                      metrics.height()};
    if (info.showImage)
        parts.image = header_.Images().size;
    if (info.showSortGlyph)
        parts.sortGlyph = kHeaderGlyphSize;

    const QRect client = info.paintRect - QMargins(1, 1, 1, 1) * kButtonBorder;
    const CaptionLayout layout = ComputeHeaderLayout(
        info.column->Settings(), info.pressed ? client.translated(kPressedShift) : client, parts);
    info.textRect = layout.text;
    info.imagePos = layout.image;
    info.sortGlyphPos = layout.sortGlyph;
}

void HeaderPainter::PaintFace(const THeaderPaintInfo& info) const {
    if (host_.HeaderUsesThemes()) {
        DrawThemedButton(info, header_.Widget());
    } else if (header_.Style() == hsXPStyle) {
        DrawXPButton(info);
    } else {
        const QPalette& palette = header_.Widget().palette();
        const QColor face = header_.Background();
        painter_.fillRect(info.paintRect, face.isValid() ? face : palette.color(QPalette::Button));
        if (info.column)
            DrawEdgedButton(info, header_.Style(), palette);
    }
}

void HeaderPainter::PaintImage(const THeaderPaintInfo& info) const {
    const QRect rect(info.imagePos, header_.Images().size);
    if (info.showSortGlyph && rect.intersects({info.sortGlyphPos, kHeaderGlyphSize}))
        return;
    header_.Images().icons[info.column->ImageIndex()].paint(
        &painter_, rect, Qt::AlignCenter, info.enabled ? QIcon::Normal : QIcon::Disabled);
}

void HeaderPainter::DrawButtonText(const THeaderPaintInfo& info) const {
    QString text = info.column->Text();
    if (painter_.fontMetrics().horizontalAdvance(text) > info.textRect.width())
        text = ShortenString(painter_.fontMetrics(), text, info.textRect.width(),
                             info.column->UseRightToLeftReading());

    painter_.setLayoutDirection(info.column->BiDiMode());
    const auto draw = [&](const QRect& rect, const QColor& color) {
        painter_.setPen(color);
        painter_.drawText(rect, Qt::AlignLeft | Qt::AlignAbsolute | Qt::TextSingleLine, text);
    };
    if (info.enabled) {
        const bool hot = info.hover && !host_.HeaderUsesThemes();
        draw(info.textRect, hot ? host_.HeaderHotColor() : TextColor());
    } else {
        const QPalette& palette = header_.Widget().palette();
        draw(info.textRect.translated(1, 1), palette.color(QPalette::Light));
        draw(info.textRect, palette.color(QPalette::Disabled, QPalette::ButtonText));
    }
}

QColor HeaderPainter::TextColor() const {
    if (header_.FontColor().isValid())
        return header_.FontColor();
    // That style's faces are light whatever the palette.
    if (header_.Style() == hsXPStyle && !host_.HeaderUsesThemes())
        return Qt::black;
    return header_.Widget().palette().color(QPalette::ButtonText);
}

}  // namespace quillix
