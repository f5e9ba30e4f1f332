#pragma once

// What every script knows before the host adds to it.

namespace quillix::script {

class TScriptCompiler;
struct Compilation;

inline constexpr char kResultName[] = "RESULT";
inline constexpr char kVariantArrayType[] = "TVARIANTARRAY";

// No script can write a name that starts with "!": the compiler alone uses these.
inline constexpr char kVariantOpenArrayType[] = "!OPENARRAYOFVARIANT";
inline constexpr char kAssignedProc[] = "!ASSIGNED";
inline constexpr char kNotificationSetProc[] = "!NOTIFICATIONVARIANTSET";
inline constexpr char kNotificationGetProc[] = "!NOTIFICATIONVARIANTGET";

// Also fixes the numbers of the 21 types with which every container begins.
void DefineStandardTypes(TScriptCompiler& compiler, Compilation& compilation);
void DefineStandardProcedures(TScriptCompiler& compiler, Compilation& compilation);

}  // namespace quillix::script
