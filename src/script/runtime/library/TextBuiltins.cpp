// Positions are 1-based. They count bytes in a string and UTF-16 units in a WideString.

#include <algorithm>
#include <cstdint>

#include "platform/TextSearch.h"
#include "script/common/ScriptUtils.h"
#include "script/runtime/ScriptExec.h"
#include "script/runtime/library/Builtins.h"
#include "script/runtime/values/Arithmetic.h"
#include "script/runtime/values/TextMemory.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix::script {
namespace {

template <typename Text>
qsizetype Length(const Text& text) {
    return text.size();
}

template <typename Text>
qsizetype Pos(const Text& part, const Text& text) {
    return part.isEmpty() ? 0 : FindText(text, part) + 1;
}

template <typename Text>
Text Copy(const Text& text, std::int32_t from, std::int32_t count) {
    return text.mid(std::max(from, 1) - 1, std::max(count, 0));
}

QByteArray Replicate(char character, qsizetype count) {
    RequireTextLength(count);
    return QByteArray(std::max<qsizetype>(count, 0), character);
}

QByteArray PadLeft(const QByteArray& text, std::int32_t width, char filler) {
    RequireTextLength(width);
    return text.rightJustified(width, filler);
}

QByteArray PadRight(const QByteArray& text, std::int32_t width) {
    RequireTextLength(width);
    return text.leftJustified(width, ' ');
}

QByteArray TrimBlanks(const QByteArray& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == ' ')
        ++first;
    while (first < end && text[end - 1] == ' ')
        --end;
    return text.sliced(first, end - first);
}

// The routines below change a variable in place, so that a loop over a long text stays linear.
const QByteArray& StringVariable(const Value& value) {
    RequireCallable(value.Base() == BaseType::String);
    return value.As<QByteArray>();
}

qsizetype CharacterIndex(const QByteArray& text, const Value& position) {
    const std::int64_t number = GetInt64(position);
    if (number < 1 || number > text.size())
        RaiseError(ErrorCode::CustomError, "Out of string range");
    return number - 1;
}

void StrGet(HostCall& call) {
    const QByteArray& text = StringVariable(call[1]);
    SetInt(call[0], static_cast<unsigned char>(text.at(CharacterIndex(text, call[2]))));
}

void StrSet(HostCall& call) {
    const QByteArray& text = StringVariable(call[2]);
    const qsizetype index = CharacterIndex(text, call[1]);
    const auto character = static_cast<char>(GetUInt(call[0]));
    TextToChange<QByteArray>(call[2], text.size(), 1)[index] = character;
}

void Delete(HostCall& call) {
    StringVariable(call[0]);
    DeleteUnits<QByteArray>(call[0], GetInt(call[1]), GetInt(call[2]));
}

void Insert(HostCall& call) {
    StringVariable(call[1]);
    InsertUnits(call[1], ValueToAnsiString(call[0]), GetInt(call[2]));
}

void SetLength(HostCall& call) {
    RequireCallable(call[0].Base() == BaseType::String);
    const qsizetype length = GetInt(call[1]);
    if (length < 0)
        RaiseError(ErrorCode::OutOfRange);
    // The text is the variable's own afterwards, also at the same length, so that native code may
    // fill it without reaching another variable that shared it.
    const qsizetype before = call[0].As<QByteArray>().size();
    auto& text = TextToChange<QByteArray>(call[0], length, std::max<qsizetype>(length - before, 0));
    text.truncate(length);
    text.append(length - text.size(), '\0');
    if (!text.isEmpty())
        text.detach();
}

}  // namespace

void RegisterTextBuiltins(TScriptExec& exec) {
    exec.RegisterHostFunction("Length", Length<QByteArray>, TextWork::Part);
    exec.AddHostFunction(
        "Pos", PayingForWhatItRead(BindHostRoutine(Pos<QByteArray>, TextWork::Part), 1, 2));
    exec.RegisterHostFunction("Copy", Copy<QByteArray>, TextWork::Part);
    exec.RegisterHostFunction(kWideLengthProc, Length<QString>, TextWork::Part);
    exec.AddHostFunction(kWidePosProc,
                         PayingForWhatItRead(BindHostRoutine(Pos<QString>, TextWork::Part), 1, 2));
    exec.RegisterHostFunction(kWideCopyProc, Copy<QString>, TextWork::Part);

    exec.AddHostFunction("StrGet", {StrGet});
    exec.AddHostFunction("StrGet2", {StrGet});
    exec.AddHostFunction("StrSet", {StrSet});
    exec.AddHostFunction("Delete", {Delete});
    exec.AddHostFunction("Insert", {Insert});
    exec.AddHostFunction("SetLength", {SetLength});

    exec.RegisterHostFunction("Uppercase", FastUppercase, TextWork::Recode);
    exec.RegisterHostFunction("Lowercase", FastLowercase, TextWork::Recode);
    exec.RegisterHostFunction("AnsiUppercase", Uni_WideUpperCase, TextWork::Recode);
    exec.RegisterHostFunction("AnsiLowercase", Uni_WideLowerCase, TextWork::Recode);
    exec.RegisterHostFunction("Trim", TrimBlanks, TextWork::Scan);

    exec.RegisterHostFunction("Replicate", Replicate);
    exec.RegisterHostFunction("StringOfChar", Replicate);
    exec.RegisterHostFunction("PadR", PadRight);
    exec.RegisterHostFunction("PadL", [](const QByteArray& text, std::int32_t width) {
        return PadLeft(text, width, ' ');
    });
    exec.RegisterHostFunction("PadZ", [](const QByteArray& text, std::int32_t width) {
        return PadLeft(text, width, '0');
    });
}

}  // namespace quillix::script
