#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/Interruption.h"
#include "support/PollCounter.h"
#include "support/Printers.h"
#include "utilities/RandomGenerator.h"
#include "utilities/StringRoutines.h"
#include "utilities/StringsArray.h"

namespace quillix {
namespace {

TEST(Strings, SplitKeepsEmptyParts) {
    EXPECT_EQ(WideSplitString(u"a,,b,", u","), (TStringsArray{"a", "", "b", ""}));
    EXPECT_EQ(WideSplitString(u"aaab", u"aa"), (TStringsArray{"", "ab"}));
    EXPECT_EQ(WideSplitString(u"abc", u""), TStringsArray{"abc"});
    EXPECT_EQ(WideSplitString({}, u","), TStringsArray{""});
    // A delimiter long enough for the table of its repeats.
    const QString a40(40, u'a');
    EXPECT_EQ(WideSplitString(QString(100, u'a'), a40), (TStringsArray{"", "", QString(20, u'a')}));
    EXPECT_EQ(WideSplitString(a40 + 'b' + a40 + a40, a40 + a40), (TStringsArray{a40 + 'b', ""}));
}

// A delimiter that nearly matches everywhere makes a plain search take the text times its length:
// the split looks at the owner's check on the way, as every long search does.
TEST(Strings, ASplitByARepeatingDelimiterCanBeCutShort) {
    test::PollCounter check(1);
    const InterruptionScope scope(check);
    const QString text(200'000, u'a');
    EXPECT_THROW(WideSplitString(text, u'b' + QString(2'000, u'a')), test::Interrupted);
}

TEST(Strings, IntegerListsSkipWhatIsNoNumber) {
    EXPECT_EQ(IntArrayToStr({1, -2, 3}), "1|-2|3|");
    EXPECT_EQ(StrToIntArray(u"3|x||-5|-2147483648|99999999999|"), (std::vector{3, -5}));
}

TEST(Strings, WildPositionsStayInsideTheText) {
    const struct {
        int index, count;
        const char *copied, *afterDelete, *afterInsert;
    } cases[] = {
        {2, 2, "bc", "ad", "a-bcd"},        {0, 2, "ab", "abcd", "-abcd"},
        {INT_MIN, 1, "a", "abcd", "-abcd"}, {3, INT_MAX, "cd", "ab", "ab-cd"},
        {2, -1, "", "abcd", "a-bcd"},       {INT_MAX, INT_MAX, "", "abcd", "abcd-"},
    };
    for (const auto& [index, count, copied, afterDelete, afterInsert] : cases) {
        QString deleted = "abcd";
        QString inserted = "abcd";
        WideDelete(deleted, index, count);
        WideInsert("-", inserted, index);
        EXPECT_EQ(WideCopy("abcd", index, count), copied) << index;
        EXPECT_EQ(deleted, afterDelete) << index;
        EXPECT_EQ(inserted, afterInsert) << index;
    }
    EXPECT_EQ(WideGetChar("ab", 2), u'b');
    EXPECT_EQ(WideGetChar("ab", 0), QChar());
    EXPECT_EQ(WideGetChar("ab", 3), QChar());

    QString text = "ab";
    WideSetLength(text, 3);
    EXPECT_EQ(text, QString("ab") + QChar());
    WideSetLength(text, -1);
    EXPECT_EQ(text, "");
}

TEST(Strings, SearchAndReplace) {
    EXPECT_EQ(WidePos("b", "abab"), 2);
    EXPECT_EQ(WidePos("", "abab"), 0);
    EXPECT_EQ(WidePosEx("b", "abab", 3), 4);
    for (const std::uint32_t offset : {0U, 5U, UINT_MAX})
        EXPECT_EQ(WidePosEx("b", "abab", offset), 0);
    EXPECT_EQ(WideReplaceText("aAa", "a", "x"), "xxx");
    EXPECT_EQ(WideReplaceStr("aAa", "a", "x"), "xAx");
}

TEST(Strings, DigitsPaddingAndCaptions) {
    EXPECT_EQ(ExtractDigitsAsNumber(u"Track 07 of 12"), 712);
    EXPECT_EQ(ExtractDigitsAsNumber(u"9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ExtractDigitsAsNumber(u"9223372036854775808"), 0);
    EXPECT_EQ(WideKeepDigits(u"a0٣b7"), "0٣7");
    EXPECT_EQ(WidePadLeft("7", u'0', 3), "007");
    EXPECT_EQ(WidePadLeft("1234", u'0', 3), "1234");
    EXPECT_EQ(StripAmpersands(" &Rock && Roll "), "Rock  Roll");
    EXPECT_EQ(WideReverseString("abc"), "cba");
}

TEST(RandomGenerator, FollowsItsSequenceAndStaysBelowTheUpperBound) {
    RandomGenerator random(0);
    for (const unsigned expected : {0U, 3U, 86U, 20U, 27U})
        EXPECT_EQ(random.Random(100), expected);

    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(random.RandomRange(5, 1));
    EXPECT_EQ(drawn, (std::set{1, 2, 3, 4}));
    EXPECT_EQ(random.RandomRange(3, 3), 3);
    EXPECT_LT(random.RandomRange(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace quillix
