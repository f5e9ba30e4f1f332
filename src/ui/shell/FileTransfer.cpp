#include "ui/shell/FileTransfer.h"

#include <memory>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSysInfo>
#include <QUrl>

#include "platform/FileName.h"
#include "platform/FileSystem.h"
#include "unicode/runtime/WidePaths.h"

// Addresses are made and read from the bytes of the names: QUrl's own conversions to and from
// local files would lose those that are not UTF-8.

namespace quillix {
namespace {

bool IsLocal(const QUrl& url) {
    return url.isLocalFile() && (url.host().isEmpty() || url.host() == u"localhost" ||
                                 url.host() == QSysInfo::machineHostName().toLower());
}

void CopyFilesToClipboard(const QStringList& paths, bool move) {
    if (paths.isEmpty())
        return;
    QList<QByteArray> addresses;
    for (const QString& path : paths)
        addresses += "file://" + NativePath(WideExpandFileName(path)).toPercentEncoding("/");

    auto data = std::make_unique<QMimeData>();
    data->setData("text/uri-list", addresses.join("\r\n") + "\r\n");
    data->setData("x-special/gnome-copied-files",
                  (move ? "cut\n" : "copy\n") + addresses.join('\n'));
    data->setData("application/x-kde-cutselection", move ? "1" : "0");
    QGuiApplication::clipboard()->setMimeData(data.release());
}

}  // namespace

QStringList PathsIn(const QMimeData* data) {
    QStringList paths;
    for (const QUrl& url : data ? data->urls() : QList<QUrl>()) {
        const QByteArray escaped = url.path(QUrl::FullyEncoded).toLatin1();
        if (IsLocal(url))
            paths += DecodeFileName(QByteArray::fromPercentEncoding(escaped));
    }
    return paths;
}

QStringList GetClipboardFiles() {
    return PathsIn(QGuiApplication::clipboard()->mimeData());
}

int GetClipboardFileCount() {
    return static_cast<int>(GetClipboardFiles().size());
}

void CopyFilesToClipboardForCopy(const QStringList& paths) {
    CopyFilesToClipboard(paths, false);
}

void CopyFilesToClipboardForCut(const QStringList& paths) {
    CopyFilesToClipboard(paths, true);
}

}  // namespace quillix
