#include "Compiling.h"

#include <gtest/gtest.h>

#include <utility>

#include <QtEndian>

#include "script/compiler/ScriptCompilerDll.h"

namespace quillix::script::test {

TestCompiler::TestCompiler(Registration registration) {
    OnExternalProc = DllExternalProcHandler;
    OnUses = [registration = std::move(registration)](TScriptCompiler& compiler,
                                                      const QByteArray& unit) {
        if (unit == "SYSTEM" && registration)
            registration(compiler);
        return unit == "SYSTEM";
    };
}

QString TestCompiler::Report(const QByteArray& source) {
    const bool compiled = Compile(source);
    QByteArray output;
    EXPECT_EQ(GetOutput(output), compiled);

    QStringList lines;
    for (const TScriptCompilerMessage& message : Messages())
        lines << message.MessageToString();
    return lines.join('\n');
}

QByteArray TestCompiler::Container(const QByteArray& source) {
    const QString report = Report(source);
    QByteArray output;
    EXPECT_TRUE(GetOutput(output)) << source.toStdString() << '\n' << report.toStdString();
    return output;
}

QByteArray U32(std::uint32_t value) {
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Text(const QByteArray& text) {
    return U32(text.size()) + text;
}

QByteArray Hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

}  // namespace quillix::script::test
