#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/Conversions.h"
#include "platform/FileName.h"
#include "platform/Format.h"
#include "platform/Mask.h"
#include "platform/Utf8.h"
#include "support/Raises.h"

namespace quillix {
namespace {

using test::MessageOf;

TEST(Utf8, WritesTheStandardFormAndReadsBothFormsOfAPair) {
    const QString text = "aé€💩";
    EXPECT_EQ(Narrow(text), text.toUtf8());
    EXPECT_EQ(DecodeUtf8(text.toUtf8()), text);
    EXPECT_EQ(DecodeUtf8("\xED\xA0\xBD\xED\xB2\xA9"), "💩");
}

TEST(Utf8, ReadsStrayBytesAsWindows1252OrRefusesThem) {
    EXPECT_EQ(Widen("caf\xE9 \x80\x9F \xC3\xA9"), "café €Ÿ é");
    for (const char* bytes : {"\xC3", "\xC3z", "\x80\x80", "\xC0\xAF", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(DecodeUtf8(bytes)) << bytes;
}

TEST(Utf8, AnyTextAndAnyFileNameSurviveTheirRoundTrips) {
    const QString units = QString("a/é€💩") + QChar(0xDA80) + QChar(0xFEFF) + QChar(0xFFFF);
    const QByteArray bytes = "a\xC3\xA9\xED\xAA\x80\xF0\xF2\x9F\xB0\xBF\xEF\xBB\xFF";
    std::mt19937 random(1);
    for (int round = 0; round < 50'000; ++round) {
        QString text;
        QByteArray name;
        for (int i = 0; i < 6; ++i) {
            text += units[random() % units.size()];
            name += bytes[random() % bytes.size()];
        }
        ASSERT_EQ(Widen(Narrow(text)), text);
        ASSERT_EQ(EncodeFileName(DecodeFileName(name)), name);
    }
}

TEST(FileName, RefusesNulAndEitherHalfOfACharacter) {
    const QString emoji = "💩";
    EXPECT_TRUE(IsEncodableFileName(emoji));
    // An escaped byte before the second half must not pair with it into a character of its own.
    const QString escaped = DecodeFileName("\x80");
    for (const QString& name : {emoji.first(1), emoji.last(1), QString("a") + QChar() + "b",
                                escaped + emoji.last(1), "a" + escaped + emoji.last(1) + ".txt"}) {
        EXPECT_FALSE(IsEncodableFileName(name)) << name.size();
        EXPECT_FALSE(EncodeFileName(name)) << name.size();
    }
    EXPECT_EQ(EncodeFileName(escaped + emoji), "\x80" + emoji.toUtf8());
}

TEST(FileName, ACharacterThatWouldBeginLikeAnEscapeTravelsInEscapes) {
    // U+B0200 and U+CFFFF: their first units would be the escapes of 0x80 and 0xFF.
    for (const QByteArray character : {"\xF2\xB0\x88\x80", "\xF3\x8F\xBF\xBF"}) {
        QString escapes;
        for (const char byte : character)
            escapes += DecodeFileName(QByteArray(1, byte));
        EXPECT_EQ(DecodeFileName(character + ".txt"), escapes + ".txt");
        EXPECT_EQ(EncodeFileName(escapes + ".txt"), character + ".txt");
    }
    // Their neighbours in the planes around are characters as before.
    for (const char32_t code : {U'\U000AFFFF', U'\U000D0000'}) {
        const QString name = QString::fromUcs4(&code, 1);
        EXPECT_EQ(DecodeFileName(name.toUtf8()), name);
        EXPECT_EQ(EncodeFileName(name), name.toUtf8());
    }
}

TEST(Conversions, ReadsIntegers) {
    const std::pair<QStringView, std::optional<int>> cases[] = {
        {u"  -12", -12},     {u"+7", 7},         {u"$ff", 255},
        {u"0X10", 16},       {u"$FFFFFFFF", -1}, {u"-2147483648", INT_MIN},
        {u"2147483648", {}}, {u"", {}},          {u"1 ", {}},
        {u"--1", {}},        {u"$", {}},         {u"1.5", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TryStrToInt(text), value) << text.toString().toStdString();
    EXPECT_EQ(StrToInt64(u"9223372036854775807"), INT64_MAX);
    EXPECT_EQ(MessageOf<EConvertError>([] { StrToInt(u"x"); }), "'x' is not a valid integer value");
}

TEST(Format, RendersEveryType) {
    TFormatSettings settings = TFormatSettings::System();
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
    settings.CurrencyString = "€";
    const std::tuple<QString, FormatArgs, QString> cases[] = {
        {"%d|%5d|%-5d|%.3d", {-1, 42, 42, -7}, "-1|   42|42   |-007"},
        {"%u %x %X", {-1, 255, std::int64_t{-1}}, "4294967295 FF FFFFFFFFFFFFFFFF"},
        {"%1:s %s %0:.2s 100%%", {"abc", "b", "c"}, "b c ab 100%"},
        {"%*.*f", {7, 1, 2.25}, "    2,3"},
        {"%f %.0f %f", {1234.5, 0.5, -0.001}, "1234,50 1 0,00"},
        {"%n %m", {-1234567.891, 1000.0}, "-1.234.567,89 €1.000,00"},
        {"%.3e %g %g %g", {1234.5678, 0.1, 1e20, 1.5e-7}, "1,23E+003 0,1 1E20 1,5E-7"},
        {"%p", {static_cast<const void*>(nullptr)}, "0000000000000000"},
    };
    for (const auto& [pattern, args, expected] : cases)
        EXPECT_EQ(Format(pattern, args, settings), expected);
    EXPECT_THROW(Format("%d", {"text"}), EConvertError);
    EXPECT_THROW(Format("%d %d", {1}), EConvertError);
}

TEST(Mask, MatchesRunsSetsAndWholeCharacters) {
    const std::tuple<QString, QString, bool> cases[] = {
        {"*.txt", "A.TXT", true},  {"*.txt", "a.txt.bak", false},
        {"a*b*c", "abbcbc", true}, {"?.é", "💩.É", true},
        {"??", "💩", false},        {"[a-c]x", "Bx", true},
        {"[!a-c]x", "bx", false},  {"[a-]", "-", true},
        {"*", "", true},           {"*a*a*a*a*a*a*a*a*b", QString(255, u'a'), false},
        {"a***?**b", "axb", true}, {"a***?**b", "ab", false},
    };
    for (const auto& [mask, name, matches] : cases)
        EXPECT_EQ(MatchesMask(name, mask), matches) << mask.toStdString();
    EXPECT_EQ(MessageOf<EMaskException>([] { TMask("a[bc"); }), "'a[bc' is an invalid mask at (5)");
}

// A set is sorted and merged when the mask is made: it must take what a look at each of its
// ranges in turn takes, for sets that overlap, touch, run backwards or are negated.
TEST(Mask, ASetTakesWhatEachOfItsRangesTakes) {
    std::mt19937 random(24);
    const auto letter = [&] { return QChar(u'a' + static_cast<int>(random() % 8)); };
    for (int round = 0; round < 2000; ++round) {
        const bool negated = random() % 2 == 0;
        QString set = negated ? "[!" : "[";
        std::vector<std::pair<QChar, QChar>> ranges;
        for (int i = 0, n = 1 + static_cast<int>(random() % 5); i < n; ++i) {
            const QChar low = letter();
            const QChar high = random() % 2 == 0 ? low : letter();
            ranges.emplace_back(low, high);
            set += low == high ? QString(low) : QString(low) + '-' + high;
        }
        set += ']';
        const TMask mask(set);
        for (char16_t unit = u'a'; unit <= u'h'; ++unit) {
            const bool inside = std::any_of(ranges.begin(), ranges.end(), [&](const auto& range) {
                return unit >= range.first.unicode() && unit <= range.second.unicode();
            });
            EXPECT_EQ(mask.Matches(QString(QChar(unit)).toUpper()), negated != inside)
                << set.toStdString() << ' ' << char(unit);
        }
    }
}

}  // namespace
}  // namespace quillix
