#pragma once

// What stands behind a script's interface and class values. The host derives from these.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include <QString>

#include "platform/Exception.h"
#include "script/runtime/values/TypeRec.h"

namespace quillix::script {

class IUnknown;
struct Variant;

using InterfacePtr = std::shared_ptr<IUnknown>;
using NativeAddress = void (*)();

// Native code sees an interface as the address of its IUnknown, and may hand that address back.
class IUnknown : public std::enable_shared_from_this<IUnknown> {
public:
    virtual ~IUnknown() = default;

    // The part of this object that offers the interface, or null.
    virtual InterfacePtr QueryInterface(const Guid& id) = 0;

    // The C function in a slot of the method table, or null. It takes this object first.
    virtual NativeAddress Method(std::uint32_t /*slot*/) const { return nullptr; }
};

// An object whose members a script calls by name, through a Variant.
class IDispatch : public IUnknown {
public:
    enum class Access : std::uint8_t { CallOrGet, Put };

    virtual std::optional<int> GetIDsOfNames(const QString& name) = 0;

    // The arguments are in the script's order; the last one of a Put is the new value.
    // A failure is an exception, EDispatchError when the member itself reports it.
    virtual Variant Invoke(int member, Access access, std::span<const Variant> arguments) = 0;
};

struct EDispatchError : Exception {
    EDispatchError(const QString& source, const QString& description)
        : Exception(source + ": " + description) {}
};

}  // namespace quillix::script
