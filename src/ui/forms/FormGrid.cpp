#include "ui/forms/FormGrid.h"

#include <span>

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>

#include "ui/forms/Controls.h"

namespace quillix {
namespace {

enum Column { kCaptions, kOptions, kDetails, kColumnCount };

constexpr int kColumnSpacing = 10;
constexpr int kRowSpacing = 5;
constexpr int kSectionGap = 6;
constexpr int kButtonSpacing = 6;

QHBoxLayout* NewRow(std::span<QWidget* const> widgets) {
    auto* row = new QHBoxLayout;
    row->setSpacing(kButtonSpacing);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    return row;
}

// Tab follows the line, wherever its controls were made. Qt's focus chain is a ring, and it leaves
// a widget where it is when the previous one that takes focus, going round, is already the one it
// should follow: in a new window, the last control before the first. But the chain becomes a line
// once the window is put into another, so the host takes focus for a moment, to mark where the line
// begins.
void ChainFocus(QWidget& host, const QList<QWidget*>& line) {
    const Qt::FocusPolicy policy = host.focusPolicy();
    host.setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 1; i < line.size(); ++i)
        QWidget::setTabOrder(line[i - 1], line[i]);
    host.setFocusPolicy(policy);
}

}  // namespace

FormGrid::FormGrid(QWidget& host) : grid_(new QGridLayout(&host)) {
    grid_->setHorizontalSpacing(kColumnSpacing);
    grid_->setVerticalSpacing(kRowSpacing);
    grid_->setColumnStretch(kDetails, 1);
}

void FormGrid::AddSection(const QString& caption) {
    AddGap();
    AddCaption(caption, nullptr);
}

void FormGrid::AddHeading(const QString& caption) {
    QLabel* heading = NewCaption(caption, nullptr);
    QFont bold;
    bold.setBold(true);
    heading->setFont(bold);
    AddGap();
    AddWide(heading);
}

void FormGrid::AddField(const QString& caption, QWidget* control, Widgets buttons) {
    AddCaption(caption, control);
    QHBoxLayout* row = NewRow(buttons);
    row->insertWidget(0, control);
    ChainFocus(*grid_->parentWidget(), QList<QWidget*>{control} + QList<QWidget*>(buttons));
    grid_->addLayout(row, row_, kOptions, 1, kColumnCount - kOptions);
    NextRow();
}

void FormGrid::AddOption(QAbstractButton* option) {
    AddLine(option);
}

void FormGrid::AddOption(Widgets optionAndDetails) {
    const std::span<QWidget* const> widgets(optionAndDetails);
    option_ = qobject_cast<QAbstractButton*>(widgets.front());
    grid_->addWidget(option_, row_, kOptions);

    QHBoxLayout* row = NewRow(widgets.subspan(1));
    grid_->addLayout(row, row_, kDetails);
    if (!row->expandingDirections().testFlag(Qt::Horizontal))
        row->addStretch();
    for (QWidget* detail : widgets.subspan(1))
        EnableWithOption(detail);
    NextRow();
}

void FormGrid::AddDetail(QWidget* detail) {
    grid_->addWidget(detail, row_, kDetails);
    EnableWithOption(detail);
    NextRow();
}

void FormGrid::AddOptionWithInfo(QAbstractButton* option, QWidget* info) {
    grid_->addWidget(option, row_, kOptions);
    grid_->addWidget(info, row_, kDetails);
    NextRow();
}

void FormGrid::AddOptionRow(Widgets options) {
    QHBoxLayout* row = NewRow(options);
    row->setSpacing(kColumnSpacing);
    row->addStretch();
    grid_->addLayout(row, row_, kOptions, 1, kColumnCount - kOptions);
    NextRow();
}

void FormGrid::AddLine(QWidget* widget) {
    grid_->addWidget(widget, row_, kOptions, 1, kColumnCount - kOptions);
    NextRow();
}

void FormGrid::AddWide(QWidget* widget) {
    grid_->addWidget(widget, row_, kCaptions, 1, kColumnCount);
    NextRow();
}

void FormGrid::AddPane(const QString& caption, QWidget* control, Widgets buttons) {
    hasPane_ = true;
    QHBoxLayout* row = NewRow(buttons);
    row->insertWidget(0, NewCaption(caption, control), 1);
    // The buttons stand above the pane.
    ChainFocus(*grid_->parentWidget(), QList<QWidget*>(buttons) << control);
    grid_->addLayout(row, row_, kCaptions, 1, kColumnCount);
    NextRow();
    AddWide(control);
    grid_->setRowStretch(row_ - 1, 1);
}

void FormGrid::AddCaption(const QString& caption, QWidget* control) {
    grid_->addWidget(NewCaption(caption, control), row_, kCaptions, Qt::AlignRight);
}

void FormGrid::AddGap() {
    if (row_ > 0) {
        grid_->addItem(new QSpacerItem(0, kSectionGap), row_, kCaptions);
        NextRow();
    }
}

void FormGrid::EnableWithOption(QWidget* detail) const {
    detail->setEnabled(option_->isChecked());
    QObject::connect(option_, &QAbstractButton::toggled, detail, &QWidget::setEnabled);
}

// Without a pane, an empty last row takes the spare height.
void FormGrid::NextRow() {
    grid_->setRowStretch(row_++, 0);
    grid_->setRowStretch(row_, hasPane_ ? 0 : 1);
}

}  // namespace quillix
