#include "utilities/Programs.h"

#include <optional>

#include "platform/Process.h"
#include "platform/Utf8.h"
#include "unicode/runtime/WideCommandLine.h"

namespace quillix {
namespace {

// The line is split before it is widened, a word at a time, so that no more is made than a program
// could take. A word's UTF-16 units are no more than the bytes that it is given as.
std::optional<QStringList> WordsOf(QByteArrayView line, CommandLineWork* work) {
    const qsizetype space = ArgumentSpace();
    const qsizetype length = line.size();
    qsizetype taken = 0;
    QStringList words;
    const auto count = [&](qsizetype made) {
        if (work)
            *work = {.bytes = length - line.size(), .words = made};
    };
    for (QByteArray word; !(word = GetParamBytes(line)).isEmpty();) {
        words += Widen(word);
        taken += words.back().size() + kArgumentOverhead;
        if (taken > space) {
            count(words.size());
            return std::nullopt;
        }
    }
    count(words.size());
    return words;
}

}  // namespace

std::uint32_t ExecuteProgram(const QByteArray& command, bool waitForProgram,
                             CommandLineWork* work) {
    const auto split = WordsOf(command, work);
    if (!split)
        return kProgramNotStarted;
    if (!waitForProgram)
        return StartProgram(*split) ? 0 : kProgramNotStarted;
    const auto code = RunProgram(*split);
    return code ? *code : kProgramNotStarted;
}

std::uint32_t ExecConsoleApp(const QByteArray& commandLine, QByteArray& output, qsizetype maxOutput,
                             CommandLineWork* work) {
    output.clear();
    const auto split = WordsOf(commandLine, work);
    if (!split)
        return kProgramNotStarted;
    const auto code = RunProgram(*split, Captured::OutputAndErrors, output, maxOutput);
    return code ? *code : kProgramNotStarted;
}

}  // namespace quillix
