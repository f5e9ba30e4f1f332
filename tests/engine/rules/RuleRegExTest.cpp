#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "engine/rules/RuleRegEx.h"
#include "support/Sandbox.h"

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

// The first capture of every match.
QStringList Captured(const QString& pattern, const QString& text) {
    QStringList captures;
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : expression.globalMatch(text))
        captures += match.captured(1);
    return captures;
}

TEST(RuleRegEx, FollowsItsOptions) {
    const struct {
        RegExParameters parameters;
        QString name;
        QString expected;
    } cases[] = {
        {{"(\\d+)-(\\d+)", "$2-$1"}, "10-20.txt", "20-10.txt"},
        {{"t", "_"}, "Tot.txt", "_o_.txt"},
        {{.Expression = "t", .Replace = "_", .CaseSensitive = true}, "Tot.txt", "To_.txt"},
        {{"\\.txt$", ".doc"}, "a.txt", "a.txt"},
        {{.Expression = "\\.txt$", .Replace = ".doc", .SkipExtension = false}, "a.txt", "a.doc"},
        {{"", "x"}, "sub/a.txt", "sub/a.txt"},
        {{"(", "x"}, "sub/(.txt", "sub/(.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Renamed(c.parameters, {c.name}).front(), c.expected);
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
    QFile page(FixturePath("../resources/help/RegEx.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString table =
        Captured("id=\"example-table\">(.*?)</table>", QString::fromUtf8(page.readAll())).value(0);
    const QStringList rows = Captured("<tr>(<td>.*?)</tr>", table);
    ASSERT_GE(rows.size(), 10);

    for (const QString& row : rows) {
        QStringList cells;  // purpose, pattern, replacement, name, new name
        for (const QString& cell : Captured("<td>(.*?)</td>", row))
            cells += Captured("<code>(.*?)</code>", cell).value(0).replace("&amp;", "&");
        ASSERT_EQ(cells.size(), 5);
        EXPECT_EQ(Renamed({cells[1], cells[2]}, {cells[3]}).front(), cells[4]);
    }
}

}  // namespace
}  // namespace quillix::test
