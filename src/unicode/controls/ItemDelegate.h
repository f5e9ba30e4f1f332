#pragma once

#include <QStyledItemDelegate>

namespace quillix {

// Paints the rows of lists and trees, with some room around their text.
class ItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        constexpr int kRowPadding = 6;
        return QStyledItemDelegate::sizeHint(option, index)
            .expandedTo({0, option.fontMetrics.height() + kRowPadding});
    }

protected:
    // Qt's own style outlines a check box in a darker shade of the window colour, which on a dark
    // palette is lost against the view's background.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        QPalette& palette = option->palette;
        if (palette.text().color().lightness() > palette.base().color().lightness())
            palette.setColor(QPalette::Window, Qt::gray);
    }
};

}  // namespace quillix
