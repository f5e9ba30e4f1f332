#include <gtest/gtest.h>

#include "Matches.h"

namespace quillix::test {
namespace {

using regex::Modifier;

TEST(Regex, ReportsPositionsFromOne) {
    TRegex regex = RegexFor("(b+)(x)?()");
    EXPECT_EQ(regex.GetMatchPos(0), -1);
    ASSERT_TRUE(regex.Exec("abbcb"));
    const int expected[][3] = {{0, 2, 2},   {1, 2, 2},    {2, -1, -1}, {3, 4, 0},
                               {4, -1, -1}, {15, -1, -1}, {-1, -1, -1}};
    for (const auto& [group, position, length] : expected) {
        EXPECT_EQ(regex.GetMatchPos(group), position) << group;
        EXPECT_EQ(regex.GetMatchLen(group), length) << group;
    }
    ASSERT_TRUE(regex.ExecNext());
    EXPECT_EQ(regex.GetMatchPos(0), 5);
    EXPECT_FALSE(regex.ExecNext());
    EXPECT_EQ(regex.GetMatchPos(1), -1);
}

TEST(Regex, SearchesFromAnOffset) {
    TRegex regex = RegexFor("x*");
    ASSERT_TRUE(regex.Exec("ab"));
    ASSERT_TRUE(regex.ExecPrim(3));
    EXPECT_EQ(regex.GetMatchPos(0), 3);
    EXPECT_FALSE(regex.ExecPrim(4));
    EXPECT_EQ(CodeFrom([&] { regex.ExecPrim(0); }), 1006);
}

TEST(Regex, ReplacesEveryMatch) {
    EXPECT_EQ(RegexFor("\\.").Replace("a.b.c", u"-", true), "a-b-c");
    EXPECT_EQ(RegexFor("x*").Replace("ab", u"-", true), "-a-b-");
    EXPECT_EQ(RegexFor("a*").Replace("aab", u"-", true), "--b-");
    EXPECT_EQ(RegexFor("^a").Replace("aaa", u"", true), "aa");
    EXPECT_EQ(RegexFor("x").Replace("ab", u"-", true), "ab");
    EXPECT_EQ(RegexFor("$").Replace({}, u"-", true), "-");
    EXPECT_EQ(RegexFor("(a)").Replace("ab", u"\\$1", false), "\\$1b");
}

TEST(Regex, FillsInTemplates) {
    TRegex regex = RegexFor("(\\w+) (\\w+)(!)?");
    ASSERT_TRUE(regex.Exec("-hello world-"));
    const std::pair<QString, QString> cases[] = {
        {"$2 $1", "world hello"},
        {"$0|$&|${&}|${}", "hello world|hello world|hello world|hello world"},
        {"${1}0 $01", "hello0 hello"},
        {"[$3$10$15$4294967297]", "[]"},
        {"\\$1 \\\\$1 \\n", "$1 \\hello n"},
        {"${1 ${x} ${&1} $x $$1 $", "${1 ${x} ${&1} $x $hello $"},
        {"${", "${"},
        {"end\\", "end\\"},
        {"", ""},
    };
    for (const auto& [templateText, expected] : cases)
        EXPECT_EQ(regex.Substitute(templateText), expected);

    const QString letters = "abcdefghijklmn";
    EXPECT_EQ(RegexFor(QString("(.)").repeated(14)).Replace(letters, u"$14$12", true), "nl");
}

TEST(Regex, CompilesAgainWhenThePatternOrAModifierChanges) {
    TRegex regex = RegexFor("a");
    EXPECT_FALSE(regex.Exec("A"));
    regex.SetModifier(Modifier::IgnoreCase, true);
    EXPECT_TRUE(regex.Exec("A"));
    regex.SetExpression("ab(");
    EXPECT_EQ(CodeFrom([&] { regex.Exec("A"); }), 103);
    EXPECT_EQ(CodeFrom([&] { regex.Exec("A"); }), 103);
    regex.SetExpression("b");
    EXPECT_FALSE(regex.Exec("A"));
    EXPECT_TRUE(regex.Exec("B"));
}

TEST(Regex, ReportsMisuse) {
    TRegex regex;
    const auto messageFrom = [](auto work) { return ErrorFrom(work).value().Message(); };
    EXPECT_EQ(messageFrom([] { TRegex().Exec("a"); }),
              "TRegex(exec): Not Assigned Expression Property");
    EXPECT_EQ(messageFrom([&] { regex.SetModifier(Modifier{7}, true); }), "Unknown error");
    EXPECT_EQ(static_cast<int>(regex.LastError()), 1013);

    regex.SetExpression("a(");
    EXPECT_EQ(CodeFrom([&] { regex.IsProgrammOk(); }), 103);
    EXPECT_TRUE(messageFrom([&] { regex.SetLinePairedSeparator(u"aa"); }).endsWith(" (pos 0)"));
    EXPECT_EQ(CodeFrom([&] { regex.SetLinePairedSeparator(u"abc"); }), 128);

    regex.SetExpression("a");
    EXPECT_EQ(CodeFrom([&] { regex.ExecPrim(1); }), 1005);
    EXPECT_EQ(CodeFrom([&] { regex.Substitute(u""); }), 1005);
    EXPECT_FALSE(regex.Exec("b"));
    EXPECT_EQ(CodeFrom([&] { regex.ExecNext(); }), 1007);
}

TEST(Regex, LetsASubclassHandleErrors) {
    struct Quiet : TRegex {
        void Error(RegexError) override { position = ErrorPosition(); }
        int position = 0;
    } regex;
    regex.SetExpression("ab(");
    EXPECT_EQ(regex.Replace("ab", u"x", true), "ab");
    EXPECT_EQ(regex.position, 3);
}

}  // namespace
}  // namespace quillix::test
