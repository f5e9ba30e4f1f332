#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QStringList>

#include "script/compiler/ScriptCompiler.h"

namespace quillix::script::test {

using Registration = std::function<void(TScriptCompiler&)>;

// A compiler that knows library imports and whatever `registration` adds to the unit System.
class TestCompiler : public TScriptCompiler {
public:
    explicit TestCompiler(Registration registration = {});

    // All messages of compiling the source, one a line.
    QString Report(const QByteArray& source);
    // Empty, and a test failure, when the source does not compile.
    QByteArray Container(const QByteArray& source);
};

QByteArray U32(std::uint32_t value);
// With its length before it.
QByteArray Text(const QByteArray& text);
QByteArray Hex(const char* digits);

}  // namespace quillix::script::test
