#pragma once

// Turns a C++ function or lambda into a routine that scripts can call. Its own parameter list says
// how the arguments are read:
//
//   bool, any integer, any real      the script's number or Boolean; integers are cut to size
//   char; QChar, char16_t            Char; WideChar
//   QByteArray, QByteArrayView       string
//   QString, QStringView             WideString
//   QStringList                      an array of WideString
//   Variant, std::vector<Variant>    Variant, an array of Variant
//   InterfacePtr                     an interface
//
// A parameter by value or const reference takes a value or const parameter, and one by plain
// reference a var or out parameter. The routine works on copies; they are stored in the script's
// variables, from left to right and the result last, when it has returned without an exception.
//
// A call costs work (see kMaxWorkPerRun): kRoutineCallWork and the bytes of each text that it is
// given, unless it looks at only a part of them, and always those of each text made for it or by
// it.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "script/runtime/HostCall.h"
#include "script/runtime/Limits.h"
#include "script/runtime/values/Access.h"

namespace quillix::script {

enum class TextWork {
    Whole,    // the routine may go through the whole of each text that it is given
    Part,     // it looks at a part of them that does not grow with them
    Convert,  // it reads each unit of them and writes it again in another form
    Scan,     // it takes a step of its own through each unit of them: trims, reads a number or path
    Recode,   // it maps the case of an 8-bit text, through a wide one or a byte at a time
    Collate,  // it compares them in the order of a language
    Parse,    // it takes steps through each unit of them, each as long as some instructions
};

// How many times the bytes of the texts given count, beside those made (see kTextBytesPerWork).
constexpr std::int64_t TextFactor(TextWork work) {
    switch (work) {
    case TextWork::Convert: return kConversionFactor;
    case TextWork::Scan: return kScanFactor;
    case TextWork::Recode: return kRecodeFactor;
    case TextWork::Collate: return kCollationFactor;
    case TextWork::Parse: return kParseFactor;
    default: return 1;
    }
}

namespace binding {

void Read(const Value& value, bool& truth);
void Read(const Value& value, QChar& unit);
void Read(const Value& value, QByteArray& text);
void Read(const Value& value, QString& text);
void Read(const Value& value, QStringList& texts);
void Read(const Value& value, Variant& variant);
void Read(const Value& value, std::vector<Variant>& variants);
void Read(const Value& value, InterfacePtr& object);

template <std::integral Integer>
void Read(const Value& value, Integer& number) {
    number = static_cast<Integer>(GetInt64(value));
}

template <std::floating_point Real>
void Read(const Value& value, Real& number) {
    number = static_cast<Real>(GetReal(value));
}

// A text that only the argument holds was made for the call.
std::int64_t TextBytes(const QByteArray& text, bool madeOnly);
std::int64_t TextBytes(const QString& text, bool madeOnly);
std::int64_t TextBytes(const QStringList& texts, bool madeOnly);

template <typename Other>
std::int64_t TextBytes(const Other&, bool) {
    return 0;
}

// The texts are taken by value: one that is moved in and held nowhere else is new, and costs work.
void Write(Value& value, QChar unit);
void Write(Value& value, QByteArray text);
void Write(Value& value, QString text);
void Write(Value& value, QStringList texts);
void Write(Value& value, Variant variant);
void Write(Value& value, const InterfacePtr& object);

template <std::integral Integer>
void Write(Value& value, Integer number) {
    SetInt64(value, static_cast<std::int64_t>(number));
}

template <std::floating_point Real>
void Write(Value& value, Real number) {
    SetReal(value, number);
}

// What holds an argument during the call. A view needs a text to look at.
template <typename Parameter, typename Bare = std::remove_cvref_t<Parameter>>
using Holder =
    std::conditional_t<std::same_as<Bare, QStringView>, QString,
                       std::conditional_t<std::same_as<Bare, QByteArrayView>, QByteArray, Bare>>;

template <typename Parameter>
constexpr bool kIsVar =
    std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;

template <typename Parameter>
void WriteBack(HostCall& call, std::size_t item, Holder<Parameter>& argument) {
    if constexpr (kIsVar<Parameter>) {
        Write(call[item], std::move(argument));
    }
}

template <typename Result, typename... Parameters, std::size_t... I>
void Invoke(const std::function<Result(Parameters...)>& routine, TextWork work,
            [[maybe_unused]] HostCall& call, std::index_sequence<I...>) {
    [[maybe_unused]] constexpr std::size_t kFirst = std::is_void_v<Result> ? 0 : 1;
    [[maybe_unused]] std::tuple<Holder<Parameters>...> arguments;
    (Read(call[kFirst + I], std::get<I>(arguments)), ...);
    const bool madeOnly = work == TextWork::Part;
    const std::int64_t given =
        (std::int64_t{0} + ... + TextBytes(std::get<I>(arguments), madeOnly));
    if (given != 0)
        call.SpendTextWork(given * TextFactor(work));
    if (!madeOnly)
        call.SpendWork(kRoutineCallWork);
    if constexpr (std::is_void_v<Result>) {
        routine(std::get<I>(arguments)...);
        (WriteBack<Parameters>(call, kFirst + I, std::get<I>(arguments)), ...);
    } else {
        auto result = routine(std::get<I>(arguments)...);
        (WriteBack<Parameters>(call, kFirst + I, std::get<I>(arguments)), ...);
        Write(call[0], std::move(result));
    }
}

template <typename Result, typename... Parameters>
HostRoutine Bind(std::function<Result(Parameters...)> routine, TextWork work) {
    const char signature[] = {!std::is_void_v<Result>, kIsVar<Parameters>...};
    return {[routine = std::move(routine), work](HostCall& call) {
                Invoke(routine, work, call, std::index_sequence_for<Parameters...>());
            },
            QByteArray(signature, sizeof signature)};
}

}  // namespace binding

template <typename Callable>
HostRoutine BindHostRoutine(Callable routine, TextWork work = TextWork::Whole) {
    return binding::Bind(std::function(std::move(routine)), work);
}

// A routine that costs `more` besides, as the call tells it before the routine runs.
HostRoutine WithWork(HostRoutine routine, std::function<std::int64_t(HostCall&)> more);

// A search that stops at its first match pays once it has returned, for what it read: the part,
// and the text from where it began to the end of the match, or to the text's end without one,
// with the steps through those of a part too long for the direct search (see FindText), and the
// call. Item 0 is the 1-based place found, or 0; `from`, unless 0, is the item of the 1-based place
// where the search began. Bind the routine with TextWork::Part, which pays for none of this.
HostRoutine PayingForWhatItRead(HostRoutine routine, std::size_t part, std::size_t text,
                                std::size_t from = 0);

// What a search for the text in item `part` within that in item `text` costs beside reading them:
// with a part too long for the direct search, its steps through both (see FindText).
std::int64_t SearchWork(HostCall& call, std::size_t part, std::size_t text);

}  // namespace quillix::script
