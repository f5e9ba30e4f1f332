#pragma once

#include <utility>
#include <vector>

#include "platform/Exception.h"
#include "script/compiler/CompilerMessage.h"

namespace quillix::script {

// Ends a compile at its first error. TScriptCompiler::Compile catches it and keeps its messages.
class CompileFailure : public Exception {
public:
    // A hook has refused, and the reason is the host's to report.
    CompileFailure() : Exception(QStringLiteral("The script does not compile")) {}

    CompileFailure(SourcePosition position, CompilerError code, QByteArray param = {})
        : CompileFailure() {
        Add(position, code, std::move(param));
    }

    void Add(SourcePosition position, CompilerError code, QByteArray param = {}) {
        errors_.push_back({code, std::move(param), {}, position});
    }

    const std::vector<TScriptCompilerMessage>& Errors() const { return errors_; }

private:
    std::vector<TScriptCompilerMessage> errors_;
};

// The parameter of the custom error for a source that would exhaust the compiler's stack.
inline constexpr char kNestedTooDeeply[] = "Nesting is too deep";

}  // namespace quillix::script
