#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "platform/FileDescriptor.h"

namespace quillix {

// Carries messages from a process to every running instance of the same user.
//
// Each instance listens on a Unix socket of its own, in a folder that only the user can enter. A
// socket that refuses connections was left by a crash, and is removed. The folder is locked from
// construction until Listen or the first send, so of several processes that start together exactly
// one finds itself alone.
//
// A message is two 32-bit numbers, its kind (0 for bytes, else text) and its size, and then its
// data: for text, UTF-16 with a terminator.
class TInstanceChannel {
public:
    // Needs no application object. Raises Exception when there is no private folder to be had.
    explicit TInstanceChannel(const QString& ipcName);
    ~TInstanceChannel();
    TInstanceChannel(const TInstanceChannel&) = delete;
    TInstanceChannel& operator=(const TInstanceChannel&) = delete;

    // When this object was made.
    bool IsAnotherInstanceRunning() const { return !others_.empty(); }

    // To those other instances. False when none of them took the message. Destruction waits a
    // while for them to have read it all.
    bool SendString(const QString& text);
    bool SendData(QByteArrayView data);

    // Makes this process an instance. Messages wait until Receive.
    void Listen();
    // Delivers messages from the event loop.
    void Receive();
    // Ends this instance, so that a later start does not hand its paths to one that is closing.
    void StopReceiving();

    std::function<void(const QString&)> OnTextMsgRecieved;
    std::function<void(const QByteArray&)> OnBinMsgRecieved;

private:
    struct Sender {
        FileDescriptor socket;
        QByteArray pending;
    };

    void FindOthers();
    bool Send(std::uint32_t kind, QByteArrayView data);
    void AcceptSender();
    // False when the sender is done, or has sent something that is no message.
    bool ReadFrom(Sender& sender) const;
    void Deliver(std::uint32_t kind, const QByteArray& data) const;

    FileDescriptor folder_;
    std::vector<FileDescriptor> others_;
    bool hasSent_ = false;
    FileDescriptor listener_;
    QByteArray ownName_;
    std::unique_ptr<QObject> notifiers_;
};

}  // namespace quillix
