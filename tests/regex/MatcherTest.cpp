// What the comparison with QRegularExpression cannot show: our own syntax, and the limits.

#include <gtest/gtest.h>

#include "Matches.h"

namespace quillix::test {
namespace {

struct Case {
    QString pattern;
    QString subject;
    QString marked;
};

void ExpectMatches(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(Marked(c.pattern, c.subject), c.marked) << c.pattern.toStdString();
}

TEST(RegexMatcher, ReadsLiteralsAndEscapes) {
    ExpectMatches({
        {"a{,5}", "aa{,5}", "a<a{,5}>"},
        {"{2}", "a{2}", "a<{2}>"},
        {"a{2", "aa{2", "a<a{2>"},
        {"a{123456789,x}", "a{123456789,x}", "<a{123456789,x}>"},
        {"]}", "]}", "<]}>"},
        {"abc*", "abcc abab", "<abcc> <ab><ab>"},
        {"\\x41\\x{42}\\x{020aC}", "AB€", "<AB€>"},
        {"\\t\\n\\r\\f\\a\\e\\q\\0", "\t\n\r\f\a\x1Bq0", "<\t\n\r\f\a\x1Bq0>"},
        {"(a)\\10", "aa0", "<aa0>"},
        {"a\\7|b", "ab", "a<b>"},
        {"^..$", "😀", "<😀>"},
    });
}

TEST(RegexMatcher, ReadsClasses) {
    ExpectMatches({
        {"[]a]+", "b]a", "b<]a>"},
        {"[^]a]+", "b]a", "<b>]a"},
        {"[a-]+", "ba-", "b<a->"},
        {"[a-\\d]+", "ba-1", "b<a-1>"},
        {"[\\d-f]+", "e1-f", "e<1-f>"},
        {"[a-c-e]+", "db-e", "d<b-e>"},
        {"[\\D\\S\\W\\b]+", "x DSWb", "x <DSWb>"},
        {"[\\x41-\\x{43}\\s]+", "A\fCD", "<A\fC>D"},
        {"[яé€a]+", "ü€яaé", "ü<€яaé>"},
        {"[а-я]+", "Ёж ёж", "Ё<ж> <ёж>"},
        {"[А-Я]+", "ЁЖ ёж", "<ЁЖ> ёж"},
        {"[а-Я]+", "ЁЖ ёж", "<ЁЖ> <ёж>"},
        {"(?-r)[а-я]+", "ёж", "ё<ж>"},
        {"[^\\x00-\\x7F]", "café", "caf<é>"},
    });
}

TEST(RegexMatcher, FollowsInlineModifiers) {
    ExpectMatches({
        {"(a(?i)b)c", "aBc ABc aBC", "<aBc> ABc aBC"},
        {"(a(?I)|b)c", "Bc BC", "<Bc> BC"},
        {"(?i)é[ü]z", "éüZ Éüz éÜz", "<éüZ> Éüz éÜz"},
        {"(?i)[@[]", "`{@[", "`{<@><[>"},
        {"(?i-i-i)a(?)", "Aa", "A<a>"},
        {"(?-g)a+", "aa", "<a><a>"},
        {"(?-g)a+?", "aa", "<a><a>"},
        {"(?-g)(ab){1,2}c?", "ababc", "<ab><ab>c"},
        {"(?x) a b+ # (note\r\n\tc [ ]\\ #*", "abbc  ", "<abbc  >"},
        {"a #(?#note)b", "a #b", "<a #b>"},
    });
}

TEST(RegexMatcher, KnowsWhereLinesEnd) {
    ExpectMatches({
        {"a$", "a\n", "a\n"},
        {"(?m)^", "a\r\nb\n", "<>a\r\n<>b\n<>"},
        {"(?m)$", "a\r\nb\n", "a<>\r\nb<>\n<>"},
        {"(?m)\\A.|.\\Z", "a\nb\nc", "<a>\nb\n<c>"},
        {"(?m)^b", "a(b)b…b", "a(b)b…b"},
        {".+", "a\nb", "<a\nb>"},
        {"(?-s).+", "(a)…\vb\u2028c\u2029d\u0085e\f", "<(a)…>\v<b>\u2028<c>\u2029<d>\u0085<e>\f"},
    });

    TRegex regex = RegexFor("(?m)$");
    EXPECT_EQ(regex.Replace("a\r\n<>", u"|", false), "a|\r\n<>|");
    regex.SetLinePairedSeparator(u"<>");
    EXPECT_EQ(regex.Replace("a\r\n<>", u"|", false), "a|\r|\n|<>|");
    regex.SetLinePairedSeparator(u"");
    EXPECT_EQ(regex.Replace("a\r\n<>", u"|", false), "a|\r|\n<>|");
}

// A NUL ends the search and fails every test of one character, but a repeat of "." runs over it to
// the real end of the subject.
TEST(RegexMatcher, StopsAtANulExceptInARepeatOfAnyCharacter) {
    using namespace std::literals;
    const auto text = [](std::u16string_view units) {
        return QString::fromUtf16(units.data(), std::ssize(units));
    };
    const std::tuple<QString, std::u16string_view, std::u16string_view> cases[] = {
        {"a.*", u"a\0bc"sv, u"<a\0bc>"sv},
        {"a.+", u"ab\0cb"sv, u"<ab\0cb>"sv},
        {"a.*$", u"a\0b"sv, u"<a\0b>"sv},
        {"a.*b", u"a\0bc"sv, u"<a\0b>c"sv},
        {"(a.*)\\1", u"a\0a\0"sv, u"<a\0a\0>"sv},
        {"a.|a\\W", u"a\0b"sv, u"a\0b"sv},
        {"a[^x]*|a\\D*", u"ab\0c"sv, u"<ab>\0c"sv},
        {"(?-s)a.*", u"ab\0c"sv, u"<ab>\0c"sv},
        {"b$", u"ab\0cb"sv, u"a<b>\0cb"sv},
        {"(?m)b$", u"ab\0cb"sv, u"a<b>\0cb"sv},
        {"x", u"x\0x"sv, u"<x>\0x"sv},
        {"x*", u"a\0b"sv, u"<>a<>\0<>b<>"sv},
        {"c|b\\W|\\x00", u"ab\0cb"sv, u"ab\0cb"sv},
    };
    for (const auto& [pattern, subject, marked] : cases)
        EXPECT_EQ(Marked(pattern, text(subject)), text(marked)) << pattern.toStdString();
}

// On each round the group starts afresh, and its end is still the previous round's, so a
// reference inside the group sees no text; before the group has ever closed it sees none at all.
TEST(RegexMatcher, RecordsWhereAGroupStartsOnEnteringIt) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"(a|b\\1)+", "abb.txt", "<abb|b>.txt"},
        {"(a|b\\1*)+", "abb.txt", "<abb|b>.txt"},
        {"(a|b\\1){3}", "abbb", "<abb|b>b"},
        {"(a|b\\1)+?", "abb", "<a|a>bb"},
        {"(a|b\\1)+?$", "abb", "<abb|b>"},
        {"(b\\1|a)+", "bab", "b<ab|b>"},
        {"((a)|b\\1)+", "abb", "<abb|b|a>"},
        {"((a|b\\2)c)+", "acbc", "<acbc|bc|b>"},
        {"(a\\1)", "aa", "aa"},
    };
    for (const auto& [pattern, subject, marked] : cases) {
        const QString groups = pattern.count(u'(') == 1 ? "<$0|$1>" : "<$0|$1|$2>";
        EXPECT_EQ(RegexFor(pattern).Replace(subject, groups, true), marked)
            << pattern.toStdString();
    }
    EXPECT_EQ(RegexFor("(a|b\\1)+").Replace("abb.txt", u"X", true), "X.txt");
}

TEST(RegexMatcher, GivesEachLoopItsOwnCount) {
    ExpectMatches({
        {"((ab){2}c){2}", "ababcababcababc", "<ababcababc>ababc"},
        {"((a)+?b){2}", "abaabab", "<abaab>ab"},
        {"^(a|ab){2}(c){2}$", "aabcc", "<aabcc>"},
        {"(ab)\\1*b", "ababab", "ababab"},
        {"(ab)\\1*ab!", "ababab!", "<ababab!>"},
        {"(a{0,2})*b", "aaab b", "<aaab> <b>"},
    });
}

TEST(RegexMatcher, NestsTenCountedLoops) {
    const auto nested = [](int depth) {
        return QString(depth, u'(') + "a" + QString("){1}").repeated(depth);
    };
    EXPECT_EQ(Marked(nested(10), "a"), "<a>");
    EXPECT_EQ(CodeFrom([&] { Marked(nested(11), "a"); }), 1014);
    EXPECT_EQ(Marked(QString("(a)+?").repeated(14), QString(14, u'a')).size(), 16);
}

// Each of these would exceed the step limit, by far, if failures were not remembered.
TEST(RegexMatcher, AnswersExponentialPatterns) {
    const QString letters(255, u'a');
    for (const QString pattern : {"(a+)+b", "(a|a)*b", "(a|aa)+?b", "((a+)+)+b", "(a{1,9}){1,30}b",
                                  "(a{0,3})*b", "a*a*a*a*a*a*a*b", "(a)(a+)+\\1?b"}) {
        SCOPED_TRACE(pattern.toStdString());
        const QString hopeless = pattern.contains("\\1") ? letters.left(60) : letters;
        EXPECT_EQ(Marked(pattern, hopeless + "-aab"), hopeless + "-<aab>");
    }
    EXPECT_EQ(Marked(QString("a?").repeated(60) + "a{60}", letters.left(60)).size(), 62);
}

TEST(RegexMatcher, KeepsItsChoicesOffTheCallStack) {
    const QString subject = QString("ab").repeated(100'000);
    EXPECT_EQ(RegexFor("^(a|b)*$").Replace(subject, u"$1", true), "b");
    EXPECT_EQ(RegexFor("^(ab){2,}?$").Replace(subject, u"$1", true), "ab");
}

TEST(RegexMatcher, GivesUpOnWhatIsTooCostlyAndStaysUsable) {
    TRegex regex = RegexFor("(a+)+(a+)+(a+)+\\1\\2\\3$");
    EXPECT_EQ(CodeFrom([&] { regex.Exec(QString(255, u'a') + "!"); }), 1016);
    EXPECT_EQ(regex.GetMatchPos(1), -1);
    EXPECT_TRUE(regex.Exec("aaaaaa"));

    EXPECT_EQ(CodeFrom([] { Marked("((a{0,1}){99999999}){99999999}", "b"); }), 1016);
}

// The search for the end of the subject is not repeated for every match.
TEST(RegexMatcher, ReplacesInWorkLinearInTheSubject) {
    const QString subject(1'000'000, u'x');
    QString result;
    EXPECT_EQ(CodeFrom([&] { result = RegexFor("x").Replace(subject, u"y", false); }), 0);
    EXPECT_TRUE(result == QString(subject.size(), u'y'));
}

TEST(RegexMatcher, SharesOneLimitAmongTheMatchesOfASubject) {
    const QString pattern = "(a{0,1}){20000}";
    EXPECT_EQ(Marked(pattern, "b"), "<>b<>");
    EXPECT_EQ(CodeFrom([&] { Marked(pattern, QString(255, u'b')); }), 1016);
}

}  // namespace
}  // namespace quillix::test
