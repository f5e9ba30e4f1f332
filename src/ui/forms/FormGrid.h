#pragma once

#include <initializer_list>

#include <QString>

class QAbstractButton;
class QGridLayout;
class QWidget;

namespace quillix {

// Lays controls out row by row in three columns: captions, options, and what belongs to an option.
class FormGrid {
public:
    using Widgets = std::initializer_list<QWidget*>;

    explicit FormGrid(QWidget& host);

    // Starts a group of rows, with this caption beside the first.
    void AddSection(const QString& caption);
    // Starts a group of rows, with this caption above them.
    void AddHeading(const QString& caption);
    // A control across the options, and the buttons that work on it. The caption's hot key leads
    // to the control.
    void AddField(const QString& caption, QWidget* control, Widgets buttons = {});
    void AddOption(QAbstractButton* option);
    // An option, followed by the controls that can be used only while it is on. They are one list
    // because its items, unlike arguments, are made from left to right, and that is the tab order.
    void AddOption(Widgets optionAndDetails);
    // A further control of the last such option, on a row of its own.
    void AddDetail(QWidget* detail);
    // An option, and what tells more about it whether it is on or off.
    void AddOptionWithInfo(QAbstractButton* option, QWidget* info);
    // Short options side by side.
    void AddOptionRow(Widgets options);
    // A line across the options.
    void AddLine(QWidget* widget);
    // A line across all columns.
    void AddWide(QWidget* widget);
    // A control of full width that takes all spare height, below its caption and buttons.
    void AddPane(const QString& caption, QWidget* control, Widgets buttons);

private:
    void AddCaption(const QString& caption, QWidget* control);
    void AddGap();
    void EnableWithOption(QWidget* detail) const;
    void NextRow();

    QGridLayout* grid_;
    QAbstractButton* option_ = nullptr;
    int row_ = 0;
    bool hasPane_ = false;
};

}  // namespace quillix
