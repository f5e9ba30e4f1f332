#pragma once

#include <QStyledItemDelegate>

namespace quillix {

// Paints the rows of the list and tree views. Qt's own style outlines a check box in a darker shade
// of the window colour, which on a dark palette is lost against the view's background.
class ItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        QPalette& palette = option->palette;
        if (palette.text().color().lightness() > palette.base().color().lightness())
            palette.setColor(QPalette::Window, Qt::gray);
    }
};

}  // namespace quillix
