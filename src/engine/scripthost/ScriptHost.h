#pragma once

#include <QByteArray>

#include "engine/scripthost/HostFunctions.h"

namespace quillix {

namespace script {
class TScriptCompiler;
class TScriptExec;
}  // namespace script

// The two global variables through which a script meets a file.
inline constexpr char kFileNameVariable[] = "FileName";
inline constexpr char kFilePathVariable[] = "FilePath";

// All that a script can use beyond the language: the two variables, TStringsArray, the date
// routines, imports from libraries and the host routines.
class ScriptHost {
public:
    // Both must outlive the executors that are given the routines; the host itself need not.
    ScriptHost(Prompter& prompter, RandomGenerator& random);

    // The bytecode. Raises "Script:" and the compiler's messages.
    QByteArray Compile(const QByteArray& source) const;

    // Binds every routine, for the programs that are loaded afterwards.
    void RegisterScriptFunctions(script::TScriptExec& exec) const;

private:
    bool CompileScriptUses(script::TScriptCompiler& compiler, const QByteArray& unitName) const;
    void RegisterScriptFunctions(script::TScriptCompiler& compiler) const;

    HostFunctions functions_;
};

}  // namespace quillix
