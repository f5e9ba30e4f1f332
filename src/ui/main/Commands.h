#pragma once

#include "ui/main/CommandGate.h"
#include "ui/main/Dialogs.h"
#include "ui/main/FileCommands.h"
#include "ui/main/RenameCommands.h"
#include "ui/main/ShellCommands.h"
#include "ui/table/RowCommands.h"

namespace quillix {

// All that the main window can do, and the two views that it does it to.
struct Commands {
    Commands(Workspace& workspace, FileTable& fileTable, RulesList& rulesList, QWidget* mainWindow);

    void AddRule();
    void EditRule();
    // Edits the selected rule, or adds one when none is selected.
    void OpenRule();
    void AnalyzeName();

    FileTable& table;
    RulesList& rules;
    CommandGate gate;
    Dialogs dialogs;
    RenameCommands renaming;
    FileCommands files;
    RowCommands rows{table};
    ShellCommands shell{table};
};

}  // namespace quillix
