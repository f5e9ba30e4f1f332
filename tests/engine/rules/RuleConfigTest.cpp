#include <gtest/gtest.h>

#include "engine/rules/RuleConfig.h"
#include "support/Printers.h"

namespace quillix {
namespace {

TEST(RuleConfig, WritesEncodedPairs) {
    QString config;
    ConfigWriteString(config, u"Text", "a;b c+é:100%");
    ConfigWriteInt(config, u"Where", -2);
    ConfigWriteBool(config, u"Skip", true);
    EXPECT_EQ(config, "TEXT:a%3Bb+c%2B%C3%A9%3A100%25;WHERE:%2D2;SKIP:1");
    EXPECT_EQ(ConfigReadInt(config, u"where"), -2);
    EXPECT_EQ(URLEncode("a b", UrlBlank::Escaped), "a%20b");
}

TEST(RuleConfig, EveryUnitComesBack) {
    QString text;
    for (int code = 0xFFFF; code >= 0; --code)
        text += QChar(code);
    QString config;
    ConfigWriteString(config, u"Text", text);
    EXPECT_TRUE(ConfigReadString(config, u"Text") == text);
}

TEST(RuleConfig, ReadsTheFirstPairThatBeginsWithTheKey) {
    const std::pair<const char16_t*, QString> cases[] = {
        {u"TEXTWHAT:a;TEXT:b", "a"},
        {u"X:TEXT;MYTEXT:a;TEXT:b;TEXT:c", "b"},
        {u"text:a", ""},
        {u"TEXT", ""},
        {u"TEXT:;X:1", ""},
        {u"TEXT:%c3%A9+é", "é é"},
        {u"TEXT:%G1", QChar(0)},
        {u"TEXT:a%4", "a%4"},
    };
    for (const auto& [config, value] : cases)
        EXPECT_EQ(ConfigReadString(config, u"Text"), value);
}

TEST(RuleConfig, UnreadableValuesGiveTheDefaults) {
    EXPECT_EQ(ConfigReadInt(u"N:-5", u"N"), -5);
    EXPECT_EQ(ConfigReadInt(u"N:5x", u"N"), 0);
    EXPECT_TRUE(ConfigReadBool(u"B:True", u"B"));
    EXPECT_FALSE(ConfigReadBool(u"B:yes", u"B"));
    EXPECT_FALSE(ConfigStrToBool(u"FALSE", true));
    EXPECT_TRUE(ConfigStrToBool(u"2", true));
    EXPECT_EQ(HexToInt64("ffH"), 255);
    EXPECT_EQ(HexToInt64("1G"), 0);
}

}  // namespace
}  // namespace quillix
