#pragma once

#include "ui/forms/Dialog.h"

class QLabel;
class QListWidget;
class QStackedWidget;

namespace quillix {

class RuleFrame;
class RuleRegistry;
class Scripts;
class TRule;
class TUniButton;
class Translits;
struct Settings;

// Lets the user choose a type of rule and set its parameters. The editors work on the registry's
// prototypes, which so keep what was last entered for each type, even if no rule was added.
class TForm_AddRule : public Dialog {
    Q_OBJECT

public:
    TForm_AddRule(const RuleRegistry& registry, Settings& settings, Translits& translits,
                  Scripts& scripts, const QString& programFolder, const OpenPath& openFolder,
                  QWidget* mainWindow);

    // Both return the prototype that holds the user's parameters, or null after Close.
    TRule* AskForNewRule();
    // Starts from the parameters of `rule`, whose type cannot be changed.
    TRule* AskToEditRule(const TRule& rule);

    void accept() override;
    void done(int result) override;

protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* CreateTypeList();
    QWidget* CreateConfiguration();
    QWidget* CreateButtons();
    void SetEditMode(bool edit);
    void SelectRule(int index);
    // False when the editor holds what no rule can take, which has then been shown.
    bool StoreFrame() const;
    void ShowDescription() const;
    RuleFrame& CurrentFrame() const;

    const RuleRegistry& registry_;
    QListWidget* types_ = nullptr;
    QLabel* description_ = nullptr;
    QStackedWidget* frames_ = nullptr;
    TUniButton* add_ = nullptr;
};

}  // namespace quillix
