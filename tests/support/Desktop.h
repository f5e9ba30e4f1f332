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

// A desktop whose user has no data or configuration yet, which knows the system's MIME types, and
// whose only application opens `viewerTypes` (none when empty) by writing its arguments to the file
// "opened", one a line.
class FakeDesktop {
public:
    explicit FakeDesktop(const QByteArray& viewerTypes = "inode/directory;text/plain;") {
        qputenv("XDG_DATA_HOME", user.Path().toUtf8());
        qputenv("XDG_CONFIG_HOME", config.Path().toUtf8());
        qputenv("XDG_DATA_DIRS", system.Path().toUtf8());
        qputenv("XDG_CONFIG_DIRS", system.Path("xdg").toUtf8());
        OutputOf({"ln", "-s", "/usr/share/mime", system.Path("mime")});
        system.MakeFolder("applications");
        if (!viewerTypes.isEmpty()) {
            const QByteArray opened = system.Path("opened").toUtf8();
            const QString script =
                system.Write("the viewer.sh", "printf '%s\\n' \"$@\" >" + opened + ".new; mv " +
                                                  opened + ".new " + opened);
            AddApplication("viewer.desktop", "Exec=sh \"" + script.toUtf8() +
                                                 "\" --new %i %U\nMimeType=" + viewerTypes);
        }
    }

    ~FakeDesktop() {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_DIRS");
        qunsetenv("XDG_CONFIG_DIRS");
    }

    // Installs an application of the system; `lines` go into its entry.
    void AddApplication(const QString& entry, const QByteArray& lines) const {
        system.Write("applications/" + entry, "[Desktop Entry]\nType=Application\nName=" +
                                                  entry.toUtf8() + "\n" + lines + "\n");
        OutputOf({"update-desktop-database", system.Path("applications")});
    }

    const TempFolder user;
    const TempFolder config;
    const TempFolder system;
};

}  // namespace quillix::test
