#include "script/runtime/HostBinding.h"

#include <algorithm>
#include <utility>

#include "platform/TextSearch.h"
#include "script/runtime/ScriptError.h"
#include "script/runtime/values/TextMemory.h"

namespace quillix::script::binding {
namespace {

template <typename List>
void ReadElements(const Value& array, List& list) {
    if (!array.Type().ElementType)
        RaiseTypeMismatch();
    list.resize(array.PartCount());
    std::size_t index = 0;
    for (auto& element : list)
        Read((*array.Parts())[index++], element);
}

template <typename Content>
void RequireContent(const Value& value) {
    if (!value.Holds<Content>())
        RaiseTypeMismatch();
}

}  // namespace

void Read(const Value& value, bool& truth) {
    truth = GetInt64(value) != 0;
}

void Read(const Value& value, QChar& unit) {
    unit = static_cast<char16_t>(GetUInt(value));
}

void Read(const Value& value, QByteArray& text) {
    text = ValueToAnsiString(value);
}

void Read(const Value& value, QString& text) {
    text = ValueToWideString(value);
}

void Read(const Value& value, QStringList& texts) {
    ReadElements(value, texts);
}

void Read(const Value& value, Variant& variant) {
    variant = ValueToVariant(value);
}

void Read(const Value& value, std::vector<Variant>& variants) {
    ReadElements(value, variants);
}

void Read(const Value& value, InterfacePtr& object) {
    RequireContent<InterfacePtr>(value);
    object = value.As<InterfacePtr>();
}

std::int64_t TextBytes(const QByteArray& text, bool madeOnly) {
    return madeOnly && !text.isDetached() ? 0 : text.size();
}

std::int64_t TextBytes(const QString& text, bool madeOnly) {
    return madeOnly && !text.isDetached() ? 0 : text.size() * std::int64_t{sizeof(QChar)};
}

std::int64_t TextBytes(const QStringList& texts, bool madeOnly) {
    std::int64_t bytes = 0;
    for (const QString& text : texts)
        bytes += TextBytes(text, madeOnly);
    return bytes;
}

void Write(Value& value, QChar unit) {
    SetInt(value, unit.unicode());
}

void Write(Value& value, QByteArray text) {
    SetAnsiString(value, std::move(text));
}

void Write(Value& value, QString text) {
    WideStringToValue(value, std::move(text));
}

void Write(Value& value, QStringList texts) {
    SetArrayLength(value, texts.size());
    std::size_t index = 0;
    for (QString& text : texts)
        WideStringToValue((*value.Parts())[index++], std::move(text));
}

void Write(Value& value, Variant variant) {
    RequireContent<Variant>(value);
    PayAndStore(value, std::move(variant));
}

void Write(Value& value, const InterfacePtr& object) {
    RequireContent<InterfacePtr>(value);
    value.As<InterfacePtr>() = object;
}

}  // namespace quillix::script::binding

namespace quillix::script {
namespace {

qsizetype TextLength(const Value& value) {
    if (value.Holds<QByteArray>())
        return value.As<QByteArray>().size();
    return value.Holds<QString>() ? value.As<QString>().size() : 0;
}

}  // namespace

HostRoutine WithWork(HostRoutine routine, std::function<std::int64_t(HostCall&)> more) {
    routine.handler = [more = std::move(more), inner = std::move(routine.handler)](HostCall& call) {
        call.SpendWork(more(call));
        inner(call);
    };
    return routine;
}

HostRoutine PayingForWhatItRead(HostRoutine routine, std::size_t part, std::size_t text,
                                std::size_t from) {
    routine.handler = [=, inner = std::move(routine.handler)](HostCall& call) {
        inner(call);
        const qsizetype length = TextLength(call[text]);
        const qsizetype partLength = TextLength(call[part]);
        const qsizetype start =
            from == 0 ? 0 : std::clamp<std::int64_t>(GetInt64(call[from]) - 1, 0, length);
        const std::int64_t found = GetInt64(call[0]);
        const qsizetype end =
            found > 0 ? std::min<std::int64_t>(found - 1 + partLength, length) : length;
        const qsizetype read = std::max<qsizetype>(end - start, 0);
        const qsizetype unitSize = call[text].Holds<QString>() ? 2 : 1;
        call.SpendTextWork((read + partLength) * unitSize);
        call.SpendWork(kRoutineCallWork + SearchSteps(read, partLength) / kSearchStepsPerWork);
    };
    return routine;
}

std::int64_t SearchWork(HostCall& call, std::size_t part, std::size_t text) {
    return SearchSteps(TextLength(call[text]), TextLength(call[part])) / kSearchStepsPerWork;
}

}  // namespace quillix::script
