#pragma once

#include <QString>

class QWidget;

namespace quillix {

// A hint is "short|long": the short part is the tool tip and the long part is for a status bar.
// A hint without "|" serves as both.
QString WideGetShortHint(const QString& hint);
QString WideGetLongHint(const QString& hint);

// The control's own hint.
QString UniControl_GetHint(const QWidget& control);
void UniControl_SetHint(QWidget& control, const QString& hint);

// The hint of the control or of the nearest parent in its window that has one.
QString WideGetHint(const QWidget* control);

// A tool tip that shows the text as it stands, even if it looks like markup.
QString PlainToolTip(const QString& text);

// Gives a widget class the Hint property.
template <class Widget>
class WithHint : public Widget {
public:
    using Widget::Widget;

    QString Hint() const { return UniControl_GetHint(*this); }
    void SetHint(const QString& hint) { UniControl_SetHint(*this, hint); }
};

}  // namespace quillix
