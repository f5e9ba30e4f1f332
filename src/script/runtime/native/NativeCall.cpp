#include "script/runtime/native/NativeCall.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "script/runtime/Limits.h"
#include "script/runtime/machine/Interpreter.h"
#include "script/runtime/native/Callbacks.h"
#include "script/runtime/native/NativeMemory.h"
#include "script/runtime/native/NativeTypes.h"

namespace quillix::script {
namespace {

bool CanReturn(BaseType type, CallingConvention convention) {
    switch (type) {
    case BaseType::Currency:
    case BaseType::Set: return convention == CallingConvention::Register;
    case BaseType::StaticArray:
    case BaseType::ProcPtr:
    case BaseType::Pointer: return false;
    default: return true;
    }
}

// The argument list of one call. It remembers stack items rather than addresses, since a callback
// may move or free whatever the script holds.
class Arguments {
public:
    Arguments(HostCall& call, NativeMemory& memory) : call_(call), memory_(memory) {}

    void AddAddress(const void* address) { Add(&ffi_type_pointer, memory_.StoreAddress(address)); }

    void AddVar(std::size_t item) {
        const Value& value = call_[item];
        RequireCallable(value.Base() != BaseType::PChar && value.Base() != BaseType::ProcPtr);
        if (value.Type().IsOpenArray())
            return AddOpenArray(item, true);
        AddAddress(StoreForReadBack(item));
    }

    void AddValue(std::size_t item) {
        const Value& value = call_[item];
        if (value.Type().IsOpenArray()) {
            AddOpenArray(item, !value.Type().HoldsPointers);
        } else if (value.Base() == BaseType::Array) {
            Add(&ffi_type_pointer, StoreForReadBack(item));  // its elements are shared
        } else if (value.Holds<QByteArray>()) {
            AddAddress(LendText(value.As<QByteArray>()));
        } else if (ffi_type* type = DirectParameterType(value.Type())) {
            Add(type, memory_.Store(value));
        } else {
            AddAddress(memory_.Store(value));
        }
    }

    void Call(NativeAddress address, ffi_type* resultType, void* result) {
        ffi_cif shape;
        RequireCallable(ffi_prep_cif(&shape, FFI_DEFAULT_ABI, static_cast<unsigned>(types_.size()),
                                     resultType, types_.data()) == FFI_OK);
        errno = 0;
        ffi_call(&shape, address, result, values_.data());
    }

    void ReadBack() {
        for (const Image& image : images_) {
            Value& value = call_[image.item];
            if (&value.Type() != image.type)
                continue;
            if (!image.type->IsOpenArray()) {
                memory_.Read(image.bytes, value);
            } else if (value.PartCount() == image.elementCount) {
                memory_.ReadParts(image.bytes, value);
            }
        }
    }

private:
    struct Image {
        std::size_t item;
        const TScriptTypeRec* type;
        const std::byte* bytes;
        std::size_t elementCount;  // of an open array
    };

    void Add(ffi_type* type, void* value) {
        types_.push_back(type);
        values_.push_back(value);
    }

    std::byte* StoreForReadBack(std::size_t item) {
        std::byte* bytes = memory_.Store(call_[item]);
        images_.push_back({item, &call_[item].Type(), bytes, 0});
        return bytes;
    }

    // The text itself, so that a string or PChar variable can serve as a buffer to fill; a variable
    // that was given a constant holds units of its own (see AssignConstant). Units that are still
    // a constant's go as a copy, or what the function writes would be seen by every later use of
    // the constant. A WideString always goes as a copy, since the host may hold the same units as
    // a file's name.
    const char* LendText(const QByteArray& text) {
        if (call_.Machine().LoadedProgram().ConstantTexts.contains(text.constData()))
            return lent_.emplace_back(text.constData(), text.size()).constData();
        return lent_.emplace_back(text).constData();
    }

    // Two arguments: the elements and the highest index.
    void AddOpenArray(std::size_t item, bool readBack) {
        const Value& array = call_[item];
        RequireCallable(array.Type().ElementType != nullptr);
        const std::byte* elements = memory_.StoreParts(array);
        if (readBack)
            images_.push_back({item, &array.Type(), elements, array.PartCount()});
        Value high;
        high.As<std::int64_t>() = static_cast<std::int64_t>(array.PartCount()) - 1;
        AddAddress(elements);
        Add(&ffi_type_sint32, memory_.Store(high));
    }

    HostCall& call_;
    NativeMemory& memory_;
    std::vector<ffi_type*> types_;
    std::vector<void*> values_;
    std::vector<Image> images_;
    std::vector<QByteArray> lent_;
};

void CheckSafeCallStatus(const std::byte* returned) {
    std::int32_t status = 0;
    std::memcpy(&status, returned, sizeof status);
    if (status < 0) {
        const QString code = QString::number(static_cast<std::uint32_t>(status), 16).toUpper();
        throw Exception("The call failed with status $" + code);
    }
}

// Each call costs the same, whatever the code does, and each string given to it its bytes, since
// the code may go through all of them. What goes into images, and comes back out of them, costs
// what the memory counts: each value, and the bytes of each text copied.
void PayForCall(const HostCall& call, std::size_t items, const NativeMemory& memory) {
    std::int64_t bytes = memory.TextBytesCopied();
    for (std::size_t i = 0; i < items; ++i) {
        if (const Value& item = call[i]; item.Holds<QByteArray>())
            bytes += item.As<QByteArray>().size();
    }
    call.SpendWork(kNativeCallWork + memory.WorkOfValues());
    call.SpendTextWork(bytes);
}

}  // namespace

int CallNative(HostCall& call, const NativeRoutine& routine, const QByteArray& signature) {
    RequireCallable(routine.address && !signature.isEmpty() && routine.convention <= kSafeCall);
    const bool hasResult = signature.front() != 0;
    const bool isSafeCall = routine.convention == kSafeCall;
    Callbacks& callbacks = call.Machine().NativeCallbacks();
    NativeMemory memory(callbacks);
    Arguments arguments(call, memory);

    ffi_type* directResult = nullptr;
    if (hasResult && !isSafeCall) {
        RequireCallable(CanReturn(call[0].Base(), routine.convention));
        directResult = DirectResultType(call[0].Type());
        if (!directResult)
            arguments.AddVar(0);
    }
    if (routine.self)
        arguments.AddAddress(routine.self);
    std::size_t item = std::size_t{hasResult} + routine.selfIsOnStack;
    for (const char byReference : signature.sliced(1))
        byReference ? arguments.AddVar(item++) : arguments.AddValue(item++);
    if (hasResult && isSafeCall)
        arguments.AddVar(0);
    PayForCall(call, item, memory);

    alignas(long double) std::array<std::byte, sizeof(long double)> returned{};
    ffi_type* otherResult = isSafeCall ? &ffi_type_sint32 : &ffi_type_void;
    const TScriptTypeRec* resultType = directResult ? &call[0].Type() : nullptr;
    int lastError = 0;
    callbacks.Serve(memory, [&] {
        arguments.Call(routine.address, directResult ? directResult : otherResult, returned.data());
        lastError = errno;
    });

    const std::int64_t workBefore = memory.WorkOfValues();
    arguments.ReadBack();
    call.SpendWork(memory.WorkOfValues() - workBefore);
    if (isSafeCall) {
        CheckSafeCallStatus(returned.data());
    } else if (directResult && &call[0].Type() == resultType) {
        memory.Read(returned.data(), call[0]);
    }
    return lastError;
}

}  // namespace quillix::script
