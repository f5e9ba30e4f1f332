#include "treeview/paint/CheckImages.h"

#include <array>

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "treeview/BaseTreeGrid.h"
#include "treeview/paint/SavedPainter.h"

namespace quillix {
namespace {

enum class Group { RadioOff, RadioOn, BoxOff, BoxOn, BoxMixed, Button };
enum class Mood { Normal, Hot, Pressed, Disabled };
constexpr int kMoods = 4;

struct CheckImage {
    Group group;
    Mood mood;

    bool IsRadio() const { return group == Group::RadioOff || group == Group::RadioOn; }
    bool IsOn() const { return group == Group::RadioOn || group == Group::BoxOn; }
};

Group GroupOf(TCheckType type, TCheckState state) {
    const bool on = Unpressed(state) == csCheckedNormal;
    if (Unpressed(state) == csMixedNormal)
        return Group::BoxMixed;
    if (type == ctButton)
        return Group::Button;
    if (type == ctRadioButton)
        return on ? Group::RadioOn : Group::RadioOff;
    return on ? Group::BoxOn : Group::BoxOff;
}

void PaintStyled(QPainter& painter, const TBaseTreeGrid& tree, QRect rect, CheckImage image) {
    QStyleOptionButton option;
    option.initFrom(&tree);
    option.state &= QStyle::State_Active;
    option.state.setFlag(QStyle::State_Enabled, image.mood != Mood::Disabled);
    option.state.setFlag(QStyle::State_MouseOver, image.mood == Mood::Hot);
    option.state.setFlag(QStyle::State_Sunken, image.mood == Mood::Pressed);
    option.state |= image.group == Group::BoxMixed ? QStyle::State_NoChange
                    : image.IsOn()                 ? QStyle::State_On
                                                   : QStyle::State_Off;
    if (image.mood == Mood::Disabled)
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    // Styles darken the window colour for the outline, which would vanish on a dark background.
    if (tree.Color().lightness() < tree.palette().color(QPalette::Text).lightness())
        option.palette.setColor(QPalette::Window, tree.Color(TGridColor::DisabledColor));

    const QStyle& style = *tree.style();
    const QSize size(style.pixelMetric(QStyle::PM_IndicatorWidth, &option, &tree),
                     style.pixelMetric(QStyle::PM_IndicatorHeight, &option, &tree));
    option.rect =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.boundedTo(rect.size()), rect);
    const QStyle::PrimitiveElement element = image.group == Group::Button
                                                 ? QStyle::PE_PanelButtonCommand
                                             : image.IsRadio() ? QStyle::PE_IndicatorRadioButton
                                                               : QStyle::PE_IndicatorCheckBox;
    style.drawPrimitive(element, &option, &painter, &tree);
}

// The marks are laid out in a square of 16 units.
void PaintMark(QPainter& painter, CheckImage image, bool cross, const QColor& color) {
    constexpr std::array<QPointF, 3> kTick{{{4.5, 8}, {7, 10.5}, {11.5, 5}}};
    constexpr std::array<QLineF, 2> kCross{{{5, 5, 11, 11}, {5, 11, 11, 5}}};
    constexpr std::array<QPointF, 3> kArrow{{{5, 6.5}, {11, 6.5}, {8, 10}}};
    constexpr QRectF kCore(5, 5, 6, 6);
    constexpr qreal kStroke = 1.8;

    painter.setBrush(color);
    painter.setPen(image.group == Group::BoxOn ? QPen(color, kStroke) : QPen(Qt::NoPen));
    if (image.group == Group::RadioOn)
        painter.drawEllipse(kCore);
    else if (image.group == Group::BoxMixed)
        painter.drawRect(kCore);
    else if (image.group == Group::Button)
        painter.drawPolygon(kArrow.data(), kArrow.size());
    else if (image.group == Group::BoxOn && cross)
        painter.drawLines(kCross.data(), kCross.size());
    else if (image.group == Group::BoxOn)
        painter.drawPolyline(kTick.data(), kTick.size());
}

void PaintDrawn(QPainter& painter, const TBaseTreeGrid& tree, QRect rect, CheckImage image) {
    constexpr QRectF kFrame(2.5, 2.5, 11, 11);
    constexpr qreal kRounding = 2;
    const TCheckImageKind kind = tree.Appearance().CheckImageKind;
    const QPalette& palette = tree.palette();
    const QColor faint = tree.Color(TGridColor::DisabledColor);
    const QColor accent = palette.color(QPalette::Highlight);
    const bool disabled = image.mood == Mood::Disabled;
    const QColor ink = disabled ? faint : kind == ckXP ? accent : palette.color(QPalette::Text);
    const bool lightFrame = kind == ckLightCheck || kind == ckLightTick || kind == ckFlat;
    const bool filled = disabled || image.mood == Mood::Pressed || image.group == Group::Button;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.setPen(image.mood == Mood::Hot ? accent : lightFrame ? faint : ink);
    painter.setBrush(filled ? palette.button() : palette.base());
    if (image.IsRadio())
        painter.drawEllipse(kFrame);
    else if (kind == ckXP)
        painter.drawRoundedRect(kFrame, kRounding, kRounding);
    else
        painter.drawRect(kFrame);
    PaintMark(painter, image, kind == ckLightCheck || kind == ckDarkCheck, ink);
}

}  // namespace

int CheckImageIndex(TCheckType type, TCheckState state, bool enabled, bool hot) {
    if (type == ctNone)
        return -1;
    const Mood mood = !enabled                  ? Mood::Disabled
                      : state == Pressed(state) ? Mood::Pressed
                      : hot                     ? Mood::Hot
                                                : Mood::Normal;
    return 1 + static_cast<int>(GroupOf(type, state)) * kMoods + static_cast<int>(mood);
}

void PaintCheckImage(QPainter& painter, const TBaseTreeGrid& tree, QRect rect, int index) {
    const GridAppearance& look = tree.Appearance();
    if (look.CheckImageKind == ckCustom) {
        if (look.CustomCheckImages.Has(index))
            look.CustomCheckImages.icons[index].paint(&painter, rect);
        return;
    }
    const CheckImage image{static_cast<Group>((index - 1) / kMoods),
                           static_cast<Mood>((index - 1) % kMoods)};
    const SavedPainter saved(painter);
    if (tree.Has(tsUseThemes) || look.CheckImageKind == ckSystem)
        PaintStyled(painter, tree, rect, image);
    else
        PaintDrawn(painter, tree, rect, image);
}

}  // namespace quillix
