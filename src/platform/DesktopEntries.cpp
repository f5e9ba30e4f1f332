#include "platform/DesktopEntries.h"

#include <unistd.h>

#include <optional>

#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/Conversions.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/MemIniFile.h"
#include "platform/Process.h"

// An Exec line has three layers: the escapes of any value in an entry; within those, quoted
// arguments; within those, the "%" codes.

namespace quillix {
namespace {

QString Unescaped(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const bool mayEscape = value[i] == u'\\' && i + 1 < value.size();
        const qsizetype known = mayEscape ? QStringView(u"sntr\\").indexOf(value[i + 1]) : -1;
        text += known < 0 ? value[i] : QStringView(u" \n\t\r\\")[known];
        i += known >= 0;
    }
    return text;
}

QStringList EntriesIn(const QString& value) {
    QStringList entries;
    for (const QString& entry : value.split(u';', Qt::SkipEmptyParts)) {
        if (!entry.trimmed().isEmpty())
            entries += entry.trimmed();
    }
    return entries;
}

// The association lists of a folder, the one for the running desktop first.
QStringList ListsIn(const QString& folder) {
    QStringList lists;
    for (const QString& desktop :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        lists += folder + u'/' + desktop.toLower() + "-mimeapps.list";
    return lists << folder + "/mimeapps.list";
}

// A list that cannot be read says nothing.
std::optional<TMemIniFile> ReadList(const QString& path) {
    try {
        return TMemIniFile(path);
    } catch (const EStreamError&) {
        return std::nullopt;
    }
}

bool IsProgram(const QString& program) {
    if (program.isEmpty())
        return false;
    if (!program.contains(u'/'))
        return !QStandardPaths::findExecutable(program).isEmpty();
    const auto status = StatTarget(program);
    return status && status->kind == EntryKind::File && access(NativePath(program), X_OK) == 0;
}

// Whether the desktop can start an entry: it is there and not hidden, and its program is found.
// The desktop passes over any other, also where a list names it as a default.
bool CanStart(const QString& entry) {
    QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    // An entry in a subfolder is named with a dash in place of the delimiter.
    if (path.isEmpty() && entry.contains(u'-'))
        path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                      QString(entry).replace(entry.indexOf(u'-'), 1, u'/'));
    const auto ini = path.isEmpty() ? std::nullopt : ReadList(path);
    if (!ini || ini->ReadString("Desktop Entry", "Hidden", {}) == u"true")
        return false;
    const QString tryExec = Unescaped(ini->ReadString("Desktop Entry", "TryExec", {}));
    return (tryExec.isEmpty() || IsProgram(tryExec)) &&
           IsProgram(ExpandExec(ini->ReadString("Desktop Entry", "Exec", {}), {}).value(0));
}

QStringList Arguments(const QString& line) {
    static const QRegularExpression kArgument(R"((?:"(?:\\.|[^"\\])*"|[^ "])+)");
    static const QRegularExpression kQuoting(R"(\\(.)|")");
    QStringList arguments;
    for (const auto& match : kArgument.globalMatch(line))
        arguments += match.captured().replace(kQuoting, R"(\1)");
    return arguments;
}

}  // namespace

QString DataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/';
}

QString DefaultApplicationFor(const QString& mimeType) {
    QByteArray answer;
    RunProgram({"xdg-mime", "query", "default", mimeType}, Captured::Output, answer);
    return QString::fromUtf8(Trim(answer));
}

QMap<QString, TypeOpener> TypeOpeners(const std::function<bool(const QString&)>& ignored) {
    QHash<QString, bool> startable;
    const auto canStart = [&](const QString& entry) {
        const auto known = startable.constFind(entry);
        return known != startable.cend() ? *known : *startable.insert(entry, CanStart(entry));
    };
    QMap<QString, TypeOpener> associated;
    QMap<QString, QString> chosen;
    QMap<QString, QStringList> removed;
    const auto associate = [&](const QString& type, const QString& entry) {
        if (!ignored(entry) && !associated.contains(type) && !removed[type].contains(entry) &&
            canStart(entry))
            associated.insert(type, {entry, false});
    };
    const auto readLists = [&](const QString& folder) {
        for (const QString& path : ListsIn(folder)) {
            const auto list = ReadList(path);
            if (!list)
                continue;
            // A default counts when it can start; the first list that names one decides.
            for (const QString& type : list->ReadSection("Default Applications")) {
                for (const QString& entry :
                     EntriesIn(list->ReadString("Default Applications", type, {}))) {
                    if (chosen.contains(type) || ignored(entry) || !canStart(entry))
                        continue;
                    chosen.insert(type, entry);
                }
            }
            for (const QString& type : list->ReadSection("Added Associations")) {
                for (const QString& entry :
                     EntriesIn(list->ReadString("Added Associations", type, {})))
                    associate(type, entry);
            }
            for (const QString& type : list->ReadSection("Removed Associations"))
                removed[type] += EntriesIn(list->ReadString("Removed Associations", type, {}));
        }
    };

    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        readLists(folder);
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        readLists(folder);
        if (const auto cache = ReadList(folder + "/mimeinfo.cache")) {
            for (const QString& type : cache->ReadSection("MIME Cache")) {
                for (const QString& entry : EntriesIn(cache->ReadString("MIME Cache", type, {})))
                    associate(type, entry);
            }
        }
    }
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        associated.insert(it.key(), {it.value(), true});
    return associated;
}

QString QuoteForExec(const QString& argument) {
    static const QRegularExpression kReserved(R"((["`$\\]))");
    const QString quoted = u'"' + QString(argument).replace(kReserved, R"(\\1)") + u'"';
    return QString(quoted)
        .replace(u'%', "%%")
        .replace(u'\\', R"(\\)")
        .replace(u'\n', R"(\n)")
        .replace(u'\r', R"(\r)")
        .replace(u'\t', R"(\t)");
}

QStringList ExpandExec(const QString& exec, const QString& file) {
    static const QRegularExpression kFileCode("^%[fFuU]$");
    static const QRegularExpression kOtherCode("%(%)|%.");
    QStringList command;
    bool placed = false;
    for (QString argument : Arguments(Unescaped(exec))) {
        // A code inside a longer argument may be part of a line for a shell, so it gets no file.
        if (argument.contains(kFileCode)) {
            command += file;
            placed = true;
        } else if (!argument.replace(kOtherCode, R"(\1)").isEmpty()) {
            command += argument;
        }
    }
    if (!placed && !command.isEmpty())
        command += file;
    return command;
}

QStringList CommandOfApplication(const QString& entry, const QString& file) {
    try {
        const TMemIniFile ini(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry));
        QStringList command = ExpandExec(ini.ReadString("Desktop Entry", "Exec", {}), file);
        if (ini.ReadString("Desktop Entry", "Terminal", {}) == u"true")
            command = QStringList{"x-terminal-emulator", "-e"} + command;
        return command;
    } catch (const EStreamError&) {
        return {};
    }
}

}  // namespace quillix
