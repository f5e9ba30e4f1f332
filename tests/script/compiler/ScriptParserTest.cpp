#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Exception.h"
#include "script/common/ScriptUtils.h"
#include "script/compiler/scanner/ScriptParser.h"
#include "support/Sandbox.h"

namespace quillix::script {
namespace {

using enum Token;
using Tokens = std::vector<std::pair<Token, QByteArray>>;

Tokens Scan(TScriptParser& parser, const QByteArray& text) {
    Tokens tokens;
    for (parser.SetText(text); parser.Kind() != tkEOF; parser.Next())
        tokens.emplace_back(parser.Kind(), parser.Text());
    return tokens;
}

TEST(ScriptParser, SplitsTextIntoTokens) {
    const std::vector<std::pair<QByteArray, Tokens>> cases = {
        {"a_1:=1.5e3;",
         {{tkIdentifier, "A_1"}, {tkAssignment, ""}, {tkReal, "1.5e3"}, {tkSemiColon, ""}}},
        {"1..5", {{tkInteger, "1"}, {tkTwoDots, ""}, {tkInteger, "5"}}},
        {"1e-2 3e", {{tkReal, "1e-2"}, {tkInteger, "3"}, {tkIdentifier, "E"}}},
        {"'it''s'#13#$0a$fF",
         {{tkString, "'it''s'"}, {tkChar, "#13"}, {tkChar, "#$0a"}, {tkHexInt, "$fF"}}},
        {"(*) aNd { x } // y\rXOR<><", {{tkAnd, ""}, {tkXor, ""}, {tkNotEqual, ""}, {tkLess, ""}}},
    };
    for (const auto& [text, expected] : cases) {
        TScriptParser parser;
        EXPECT_EQ(Scan(parser, text), expected) << text.toStdString();
    }
}

TEST(ScriptParser, KeepsCommentsAndBlanksOnRequest) {
    TScriptParser parser;
    parser.EnableComments = true;
    parser.EnableWhitespaces = true;
    EXPECT_EQ(Scan(parser, "{a} \t//b"),
              (Tokens{{tkComment, "{a}"}, {tkWhiteSpace, " \t"}, {tkComment, "//b"}}));
}

TEST(ScriptParser, CountsRowsByAnyLineEndAndColumnsByCharacter) {
    TScriptParser parser;
    std::vector<std::pair<int, int>> places;
    for (parser.SetText("\xEF\xBB\xBF"
                        "a\r\nb\rc\n\n 'жж' {é\n€} d");
         parser.Kind() != tkEOF; parser.Next()) {
        places.emplace_back(parser.Position().Row, parser.Position().Col);
    }
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {5, 2}, {6, 4}}));
}

TEST(ScriptParser, EndsTheTextAtABadTokenAndSaysWhy) {
    using enum ParserError;
    const std::vector<std::pair<QByteArray, ParserError>> cases = {
        {"a { open", pekCommentError}, {"a (* open *", pekCommentError},
        {"a 'b\n'", pekStringError},   {"a 'b''", pekStringError},
        {"a #65A", pekCharError},      {"a !", pekSyntaxError},
        {"a é", pekSyntaxError},
    };
    for (const auto& [text, expected] : cases) {
        TScriptParser parser;
        ParserError reported = pekNoError;
        parser.OnParserError = [&](TScriptParser&, ParserError error) { reported = error; };
        EXPECT_EQ(Scan(parser, text).size(), 1U) << text.toStdString();
        EXPECT_EQ(reported, expected) << text.toStdString();
        EXPECT_EQ(parser.Position().Pos, 2);
    }
}

TEST(ScriptUtils, HashesNames) {
    EXPECT_EQ(MakeHash(""), 0U);
    EXPECT_EQ(MakeHash("A"), 65U);
    EXPECT_EQ(MakeHash("abc"), 1601891U);
}

TEST(ScriptUtils, SplitsWordsAndChangesOnlyAsciiLetters) {
    QByteArray text = "function Foo Bar";
    EXPECT_EQ(TakeFirstWord(text), "function");
    EXPECT_EQ(TakeLastWord(text), "Bar");
    EXPECT_EQ(text, "Foo");
    EXPECT_EQ(TakeFirstWord(text), "Foo");
    EXPECT_EQ(text, "");
    EXPECT_EQ(FastUppercase("az\xC3\xA4_"), "AZ\xC3\xA4_");
    EXPECT_EQ(FastLowercase("AZ\xC3\x84_"), "az\xC3\x84_");
    EXPECT_EQ(RoundUpToMultiple(33, 32), 64U);
    EXPECT_EQ(RoundUpToMultiple(64, 32), 64U);
}

TEST(ScriptUtils, ReadsOnlyWholeNumbers) {
    EXPECT_EQ(ScriptStrToFloat("2.5e1"), 25.0L);
    for (const char* text : {"", "2,5", "1e99999", "x"})
        EXPECT_THROW(ScriptStrToFloat(text), Exception) << text;
}

TEST(ScriptUtils, ReadsOnlyWholeIntegersOf32Bits) {
    EXPECT_EQ(ScriptStrToInt("-2147483648"), -2147483648);
    EXPECT_EQ(ScriptStrToInt("$10"), 16);
    for (const char* text : {"", "12x", "1.0", "2147483648"}) {
        EXPECT_EQ(ScriptStrToInt(text), -1) << text;
        EXPECT_EQ(ScriptStrToIntDef(text, 7), 7) << text;
    }
}

}  // namespace
}  // namespace quillix::script
