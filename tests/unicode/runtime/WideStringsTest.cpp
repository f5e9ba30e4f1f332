#include <gtest/gtest.h>

#include "platform/Utf8.h"
#include "support/Raises.h"
#include "unicode/runtime/CharClasses.h"
#include "unicode/runtime/CodePages.h"
#include "unicode/runtime/ResourceStrings.h"
#include "unicode/runtime/UniErrors.h"
#include "unicode/runtime/Utf7.h"
#include "unicode/runtime/WideBuffers.h"
#include "unicode/runtime/WideCommandLine.h"
#include "unicode/runtime/WideFormat.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {
namespace {

using test::MessageOf;

TEST(WideStrings, CaseMappingKeepsTheLength) {
    EXPECT_EQ(Uni_WideUpperCase("straße ŉ é𐐨"), "STRAßE ŉ É𐐨");
    EXPECT_EQ(Uni_WideLowerCase("İÉ").size(), 2);
    EXPECT_EQ(WideTextPos("É", "aßé"), 3);
    EXPECT_EQ(WideTextPos("", "a"), 0);
}

TEST(WideStrings, OrderIsADictionarysAndZeroOnlyForTheSameText) {
    const QStringList ordered = {"a", "Ä", "b", "Z"};
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        EXPECT_EQ(WideCompareText(ordered[i - 1], ordered[i]), -1);
        EXPECT_EQ(WideCompareStr(ordered[i], ordered[i - 1]), 1);
    }
    const QStringList alike = {"",   "\u200D", "é", "É", "e\u0301",     "ß",
                               "ss", "ı",      "i", "I", QChar(0xDA80), QChar(0xDA81)};
    for (const QString& a : alike) {
        for (const QString& b : alike) {
            EXPECT_EQ(WideCompareStr(a, b) == 0, a == b);
            EXPECT_EQ(WideCompareText(a, b) == 0, Uni_WideUpperCase(a) == Uni_WideUpperCase(b));
            EXPECT_EQ(WideCompareText(a, b) == 0, WideSameText(a, b));
            EXPECT_EQ(WideCompareText(a, b), -WideCompareText(b, a));
        }
    }
}

TEST(WideStrings, Replaces) {
    constexpr auto all = ReplaceFlag::ReplaceAll;
    EXPECT_EQ(Uni_WideStringReplace("aaa", "a", "aa", all), "aaaaaa");
    EXPECT_EQ(Uni_WideStringReplace("XabcXABC", "ABC", "-", ReplaceFlag::IgnoreCase), "X-XABC");
    EXPECT_EQ(Uni_WideStringReplace("abc", "", "-", all), "abc");
    EXPECT_EQ(Uni_WideStringReplace("aa a,a", "a", "b", all, true), "aa b,b");
    EXPECT_EQ(Uni_WideStringReplace("aa a a", "a", "b", {}, true), "aa b a");
    // What precedes the second hit is the first one's replacement.
    EXPECT_EQ(Uni_WideStringReplace("--", "-", "x", all, true), "x-");
}

TEST(WideStrings, AdjustsLineBreaksAndSplits) {
    const QString text = "a\r\nb\n\rc\u2028";
    EXPECT_EQ(WideAdjustLineBreaks(text, LineBreakStyle::Lf), "a\nb\n\nc\n");
    EXPECT_EQ(WideAdjustLineBreaks(text, LineBreakStyle::CrLf), "a\r\nb\r\n\r\nc\r\n");
    EXPECT_EQ(WideAdjustLineBreaksLength(text, LineBreakStyle::Cr), 7);
    EXPECT_EQ(WideSplitToArray(u"a,b,,c", u','), (QStringList{"a", "b"}));
    EXPECT_EQ(WideSplitToArray(u"a,b", u','), (QStringList{"a", "b"}));
}

TEST(WideStrings, ClassifiesCharacters) {
    EXPECT_EQ(GetWideCharType(u'A'), C1_UPPER | C1_ALPHA | C1_XDIGIT);
    EXPECT_EQ(GetWideCharType(u'\t'), C1_SPACE | C1_BLANK | C1_CNTRL);
    EXPECT_EQ(GetWideCharType(u'я'), C1_LOWER | C1_ALPHA);
    EXPECT_EQ(GetWideCharType(u'٣'), C1_DIGIT);
    EXPECT_EQ(GetWideCharType(u'+'), C1_PUNCT);
}

TEST(WideBuffers, AlwaysEndInATerminator) {
    const WideBuffer text = WStrNew(u"abcd");
    EXPECT_EQ(WStrScan(text.get(), u'\0'), WStrEnd(text.get()));
    EXPECT_EQ(WStrScan(text.get(), u'x'), nullptr);
    EXPECT_EQ(WideStringFromBuffer(WStrPLCopy(text.get(), "wxyz", 2), -1), "wx");
    StrSwapByteOrder(text.get());
    EXPECT_EQ(WideStringFromBuffer(text.get(), -1), "\u7700\u7800");

    TBufferedWideString buffered;
    buffered.AddString("long text");
    buffered.Clear();
    buffered.AddBuffer(u"abc", 2);
    buffered.AddBuffer(u"d", 5);
    EXPECT_EQ(buffered.Value(), "abd");
}

TEST(Codecs, Utf7) {
    const std::pair<QString, QByteArray> cases[] = {
        {"a+b", "a+-b"},  {"Aé", "A+AOk"},   {"Aéx", "A+AOk-x"},      {"Aé x!", "A+AOk x!"},
        {"é-", "+AOk--"}, {"é+", "+AOkAKw"}, {"日本語", "+ZeVnLIqe"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(WideStringToUTF7(text), bytes);
        EXPECT_EQ(UTF7ToWideString(bytes), text);
    }
    EXPECT_EQ(ConvertUTF16toUTF7(u"!", {.optional = false, .verbose = true}), "+ACE-");
    for (const char* bytes : {"+A-", "+", "+AOl", "\xE9"})
        EXPECT_EQ(MessageOf<EUniGeneralError>([&] { UTF7ToWideString(bytes); }), "Invalid UTF7");
}

TEST(Codecs, Utf8ReadsBothFormsOfAPairWritesTheStandardOneAndKeepsLoneHalves) {
    const QString emoji = "💩";
    const QByteArray standard = "\xF0\x9F\x92\xA9";
    EXPECT_EQ(WideStringToUTF8(emoji), standard);
    EXPECT_EQ(WideStringToStringEx(emoji, kCodePageUtf8), standard);
    EXPECT_EQ(UTF8ToWideString(standard), emoji);
    EXPECT_EQ(UTF8ToWideString("\xED\xA0\xBD\xED\xB2\xA9"), emoji);
    EXPECT_EQ(StringToWideStringEx("a\xED\xA0\xBD\xED\xB2\xA9", kCodePageUtf8), "a" + emoji);

    const QString halves = emoji.last(1) + "x" + emoji.first(1);
    EXPECT_EQ(WideStringToUTF8(halves), "\xED\xB2\xA9x\xED\xA0\xBD");
    EXPECT_EQ(UTF8ToWideString(WideStringToUTF8(halves)), halves);
    for (const char* bytes : {"\xC3",
                              "\xC3"
                              "A",
                              "\xF0\x9F\x92", "ok\xFF"})
        EXPECT_EQ(UTF8ToWideString(bytes), "") << bytes;
}

TEST(Codecs, CodePages) {
    EXPECT_EQ(StringToWideStringEx(QByteArray(2000, '\xDF'), 1251), QString(2000, u'Я'));
    EXPECT_EQ(StringToWideStringEx("\x93\xFA\x93", 932), "日\uFFFD");
    EXPECT_EQ(WideStringToStringEx(u"Я日", 1251), "\xDF?");
    EXPECT_EQ(StringToWideStringEx("é\xE9", 12345), "éé");
    EXPECT_EQ(StringToWideStringEx("é\xE9", kCodePageUtf8), "");
    EXPECT_EQ(ToShortString(QString(300, u'a')).size(), 255);
    EXPECT_EQ(ToShortString(QString(300, u'é')).size(), 254);
}

TEST(ResourceStrings, ComeFromATableOrALiteral) {
    const char16_t* const table[] = {u"zero", u"один"};
    const TResStringRec entry{.table = table, .identifier = -1};
    const TResStringRec marked{.literal = "\xEF\xBB\xBFé"};
    EXPECT_EQ(WideLoadResString(&entry), "один");
    EXPECT_EQ(WideLoadResString(&marked), "é");
    EXPECT_EQ(Uni_LoadStringW(table, 2), "");
}

TEST(WideCommandLine, SplitsByQuotesAloneAndKeepsBytes) {
    EXPECT_EQ(SplitCommandLine(u" \"a b\" \"\"\tc\"d e\"f $x\\ 'y \"open "),
              (QStringList{"a b", "cd ef", "$x\\", "'y", "open "}));
    // Split as bytes and widened word by word, a line gives the same words as widened whole.
    for (const QByteArray& line :
         {QByteArray("\xE9\"a\xC3\" b\x81 \x8D\x9D\tc\xED\xA0\xBD\xED\xB8\x80 \xE2\x82 x"),
          QByteArray("a\0b c", 5)}) {
        QStringList words;
        for (QByteArrayView rest = line; !rest.isEmpty();) {
            const QByteArray word = GetParamBytes(rest);
            if (word.isEmpty())
                break;
            words += Widen(word);
        }
        EXPECT_EQ(words, SplitCommandLine(Widen(line))) << line.toHex().constData();
    }
    const char* const argv[] = {"alias", "a \"b\"", "", "\xFF"};
    const WideCommandLine line(4, argv);
    EXPECT_EQ(line.Parameters(), (QStringList{"a \"b\"", "", QChar(0xDAFF)}));
    EXPECT_TRUE(line.WideParamStr(0).endsWith("/unicode_runtime_tests"));
    EXPECT_EQ(line.WideParamStr(3), QChar(0xDAFF));
    EXPECT_EQ(line.WideParamStr(4), "");
}

TEST(WideFormat, NumbersItsArgumentsAndRefusesBadSpecifiers) {
    EXPECT_EQ(MakeCanonicalFormat("%d %-5s %.2f 100%%", {1, "x", 3.14159}),
              "%0:d %1:-5s 3.14 100%%");
    EXPECT_EQ(Uni_WideFormat("%1:s %0:s %s", {"a", "b", "ç"}), "b a ç");
    EXPECT_EQ(Uni_WideFormat("%*d%s", {5, 42, "!"}), "   42!");
    EXPECT_EQ(MessageOf<EFormatSpecError>([] { Uni_WideFormat("a%q b", {1}); }),
              "Invalid Format Specifier: %0:q b");
    EXPECT_THROW(Uni_WideFormat("%1234567d", {1}), EFormatSpecError);
    EXPECT_EQ(Uni_WideFormat("100%", {}), "100%");
    EXPECT_EQ(Uni_WideFormat("% %s", {"x"}), "% x");

    TFormatSettings comma = TFormatSettings::System();
    comma.DecimalSeparator = u',';
    QString result;
    Uni_WideFmtStr(result, "%s: %*.*f", {"pi", 6, 2, 3.14159}, comma);
    EXPECT_EQ(result, "pi:   3,14");

    char16_t buffer[3];
    EXPECT_EQ(QStringView(buffer, Uni_WideFormatBuf(buffer, "%d", {12345})), u"123");
}

}  // namespace
}  // namespace quillix
