#include "script/runtime/HostBinding.h"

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

void Write(Value& value, QChar unit) {
    SetInt(value, unit.unicode());
}

void Write(Value& value, const QByteArray& text) {
    SetAnsiString(value, text);
}

void Write(Value& value, const QString& text) {
    WideStringToValue(value, text);
}

void Write(Value& value, const QStringList& texts) {
    SetArrayLength(value, texts.size());
    std::size_t index = 0;
    for (const QString& text : texts)
        WideStringToValue((*value.Parts())[index++], text);
}

void Write(Value& value, const Variant& variant) {
    RequireContent<Variant>(value);
    PayAndStore(value, variant);
}

void Write(Value& value, const InterfacePtr& object) {
    RequireContent<InterfacePtr>(value);
    value.As<InterfacePtr>() = object;
}

}  // namespace quillix::script::binding
