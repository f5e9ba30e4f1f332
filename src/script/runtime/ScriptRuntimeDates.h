#pragma once

namespace quillix::script {

class TScriptExec;

// Binds the routines that RegisterDateTimeLibraryCompile declares.
void RegisterDateTimeRuntime(TScriptExec& exec);

}  // namespace quillix::script
