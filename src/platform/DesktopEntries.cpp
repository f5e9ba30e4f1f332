#include "platform/DesktopEntries.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/Conversions.h"
#include "platform/Exception.h"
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
