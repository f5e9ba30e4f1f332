#pragma once

#include <gtest/gtest.h>

#include "platform/Process.h"
#include "support/Sandbox.h"

namespace quillix::test {

// What a program prints; its failing fails the test.
inline QByteArray OutputOf(const QStringList& command) {
    QByteArray output;
    EXPECT_EQ(RunProgram(command, Captured::OutputAndErrors, output), 0) << output.toStdString();
    return output;
}

// A desktop whose user has no data yet, and whose only application opens folders and texts by
// writing its arguments to the file "opened", one a line.
class FakeDesktop {
public:
    FakeDesktop() {
        qputenv("XDG_DATA_HOME", user.Path().toUtf8());
        qputenv("XDG_DATA_DIRS", system.Path().toUtf8());
        const QByteArray opened = system.Path("opened").toUtf8();
        const QString script =
            system.Write("the viewer.sh", "printf '%s\\n' \"$@\" >" + opened + ".new; mv " +
                                              opened + ".new " + opened);
        system.Write("applications/viewer.desktop",
                     "[Desktop Entry]\nType=Application\nName=Viewer\nExec=sh \"" +
                         script.toUtf8() +
                         "\" --new %i %U\nMimeType=inode/directory;text/plain;\n");
        OutputOf({"update-desktop-database", system.Path("applications")});
    }

    ~FakeDesktop() {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
    }

    const TempFolder user;
    const TempFolder system;
};

}  // namespace quillix::test
