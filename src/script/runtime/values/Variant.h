#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QString>

#include "script/common/Bytecode.h"
#include "script/runtime/values/Interface.h"

namespace quillix::script {

// Scripts know these numbers as TVarType.
enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 3,
    Double = 5,
    Date = 7,
    OleStr = 8,
    Dispatch = 9,
    Boolean = 11,
    Int64 = 20,
    String = 0x100,
    ArrayOfVariant = 0x200C,
};

// A value whose type is known only while the script runs. The conversions raise EVariantError
// for Null, for arrays and objects, and for a text that is no number.
struct Variant {
    struct Null {};
    struct Date {
        double days = 0;
    };
    struct Array {
        std::shared_ptr<const std::vector<Variant>> elements;
        int depth = 0;
    };

    static Variant FromInteger(std::int64_t number);  // an Int64 only where it must be
    static Variant FromArray(std::vector<Variant> elements);

    template <typename T>
    bool Holds() const {
        return std::holds_alternative<T>(data);
    }
    bool IsEmpty() const { return Holds<std::monostate>(); }
    bool IsNull() const { return Holds<Null>(); }
    bool IsText() const { return Holds<QByteArray>() || Holds<QString>(); }
    VarType Type() const;

    std::int64_t ToInt64() const;
    long double ToReal() const;
    QByteArray ToAnsiString() const;
    QString ToWideString() const;
    InterfacePtr ToDispatch() const;

    std::variant<std::monostate, Null, std::int32_t, double, Date, QString, InterfacePtr, bool,
                 std::int64_t, QByteArray, Array>
        data;
};

struct EVariantError : Exception {
    using Exception::Exception;
};

// Null in, Null out. Two texts add by joining; anywhere else a text counts as its number, Empty as
// 0 and True as 1. Integers widen rather than wrap at 32 bits.
Variant CalculateVariants(const Variant& left, const Variant& right, Calculation operation);
Variant NegateVariant(const Variant& value);
Variant ComplementVariant(const Variant& value);

// Null equals only Null and comes before all else. Empty is 0 beside a number and '' beside a text.
std::partial_ordering CompareVariants(const Variant& left, const Variant& right);

}  // namespace quillix::script
