#include "treeview/header/TreeGridColumn.h"

#include <algorithm>
#include <cmath>

namespace quillix {

TTreeGridColumn::TTreeGridColumn(ColumnOwner& owner, const ColumnPlacement& placement,
                                 const ColumnSettings& settings)
    : owner_(owner), placement_(placement), settings_(settings) {}

template <class T>
void TTreeGridColumn::Change(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    owner_.ColumnChanged();
}

void TTreeGridColumn::SetPosition(TColumnPosition position) {
    owner_.MoveColumn(Index(), position);
}

int TTreeGridColumn::GetLeft() const {
    return Has(coVisible) && Has(coFixed) ? Left() : Left() + owner_.ScrollOffset();
}

QRect TTreeGridColumn::GetRect() const {
    return {Left(), 0, Width(), owner_.HeaderHeight()};
}

int TTreeGridColumn::ClampedWidth(int width) const {
    return std::min(std::max(width, MinWidth()), MaxWidth());
}

void TTreeGridColumn::SetWidth(int width) {
    width = ClampedWidth(width);
    if (width == Width())
        return;
    lastWidth_ = Width();
    if (!owner_.IsAutoSized(Index()))
        settings_.width = width;
    owner_.ColumnWidthChanged(Index());
}

void TTreeGridColumn::SetMinWidth(int width) {
    settings_.minWidth = std::clamp(width, 0, MaxWidth());
    SetWidth(Width());
}

void TTreeGridColumn::SetMaxWidth(int width) {
    settings_.maxWidth = std::max(width, MinWidth());
    SetWidth(Width());
}

void TTreeGridColumn::RestoreLastWidth() {
    owner_.AnimatedResize(Index(), lastWidth_);
}

void TTreeGridColumn::Spring(float share, bool grow) {
    float whole = 0;
    springRest_ = std::modf(springRest_ + share, &whole);
    SetWidth(Width() + static_cast<int>(grow ? whole : -whole));
}

void TTreeGridColumn::SetOptions(TGridColumnOptions options) {
    if ((options - Options()).Has(coAutoSpring))
        springRest_ = 0;
    // A column that stops following the tree keeps the direction that it shows.
    settings_.biDiMode = BiDiMode();
    Change(settings_.options, options);
}

void TTreeGridColumn::SetOption(TGridColumnOption option, bool on) {
    SetOptions(on ? Options() + option : Options() - option);
}

void TTreeGridColumn::SetText(const QString& text) {
    Change(settings_.text, text);
}

void TTreeGridColumn::SetAlignment(TAlignment alignment) {
    Change(settings_.alignment, alignment);
}

Qt::LayoutDirection TTreeGridColumn::BiDiMode() const {
    return Has(coParentBidiMode) ? owner_.TreeBiDiMode() : settings_.biDiMode;
}

void TTreeGridColumn::SetBiDiMode(Qt::LayoutDirection mode) {
    if (mode == BiDiMode())
        return;
    settings_.biDiMode = mode;
    settings_.options.Exclude(coParentBidiMode);
    owner_.ColumnChanged();
}

QColor TTreeGridColumn::Color() const {
    return Has(coParentColor) ? QColor() : settings_.color;
}

void TTreeGridColumn::SetColor(const QColor& color) {
    if (color == Color())
        return;
    settings_.color = color;
    settings_.options.Exclude(coParentColor);
    owner_.ColumnChanged();
}

void TTreeGridColumn::SetImageIndex(int index) {
    Change(settings_.imageIndex, index);
}

void TTreeGridColumn::SetLayout(TGridHeaderColumnLayout layout) {
    Change(settings_.layout, layout);
}

void TTreeGridColumn::SetMargin(int margin) {
    Change(settings_.margin, margin < 0 ? ColumnSettings().margin : margin);
}

void TTreeGridColumn::SetSpacing(int spacing) {
    Change(settings_.spacing, spacing);
}

void TTreeGridColumn::SetStyle(TTreeGridColumnStyle style) {
    Change(settings_.style, style);
}

ColumnSettings TTreeGridColumn::Settings() const {
    ColumnSettings shown = settings_;
    shown.biDiMode = BiDiMode();
    shown.color = Color();
    return shown;
}

void TTreeGridColumn::Assign(const TTreeGridColumn& source) {
    const ColumnSettings wanted = source.Settings();
    SetPosition(source.Position());
    const int ownWidth = Width();
    settings_ = wanted;
    settings_.width = ownWidth;
    SetWidth(wanted.width);
    owner_.ColumnChanged();
}

bool TTreeGridColumn::Equals(const TTreeGridColumn& other) const {
    return Position() == other.Position() && Settings() == other.Settings();
}

QString TTreeGridColumn::GetDisplayName() const {
    const bool narrow = std::ranges::all_of(Text(), [](QChar unit) { return unit.row() == 0; });
    return narrow ? Text() : QStringLiteral("Column %1").arg(Index());
}

}  // namespace quillix
