#include <gtest/gtest.h>
#include <sys/stat.h>

#include <future>

#include <QCoreApplication>
#include <QDir>

#include "platform/InstanceChannel.h"
#include "support/Sandbox.h"

namespace quillix {
namespace {

TEST(InstanceChannel, EveryInstanceGetsEachMessageInOrder) {
    QStringList received[2];
    std::optional<TInstanceChannel> instances[2];
    for (int i = 0; i < 2; ++i) {
        instances[i].emplace("test");
        EXPECT_EQ(instances[i]->IsAnotherInstanceRunning(), i == 1);
        instances[i]->Listen();
        instances[i]->OnTextMsgRecieved = [&, i](const QString& text) { received[i] += text; };
        instances[i]->OnBinMsgRecieved = [&, i](const QByteArray& data) {
            received[i] += data.toHex();
        };
        instances[i]->Receive();
    }
    EXPECT_FALSE(TInstanceChannel("another name").IsAnotherInstanceRunning());

    // More than a socket holds.
    const QStringList texts = {QChar(0xDAFF), "", QString(300'000, u'é')};
    auto sending = std::async(std::launch::async, [&] {
        TInstanceChannel sender("test");
        for (const QString& text : texts)
            EXPECT_TRUE(sender.SendString(text));
        EXPECT_FALSE(sender.SendData(QByteArray(2'000'000, 'x')));
        EXPECT_TRUE(sender.SendData(QByteArray::fromHex("00ff")));
    });
    while (sending.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        QCoreApplication::processEvents();
    for (const QStringList& messages : received)
        EXPECT_TRUE(messages == texts + QStringList{"00ff"});
}

TEST(InstanceChannel, AnInstanceThatIsClosingTakesNothing) {
    TInstanceChannel closing("test");
    closing.Listen();
    closing.Receive();
    {
        TInstanceChannel early("test");
        closing.StopReceiving();
        EXPECT_FALSE(early.SendString("path"));
    }
    EXPECT_FALSE(TInstanceChannel("test").IsAnotherInstanceRunning());
}

TEST(InstanceChannel, AFolderThatOthersCanEnterIsNotUsed) {
    const QDir runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    TInstanceChannel first("exposed");
    first.Listen();
    for (const QString& name : runtime.entryList({"quillix-*"}))
        ASSERT_EQ(chmod(runtime.filePath(name).toUtf8(), 0777), 0);
    EXPECT_FALSE(TInstanceChannel("exposed").IsAnotherInstanceRunning());
    for (const QString& name : runtime.entryList({"quillix-*"})) {
        chmod(runtime.filePath(name).toUtf8(), 0700);
        QDir("/tmp").rmdir(name);
    }
}

}  // namespace
}  // namespace quillix
