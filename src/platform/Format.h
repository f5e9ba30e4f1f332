#pragma once

#include <concepts>
#include <cstdint>
#include <variant>
#include <vector>

#include <QString>

#include "platform/FormatSettings.h"
#include "platform/Utf8.h"

namespace quillix {

// One argument of Format. The constructors are implicit, for Format(pattern, {count, name}).
struct FormatArg {
    struct Integer {
        std::int64_t value;
        bool is64Bit;  // how many bits %u and %x show of a negative value
    };

    template <std::integral T>
    FormatArg(T number) : value(Integer{static_cast<std::int64_t>(number), sizeof(T) > 4}) {}
    template <std::floating_point T>
    FormatArg(T number) : value(static_cast<long double>(number)) {}
    FormatArg(const QString& text) : value(text) {}
    FormatArg(const QByteArray& text) : value(Widen(text)) {}
    FormatArg(const char* text) : value(Widen(text)) {}
    FormatArg(QChar character) : value(QString(character)) {}
    FormatArg(const void* pointer) : value(pointer) {}

    std::variant<Integer, long double, QString, const void*> value;
};

using FormatArgs = std::vector<FormatArg>;

// Fills in each "%[index:][-][width][.precision]type"; "*" takes a number from the arguments and
// "%%" is a percent sign. The types: d u x for integers, e f g n m for reals (n groups digits, m
// is money), s for text, p for pointers. An argument that is missing or of another kind raises
// EConvertError.
QString Format(const QString& pattern, const FormatArgs& args,
               const TFormatSettings& settings = TFormatSettings::System());

}  // namespace quillix
