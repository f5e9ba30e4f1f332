#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "engine/ShellRegistration.h"
#include "platform/DesktopEntries.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/MemIniFile.h"
#include "support/Desktop.h"

namespace quillix {
namespace {

using namespace test;

// What the desktop's own library answers for a MIME type.
QByteArray AskDesktop(const QString& type) {
    return OutputOf({"env", "LC_ALL=C", "gio", "mime", type});
}

const QStringList kTypes{"inode/directory",         "text/plain", "image/jpeg",
                         "application/pdf",         "video/mp4",  "text/x-csrc",
                         "application/octet-stream"};

QMap<QString, QByteArray> DesktopAnswers() {
    QMap<QString, QByteArray> answers;
    for (const QString& type : kTypes)
        answers.insert(type, AskDesktop(type));
    return answers;
}

void RegisterAll(const ShellRegistration& registration) {
    registration.RegisterPresetType(true);
    registration.RegisterFolderVerb(true);
    registration.RegisterFileVerb(true);
}

// Each entry below the folders with its inode and time of change, so that a rewrite shows.
QStringList Snapshot(const FakeDesktop& desktop) {
    QStringList snapshot;
    for (const TempFolder* folder : {&desktop.user, &desktop.config}) {
        for (const QString& entry : folder->Entries()) {
            struct stat status {};
            lstat(folder->Path(entry).toUtf8(), &status);
            snapshot += QStringLiteral("%1 %2 %3.%4 %5")
                            .arg(entry)
                            .arg(status.st_ino)
                            .arg(status.st_mtim.tv_sec)
                            .arg(status.st_mtim.tv_nsec)
                            .arg(status.st_mode, 0, 8);
        }
    }
    return snapshot;
}

QByteArray ShellQuoted(const QByteArray& text) {
    return '\'' + QByteArray(text).replace('\'', R"('\'')") + '\'';
}

// What a file manager that hands its command to a shell makes of "%F" and "%%".
QByteArray Substituted(const QString& command, const QByteArray& path) {
    QByteArray line;
    const QByteArray bytes = command.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%' && i + 1 < bytes.size()) {
            ++i;
            line += bytes[i] == 'F' ? ShellQuoted(path) : QByteArray(1, bytes[i]);
        } else {
            line += bytes[i];
        }
    }
    return line;
}

// A value as a key file's reader gives it.
QString KeyFileUnescaped(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const qsizetype known = value[i] == u'\\' && i + 1 < value.size()
                                    ? QStringView(u"\\sntr").indexOf(value[i + 1])
                                    : -1;
        text += known < 0 ? value[i] : QStringView(u"\\ \n\t\r")[known];
        i += known >= 0;
    }
    return text;
}

// A program that writes down its arguments.
struct Recorder {
    explicit Recorder(const TempFolder& folder, const QString& name)
        : log(folder.Path("arguments")) {
        program = folder.Write(name, "#!/bin/sh\nprintf '%s\\0' \"$@\" >" + log.toUtf8() + "\n");
        EXPECT_EQ(chmod(program.toUtf8(), 0700), 0);
    }

    // Those of the last run, which are then forgotten.
    QList<QByteArray> Arguments() const {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> arguments = file.readAll().split('\0');
        arguments.removeLast();
        file.remove();
        return arguments;
    }

    QString log;
    QString program;
};

QString KeyValue(const FakeDesktop& desktop, const QString& file, const QString& section,
                 const QString& key) {
    return TMemIniFile(desktop.user.Path(file)).ReadString(section, key, {});
}

QString ThunarCommand(const QByteArray& file) {
    QXmlStreamReader reader(file);
    QString command;
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == u"command")
            command = reader.readElementText();
    }
    return command;
}

TEST(ShellRegistration, TheVerbsAreActionsOfEachFileManagerAndNoTypeChangesItsOpener) {
    const FakeDesktop desktop("inode/directory;text/plain;image/jpeg;application/pdf;");
    const QMap<QString, QByteArray> before = DesktopAnswers();
    const QStringList homeBefore = desktop.user.Entries() + desktop.config.Entries();
    const Recorder recorder(desktop.system, "a b'c\"d\\e%f$g `h` %%F/quillix");
    const ShellRegistration registration(recorder.program, [] { return QByteArray("icon"); });

    registration.RegisterFolderVerb(true);
    EXPECT_TRUE(registration.IsFolderVerbRegistered());
    EXPECT_FALSE(registration.IsFileVerbRegistered());
    EXPECT_EQ(
        KeyValue(desktop, "nemo/actions/quillix-add.nemo_action", "Nemo Action", "Extensions"),
        "dir;");
    registration.RegisterFolderVerb(false);
    registration.RegisterFileVerb(true);
    EXPECT_FALSE(registration.IsFolderVerbRegistered());
    EXPECT_TRUE(registration.IsFileVerbRegistered());
    EXPECT_EQ(
        KeyValue(desktop, "kio/servicemenus/quillix-add.desktop", "Desktop Entry", "MimeType"),
        "all/allfiles;");
    RegisterAll(registration);
    EXPECT_TRUE(registration.IsPresetTypeRegistered() && registration.IsFolderVerbRegistered() &&
                registration.IsFileVerbRegistered());

    // One action for both, since a file manager offers an action only where all selected match.
    EXPECT_EQ(KeyValue(desktop, "file-manager/actions/quillix-add.desktop", "X-Action-Profile main",
                       "MimeTypes"),
              "all/all;");
    EXPECT_EQ(
        KeyValue(desktop, "kio/servicemenus/quillix-add.desktop", "Desktop Entry", "MimeType"),
        "all/all;");
    EXPECT_EQ(
        KeyValue(desktop, "nemo/actions/quillix-add.nemo_action", "Nemo Action", "Extensions"),
        "any;");
    const QByteArray thunar = desktop.config.Read("Thunar/uca.xml");
    for (const char* kind :
         {"<directories/>", "<audio-files/>", "<image-files/>", "<other-files/>", "<text-files/>",
          "<video-files/>", "<patterns>*</patterns>", "<unique-id>quillix-add</unique-id>"})
        EXPECT_TRUE(thunar.contains(kind)) << kind;

    // No application is added for any type, and what opens each stays as it was.
    EXPECT_EQ(DesktopAnswers(), before);
    for (const QString& entry : desktop.user.Entries() + desktop.config.Entries())
        EXPECT_FALSE(entry.contains("mimeapps")) << entry.toStdString();

    // Every format brings the selected path to the program, whatever the program's path holds.
    const QByteArray path = "/files/it's $odd %f `x` \\ name.txt";
    const QList<QByteArray> expected{"/enqueue", path};
    const auto viaEntry = [&](const QString& file, const QString& section) {
        const QStringList command = ExpandExec(KeyValue(desktop, file, section, "Exec"), path);
        EXPECT_EQ(command.value(0), recorder.program);
        QList<QByteArray> arguments;
        for (const QString& argument : command.mid(1))
            arguments += argument.toUtf8();
        return arguments;
    };
    EXPECT_EQ(viaEntry("file-manager/actions/quillix-add.desktop", "X-Action-Profile main"),
              expected);
    for (const QString& command :
         {ThunarCommand(thunar),
          KeyFileUnescaped(
              KeyValue(desktop, "nemo/actions/quillix-add.nemo_action", "Nemo Action", "Exec"))}) {
        OutputOf({"sh", "-c", Substituted(command, path)});
        EXPECT_EQ(recorder.Arguments(), expected) << command.toStdString();
    }
    // KDE's parser takes a "%" inside quotes as it stands, and splits as the shell does.
    const QString kde = KeyFileUnescaped(
        KeyValue(desktop, "kio/servicemenus/quillix-add.desktop", "Desktop Action main", "Exec"));
    ASSERT_TRUE(kde.endsWith(" %F"));
    OutputOf({"sh", "-c", kde.chopped(2).toUtf8() + ShellQuoted(path)});
    EXPECT_EQ(recorder.Arguments(), expected);
    for (const QString& script : {desktop.user.Path("nautilus/scripts/Add to Quillix"),
                                  desktop.config.Path("caja/scripts/Add to Quillix")}) {
        OutputOf({"env", "NAUTILUS_SCRIPT_SELECTED_URIS=file:///files/a%20b", script});
        EXPECT_EQ(recorder.Arguments(), (QList<QByteArray>{"/enqueue", "/files/a b"}));
    }
    for (const QString& executable : {desktop.user.Path("kio/servicemenus/quillix-add.desktop"),
                                      desktop.user.Path("nautilus/scripts/Add to Quillix"),
                                      desktop.config.Path("caja/scripts/Add to Quillix")})
        EXPECT_TRUE(QFileInfo(executable).isExecutable()) << executable.toStdString();

    // A missing action is a verb not in place.
    OutputOf({"rm", desktop.user.Path("nemo/actions/quillix-add.nemo_action")});
    EXPECT_FALSE(registration.IsFolderVerbRegistered() || registration.IsFileVerbRegistered());
    registration.RegisterFolderVerb(true);
    registration.RegisterFileVerb(true);
    EXPECT_TRUE(registration.IsFolderVerbRegistered() && registration.IsFileVerbRegistered());

    registration.UninstallRegistrations();
    EXPECT_EQ(desktop.user.Entries() + desktop.config.Entries(), homeBefore);
    EXPECT_FALSE(registration.IsPresetTypeRegistered() || registration.IsFolderVerbRegistered() ||
                 registration.IsFileVerbRegistered());
    EXPECT_EQ(DesktopAnswers(), before);
}

TEST(ShellRegistration, TheScriptAddsEverySelectedNameWhole) {
    const FakeDesktop desktop;
    const Recorder recorder(desktop.system, "quillix");
    ShellRegistration(recorder.program).RegisterFolderVerb(true);
    const QString script = desktop.user.Path("nautilus/scripts/Add to Quillix");

    const QList<QByteArray> names{
        "a b", "it's \"$x\" `y`", "100%f",       "%25 and %",         "line\nbreak", "ends\n",
        "-rf", "caf\xE9",         "back\\slash", "\xC3\xA9t\xC3\xA9", "*(x)&y;$z"};
    QByteArray uris;
    QList<QByteArray> paths{"/enqueue"};
    for (const QByteArray& name : names) {
        paths += "/sel/" + name;
        // The characters that the desktop's library leaves as they are.
        uris += "file://" + paths.last().toPercentEncoding("/!$&'()*+,;=:@") + '\n';
    }
    const struct {
        const char* variable;
        QByteArray value;
        const char* other;
    } lists[] = {{"NAUTILUS_SCRIPT_SELECTED_URIS", uris, "CAJA_SCRIPT_SELECTED_URIS="},
                 // Caja sets both lists.
                 {"CAJA_SCRIPT_SELECTED_URIS", uris.chopped(1),
                  "NAUTILUS_SCRIPT_SELECTED_URIS=file:///other"}};
    for (const auto& [variable, value, other] : lists) {
        OutputOf({"env", variable + ('=' + value), other, script});
        EXPECT_EQ(recorder.Arguments(), paths) << variable;
    }

    // Without the list, the arguments, relative to the folder on show.
    QStringList command{"env", "-u", "NAUTILUS_SCRIPT_SELECTED_URIS", "-C", desktop.system.Path(),
                        script};
    QList<QByteArray> absolute{"/enqueue"};
    for (const QByteArray& name : names.first(7)) {
        command += QString::fromUtf8(name);
        absolute += desktop.system.Path().toUtf8() + '/' + name;
    }
    command += "/abs/-x";
    absolute += "/abs/-x";
    OutputOf(command);
    EXPECT_EQ(recorder.Arguments(), absolute);

    // Nothing selected where nothing is local: the program is not started.
    OutputOf({"env", "NAUTILUS_SCRIPT_SELECTED_URIS=sftp://host/a", script});
    EXPECT_EQ(recorder.Arguments(), QList<QByteArray>());
}

constexpr char kUserActions[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<actions>
<action>
	<icon>utilities-terminal</icon>
	<name>Open Terminal Here</name>
	<unique-id>1699999999123456-1</unique-id>
	<command>exo-open --working-directory %f --launch TerminalEmulator</command>
	<description>Example &amp; more</description>
	<patterns>*</patterns>
	<startup-notify/>
	<directories/>
</action>
  <!-- mine -->
<action><icon></icon><name>Zip</name><unique-id>2</unique-id><command>zip -r %n.zip %N</command><patterns>*</patterns><other-files/></action>
</actions>
)";

TEST(ShellRegistration, ThunarsActionIsMergedIntoTheUsersAndTakenOutAgain) {
    const FakeDesktop desktop;
    desktop.config.Write("Thunar/uca.xml", kUserActions);
    const ShellRegistration registration("/opt/q & <a>/quillix");
    const QByteArray head = QByteArray(kUserActions).chopped(QByteArray("</actions>\n").size());

    registration.RegisterFolderVerb(true);
    const QByteArray merged = desktop.config.Read("Thunar/uca.xml");
    EXPECT_TRUE(merged.startsWith(head) && merged.endsWith("</action>\n</actions>\n"));
    EXPECT_EQ(ThunarCommand(merged), "'/opt/q & <a>/quillix' /enqueue %F");
    registration.RegisterFileVerb(true);
    EXPECT_TRUE(desktop.config.Read("Thunar/uca.xml").startsWith(head));
    EXPECT_TRUE(registration.IsFolderVerbRegistered() && registration.IsFileVerbRegistered());

    // Where Thunar moved it, it is changed where it is.
    QByteArray moved = desktop.config.Read("Thunar/uca.xml");
    const qsizetype ours = moved.indexOf("<action>\n\t<icon>quillix");
    const QByteArray block = moved.sliced(ours, moved.indexOf("</action>", ours) + 10 - ours);
    moved.remove(ours, block.size()).insert(head.indexOf("  <!--"), block);
    desktop.config.Write("Thunar/uca.xml", moved);
    registration.RegisterFolderVerb(false);
    const QByteArray changed = desktop.config.Read("Thunar/uca.xml");
    EXPECT_EQ(changed.first(head.indexOf("  <!--")), head.first(head.indexOf("  <!--")));
    EXPECT_FALSE(
        changed.contains("<icon>quillix</icon>\n\t<name>Add to Quillix</name>\n\t<"
                         "unique-id>quillix-add</unique-id>\n\t<command>'/opt/q &amp; "
                         "&lt;a&gt;/quillix' /enqueue %F</command>\n\t<patterns>*</"
                         "patterns>\n\t<directories/>"));
    EXPECT_TRUE(registration.IsFileVerbRegistered());

    registration.RegisterFileVerb(false);
    EXPECT_EQ(desktop.config.Read("Thunar/uca.xml"), kUserActions);

    // A file that cannot be read is left as it is, and nothing else is written.
    for (const auto& [unreadable, reason] : std::initializer_list<std::pair<QByteArray, QString>>{
             {"<actions><action>", "Premature end of document."},
             {"<actions/>", "they have no end tag."},
             {"<actions>\xE9</actions>", "it is not UTF-8."},
             {"\xEF\xBB\xBF<actions></actions>",
              "it begins with a byte order mark, which Thunar cannot read either."}}) {
        const QStringList before = desktop.user.Entries();
        desktop.config.Write("Thunar/uca.xml", unreadable);
        try {
            registration.RegisterFolderVerb(true);
            ADD_FAILURE() << "read " << unreadable.toStdString();
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message().endsWith(reason)) << error.Message().toStdString();
        }
        EXPECT_EQ(desktop.config.Read("Thunar/uca.xml"), unreadable);
        EXPECT_EQ(desktop.user.Entries(), before);
        EXPECT_FALSE(registration.IsFolderVerbRegistered());
    }
    // Unregistering still takes back the files that are wholly ours, and says what it could not.
    desktop.config.Write("Thunar/uca.xml", kUserActions);
    registration.RegisterFolderVerb(true);
    desktop.config.Write("Thunar/uca.xml", desktop.config.Read("Thunar/uca.xml") + "<broken");
    EXPECT_THROW(registration.UninstallRegistrations(), Exception);
    EXPECT_EQ(desktop.user.Entries(), QStringList());
}

// Whatever the layout around the root's end tag and whatever the line ends, registering writes
// lines that end as the file's do, and unregistering gives the file back as it was.
TEST(ShellRegistration, ThunarsFileComesBackByteForByteInEveryLayout) {
    const QByteArray action = "<action><name>Zip</name><unique-id>2</unique-id></action>";
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const QList<QByteArray> layouts = {
        declaration + "\n<actions>\n" + action + "\n</actions>\n",
        declaration + "\n<actions>\n" + action + "</actions>\n",
        declaration + "\n<actions>\n" + action + "  </actions>",
        declaration + "\n<actions>\n  " + action + "\n  </actions>\n",
        declaration + "\n<actions></actions>",
        "<actions>" + action + "</actions>",
        declaration + "\n<actions>\n\t</actions>\n\n",
    };
    const FakeDesktop desktop;
    const ShellRegistration registration("/bin/quillix");
    for (const QByteArray& lineFeeds : layouts) {
        for (const QByteArray lineEnd : {"\n", "\r\n", "\r"}) {
            const QByteArray original = QByteArray(lineFeeds).replace("\n", lineEnd);
            SCOPED_TRACE(original.toStdString());
            desktop.config.Write("Thunar/uca.xml", original);
            registration.RegisterFolderVerb(true);
            registration.RegisterFileVerb(true);
            const QByteArray registered = desktop.config.Read("Thunar/uca.xml");
            EXPECT_TRUE(registration.IsFolderVerbRegistered() &&
                        registration.IsFileVerbRegistered());
            EXPECT_EQ(registered.contains(action), original.contains(action));
            const qsizetype id = registered.indexOf("<unique-id>quillix-add<");
            const qsizetype ours = registered.lastIndexOf("<action>", id);
            const QByteArray block =
                registered.sliced(ours, registered.indexOf("</action>", id) - ours);
            // A file of one line gets line feeds.
            const QByteArray written = original.contains(lineEnd) ? lineEnd : "\n";
            const qsizetype lines = block.count(written);
            EXPECT_GT(lines, 5);
            EXPECT_EQ(block.count('\n') + block.count('\r'), lines * written.size());
            registration.RegisterFolderVerb(false);
            registration.RegisterFileVerb(false);
            EXPECT_EQ(desktop.config.Read("Thunar/uca.xml"), original);
        }
    }
}

TEST(ShellRegistration, ThunarStartsFromTheSystemsActionsWhereTheUserHasNone) {
    const FakeDesktop desktop;
    const QByteArray system = QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE actions [
  <!ELEMENT actions (action)+>
  <!ELEMENT name (#PCDATA)>
]>
<actions>

  <action>
    <name>Open Terminal Here</name>
    <command>terminal %f</command>
    <directories/>
  </action>

</actions>)");
    desktop.system.Write("xdg/Thunar/uca.xml", system);
    const ShellRegistration registration("/bin/quillix");
    registration.RegisterFileVerb(true);
    const QByteArray seeded = desktop.config.Read("Thunar/uca.xml");
    EXPECT_TRUE(seeded.startsWith(system.chopped(10))) << seeded.toStdString();
    EXPECT_TRUE(seeded.endsWith("</action>\n</actions>"));
    EXPECT_TRUE(registration.IsFileVerbRegistered());

    registration.UninstallRegistrations();
    EXPECT_EQ(desktop.config.Entries(), QStringList());
}

TEST(ShellRegistration, SavingWhatIsInPlaceWritesNothing) {
    const FakeDesktop desktop;
    const ShellRegistration registration("/bin/quillix", [] { return QByteArray("icon"); });
    for (const auto& [folders, files] :
         {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        registration.RegisterPresetType(folders);
        registration.RegisterFolderVerb(folders);
        registration.RegisterFileVerb(files);
        const QStringList saved = Snapshot(desktop);
        for (int save = 0; save < 2; ++save) {
            registration.RegisterPresetType(folders);
            registration.RegisterFolderVerb(folders);
            registration.RegisterFileVerb(files);
        }
        EXPECT_EQ(Snapshot(desktop), saved) << folders << files;
    }
    registration.UninstallRegistrations();
    EXPECT_EQ(Snapshot(desktop), QStringList());
}

TEST(ShellRegistration, TheEntriesOfEarlierVersionsAndTheDefaultsTheyPinnedAreTakenBack) {
    const FakeDesktop desktop("inode/directory;text/plain;image/png;");
    const auto writeOldEntries = [&] {
        desktop.user.Write("applications/quillix-add-files.desktop",
                           "[Desktop Entry]\nType=Application\nName=Add to Quillix\n"
                           "Exec=/bin/quillix /enqueue %F\nMimeType=image/png;text/plain;\n"
                           "NoDisplay=true\nX-Quillix-KeptDefaults=image/png=viewer.desktop;"
                           "text/plain=viewer.desktop;audio/mpeg=player.desktop;\n");
        desktop.user.Write(
            "applications/quillix-add-folders.desktop",
            "[Desktop Entry]\nType=Application\nName=Add to Quillix\n"
            "Exec=/bin/quillix /enqueue %F\nMimeType=inode/directory;\n"
            "NoDisplay=true\nX-Quillix-KeptDefaults=inode/directory=viewer.desktop;\n");
        OutputOf({"update-desktop-database", desktop.user.Path("applications")});
    };
    const ShellRegistration registration("/bin/quillix");
    const struct {
        const char* list;
        const char* left;  // null when the list goes
        std::function<void()> save;
    } cases[] = {
        {"[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
         "image/png=viewer.desktop\r\ntext/plain=editor.desktop\n"
         "# mine\ninode/directory = viewer.desktop\napplication/pdf=viewer.desktop\n",
         "[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
         "text/plain=editor.desktop\n# mine\napplication/pdf=viewer.desktop\n",
         [&] { registration.RegisterFolderVerb(true); }},
        {"[Default Applications]\nimage/png=viewer.desktop\ninode/directory=viewer.desktop\n\n",
         nullptr, [&] { registration.UninstallRegistrations(); }},
        {"[Default Applications]\nimage/png=viewer.desktop\n", nullptr,
         [&] { registration.RemoveOldVerbEntries(); }},
    };
    for (const auto& [list, left, save] : cases) {
        writeOldEntries();
        desktop.user.Write("applications/mimeapps.list", list);
        save();
        EXPECT_FALSE(EntryExists(desktop.user.Path("applications/quillix-add-files.desktop")));
        EXPECT_FALSE(EntryExists(desktop.user.Path("applications/quillix-add-folders.desktop")));
        if (left)
            EXPECT_EQ(desktop.user.Read("applications/mimeapps.list"), left);
        else
            EXPECT_FALSE(EntryExists(desktop.user.Path("applications/mimeapps.list")));
        for (const QString type : {"image/png", "inode/directory"})
            EXPECT_FALSE(AskDesktop(type).contains("quillix")) << qPrintable(type);
        registration.UninstallRegistrations();
        OutputOf({"rm", "-rf", desktop.user.Path("applications")});
    }
}

TEST(ShellRegistration, AProgramPathThatAFormatCannotCarryIsRefused) {
    const FakeDesktop desktop;
    for (const QString& program : {QString("/opt/a\nb/quillix"), QString("/opt/tab\there/quillix"),
                                   QString("/opt/caf") + QChar(0xDCE9) + "/quillix"}) {
        const ShellRegistration registration(program);
        EXPECT_THROW(registration.RegisterFolderVerb(true), Exception);
        EXPECT_THROW(registration.RegisterFileVerb(true), Exception);
        EXPECT_FALSE(registration.IsFolderVerbRegistered() || registration.IsFileVerbRegistered());
        EXPECT_EQ(desktop.user.Entries() + desktop.config.Entries(), QStringList());
    }
}

TEST(ShellRegistration, AFailureIsReported) {
    const FakeDesktop desktop;
    desktop.user.Write("nemo", "not a folder");
    const ShellRegistration registration("/bin/quillix");
    EXPECT_THROW(registration.RegisterFolderVerb(true), Exception);
    EXPECT_FALSE(registration.IsFolderVerbRegistered());
}

TEST(ShellRegistration, APresetOpensWithTheProgram) {
    const FakeDesktop desktop;
    const ShellRegistration registration("/opt/a \"b\" $c/quillix");
    registration.RegisterPresetType(true);
    const QString preset = desktop.system.Write("a.qlp", "[Rule0]");
    EXPECT_TRUE(OutputOf({"gio", "info", preset}).contains("application/x-quillix-preset"));
    EXPECT_EQ(CommandOfApplication(DefaultApplicationFor("application/x-quillix-preset"), preset),
              (QStringList{"/opt/a \"b\" $c/quillix", "/load", preset}));
    EXPECT_EQ(OutputOf({"desktop-file-validate",
                        desktop.user.Path("applications/quillix-load-preset.desktop")}),
              "");
    registration.RegisterPresetType(false);
    EXPECT_EQ(desktop.user.Entries(), QStringList());
}

TEST(DesktopEntries, AFileIsNeverPartOfAnotherArgument) {
    EXPECT_EQ(ExpandExec(QuoteForExec("100%f\n") + R"( -c "cat %f")", "; rm"),
              (QStringList{"100%f\n", "-c", "cat ", "; rm"}));
}

}  // namespace
}  // namespace quillix
