#include "script/runtime/ScriptRuntimeDll.h"

#include <dlfcn.h>

#include <memory>
#include <utility>
#include <vector>

#include "script/common/ScriptUtils.h"
#include "script/runtime/ScriptExec.h"
#include "script/runtime/native/NativeCall.h"

namespace quillix::script {
namespace {

// One function of a library. The system's loader counts who has a library open, so each import
// simply holds its own handle.
class DllImport {
public:
    DllImport(QByteArray library, QByteArray symbol)
        : library_(std::move(library)), symbol_(std::move(symbol)) {}

    const QByteArray& Library() const { return library_; }
    std::shared_ptr<void> Module() const { return module_; }

    // Null when the function cannot be found; there is no second attempt.
    NativeAddress Resolve() {
        if (!address_ && !hasFailed_) {
            void* handle =
                library_.isEmpty() ? nullptr : dlopen(library_.constData(), RTLD_NOW | RTLD_LOCAL);
            if (handle) {
                module_.reset(handle, dlclose);
                address_ = reinterpret_cast<NativeAddress>(dlsym(handle, symbol_.constData()));
            }
            hasFailed_ = !address_;
        }
        return address_;
    }

    void Unload() {
        address_ = nullptr;
        module_.reset();
    }

private:
    QByteArray library_;
    QByteArray symbol_;
    std::shared_ptr<void> module_;
    NativeAddress address_ = nullptr;
    bool hasFailed_ = false;
};

struct DllState {
    std::vector<std::weak_ptr<DllImport>> imports;  // owned by the handlers of the loaded program
    int lastError = 0;
};

HostHandler BindImport(const std::shared_ptr<DllState>& state, const QByteArray& declaration) {
    QByteArray rest = declaration.mid(qstrlen(kLibraryImport));
    QByteArray library = TakeFirstWord(rest, '\0');
    QByteArray symbol = TakeFirstWord(rest, '\0');
    if (rest.size() < 2)
        return {};
    const auto convention = static_cast<CallingConvention>(rest[0]);
    const bool isDelayed = rest[1] != 0;

    auto import = std::make_shared<DllImport>(std::move(library), std::move(symbol));
    if (!isDelayed && !import->Resolve())
        return {};
    std::erase_if(state->imports, [](const auto& other) { return other.expired(); });
    state->imports.push_back(import);

    return [state, import, convention, signature = rest.mid(2)](HostCall& call) {
        const NativeAddress address = import->Resolve();
        const auto inUse = import->Module();  // a callback may ask to unload it
        state->lastError = CallNative(call, {address, nullptr, convention}, signature);
    };
}

void UnloadDll(const DllState& state, const QByteArray& library) {
    for (const auto& entry : state.imports) {
        if (const auto import = entry.lock(); import && import->Library() == library)
            import->Unload();
    }
}

}  // namespace

void RegisterDllRuntime(TScriptExec& exec) {
    RegisterDllRuntimeEx(exec, true);
}

void RegisterDllRuntimeEx(TScriptExec& exec, bool addImportHandler) {
    const auto state = std::make_shared<DllState>();
    if (addImportHandler) {
        exec.AddImportHandler("dll", [state](const QByteArray& declaration) {
            return BindImport(state, declaration);
        });
    }
    exec.RegisterHostFunction("UnloadDll",
                              [state](const QByteArray& library) { UnloadDll(*state, library); });
    exec.RegisterHostFunction("DllGetLastError", [state] { return state->lastError; });
}

}  // namespace quillix::script
