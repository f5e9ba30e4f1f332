#pragma once

namespace quillix::script {

class TScriptExec;

// Binds the routines that every script may call; the compiler holds their declarations.
void RegisterBuiltins(TScriptExec& exec);

// Its parts.
void RegisterTextBuiltins(TScriptExec& exec);
void RegisterInterfaceBuiltins(TScriptExec& exec);

}  // namespace quillix::script
