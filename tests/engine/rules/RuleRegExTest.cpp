#include <gtest/gtest.h>

#include "engine/rules/RuleRegEx.h"
#include "regex/Regex.h"
#include "support/HelpPage.h"

namespace quillix::test {
namespace {

QStringList Renamed(const RegExParameters& parameters, QStringList names) {
    TRuleRegEx rule;
    rule.Parameters = parameters;
    EXPECT_TRUE(rule.Prepare());
    for (QString& name : names)
        rule.Apply(name, {});
    return names;
}

TEST(RuleRegEx, FollowsItsOptions) {
    const struct {
        RegExParameters parameters;
        QString name;
        QString expected;
    } cases[] = {
        {{"(\\d+)-(\\d+)", "$2-$1"}, "10-20.txt", "20-10.txt"},
        {{"t", "_"}, "Tot.txt", "_o_.txt"},
        {{"^the ", ""}, "The End", "End"},
        {{.Expression = "t", .Replace = "_", .CaseSensitive = true}, "Tot.txt", "To_.txt"},
        {{"\\.txt$", ".doc"}, "a.txt", "a.txt"},
        {{.Expression = "\\.txt$", .Replace = ".doc", .SkipExtension = false}, "a.txt", "a.doc"},
        {{"", "x"}, "sub/a.txt", "sub/a.txt"},
        {{"(", "x"}, "sub/(.txt", "sub/(.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Renamed(c.parameters, {c.name}).front(), c.expected);
}

// The pattern is compiled once for the run, and yet each name must come out as if it had a
// regular expression of its own.
TEST(RuleRegEx, GivesEachNameWhatAnExpressionOfItsOwnWould) {
    const QStringList names = {"a1b22.txt", "", "no digits", "A1", "1", "a(1)b", "a1b22.txt"};
    for (const QString pattern : {"\\d", "(\\d)(\\d)?", "^a|b$", "x*", "A(\\d)", "\\b"}) {
        for (const bool caseSensitive : {false, true}) {
            QStringList expected;
            for (const QString& name : names) {
                TRegex regex;
                regex.SetModifier(regex::Modifier::IgnoreCase, !caseSensitive);
                regex.SetExpression(pattern);
                expected += regex.Replace(name, u"<$2$1>", true);
            }
            EXPECT_EQ(Renamed({.Expression = pattern,
                               .Replace = "<$2$1>",
                               .CaseSensitive = caseSensitive,
                               .SkipExtension = false},
                              names),
                      expected)
                << pattern.toStdString() << (caseSensitive ? ", case-sensitive" : "");
        }
    }
}

TEST(RuleRegEx, LeavesOnlyTheNameThatIsTooCostly) {
    const QString costly = "sub/b" + QString(240, u'a') + "!.txt";
    EXPECT_EQ(Renamed({"b|(a+)+(a+)+(a+)+\\1\\2\\3$", "x"}, {costly, "b.txt"}),
              QStringList({costly, "x.txt"}));
}

TEST(RuleRegEx, StatesAndStoresItsParameters) {
    TRuleRegEx rule;
    EXPECT_EQ(rule.GetStatement(), "Replace pattern \"\" with \"\" (skip extension)");
    rule.Parameters = {"a;b", "c d", true, false};
    EXPECT_EQ(rule.GetConfig(), "EXPRESSION:a%3Bb;REPLACE:c+d;CASESENSITIVE:1;SKIPEXTENSION:0");
    EXPECT_EQ(CloneRule(rule)->GetStatement(),
              "Replace pattern \"a;b\" with \"c d\" case-sensitive");
}

TEST(RuleRegEx, DoesWhatTheExamplesOfItsHelpPageSay) {
    const auto rows = HelpPage("RegEx.html").Section("examples").Rows();
    ASSERT_GE(rows.size(), 10);

    for (const QStringList& cells : rows) {  // purpose, pattern, replacement, name, new name
        ASSERT_EQ(cells.size(), 5);
        EXPECT_EQ(Renamed({cells[1], cells[2]}, {cells[3]}).front(), cells[4]);
    }
}

}  // namespace
}  // namespace quillix::test
