// Each file in scripts/ is a test: a script that checks itself (see TestHost.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QFile>

#include "TestHost.h"
#include "support/Sandbox.h"

namespace quillix::script::test {
namespace {

std::filesystem::path ScriptFolder() {
    return quillix::test::FixturePath("script/runtime/scripts").toStdString();
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ScriptFolder()))
        names.push_back(entry.path().stem());
    return names;
}

class Script : public testing::TestWithParam<std::string> {};

TEST_P(Script, PassesItsOwnChecks) {
    QFile file(ScriptFolder() / (GetParam() + ".pas"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray source = file.readAll();
    // A line callback turns off the interpreter's integer shortcut.
    for (const bool stepwise : {false, true}) {
        SCOPED_TRACE(stepwise ? "stepwise" : "at full speed");
        TestHost host;
        if (stepwise)
            host.exec.RunLineCallback = [] {};
        EXPECT_EQ(host.Run(source), "") << "after " << host.CheckCount() << " checks";
        EXPECT_GT(host.CheckCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Script, testing::ValuesIn(ScriptNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace quillix::script::test
