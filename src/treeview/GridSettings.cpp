#include "treeview/GridSettings.h"

namespace quillix {
namespace {

QColor Mixed(const QColor& base, const QColor& other, float share) {
    const auto mix = [share](float from, float to) { return from + (to - from) * share; };
    return QColor::fromRgbF(mix(base.redF(), other.redF()), mix(base.greenF(), other.greenF()),
                            mix(base.blueF(), other.blueF()));
}

}  // namespace

// The greys lie between the background and the text, so they show in light and dark palettes alike.
QColor TGridColors::Resolve(TGridColor color, const QPalette& palette) const {
    if (const QColor& chosen = colors_[static_cast<std::size_t>(color)]; chosen.isValid())
        return chosen;
    // A disabled palette's text is faint already, and a share of that could not be read.
    const QColor& text = palette.color(QPalette::Active, QPalette::Text);
    const auto grey = [&](float share) {
        return Mixed(palette.color(QPalette::Base), text, share);
    };
    switch (color) {
    case TGridColor::DisabledColor:
    case TGridColor::TreeLineColor:
    case TGridColor::HeaderHotColor: return grey(0.45F);
    case TGridColor::UnfocusedSelectionColor:
    case TGridColor::UnfocusedSelectionBorderColor: return grey(0.15F);
    case TGridColor::GridLineColor: return grey(0.09F);
    case TGridColor::BorderColor: return palette.color(QPalette::Button);
    case TGridColor::HotColor: return palette.color(QPalette::Text);
    default: return palette.color(QPalette::Highlight);
    }
}

}  // namespace quillix
