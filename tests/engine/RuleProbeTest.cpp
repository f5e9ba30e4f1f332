#include <gtest/gtest.h>

#include <QProcess>

#include "support/Printers.h"

namespace quillix {
namespace {

TEST(RuleProbe, AnswersEachLineBeforeItGetsTheNext) {
    QProcess probe;
    probe.start(QStringLiteral(QUILLIX_RULE_PROBE), {});
    const auto ask = [&](const QByteArray& request) {
        probe.write(request + '\n');
        while (!probe.canReadLine() && probe.waitForReadyRead()) {
        }
        return probe.readLine().trimmed();
    };

    EXPECT_EQ(
        ask(R"({"rules":[{"name":"Insert","config":"TEXT:x_;WHERE:1"}],"files":["/a/b.txt","é"]})"),
        R"({"names":["x_b.txt","x_é"]})");
    for (const QByteArray request :
         {"{", "[]", R"({"files":[1]})", R"({"files":"a"})", R"({"rules":["Insert"],"files":[]})"})
        EXPECT_TRUE(ask(request).startsWith(R"({"error":"Invalid request: )")) << request.data();
    EXPECT_EQ(ask("{}"), R"({"names":[]})");
    probe.closeWriteChannel();
    ASSERT_TRUE(probe.waitForFinished());
    EXPECT_EQ(probe.exitCode(), 0);
}

}  // namespace
}  // namespace quillix
