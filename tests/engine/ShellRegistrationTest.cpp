#include <sys/stat.h>

#include "engine/ShellRegistration.h"
#include "platform/DesktopEntries.h"
#include "platform/Exception.h"
#include "support/Desktop.h"

namespace quillix {
namespace {

using namespace test;

TEST(ShellRegistration, TheDesktopOffersTheProgramAndKeepsItsDefaults) {
    const FakeDesktop desktop;
    const QString program = desktop.system.Write("a \"$b\" `c` \\ 'd'/quillix");
    ASSERT_EQ(chmod(program.toUtf8(), 0700), 0);
    const ShellRegistration registration(program, [] { return QByteArray("icon"); });
    for (int time = 0; time < 2; ++time) {
        registration.RegisterPresetType(true);
        registration.RegisterFolderVerb(true);
        registration.RegisterFileVerb(true);
    }
    EXPECT_TRUE(registration.IsPresetTypeRegistered() && registration.IsFolderVerbRegistered() &&
                registration.IsFileVerbRegistered());

    for (const QString entry : {"load-preset", "add-folders", "add-files"}) {
        const QString path = desktop.user.Path("applications/quillix-" + entry + ".desktop");
        EXPECT_EQ(OutputOf({"desktop-file-validate", path}), "");
    }
    const QString preset = desktop.system.Write("a.qlp", "[Rule0]");
    EXPECT_TRUE(OutputOf({"gio", "info", preset}).contains("application/x-quillix-preset"));
    EXPECT_EQ(CommandOfApplication(DefaultApplicationFor("application/x-quillix-preset"), preset),
              (QStringList{program, "/load", preset}));
    for (const QString type : {"inode/directory", "text/plain"}) {
        const QByteArray known = OutputOf({"gio", "mime", type});
        EXPECT_TRUE(known.contains(": viewer.desktop\n") && known.contains("quillix-add-"))
            << known.data();
        EXPECT_EQ(DefaultApplicationFor(type), "viewer.desktop");
    }
    // Listed for a type that nothing else opens, the verb would become what opens it.
    EXPECT_FALSE(OutputOf({"gio", "mime", "application/octet-stream"}).contains("quillix"));

    registration.UninstallRegistrations();
    for (const QString& entry : desktop.user.Entries()) {
        EXPECT_FALSE(entry.contains("quillix") || entry.contains("mimeapps") ||
                     (!entry.endsWith(u'/') && desktop.user.Read(entry).contains("quillix")))
            << entry.toStdString();
    }
}

TEST(ShellRegistration, AFailureIsReported) {
    const FakeDesktop desktop;
    desktop.user.Write("applications", "not a folder");
    const ShellRegistration registration("/bin/quillix");
    EXPECT_THROW(registration.RegisterFolderVerb(true), Exception);
    EXPECT_FALSE(registration.IsFolderVerbRegistered());
}

TEST(DesktopEntries, AFileIsNeverPartOfAnotherArgument) {
    EXPECT_EQ(ExpandExec(QuoteForExec("100%f\n") + R"( -c "cat %f")", "; rm"),
              (QStringList{"100%f\n", "-c", "cat ", "; rm"}));
}

}  // namespace
}  // namespace quillix
