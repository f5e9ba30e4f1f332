#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "engine/rules/RuleScript.h"
#include "platform/Utf8.h"
#include "support/Sandbox.h"
#include "support/ScriptedPrompter.h"
#include "utilities/RandomGenerator.h"

namespace quillix::test {

// A Script rule, and a folder for the files that it meets. Tests may run several times slower
// than a release, so the rule has no limit of time unless a test sets one.
struct ScriptTest : testing::Test {
    ScriptTest() { rule.TimeLimit = std::chrono::hours(1); }

    // One run over these names in `folder`.
    QStringList Renamed(const QString& source, QStringList names) {
        EXPECT_TRUE(rule.SetSourceAndPrepare(Narrow(source)));
        for (QString& name : names)
            rule.Apply(name, folder.Path(name));
        return names;
    }

    // The new name of one file, or the error that the script stopped with.
    QString Outcome(const QString& source, const QString& name = "a.txt") {
        const QString renamed = Renamed(source, {name}).front();
        return rule.Failures().fileCount == 0 ? renamed : "stopped: " + rule.Failures().firstError;
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    RandomGenerator random;
    TRuleScript rule{prompter, random};
};

}  // namespace quillix::test
