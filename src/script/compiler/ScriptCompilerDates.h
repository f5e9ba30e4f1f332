#pragma once

namespace quillix::script {

class TScriptCompiler;

// Declares TDateTime and the date routines. Call it from within OnUses.
void RegisterDateTimeLibraryCompile(TScriptCompiler& compiler);

}  // namespace quillix::script
