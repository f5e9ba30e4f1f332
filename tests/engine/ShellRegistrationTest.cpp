#include <sys/stat.h>

#include "engine/ShellRegistration.h"
#include "platform/DesktopEntries.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "support/Desktop.h"

namespace quillix {
namespace {

using namespace test;

// What the desktop's own library answers for a MIME type.
struct Answer {
    QString defaultEntry;  // empty when nothing opens the type
    QStringList registered;
};

Answer AskDesktop(const QString& type) {
    Answer answer;
    bool inList = false;
    for (const QByteArray& line : OutputOf({"env", "LC_ALL=C", "gio", "mime", type}).split('\n')) {
        if (line.startsWith("Default application for"))
            answer.defaultEntry = QString::fromUtf8(line.mid(line.lastIndexOf(": ") + 2));
        else if (line.startsWith('\t') && inList)
            answer.registered += QString::fromUtf8(line.trimmed());
        else
            inList = line == "Registered applications:";
    }
    return answer;
}

void RegisterAll(const ShellRegistration& registration) {
    registration.RegisterPresetType(true);
    registration.RegisterFolderVerb(true);
    registration.RegisterFileVerb(true);
}

TEST(ShellRegistration, EveryTypeThatAnotherProgramOpensOffersTheVerbAndKeepsItsDefault) {
    const FakeDesktop desktop("inode/directory;text/plain;image/jpeg;image/png;application/pdf;");
    desktop.AddApplication("player.desktop", "Exec=true %F\nMimeType=audio/mpeg;image/jpeg;");
    // The user chose the player for photos, though the viewer comes first.
    desktop.config.Write("mimeapps.list", "[Default Applications]\nimage/jpeg=player.desktop\n");
    // This default, of the lowest rank, is not installed, and another cannot be written for it.
    const QByteArray oldDefaults = "[Default Applications]\nimage/png=gone.desktop\n\n";
    desktop.user.Write("applications/mimeapps.list", oldDefaults);
    // The desktop passes over an entry whose program is missing, though it ranks first.
    desktop.user.Write("applications/broken.desktop",
                       "[Desktop Entry]\nType=Application\nName=Broken\nExec=/nowhere/broken %F\n"
                       "MimeType=application/pdf;\n");
    OutputOf({"update-desktop-database", desktop.user.Path("applications")});
    const QString program = desktop.system.Write("a \"$b\" `c` \\ 'd'/quillix");
    ASSERT_EQ(chmod(program.toUtf8(), 0700), 0);
    const ShellRegistration registration(program, [] { return QByteArray("icon"); });
    RegisterAll(registration);
    RegisterAll(registration);
    EXPECT_TRUE(registration.IsPresetTypeRegistered() && registration.IsFolderVerbRegistered() &&
                registration.IsFileVerbRegistered());
    for (const QString entry : {"load-preset", "add-folders", "add-files"}) {
        const QString path = desktop.user.Path("applications/quillix-" + entry + ".desktop");
        EXPECT_EQ(OutputOf({"desktop-file-validate", path}), "");
    }

    const struct {
        const char* type;
        const char* opener;
        const char* verb;
    } cases[] = {
        {"image/jpeg", "player.desktop", "quillix-add-files.desktop"},
        {"audio/mpeg", "player.desktop", "quillix-add-files.desktop"},
        {"application/pdf", "viewer.desktop", "quillix-add-files.desktop"},
        {"image/png", "viewer.desktop", nullptr},
        {"text/plain", "viewer.desktop", "quillix-add-files.desktop"},
        // Through its supertype, which the viewer opens.
        {"text/x-csrc", "viewer.desktop", "quillix-add-files.desktop"},
        {"inode/directory", "viewer.desktop", "quillix-add-folders.desktop"},
        // Listed for a type that nothing else opens, the verb would become what opens it.
        {"video/mp4", "", nullptr},
        {"application/octet-stream", "", nullptr},
    };
    for (const auto& [type, opener, verb] : cases) {
        const Answer answer = AskDesktop(type);
        EXPECT_EQ(answer.defaultEntry, opener) << type;
        for (const char* own : {"quillix-add-files.desktop", "quillix-add-folders.desktop"})
            EXPECT_EQ(answer.registered.contains(own), verb && QString(own) == verb) << type;
    }
    const QString preset = desktop.system.Write("a.qlp", "[Rule0]");
    EXPECT_TRUE(OutputOf({"gio", "info", preset}).contains("application/x-quillix-preset"));
    EXPECT_EQ(CommandOfApplication(DefaultApplicationFor("application/x-quillix-preset"), preset),
              (QStringList{program, "/load", preset}));
    EXPECT_EQ(CommandOfApplication(DefaultApplicationFor("image/jpeg"), "/a.jpg"),
              (QStringList{"true", "/a.jpg"}));

    const QByteArray choices = desktop.config.Read("mimeapps.list");
    registration.UninstallRegistrations();
    for (const QString& entry : desktop.user.Entries()) {
        EXPECT_FALSE(entry.contains("quillix") ||
                     (!entry.endsWith(u'/') && desktop.user.Read(entry).contains("quillix")))
            << entry.toStdString();
    }
    EXPECT_EQ(desktop.user.Read("applications/mimeapps.list"), oldDefaults);
    EXPECT_EQ(desktop.config.Read("mimeapps.list"), choices);
    EXPECT_EQ(AskDesktop("audio/mpeg").registered, QStringList{"player.desktop"});
}

TEST(ShellRegistration, WithoutAnotherProgramNothingIsOfferedAndTheSettingsSaySo) {
    const FakeDesktop desktop("");
    // The desktop lists no entry whose program is missing.
    const ShellRegistration registration("/bin/true");
    RegisterAll(registration);
    EXPECT_TRUE(registration.IsPresetTypeRegistered());
    EXPECT_FALSE(registration.IsFolderVerbRegistered());
    EXPECT_FALSE(registration.IsFileVerbRegistered());
    for (const QString type :
         {"image/jpeg", "audio/mpeg", "application/pdf", "text/plain", "inode/directory"}) {
        const Answer answer = AskDesktop(type);
        EXPECT_EQ(answer.defaultEntry, "") << qPrintable(type);
        EXPECT_EQ(answer.registered, QStringList{}) << qPrintable(type);
    }

    // A file manager comes; the next registration offers the verb on folders beside it.
    desktop.AddApplication("files.desktop", "Exec=true %U\nMimeType=inode/directory;");
    registration.RegisterFolderVerb(true);
    registration.RegisterFileVerb(true);
    EXPECT_TRUE(registration.IsFolderVerbRegistered());
    EXPECT_FALSE(registration.IsFileVerbRegistered());
    const Answer folders = AskDesktop("inode/directory");
    EXPECT_EQ(folders.defaultEntry, "files.desktop");
    EXPECT_TRUE(folders.registered.contains("quillix-add-folders.desktop"));

    // When it goes, so does the verb, and with it the default that was written down for it.
    OutputOf({"rm", desktop.system.Path("applications/files.desktop")});
    OutputOf({"update-desktop-database", desktop.system.Path("applications")});
    registration.RegisterFolderVerb(true);
    EXPECT_FALSE(registration.IsFolderVerbRegistered());
    EXPECT_EQ(AskDesktop("inode/directory").registered, QStringList{});
    EXPECT_FALSE(EntryExists(desktop.user.Path("applications/mimeapps.list")));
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
