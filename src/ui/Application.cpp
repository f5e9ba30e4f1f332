#include "ui/Application.h"

#include <QApplication>
#include <QStatusBar>

#include "ui/Icons.h"

namespace quillix {

Application::Application(const QString& programFile) : workspace(programFile) {
    TUniApplication::SetTitle("Quillix");
    QApplication::setWindowIcon(GetIcon(Icon::Program));
    QObject::connect(&hints, &TUniApplication::HintChanged, &Form_Main,
                     [this](const QString& hint) {
                         if (!QApplication::activeModalWidget())
                             Form_Main.statusBar()->showMessage(hint);
                     });
}

void Application::ProcessCommandLine(const StartupRequest& request) {
    Form_Main.show();
    if (request.kind == StartupRequest::Kind::LoadPreset)
        Form_Main.LoadPresetFile(request.paths.value(0));
    else
        Form_Main.AddPaths(request.paths);
}

}  // namespace quillix
