#include "platform/FormStream.h"

#include "platform/Exception.h"
#include "platform/Stream.h"
#include "platform/Utf16.h"
#include "platform/Utf8.h"

namespace quillix {
namespace {

constexpr qsizetype kMaxShortLength = 255;

}  // namespace

void TPersistent::AssignTo(TPersistent& /*destination*/) const {
    throw EConvertError("Cannot assign objects of these types to each other");
}

bool NeedsWriting(const PublishedProperty& property, TPersistent* ancestor) {
    if (!property.stored)
        return false;
    if (ancestor) {
        for (const PublishedProperty& inherited : ancestor->PublishedProperties()) {
            if (inherited.name == property.name)
                return inherited.get() != property.get();
        }
    }
    return property.defaultValue != property.get();
}

void TReader::ReadProperties(TPersistent& instance) {
    const std::vector<PublishedProperty> published = instance.PublishedProperties();
    while (const auto length = stream_.ReadValue<std::uint8_t>()) {
        pendingName_ = stream_.ReadBytes(length);
        for (const PublishedProperty& property : published) {
            if (property.type == PublishedProperty::Type::WideString)
                DefineProperty(
                    property.name, [&](TReader&) { property.set(ReadWideString()); }, {}, false);
        }
        instance.DefineProperties(*this);
        if (!pendingName_.isEmpty())
            throw EReadError("Property " + Widen(pendingName_) + " does not exist");
    }
}

void TReader::DefineProperty(const QByteArray& name, const ReadProc& read,
                             const WriteProc& /*write*/, bool /*hasData*/) {
    if (name.compare(pendingName_, Qt::CaseInsensitive) == 0) {
        read(*this);
        pendingName_.clear();
    }
}

ValueKind TReader::NextValue() {
    const auto kind = static_cast<ValueKind>(stream_.ReadValue<std::uint8_t>());
    stream_.Seek(-1, SeekOrigin::Current);
    return kind;
}

QByteArray TReader::ReadString() {
    switch (static_cast<ValueKind>(stream_.ReadValue<std::uint8_t>())) {
    case ValueKind::String: return stream_.ReadBytes(stream_.ReadValue<std::uint8_t>());
    case ValueKind::LongString: return stream_.ReadBytes(stream_.ReadValue<std::uint32_t>());
    default: RaiseInvalidValue();
    }
}

QString TReader::ReadWideString() {
    if (NextValue() != ValueKind::WideString)
        return Widen(ReadString());
    stream_.Seek(1, SeekOrigin::Current);
    return FromUtf16Bytes(stream_.ReadBytes(std::int64_t{2} * stream_.ReadValue<std::uint32_t>()));
}

void TReader::ReadList(const std::function<void()>& readItem) {
    if (NextValue() != ValueKind::List)
        RaiseInvalidValue();
    stream_.Seek(1, SeekOrigin::Current);
    while (NextValue() != ValueKind::EndOfList)
        readItem();
    stream_.Seek(1, SeekOrigin::Current);
}

void TReader::RaiseInvalidValue() {
    throw EReadError("Invalid property value");
}

void TWriter::WriteProperties(TPersistent& instance) {
    for (const PublishedProperty& property : instance.PublishedProperties()) {
        if (property.type == PublishedProperty::Type::WideString) {
            DefineProperty(
                property.name, {}, [&](TWriter&) { WriteWideString(property.get()); },
                NeedsWriting(property, ancestor_));
        }
    }
    instance.DefineProperties(*this);
    WriteKind(ValueKind::EndOfList);
}

void TWriter::DefineProperty(const QByteArray& name, const ReadProc& /*read*/,
                             const WriteProc& write, bool hasData) {
    if (hasData) {
        WriteCounted(name);
        write(*this);
    }
}

void TWriter::WriteString(const QByteArray& bytes) {
    if (bytes.size() <= kMaxShortLength) {
        WriteKind(ValueKind::String);
        WriteCounted(bytes);
    } else {
        WriteKind(ValueKind::LongString);
        stream_.WriteValue(static_cast<std::uint32_t>(bytes.size()));
        stream_.Write(bytes);
    }
}

void TWriter::WriteWideString(const QString& text) {
    WriteKind(ValueKind::WideString);
    stream_.WriteValue(static_cast<std::uint32_t>(text.size()));
    stream_.Write(Utf16Bytes(text));
}

void TWriter::WriteList(const std::function<void()>& writeItems) {
    WriteKind(ValueKind::List);
    writeItems();
    WriteKind(ValueKind::EndOfList);
}

void TWriter::WriteKind(ValueKind kind) {
    stream_.WriteValue(static_cast<std::uint8_t>(kind));
}

void TWriter::WriteCounted(const QByteArray& bytes) {
    stream_.WriteValue(static_cast<std::uint8_t>(bytes.size()));
    stream_.Write(bytes);
}

}  // namespace quillix
