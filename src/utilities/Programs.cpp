#include "utilities/Programs.h"

#include "platform/Process.h"
#include "platform/Utf8.h"
#include "unicode/runtime/WideCommandLine.h"

namespace quillix {

std::uint32_t ExecuteProgram(const QByteArray& command, bool waitForProgram) {
    const QStringList words = SplitCommandLine(Widen(command));
    if (!waitForProgram)
        return StartProgram(words) ? 0 : kProgramNotStarted;
    const auto code = RunProgram(words);
    return code ? *code : kProgramNotStarted;
}

std::uint32_t ExecConsoleApp(const QByteArray& commandLine, QByteArray& output,
                             qsizetype maxOutput) {
    const auto code = RunProgram(SplitCommandLine(Widen(commandLine)), Captured::OutputAndErrors,
                                 output, maxOutput);
    return code ? *code : kProgramNotStarted;
}

}  // namespace quillix
