#include <gtest/gtest.h>

#include <vector>

#include "Matches.h"
#include "regex/Compiler.h"

namespace quillix::test {
namespace {

using regex::Opcode;

regex::Program Compiled(const QString& pattern) {
    return regex::Compile(pattern, {});
}

TEST(RegexCompiler, LaysOutNodes) {
    constexpr int kNegative = 0xFFFF;  // the high unit of a small negative integer
    const auto back = [](int distance) { return 0x10000 - distance; };
    const struct {
        const char* pattern;
        std::vector<int> units;
    } cases[] = {
        // clang-format off
        {"ab|[c-e]", {216,  6,9,0,  8,16,0,'a','b',0,  6,10,0,  4,7,0,'c','d','e',0,  0,0,0}},
        {"(?i)ab*?", {216,  6,19,0,  19,3,0,  20,5,0,'a',0,  30,8,0,  20,0,0,'b',0,  0,0,0}},
        {"\\d{2,}",  {216,  6,13,0,  18,10,0, 2,0, 0xFFFE,0x7FFF,  12,0,0,  0,0,0}},
        {"(.)\\1?",  {216,  6,28,0,  40,3,0,  6,6,0,  3,3,0,  55,3,0,
                      6,7,0,  28,7,0,1,  6,3,0,  9,3,0,  0,0,0}},
        {"(.)*",     {216,  6,27,0,  6,18,0,  40,3,0,  6,6,0,  3,3,0,  55,3,0,
                      7,back(15),kNegative,  6,3,0,  9,3,0,  0,0,0}},
        {"(.)+",     {216,  6,27,0,  40,3,0,  6,6,0,  3,3,0,  55,3,0,
                      6,6,0,  7,back(15),kNegative,  6,3,0,  9,3,0,  0,0,0}},
        {"(.){2,3}?", {216,  6,27,0,  23,15,0,  40,3,0,  6,6,0,  3,3,0,  55,3,0,
                      33,9,0, 2,0, 3,0, back(12),kNegative,  0,0,0}},
        // clang-format on
    };
    for (const auto& [pattern, units] : cases) {
        const regex::Program program = Compiled(pattern);
        EXPECT_EQ(std::vector<int>(program.Units().begin(), program.Units().end()), units)
            << pattern;
    }
}

TEST(RegexCompiler, FindsHints) {
    const struct {
        const char* pattern;
        char16_t start;
        bool anchored;
        const char* required;
    } cases[] = {
        {"abc\\dlonger", u'a', false, ""}, {"^abc", 0, true, ""},
        {"(?m)^abc", 0, false, ""},        {"abc|abd", 0, false, ""},
        {".*ab\\dcd\\de", 0, false, "cd"}, {"(x+)ab(inside)(long)?", 0, false, "ab"},
        {"x+(?i)abc", 0, false, ""},
    };
    for (const auto& [pattern, start, anchored, required] : cases) {
        SCOPED_TRACE(pattern);
        const regex::Hints hints = Compiled(pattern).hints;
        EXPECT_EQ(hints.startCharacter, start);
        EXPECT_EQ(hints.anchored, anchored);
        EXPECT_EQ(QString::fromStdU16String(hints.requiredRun), required);
    }
}

TEST(RegexCompiler, ReportsSyntaxErrorsWithTheirPosition) {
    const struct {
        QString pattern;
        int code;
        int position;
        const char* text;
    } cases[] = {
        {QString("(a)").repeated(15), 102, 43, "ParseReg Too Many ()"},
        {QString(1'000'000, u'('), 102, 15, "ParseReg Too Many ()"},
        {"ab(", 103, 3, "ParseReg Unmatched ()"},
        {"a)", 104, 1, "ParseReg Unmatched ()"},
        {"(a*)*", 106, 4, "*+ Operand Could Be Empty"},
        {"(a|)+", 106, 4, "*+ Operand Could Be Empty"},
        {"^{x}", 106, 1, "*+ Operand Could Be Empty"},
        {"\\b+", 106, 2, "*+ Operand Could Be Empty"},
        {"(?x)a *", 106, 6, "*+ Operand Could Be Empty"},
        {"a**", 107, 2, "Nested *?+"},
        {"a{2}?{", 107, 5, "Nested *?+"},
        {"\\x4g", 108, 3, "Bad Hex Digit"},
        {"[z-a]", 109, 4, "Invalid [] Range"},
        {"(?-r)[а-Я]", 109, 9, "Invalid [] Range"},
        {"[a\\", 110, 3, "Parse Atom Trailing \\"},
        {"[a-\\", 110, 4, "Parse Atom Trailing \\"},
        {"\\x4", 111, 3, "No Hex Code After \\x"},
        {"\\x{1234", 111, 7, "No Hex Code After \\x"},
        {"\\x{12345}", 112, 7, "Hex Code After \\x Is Too Big"},
        {"[]", 113, 2, "Unmatched []"},
        {"[a-", 113, 3, "Unmatched []"},
        {"*a", 115, 1, "?+*{ Follows Nothing"},
        {"a|?", 115, 3, "?+*{ Follows Nothing"},
        {"a\\", 116, 2, "Trailing \\"},
        {"a{123456789}", 122, 11, "BRACES Argument Too Big"},
        {"a{3,2}", 124, 5, "BRACE Min Param Greater then Max"},
        {"(?#note", 125, 7, "Unclosed (?#Comment)"},
        {"(?:x)", 127, 1, "Urecognized Modifier"},
        {"(?i", 127, 1, "Urecognized Modifier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern.left(50).toStdString());
        const auto error = ErrorFrom([&] { RegexFor(c.pattern).Exec("a"); });
        ASSERT_TRUE(error);
        EXPECT_EQ(static_cast<int>(error->Code), c.code);
        EXPECT_EQ(error->Position, c.position);
        EXPECT_EQ(error->Message(),
                  QString("TRegex(comp): %1 (pos %2)").arg(c.text).arg(c.position));
    }
}

TEST(RegexCompiler, RefusesAProgramThatWouldFillTheMemory) {
    const QString ranges = QString("\\x01-\\x{FFFF}");
    EXPECT_EQ(CodeFrom([&] { Compiled(("[" + ranges + "]").repeated(100'000)); }), 101);
    EXPECT_EQ(CodeFrom([&] { Compiled("[" + ranges.repeated(100'000) + "]"); }), 101);
}

TEST(RegexCompiler, TakesLongPatterns) {
    EXPECT_EQ(Marked("^(" + QString("x|").repeated(50'000) + "y)", "y"), "<y>");
    EXPECT_EQ(Marked(QString("(?#)").repeated(50'000) + "y", "y"), "<y>");
}

TEST(RegexPlan, RejectsNodesThatAreNoProgram) {
    const auto codeFor = [](char16_t magic, std::initializer_list<Opcode> opcodes) {
        regex::Program program;
        program.EmitUnit(magic);
        for (const Opcode opcode : opcodes)
            program.EmitNode(opcode);
        return CodeFrom([&] { regex::Plan{program}; });
    };
    EXPECT_EQ(codeFor(regex::kMagic, {Opcode::opEnd}), 0);
    EXPECT_EQ(codeFor(0, {Opcode::opEnd}), 1004);
    EXPECT_EQ(codeFor(regex::kMagic, {Opcode::opStar, Opcode::opLineEnd}), 1000);
    EXPECT_EQ(codeFor(regex::kMagic, {Opcode{25}}), 1001);
    EXPECT_EQ(codeFor(regex::kMagic, {Opcode::opAny, Opcode::opEnd}), 1002);
    EXPECT_EQ(codeFor(regex::kMagic, {Opcode::opLoop}), 1015);
}

}  // namespace
}  // namespace quillix::test
