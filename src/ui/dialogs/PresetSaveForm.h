#pragma once

#include <functional>

#include "engine/rules/Rule.h"
#include "ui/forms/Dialog.h"

class QListWidget;

namespace quillix {

class Presets;
class TUniEdit;

// Asks for a name, and saves the rules list under it.
class TForm_PresetSave : public Dialog {
    Q_OBJECT

public:
    // `getRules` gives copies of all rules of the list, checked or not.
    TForm_PresetSave(Presets& presets, std::function<TRules()> getRules, QWidget* mainWindow);

    void accept() override;

protected:
    void FormShow() override;

private:
    Presets& presets_;
    std::function<TRules()> getRules_;
    TUniEdit* name_;
    QListWidget* existing_;
};

}  // namespace quillix
