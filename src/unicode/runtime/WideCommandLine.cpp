#include "unicode/runtime/WideCommandLine.h"

#include "platform/FileName.h"
#include "platform/Interruption.h"
#include "unicode/runtime/WideFileSystem.h"

namespace quillix {

namespace {

char16_t CodeOf(QChar unit) {
    return unit.unicode();
}

char16_t CodeOf(char byte) {
    return static_cast<unsigned char>(byte);
}

// Long lines come from scripts, so the loop polls the thread's check.
template <typename Text, typename View>
Text TakeParameter(View& rest) {
    Text parameter;
    bool quoted = false;
    InterruptionPoll poll;
    for (; !rest.isEmpty() && CodeOf(rest.front()) != 0; rest = rest.sliced(1)) {
        poll.Step();
        const char16_t unit = CodeOf(rest.front());
        if (unit == u'"')
            quoted = !quoted;
        else if (quoted || unit > u' ')
            parameter += rest.front();
        else if (!parameter.isEmpty())
            break;
    }
    return parameter;
}

}  // namespace

QString WideGetParamStr(QStringView& rest) {
    return TakeParameter<QString>(rest);
}

QByteArray GetParamBytes(QByteArrayView& rest) {
    return TakeParameter<QByteArray>(rest);
}

QStringList SplitCommandLine(QStringView line) {
    QStringList parameters;
    for (QString parameter; !(parameter = WideGetParamStr(line)).isEmpty();)
        parameters += parameter;
    return parameters;
}

WideCommandLine::WideCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        parameters_ += DecodeFileName(argv[i]);
}

QString WideCommandLine::WideParamStr(int index) const {
    return index == 0 ? WideGetModuleFileName() : parameters_.value(index - 1);
}

}  // namespace quillix
