#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "script/runtime/values/Value.h"

namespace quillix::script {

class Interpreter;
class NativeMemory;

// The procedures of one program as C function pointers.
//
// A callback runs only during a native call of the script, and on its thread; at any other time it
// does nothing and returns zero, also after the program is gone. No exception crosses the native
// frames: the first error is kept, later callbacks do nothing, and Serve raises it.
class Callbacks {
public:
    explicit Callbacks(Interpreter& machine);
    ~Callbacks();

    // Null for nil. The same procedure always gives the same address.
    NativeAddress AddressOf(const ProcPointer& procedure);
    ProcPointer ProcedureAt(NativeAddress address) const;

    // Makes a native call with callbacks allowed. What they hand out is kept in `memory`.
    void Serve(NativeMemory& memory, const std::function<void()>& nativeCall);

private:
    class Closure;

    struct ActiveCall {
        NativeMemory& memory;
        std::exception_ptr failure;
    };

    void Enter(const Closure& closure, void* result, void** arguments) noexcept;

    Interpreter& machine_;
    const std::thread::id thread_ = std::this_thread::get_id();
    std::map<std::uint32_t, std::unique_ptr<Closure>> closures_;
    ActiveCall* active_ = nullptr;
};

}  // namespace quillix::script
