#include "unicode/controls/Hints.h"

#include <QTextDocument>
#include <QVariant>
#include <QWidget>

namespace quillix {
namespace {

constexpr char kHintProperty[] = "hint";
constexpr char16_t kHintSeparator = u'|';

}  // namespace

QString WideGetShortHint(const QString& hint) {
    return hint.section(kHintSeparator, 0, 0);
}

QString WideGetLongHint(const QString& hint) {
    return hint.mid(hint.indexOf(kHintSeparator) + 1);
}

QString UniControl_GetHint(const QWidget& control) {
    return control.property(kHintProperty).toString();
}

void UniControl_SetHint(QWidget& control, const QString& hint) {
    control.setProperty(kHintProperty, hint);
    // Qt asks the parent for the tool tip of a widget that has none.
    control.setToolTip(PlainToolTip(WideGetShortHint(hint)));
}

QString WideGetHint(const QWidget* control) {
    for (; control; control = control->parentWidget()) {
        QString hint = UniControl_GetHint(*control);
        if (!hint.isEmpty() || control->isWindow())
            return hint;
    }
    return {};
}

QString PlainToolTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

}  // namespace quillix
