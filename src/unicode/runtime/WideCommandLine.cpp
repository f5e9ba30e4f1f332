#include "unicode/runtime/WideCommandLine.h"

#include "platform/FileName.h"
#include "unicode/runtime/WideFileSystem.h"

namespace quillix {

QString WideGetParamStr(QStringView& rest) {
    QString parameter;
    bool quoted = false;
    for (; !rest.isEmpty() && !rest.front().isNull(); rest = rest.sliced(1)) {
        const QChar unit = rest.front();
        if (unit == u'"')
            quoted = !quoted;
        else if (quoted || unit > u' ')
            parameter += unit;
        else if (!parameter.isEmpty())
            break;
    }
    return parameter;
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
