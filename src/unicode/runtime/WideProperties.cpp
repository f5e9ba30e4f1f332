#include "unicode/runtime/WideProperties.h"

#include "platform/Utf8.h"
#include "unicode/runtime/Utf7.h"

namespace quillix {
namespace {

void DefineStringCompanions(TFiler& filer, const PublishedProperty& property) {
    const auto skip = [](TReader& reader) { reader.ReadString(); };
    filer.DefineProperty(property.name + "W", skip, {}, false);
    filer.DefineProperty(property.name + "_UTF7", skip, {}, false);
}

void DefineCharCompanions(TFiler& filer, const PublishedProperty& property) {
    const auto setFirst = [&](const QString& text) {
        property.set(text.leftJustified(1, {}, true));
    };
    const auto read = [&](TReader& reader) {
        const QString text = reader.ReadWideString();
        if (text.size() > 1)
            TReader::RaiseInvalidValue();
        setFirst(text);
    };
    const auto write = [&](TWriter& writer) { writer.WriteWideString(property.get()); };
    const auto readUtf7 = [&](TReader& reader) { setFirst(UTF7ToWideString(reader.ReadString())); };
    filer.DefineProperty(property.name + "W", read, write,
                         NeedsWriting(property, filer.Ancestor()));
    filer.DefineProperty(property.name + "_UTF7", readUtf7, {}, false);
}

}  // namespace

void DefineWideProperties(TFiler& filer, TPersistent& instance) {
    for (const PublishedProperty& property : instance.PublishedProperties()) {
        if (property.type == PublishedProperty::Type::WideString)
            DefineStringCompanions(filer, property);
        else
            DefineCharCompanions(filer, property);
    }
}

const QString& GetSyncedWideString(QString& wide, const QByteArray& ansi) {
    if (Narrow(wide) != ansi)
        wide = Widen(ansi);
    return wide;
}

void SetSyncedWideString(const QString& value, QString& wide, const QByteArray& ansi,
                         const std::function<void(const QByteArray&)>& setAnsi) {
    // Narrowing loses nothing, so a new text always gives the owner new bytes to notice.
    if (value != GetSyncedWideString(wide, ansi)) {
        wide = value;
        setAnsi(Narrow(value));
    }
}

}  // namespace quillix
