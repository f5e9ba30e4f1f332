#pragma once

namespace quillix::script {

class TScriptExec;

// Lets scripts call functions of shared libraries ("dll:" imports), and binds UnloadDll and
// DllGetLastError, which gives errno as the last library call left it. A library stays loaded
// until its program goes.
void RegisterDllRuntime(TScriptExec& exec);
void RegisterDllRuntimeEx(TScriptExec& exec, bool addImportHandler);

}  // namespace quillix::script
