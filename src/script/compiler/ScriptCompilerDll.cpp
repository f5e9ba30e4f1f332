#include "script/compiler/ScriptCompilerDll.h"

#include <algorithm>
#include <array>
#include <optional>

#include "script/common/Bytecode.h"
#include "script/common/ScriptUtils.h"
#include "script/compiler/ScriptCompiler.h"

namespace quillix::script {
namespace {

constexpr char kQuote = '"';

std::optional<CallingConvention> ConventionNamed(const QByteArray& word) {
    constexpr std::array kWords = {"REGISTER", "PASCAL", "CDECL", "STDCALL"};
    const auto found = std::find(kWords.begin(), kWords.end(), FastUppercase(word));
    if (found == kWords.end())
        return std::nullopt;
    return static_cast<CallingConvention>(found - kWords.begin());
}

void DropLeading(QByteArray& text, char character) {
    if (text.startsWith(character))
        text.remove(0, 1);
}

// Leaves what follows the library's name in `text`.
QByteArray TakeLibrary(QByteArray& text) {
    if (!text.startsWith(kQuote)) {
        QByteArray library = TakeFirstWord(text);
        if (text.isEmpty() && library.endsWith(kQuote))
            library.chop(1);
        return library;
    }
    DropLeading(text, kQuote);
    QByteArray library = TakeFirstWord(text, kQuote);
    DropLeading(text, ' ');
    return library;
}

}  // namespace

std::unique_ptr<TScriptRegProc> DllExternalProcHandler(TScriptCompiler& compiler,
                                                       const TScriptParametersDecl& decl,
                                                       const QByteArray& name,
                                                       const QByteArray& external) {
    const auto refuse = [&compiler](const char* reason) {
        compiler.MakeError({}, CompilerError::Custom, reason);
        return nullptr;
    };
    if (!external.contains('@'))
        return refuse("Invalid External");

    QByteArray symbol = external;
    QByteArray rest = TakeLastWord(symbol, '@');
    const bool hasConvention = rest.contains(' ');
    const QByteArray library = TakeLibrary(rest);

    const bool delayLoad = rest.contains(' ');
    const QByteArray word = TakeFirstWord(rest);
    if (delayLoad && FastUppercase(rest) != "DELAYLOAD")
        return refuse("Invalid External");
    const std::optional<CallingConvention> convention =
        hasConvention ? ConventionNamed(word) : CallingConvention::Register;
    if (!convention)
        return refuse("Invalid Calling Convention");

    auto proc = MakeSymbol<TScriptRegProc>({FastUppercase(name), name, compiler.ModuleName, {}});
    proc->Decl = decl;
    proc->ExportName = false;
    proc->ImportDecl = kLibraryImport + library + '\0' + symbol + '\0' +
                       static_cast<char>(*convention) + static_cast<char>(delayLoad) +
                       decl.GetImportDecl();
    return proc;
}

}  // namespace quillix::script
