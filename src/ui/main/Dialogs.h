#pragma once

#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/AddRuleForm.h"
#include "ui/dialogs/AnalyzeForm.h"
#include "ui/dialogs/BrowseForm.h"
#include "ui/dialogs/PresetSaveForm.h"
#include "ui/dialogs/PresetsManagerForm.h"
#include "ui/dialogs/SettingsForm.h"

namespace quillix {

class RulesList;
struct Workspace;

// The windows that the main window opens. They live as long as it does, and so keep their state.
// The tag picker and the help viewer belong to the dialogs that open them.
struct Dialogs {
    Dialogs(Workspace& workspace, RulesList& rules, QWidget* mainWindow);

    TForm_AddRule Form_AddRule;
    TForm_About Form_About;
    TForm_Analyze Form_Analyze;
    TForm_Browse Form_Browse;
    TForm_Settings Form_Settings;
    TForm_PresetSave Form_PresetSave;
    TForm_PresetsManager Form_PresetsManager;
};

}  // namespace quillix
