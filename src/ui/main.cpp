#include <cstdlib>
#include <iostream>

#include <QApplication>

#include "engine/ShellRegistration.h"
#include "platform/Exception.h"
#include "platform/InstanceChannel.h"
#include "ui/Application.h"
#include "ui/Messages.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/runtime/WideCommandLine.h"

namespace quillix {
namespace {

// Qt gets the program's name alone: every other argument is a path, whatever it looks like.
class Gui {
public:
    explicit Gui(char** argv) : application_(argc_, argv) {}

private:
    int argc_ = 1;
    QApplication application_;
};

int Uninstall(const QString& programFile, char** argv) {
    ShellRegistration(programFile).UninstallRegistrations();
    if (!TInstanceChannel(kInstanceName.toString()).IsAnotherInstanceRunning())
        return EXIT_SUCCESS;

    QString warning = LoadMessage(Message::StillRunning);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::cerr << warning.replace(u'\r', u'\n').toStdString() << '\n';
    } else {
        const Gui gui(argv);
        WideMessageDlg(warning, TMsgDlgType::mtWarning);
    }
    return EXIT_SUCCESS;
}

int HandOver(TInstanceChannel& channel, const QStringList& paths) {
    for (const QString& path : paths) {
        if (!channel.SendString(path))
            throw Exception("The running Quillix did not take " + path);
    }
    return EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
    const WideCommandLine commandLine(argc, argv);
    const QString programFile = commandLine.WideParamStr(0);
    const auto request = StartupRequest::FromParameters(commandLine.Parameters());
    if (request.kind == StartupRequest::Kind::Uninstall)
        return Uninstall(programFile, argv);

    TInstanceChannel channel(kInstanceName.toString());
    if (request.kind == StartupRequest::Kind::Enqueue && channel.IsAnotherInstanceRunning())
        return HandOver(channel, request.paths);
    channel.Listen();
    // A home that cannot be cleaned now is cleaned at a later start or by the settings' Save,
    // which reports what stands in the way.
    try {
        ShellRegistration(programFile).RemoveOldVerbEntries();
    } catch (const Exception&) {
    }

    const Gui gui(argv);
    Application application(programFile);
    application.ProcessCommandLine(request);
    channel.OnTextMsgRecieved = [&](const QString& path) {
        application.Form_Main.ReceivePaths({path});
    };
    channel.Receive();
    const int result = QApplication::exec();
    channel.StopReceiving();
    return result;
}

}  // namespace
}  // namespace quillix

int main(int argc, char** argv) {
    try {
        return quillix::Run(argc, argv);
    } catch (const quillix::Exception& error) {
        std::cerr << "quillix: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
