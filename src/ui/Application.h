#pragma once

#include "engine/StartupRequest.h"
#include "ui/Workspace.h"
#include "ui/main/MainForm.h"
#include "unicode/controls/UniApplication.h"

namespace quillix {

// The running program: the one owner of its state and its windows.
class Application {
public:
    explicit Application(const QString& programFile);

    // Shows the main window, and then loads the preset or adds the paths.
    void ProcessCommandLine(const StartupRequest& request);

    Workspace workspace;
    TUniApplication hints;
    TForm_Main Form_Main{workspace};
};

}  // namespace quillix
