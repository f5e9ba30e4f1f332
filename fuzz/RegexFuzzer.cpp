// The input is UTF-8 in three lines: pattern, template and subject. The subject takes the rest.

#include <cstdint>
#include <cstdlib>

#include "regex/Compiler.h"
#include "regex/Regex.h"

namespace {

using namespace quillix;
using regex::Registers;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Remembering states may save time, but must not change the answer.
void CompareWithAndWithoutMemory(const QString& pattern, const QString& subject) {
    const regex::Program program = regex::Compile(pattern, {});
    regex::Matcher always(program, regex::SeparatorPair(), 0);
    regex::Matcher never(program, regex::SeparatorPair(), regex::kStepLimit);
    constexpr std::int64_t kStepsLeft = 100'000;  // so that a hopeless search ends soon
    std::int64_t steps[] = {regex::kStepLimit - kStepsLeft, regex::kStepLimit - kStepsLeft};

    const bool found = always.Search(subject, 0, steps[0]);
    Require(never.Search(subject, 0, steps[1]) == found);
    for (int group = 0; found && group < regex::kGroupCount; ++group) {
        for (const int slot : {Registers::Start(group), Registers::End(group)})
            Require(always.Captures()[slot] == never.Captures()[slot]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString pattern = input.section(u'\n', 0, 0);
    const QString templateText = input.section(u'\n', 1, 1);
    const QString subject = input.section(u'\n', 2);
    try {
        CompareWithAndWithoutMemory(pattern, subject);
        TRegex regex;
        regex.SetExpression(pattern);
        regex.Replace(subject, templateText, true);
        Require(regex.Replace(subject, u"$0", true) == subject);
    } catch (const ERegex& error) {
        // A pattern may be wrong or too costly, but what the compiler emits is always a program.
        Require(error.Code <= RegexError::UnknownModifier ||
                error.Code == RegexError::NoExpression ||
                error.Code == RegexError::LoopStackExceeded || error.Code == RegexError::TooCostly);
        Require(error.Position >= 0 && error.Position <= pattern.size());
    }
    return 0;
}
