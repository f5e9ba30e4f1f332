#include "script/runtime/native/Callbacks.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <QScopeGuard>

#include "script/runtime/machine/Interpreter.h"
#include "script/runtime/native/NativeMemory.h"
#include "script/runtime/native/NativeTypes.h"
#include "script/runtime/values/Access.h"
#include "script/runtime/values/Operators.h"

namespace quillix::script {
namespace {

struct Parameter {
    const TScriptTypeRec* type;
    bool isVar;

    bool IsByAddress() const { return isVar || !DirectParameterType(*type); }
};

struct Heading {
    const TScriptTypeRec* result = nullptr;
    std::vector<Parameter> parameters;

    bool HasHiddenResult() const { return result && !DirectResultType(*result); }
};

Heading ReadHeading(const Program& program, const QByteArray& exportDeclaration) {
    const auto typeOf = [&](const QByteArray& digits) {
        bool isNumber = false;
        const std::uint32_t number = digits.toUInt(&isNumber);
        return &program.Type(isNumber ? number : kNone, ErrorCode::CouldNotCallProc);
    };
    const QByteArrayList words = exportDeclaration.split(' ');
    Heading heading{.result = words.front() == "-1" ? nullptr : typeOf(words.front())};
    for (const QByteArray& word : words.sliced(1)) {
        heading.parameters.push_back(
            {typeOf(word.mid(1)), word.startsWith('!') || word.startsWith('%')});
    }
    return heading;
}

std::byte* AddressIn(void* argument) {
    auto* address = *static_cast<std::byte**>(argument);
    if (!address)
        RaiseError(ErrorCode::NullPointerException);
    return address;
}

// For two values of one type. In doubt it says no.
bool AreSame(const Value& a, const Value& b) {
    if (a.Holds<Variant>() || a.Base() == BaseType::Pointer || a.PartCount() != b.PartCount())
        return false;
    if (!a.Holds<BlockPtr>())
        return CompareValues(a, b, Comparison::Equal);
    return !a.Parts() || std::ranges::equal(*a.Parts(), *b.Parts(), AreSame);
}

// A script declares `var` for every pointer that it reads, and the memory may be read-only.
void WriteIfChanged(NativeMemory& memory, std::byte* at, const Value& value) {
    Value before(value.Type());
    memory.Read(at, before);
    if (!AreSame(before, value))
        memory.Write(at, value);
}

[[noreturn]] void RaiseInCaller(const ScriptError& error) {
    if (error.object)
        std::rethrow_exception(error.object);
    throw EScriptException(error.Message(), error.proc, error.position);
}

}  // namespace

class Callbacks::Closure {
public:
    Closure(Callbacks& owner, std::uint32_t number, Heading heading)
        : owner_(&owner), number_(number), heading_(std::move(heading)) {
        if (heading_.HasHiddenResult())
            types_.push_back(&ffi_type_pointer);
        for (const Parameter& parameter : heading_.parameters) {
            types_.push_back(parameter.IsByAddress() ? &ffi_type_pointer
                                                     : DirectParameterType(*parameter.type));
        }
        ffi_type* result = heading_.result ? DirectResultType(*heading_.result) : nullptr;
        closure_.reset(static_cast<ffi_closure*>(ffi_closure_alloc(sizeof(ffi_closure), &code_)));
        RequireCallable(closure_ &&
                        ffi_prep_cif(&shape_, FFI_DEFAULT_ABI, static_cast<unsigned>(types_.size()),
                                     result ? result : &ffi_type_void, types_.data()) == FFI_OK &&
                        ffi_prep_closure_loc(closure_.get(), &shape_, Entry, this, code_) ==
                            FFI_OK);
    }

    NativeAddress Address() const { return reinterpret_cast<NativeAddress>(code_); }

    // From now on a call does nothing but return zero. The code stays where it is, for as long as
    // the process lives: native code may keep the address and call it at any time, even during
    // the program's exit, after the static objects are gone.
    static void Retire(std::unique_ptr<Closure> closure) {
        static std::mutex guard;
        static auto& retired = *new std::vector<std::unique_ptr<Closure>>;
        closure->owner_ = nullptr;
        const std::lock_guard lock(guard);
        retired.push_back(std::move(closure));
    }

    void Run(Interpreter& machine, NativeMemory& memory, void* result, void** arguments) const {
        void** declared = arguments + (heading_.HasHiddenResult() ? 1 : 0);
        std::vector<Value> items = ReadItems(memory, declared);
        if (!machine.RunProc(items, number_)) {
            if (machine.LimitReached() != RunLimit::None)
                throw RunLimitReached{machine.LimitReached()};  // the caller's run ends too
            if (machine.Status() == ScriptStatus::Loaded)
                return;  // stopped
            RaiseInCaller(machine.Error());
        }
        const std::size_t count = heading_.parameters.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (heading_.parameters[i].isVar)
                WriteIfChanged(memory, AddressIn(declared[i]), items[count - 1 - i]);
        }
        if (heading_.HasHiddenResult()) {
            memory.Write(AddressIn(arguments[0]), items.back());
        } else if (heading_.result && items.back().IsInteger()) {
            *static_cast<ffi_sarg*>(result) = GetInt64(items.back());  // widened, as libffi asks
        } else if (heading_.result) {
            memory.Write(static_cast<std::byte*>(result), items.back());
        }
    }

private:
    static void Entry(ffi_cif* shape, void* result, void** arguments, void* self) {
        if (shape->rtype != &ffi_type_void)
            std::memset(result, 0, std::max(shape->rtype->size, sizeof(ffi_arg)));
        const auto& closure = *static_cast<const Closure*>(self);
        if (Callbacks* owner = closure.owner_)
            owner->Enter(closure, result, arguments);
    }

    // In the order of the stack: the last parameter first, the result on top.
    std::vector<Value> ReadItems(NativeMemory& memory, void** declared) const {
        std::vector<Value> items;
        for (std::size_t i = heading_.parameters.size(); i-- > 0;) {
            const Parameter& parameter = heading_.parameters[i];
            memory.Read(parameter.IsByAddress() ? AddressIn(declared[i])
                                                : static_cast<std::byte*>(declared[i]),
                        items.emplace_back(*parameter.type));
        }
        if (heading_.result)
            items.emplace_back(*heading_.result);
        return items;
    }

    std::atomic<Callbacks*> owner_;  // null once retired
    std::uint32_t number_;
    Heading heading_;
    std::vector<ffi_type*> types_;
    ffi_cif shape_{};
    std::unique_ptr<ffi_closure, void (*)(void*)> closure_{nullptr, ffi_closure_free};
    void* code_ = nullptr;
};

Callbacks::Callbacks(Interpreter& machine) : machine_(machine) {}

Callbacks::~Callbacks() {
    for (auto& [number, closure] : closures_)
        Closure::Retire(std::move(closure));
}

NativeAddress Callbacks::AddressOf(const ProcPointer& procedure) {
    const std::uint32_t number = procedure.number;
    if (number == 0 || number == kNone)
        return procedure.code;
    auto known = closures_.find(number);
    if (known == closures_.end()) {
        const Program& program = machine_.LoadedProgram();
        RequireCallable(number < program.ProcList.size());
        Heading heading = ReadHeading(program, program.ProcList[number].ExportedDeclaration);
        auto closure = std::make_unique<Closure>(*this, number, std::move(heading));
        known = closures_.emplace(number, std::move(closure)).first;
    }
    return known->second->Address();
}

ProcPointer Callbacks::ProcedureAt(NativeAddress address) const {
    for (const auto& [number, closure] : closures_) {
        if (closure->Address() == address)
            return {.number = number};
    }
    return {.code = address};
}

void Callbacks::Serve(NativeMemory& memory, const std::function<void()>& nativeCall) {
    ActiveCall call{memory, nullptr};
    const auto restore =
        qScopeGuard([this, outer = std::exchange(active_, &call)] { active_ = outer; });
    nativeCall();
    if (call.failure)
        std::rethrow_exception(call.failure);
}

void Callbacks::Enter(const Closure& closure, void* result, void** arguments) noexcept {
    if (std::this_thread::get_id() != thread_ || !active_ || active_->failure)
        return;
    const int callersError = errno;
    ActiveCall* call = std::exchange(active_, nullptr);
    try {
        closure.Run(machine_, call->memory, result, arguments);
    } catch (...) {
        call->failure = std::current_exception();
    }
    active_ = call;
    errno = callersError;
}

}  // namespace quillix::script
