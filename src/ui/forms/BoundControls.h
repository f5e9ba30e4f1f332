#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QRadioButton>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QSpinBox;

namespace quillix {

class TUniEdit;

// Makes controls that stand for variables, and copies between the two on request. Each control
// starts with its variable's value. The variables must outlive this object.
class BoundControls {
public:
    struct Range {
        int minimum;
        int maximum;
        int whenEmpty;
    };

    explicit BoundControls(QWidget& parent) : parent_(parent) {}

    TUniEdit* Edit(const QString& name, QString& text);
    QCheckBox* CheckBox(const QString& name, const QString& caption, bool& checked);
    QSpinBox* SpinEdit(const QString& name, int& value, Range range);

    // The buttons of one variable exclude each other. A value that has no button changes none.
    template <class Enum>
    QRadioButton* RadioButton(const QString& name, const QString& caption, Enum& variable,
                              Enum value) {
        QRadioButton* button = NewRadioButton(name, caption, &variable);
        Bind(
            [&variable, value, button] {
                if (variable == value)
                    button->setChecked(true);
            },
            [&variable, value, button] {
                if (button->isChecked())
                    variable = value;
            });
        return button;
    }

    // For any other tie. Ties are loaded and stored in the order in which they were made.
    void Bind(std::function<void()> load, std::function<void()> store);

    // From the variables to the controls, and back.
    void Load() const;
    void Store() const;

private:
    struct Binding {
        std::function<void()> load;
        std::function<void()> store;
    };

    QRadioButton* NewRadioButton(const QString& name, const QString& caption, const void* variable);

    QWidget& parent_;
    std::vector<Binding> bindings_;
    std::map<const void*, QButtonGroup*> groups_;
};

}  // namespace quillix
