#include "platform/InstanceChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/FolderReader.h"
#include "platform/Utf16.h"

namespace quillix {
namespace {

struct Header {
    std::uint32_t kind;
    std::uint32_t size;
};

constexpr std::uint32_t kBinaryMessage = 0;
constexpr std::uint32_t kTextMessage = 1;
constexpr std::uint32_t kMaxMessageSize = 1 << 20;
constexpr int kReadConfirmationMs = 10'000;

[[noreturn]] void RaiseCreateFailed() {
    throw Exception("DataCopyIPC object create failed");
}

FileDescriptor OpenPrivateFolder(const QString& ipcName) {
    const QByteArray digest = QCryptographicHash::hash(ipcName.toUtf8(), QCryptographicHash::Md5);
    const QByteArray name =
        "/quillix-" + QByteArray::number(geteuid()) + '-' + digest.first(4).toHex();
    // Anybody can take the name in /tmp first, hence the checks and the last resort.
    for (const QByteArray& parent :
         {qgetenv("XDG_RUNTIME_DIR"), QByteArray("/tmp"), qgetenv("HOME")}) {
        if (!parent.startsWith('/'))
            continue;
        const QByteArray path = parent + name;
        mkdir(path, S_IRWXU);
        FileDescriptor folder(open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        const auto status = folder ? StatOpenFile(folder.Get()) : std::nullopt;
        if (status && status->owner == geteuid() && (status->permissions & ACCESSPERMS) == S_IRWXU)
            return folder;
    }
    RaiseCreateFailed();
}

// By way of the open folder: that is the one that was checked, and its path fits an address.
QByteArray PathIn(const FileDescriptor& folder, const QByteArray& name = {}) {
    return "/proc/self/fd/" + QByteArray::number(folder.Get()) + '/' + name;
}

// `attach` is bind or connect.
template <typename Attach>
FileDescriptor OpenSocket(const QByteArray& path, Attach attach) {
    sockaddr_un address{.sun_family = AF_UNIX};
    qstrncpy(address.sun_path, path, sizeof address.sun_path);
    FileDescriptor result(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (attach(result.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return {};
    return result;
}

bool IsSameUser(const FileDescriptor& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

bool SendAll(const FileDescriptor& socket, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t count = send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR)
            return false;
        bytes = bytes.sliced(std::max<ssize_t>(count, 0));
    }
    return true;
}

}  // namespace

TInstanceChannel::TInstanceChannel(const QString& ipcName) : folder_(OpenPrivateFolder(ipcName)) {
    flock(folder_.Get(), LOCK_EX);
    FindOthers();
}

TInstanceChannel::~TInstanceChannel() {
    StopReceiving();
    folder_ = {};
    for (const FileDescriptor& other : others_) {
        pollfd closed{other.Get(), POLLIN, 0};
        if (hasSent_ && shutdown(other.Get(), SHUT_WR) == 0)
            poll(&closed, 1, kReadConfirmationMs);
    }
}

void TInstanceChannel::FindOthers() {
    for (FolderReader entry(QString::fromLatin1(PathIn(folder_))); entry.Next();) {
        const QByteArray path = PathIn(folder_, NativePath(entry.Name()));
        FileDescriptor other = OpenSocket(path, connect);
        if (other && IsSameUser(other))
            others_.push_back(std::move(other));
        else if (!other && errno == ECONNREFUSED)
            unlink(path);
    }
}

bool TInstanceChannel::SendString(const QString& text) {
    return Send(kTextMessage, Utf16Bytes(QString(text + QChar())));
}

bool TInstanceChannel::SendData(QByteArrayView data) {
    return Send(kBinaryMessage, data);
}

bool TInstanceChannel::Send(std::uint32_t kind, QByteArrayView data) {
    flock(folder_.Get(), LOCK_UN);
    if (data.size() > kMaxMessageSize)
        return false;
    const Header header{kind, static_cast<std::uint32_t>(data.size())};
    const QByteArray message =
        QByteArray(reinterpret_cast<const char*>(&header), sizeof header).append(data);
    bool taken = false;
    for (const FileDescriptor& other : others_)
        taken |= SendAll(other, message);
    hasSent_ |= taken;
    return taken;
}

void TInstanceChannel::Listen() {
    ownName_ = QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    listener_ = OpenSocket(PathIn(folder_, ownName_), bind);
    if (!listener_ || listen(listener_.Get(), SOMAXCONN) != 0)
        RaiseCreateFailed();
    flock(folder_.Get(), LOCK_UN);
}

void TInstanceChannel::Receive() {
    notifiers_ = std::make_unique<QObject>();
    auto* notifier = new QSocketNotifier(listener_.Get(), QSocketNotifier::Read, notifiers_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, [this] { AcceptSender(); });
}

void TInstanceChannel::StopReceiving() {
    notifiers_.reset();
    if (std::exchange(listener_, {}))
        unlinkat(folder_.Get(), ownName_, 0);
}

void TInstanceChannel::AcceptSender() {
    const auto sender = std::make_shared<Sender>();
    sender->socket =
        FileDescriptor(accept4(listener_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!sender->socket || !IsSameUser(sender->socket))
        return;
    auto* notifier =
        new QSocketNotifier(sender->socket.Get(), QSocketNotifier::Read, notifiers_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, [this, sender, notifier] {
        // A handler may run the event loop, and must not meet this sender again in there.
        notifier->setEnabled(false);
        if (ReadFrom(*sender)) {
            notifier->setEnabled(true);
        } else {
            sender->socket = {};
            notifier->deleteLater();
        }
    });
}

bool TInstanceChannel::ReadFrom(Sender& sender) const {
    for (;;) {
        char block[65536];
        const ssize_t count = read(sender.socket.Get(), block, sizeof block);
        if (count <= 0)
            return count < 0 && (errno == EAGAIN || errno == EINTR);
        sender.pending.append(block, count);

        for (Header header{}; sender.pending.size() >= qsizetype{sizeof header};) {
            std::memcpy(&header, sender.pending.constData(), sizeof header);
            if (header.size > kMaxMessageSize)
                return false;
            if (sender.pending.size() - sizeof header < header.size)
                break;
            const QByteArray data = sender.pending.sliced(sizeof header, header.size);
            sender.pending.remove(0, qsizetype{sizeof header} + header.size);
            Deliver(header.kind, data);
        }
    }
}

void TInstanceChannel::Deliver(std::uint32_t kind, const QByteArray& data) const {
    if (kind == kBinaryMessage && OnBinMsgRecieved) {
        OnBinMsgRecieved(data);
    } else if (kind != kBinaryMessage && OnTextMsgRecieved) {
        const QString text = FromUtf16Bytes(data);
        OnTextMsgRecieved(text.left(text.indexOf(QChar())));
    }
}

}  // namespace quillix
