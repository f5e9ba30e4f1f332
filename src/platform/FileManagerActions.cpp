// Every family gets one action for both kinds of target, since the file managers offer an action
// only where each selected item matches it: a folder action and a file action of their own would
// leave a mixed selection with neither. Most formats are files of their own, which are compared and
// replaced whole. Thunar keeps every action in one file, so ours is found there by its unique id
// and edited in place, leaving each other byte where it was.
//
// The program's path passes through up to three layers on its way to a command, and each is quoted
// from the inside out: the command line that the file manager splits (POSIX quoting where a shell
// or its like splits it, the desktop entry's double quotes where the desktop entry's rules do),
// then the "%" codes, then the file's own escapes (key file backslashes, XML entities).

#include "platform/FileManagerActions.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "platform/DesktopEntries.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"
#include "platform/WholeFile.h"

namespace quillix {
namespace {

// One argument for a POSIX shell, and for GLib's splitter, which reads the same quotes.
QString ShellQuoted(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', R"('\'')") + u'\'';
}

QString WithoutCodes(const QString& text) {
    return QString(text).replace(u'%', "%%");
}

QString KeyFileValue(const QString& text) {
    return QString(text).replace(u'\\', R"(\\)");
}

// The desktop entry's double quotes, in which KDE's parser reads "%" as itself.
QString KdeQuoted(const QString& text) {
    static const QRegularExpression kReserved(R"((["`$\\]))");
    return KeyFileValue(u'"' + QString(text).replace(kReserved, R"(\\1)") + u'"');
}

QString XmlText(const QString& text) {
    return QString(text).replace(u'&', "&amp;").replace(u'<', "&lt;").replace(u'>', "&gt;");
}

// The kinds of file that Thunar tells apart; an action for files names them all.
constexpr const char* kThunarFileKinds[] = {"audio-files", "image-files", "other-files",
                                            "text-files", "video-files"};

struct OwnFile {
    QString path;
    QByteArray content;
    bool executable = false;
};

struct ThunarAction {
    qsizetype begin = 0;
    qsizetype end = 0;
    QString command;
    bool folders = false;
    int fileKinds = 0;

    ActionTargets Targets() const {
        return {folders, fileKinds == static_cast<int>(std::size(kThunarFileKinds))};
    }
};

// The actions of a uca.xml, and where its root ends.
struct ThunarFile {
    std::vector<std::pair<QString, ThunarAction>> actions;
    qsizetype rootEnd = -1;
};

ThunarFile ReadThunarFile(const QString& text, const QString& path) {
    ThunarFile file;
    QXmlStreamReader reader(text);
    // The reader's offset is exact after a tag, and a tag holds no other "<".
    const auto tagStart = [&] { return text.lastIndexOf(u'<', reader.characterOffset() - 1); };
    int depth = 0;
    std::optional<std::pair<QString, ThunarAction>> action;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const auto name = reader.name();
            if (depth == 2 && name == u"action") {
                action.emplace();
                action->second.begin = tagStart();
            } else if (action && depth == 3) {
                if (name == u"unique-id" || name == u"command") {
                    const QString value = reader.readElementText();
                    --depth;
                    (name == u"unique-id" ? action->first : action->second.command) = value;
                } else if (name == u"directories") {
                    action->second.folders = true;
                } else {
                    for (const char* kind : kThunarFileKinds)
                        action->second.fileKinds += name == QLatin1String(kind);
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2 && action) {
                action->second.end = reader.characterOffset();
                file.actions.push_back(*std::exchange(action, std::nullopt));
            } else if (depth == 1) {
                file.rootEnd = tagStart();
            }
            --depth;
        }
    }
    // An empty root written as one tag has no place for another action.
    if (reader.hasError() || file.rootEnd < 0 ||
        !QStringView(text).sliced(file.rootEnd).startsWith(u"</"))
        throw EReadError("Cannot read the actions in \"" + path + "\": " +
                         (reader.hasError() ? reader.errorString() : "they have no end tag."));
    return file;
}

// The line end that the file uses, judged by its first: LF, CR LF or a lone CR. A file of one
// line gets a line feed.
QString LineEnd(const QString& text) {
    const auto end =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\n' || c == u'\r'; });
    if (end == text.end() || *end == u'\n')
        return QStringLiteral("\n");
    return end + 1 != text.end() && end[1] == u'\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
}

// The length of the line end that starts at `at`, or 0.
qsizetype LineEndAt(const QString& text, qsizetype at) {
    if (at >= text.size() || (text[at] != u'\n' && text[at] != u'\r'))
        return 0;
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

// The length of the line end that stops just before `at`, or 0.
qsizetype LineEndBefore(const QString& text, qsizetype at) {
    if (at == 0)
        return 0;
    if (text[at - 1] == u'\r')
        return at < text.size() && text[at] == u'\n' ? 0 : 1;  // not inside a CR LF
    if (text[at - 1] != u'\n')
        return 0;
    return at >= 2 && text[at - 2] == u'\r' ? 2 : 1;
}

bool StartsLine(const QString& text, qsizetype at) {
    return at == 0 || LineEndBefore(text, at) > 0;
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Our action goes in so that taking it out again can tell how, and leaves each byte as it was:
// where the root's end tag starts a line, the action takes a line of its own before it; where the
// tag follows other text on its line, the action starts a line and the tag stays behind it.
void InsertThunarAction(QString& text, qsizetype rootEnd, const QString& action) {
    qsizetype lineStart = rootEnd;
    while (lineStart > 0 && IsBlank(text[lineStart - 1]))
        --lineStart;
    if (StartsLine(text, lineStart))
        text.insert(lineStart, action + LineEnd(text));
    else
        text.insert(rootEnd, LineEnd(text) + action);
}

// The inverse of InsertThunarAction for either layout; an action that was moved into some other
// layout leaves its surroundings as they are.
void RemoveThunarAction(QString& text, qsizetype begin, qsizetype end) {
    qsizetype first = begin;
    while (first > 0 && IsBlank(text[first - 1]))
        --first;
    qsizetype last = end;
    while (last < text.size() && IsBlank(text[last]))
        ++last;
    if (StartsLine(text, first) && LineEndAt(text, last) > 0) {
        text.remove(first, last + LineEndAt(text, last) - first);
    } else if (QStringView(text).sliced(end).startsWith(u"</") && LineEndBefore(text, begin) > 0) {
        const qsizetype lineEnd = LineEndBefore(text, begin);
        text.remove(begin - lineEnd, end - begin + lineEnd);
    } else {
        text.remove(begin, end - begin);
    }
}

QString ThunarPath() {
    return ConfigHome() + "Thunar/uca.xml";
}

// What Thunar starts from when the user has none: the system's file, else no action at all.
QByteArray ThunarSeed() {
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (qsizetype i = 1; i < folders.size(); ++i) {
        const QString path = folders[i] + "/Thunar/uca.xml";
        if (EntryExists(path)) {
            try {
                return ReadWholeFile(path);
            } catch (const EStreamError&) {
                // Thunar could not read it either.
            }
        }
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n";
}

QString Decoded(const QByteArray& bytes, const QString& path) {
    // Thunar's parser refuses the file before its first tag, so it shows none of its actions.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        throw EReadError("Cannot read the actions in \"" + path +
                         "\": it begins with a byte order mark, which Thunar cannot read either.");
    QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        throw EReadError("Cannot read the actions in \"" + path + "\": it is not UTF-8.");
    return text;
}

bool HasContent(const OwnFile& file) {
    const auto status = StatEntry(file.path);
    if (!status || status->kind != EntryKind::File ||
        (file.executable && (status->permissions & S_IXUSR) == 0))
        return false;
    try {
        return ReadWholeFile(file.path) == file.content;
    } catch (const EStreamError&) {
        return false;
    }
}

[[noreturn]] void RaiseInOutError(const QString& what, const QString& path) {
    const QString reason = SysErrorMessage(errno);
    throw EInOutError(what + " \"" + path + "\". " + reason);
}

void MakeFolders(const QString& folder) {
    for (qsizetype end = folder.indexOf(u'/', 1); end >= 0; end = folder.indexOf(u'/', end + 1)) {
        if (mkdir(NativePath(folder.first(end)), 0777) != 0 && errno != EEXIST)
            RaiseInOutError("Cannot create folder", folder.first(end));
    }
}

void Write(const QString& path, const QByteArray& content, bool executable) {
    MakeFolders(FolderOf(path));
    WriteFileAtomically(path, content);
    // Whoever may read it may run it, as the umask left it.
    const auto status = StatEntry(path);
    const mode_t mode = status ? status->permissions & 07777 : 0;
    if (executable && chmod(NativePath(path), mode | (mode & 0444) >> 2) != 0) {
        const QString reason = SysErrorMessage(errno);
        throw EInOutError("Cannot make \"" + path + "\" executable. " + reason);
    }
}

void CheckProgram(const QString& program) {
    if (!program.isValidUtf16())
        throw Exception("The file managers cannot start a program whose path is not UTF-8:\r" +
                        program);
    // Not every format can carry them, and none of the file managers reads them back alike.
    for (const QChar unit : program) {
        if (unit.unicode() < 0x20 || unit.unicode() == 0x7F)
            throw Exception(
                "The file managers cannot start a program whose path holds a line break or "
                "another control character:\r" +
                program);
    }
}

}  // namespace

QString ConfigHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/';
}

FileManagerActions::FileManagerActions(ActionCommand command) : command_(std::move(command)) {}

namespace {

// The command line of the GLib-based file managers, which put the paths in for "%F".
QString SplitCommand(const ActionCommand& command) {
    return WithoutCodes(ShellQuoted(command.program)) + u' ' + command.argument + " %F";
}

// Adds each selected path to the command line that ends the script. The file managers that run
// scripts give the selection as arguments too, but relative and with "%f" taken out of names; the
// list of addresses has every unusual byte percent-encoded, so any name comes through it whole.
constexpr char kScript[] = R"(#!/bin/sh
newline='
'
uris=${CAJA_SCRIPT_SELECTED_URIS:-$NAUTILUS_SCRIPT_SELECTED_URIS}
if [ -n "$uris" ]; then
    set --
    rest=$uris$newline
    while [ -n "$rest" ]; do
        uri=${rest%%"$newline"*}
        rest=${rest#*"$newline"}
        case $uri in
        file://*) encoded=/${uri#file://*/} ;;
        *) continue ;;
        esac
        # One printf a path turns the bytes, written in octal, back into themselves.
        format=
        while :; do
            case $encoded in
            *[%\\]*) ;;
            *) break ;;
            esac
            head=${encoded%%[%\\]*}
            encoded=${encoded#"$head"}
            format=$format$head
            case $encoded in
            %[0-9A-Fa-f][0-9A-Fa-f]*)
                hex=${encoded#%}
                hex=${hex%"${hex#??}"}
                byte=$((0x$hex))
                format=$format\\$((byte / 64))$((byte / 8 % 8))$((byte % 8))
                encoded=${encoded#%??}
                ;;
            %*)
                format=$format%%
                encoded=${encoded#%}
                ;;
            *)
                format=$format\\\\
                encoded=${encoded#?}
                ;;
            esac
        done
        path=$(printf "$format${encoded}X")
        set -- "$@" "${path%X}"
    done
else
    for selected do
        case $selected in
        /*) ;;
        *) selected=${PWD%/}/$selected ;;
        esac
        set -- "$@" "$selected"
        shift
    done
fi
[ $# -gt 0 ] || exit 0
)";

std::vector<OwnFile> OwnFiles(const ActionCommand& command, ActionTargets targets) {
    const bool both = targets.folders && targets.files;
    const auto pick = [&](const char* folders, const char* files, const char* all) {
        return QString(both ? all : targets.folders ? folders : files);
    };
    const QString types = pick("inode/directory;", "all/allfiles;", "all/all;");
    const QString entryCommand = QuoteForExec(command.program) + u' ' + command.argument + " %F";

    const QString actions =
        QStringLiteral(
            "[Desktop Entry]\nType=Action\nName=%1\nIcon=%2\nProfiles=main;\n\n"
            "[X-Action-Profile main]\nName=%1\nMimeTypes=%3\nSelectionCount=>0\nExec=%4\n")
            .arg(command.caption, command.icon, types, entryCommand);
    const QString nemo =
        QStringLiteral(
            "[Nemo Action]\nName=%1\nIcon-Name=%2\nExec=%3\nSelection=notnone\nExtensions=%4\n")
            .arg(command.caption, command.icon, KeyFileValue(SplitCommand(command)),
                 pick("dir;", "nodirs;", "any;"));
    const QString serviceMenu =
        QStringLiteral(
            "[Desktop Entry]\nType=Service\nX-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
            "MimeType=%1\nActions=main;\n\n"
            "[Desktop Action main]\nName=%2\nIcon=%3\nExec=%4\n")
            .arg(types, command.caption, command.icon,
                 KdeQuoted(command.program) + u' ' + command.argument + " %F");
    const QString script = QString(kScript) + "exec " + ShellQuoted(command.program) + u' ' +
                           command.argument + " \"$@\"\n";

    return {
        {DataHome() + "file-manager/actions/" + command.id + ".desktop", actions.toUtf8()},
        {DataHome() + "nemo/actions/" + command.id + ".nemo_action", nemo.toUtf8()},
        {DataHome() + "kio/servicemenus/" + command.id + ".desktop", serviceMenu.toUtf8(), true},
        {DataHome() + "nautilus/scripts/" + command.caption, script.toUtf8(), true},
        {ConfigHome() + "caja/scripts/" + command.caption, script.toUtf8(), true},
    };
}

// With `lineEnd` between its lines, and none after the last.
QString ThunarActionText(const ActionCommand& command, ActionTargets targets,
                         const QString& lineEnd) {
    QStringList lines{"<action>",
                      "\t<icon>" + XmlText(command.icon) + "</icon>",
                      "\t<name>" + XmlText(command.caption) + "</name>",
                      "\t<unique-id>" + XmlText(command.id) + "</unique-id>",
                      "\t<command>" + XmlText(SplitCommand(command)) + "</command>",
                      "\t<patterns>*</patterns>"};
    if (targets.folders)
        lines += "\t<directories/>";
    if (targets.files) {
        for (const char* kind : kThunarFileKinds)
            lines += QStringLiteral("\t<%1/>").arg(kind);
    }
    lines += "</action>";
    return lines.join(lineEnd);
}

// Our action in Thunar's file, if there is one that it can read.
std::optional<ThunarAction> FindThunarAction(const ThunarFile& file, const QString& id) {
    for (const auto& [actionId, action] : file.actions) {
        if (actionId == id)
            return action;
    }
    return std::nullopt;
}

bool InstallThunarAction(const ActionCommand& command, ActionTargets targets) {
    const QString path = ThunarPath();
    const bool exists = EntryExists(path);
    if (!exists && !targets.Any())
        return false;
    QString text = Decoded(exists ? ReadWholeFile(path) : ThunarSeed(), path);
    const ThunarFile file = ReadThunarFile(text, path);
    const auto ours = FindThunarAction(file, command.id);
    if (ours && targets.Any() && ours->command == SplitCommand(command) &&
        ours->Targets() == targets)
        return false;
    if (!ours && !targets.Any())
        return false;

    if (!targets.Any()) {
        RemoveThunarAction(text, ours->begin, ours->end);
    } else {
        const QString action = ThunarActionText(command, targets, LineEnd(text));
        if (ours)
            text.replace(ours->begin, ours->end - ours->begin, action);
        else
            InsertThunarAction(text, file.rootEnd, action);
    }
    const QByteArray result = text.toUtf8();
    // A file that holds only what Thunar would start from anyway is not needed.
    if (!targets.Any() && result == ThunarSeed())
        DeleteFileAndEmptyFolders(path, ConfigHome());
    else
        Write(path, result, false);
    return true;
}

}  // namespace

ActionTargets FileManagerActions::Installed() const {
    std::optional<ThunarAction> thunar;
    try {
        const QString path = ThunarPath();
        thunar =
            FindThunarAction(ReadThunarFile(Decoded(ReadWholeFile(path), path), path), command_.id);
    } catch (const EStreamError&) {
        return {};
    }
    if (!thunar || thunar->command != SplitCommand(command_))
        return {};
    const ActionTargets targets = thunar->Targets();
    if (!targets.Any())
        return {};
    for (const OwnFile& file : OwnFiles(command_, targets)) {
        if (!HasContent(file))
            return {};
    }
    return targets;
}

bool FileManagerActions::Install(ActionTargets targets) const {
    if (targets.Any())
        CheckProgram(command_.program);
    // The file that is not only ours may be one that cannot be read: a failure there writes
    // nothing, and takes nothing back but what is wholly ours.
    bool changed = targets.Any() && InstallThunarAction(command_, targets);
    for (const OwnFile& file : OwnFiles(command_, targets)) {
        const QString base = file.path.startsWith(DataHome()) ? DataHome() : ConfigHome();
        if (!targets.Any()) {
            if (StatEntry(file.path)) {
                DeleteFileAndEmptyFolders(file.path, base);
                changed = true;
            }
        } else if (!HasContent(file)) {
            Write(file.path, file.content, file.executable);
            changed = true;
        }
    }
    return (!targets.Any() && InstallThunarAction(command_, targets)) || changed;
}

}  // namespace quillix
