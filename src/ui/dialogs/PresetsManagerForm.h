#pragma once

#include <functional>

#include "engine/rules/Rule.h"
#include "ui/Icons.h"
#include "ui/forms/Dialog.h"

class QBoxLayout;
class QListWidget;

namespace quillix {

class Presets;

// Loads, copies, renames, edits and deletes the saved presets.
class TForm_PresetsManager : public Dialog {
    Q_OBJECT

public:
    // `setRules` replaces the rules list.
    TForm_PresetsManager(Presets& presets, std::function<void(const TRules&)> setRules,
                         OpenPath openInEditor, QWidget* mainWindow);

protected:
    void FormShow() override;

private:
    using Command = void (TForm_PresetsManager::*)(const QString& name);

    QBoxLayout* CreateCommands();
    QWidget* NewCommand(const QString& name, const QString& caption, Icon icon, Qt::Key key,
                        Command command);
    void RunOnSelected(Command command);
    // Selects the first preset when the named one is not there.
    void FillList(const QString& selected);

    void Load(const QString& name);
    void Copy(const QString& name);
    void Rename(const QString& name);
    void Edit(const QString& name);
    void Delete(const QString& name);

    Presets& presets_;
    std::function<void(const TRules&)> setRules_;
    OpenPath openInEditor_;
    QListWidget* list_;
};

}  // namespace quillix
