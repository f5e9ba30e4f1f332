#include "metatags/documents/PropertySet.h"

#include <algorithm>
#include <optional>

#include "metatags/TagText.h"
#include "platform/Exception.h"
#include "platform/Stream.h"
#include "platform/Utf8.h"
#include "unicode/runtime/CodePages.h"

namespace quillix::metatags {
namespace {

constexpr qint64 kFirstSectionOffsetAt = 44;
constexpr qint64 kPropertyCountAt = 4;  // in a section
constexpr std::uint32_t kCodePageProperty = 1;
constexpr int kCodePageUtf16 = 1200;

constexpr std::uint32_t kMaxProperties = 256;
constexpr qint64 kMaxTextSize = 8 * 1024;

enum class ValueType : std::uint32_t { Int16 = 2, Int32 = 3, Text = 30, WideText = 31, Time = 64 };

// Where each property's value starts.
std::map<std::uint32_t, qint64> ReadIndex(TStream& stream) {
    std::map<std::uint32_t, qint64> index;
    try {
        stream.SetPosition(kFirstSectionOffsetAt);
        const qint64 section = stream.ReadValue<std::uint32_t>();
        stream.SetPosition(section + kPropertyCountAt);
        for (auto left = std::min(stream.ReadValue<std::uint32_t>(), kMaxProperties); left > 0;
             --left) {
            const auto id = stream.ReadValue<std::uint32_t>();
            index.insert_or_assign(id, section + stream.ReadValue<std::uint32_t>());
        }
    } catch (const EStreamError&) {
        // The entries before the end of the stream stand.
    }
    return index;
}

QString ReadText(TStream& stream, int bytesPerCount, int codePage) {
    const qint64 size = qint64{stream.ReadValue<std::uint32_t>()} * bytesPerCount;
    const QByteArray bytes = stream.ReadBytes(std::min(size, kMaxTextSize));
    if (codePage == kCodePageUtf16)
        return Utf16Text(bytes, QSysInfo::LittleEndian);
    if (codePage == kCodePageUtf8)  // the strict decoder drops a whole text for one bad byte
        return Widen(UpToZero(bytes));
    return StringToWideStringEx(UpToZero(bytes), codePage);
}

std::optional<PropertyValue> ReadValue(TStream& stream, qint64 position, bool isCodePage,
                                       int codePage) {
    try {
        stream.SetPosition(position);
        switch (ValueType{stream.ReadValue<std::uint32_t>()}) {
        case ValueType::Int16:
            if (isCodePage)
                return std::int32_t{stream.ReadValue<std::uint16_t>()};
            break;
        case ValueType::Int32: return stream.ReadValue<std::int32_t>();
        case ValueType::Text: return ReadText(stream, 1, codePage);
        case ValueType::WideText: return ReadText(stream, 2, kCodePageUtf16);
        case ValueType::Time: return FileTime{stream.ReadValue<std::uint64_t>()};
        }
    } catch (const Exception&) {
        // It lies outside the stream, or is no text in its code page.
    }
    return std::nullopt;
}

}  // namespace

PropertySet ParsePropertySet(const QByteArray& bytes) {
    TMemoryStream stream(bytes);
    PropertySet properties;
    int codePage = DefaultSystemCodePage;
    // In the order of the identifiers, the code page comes before every text.
    for (const auto& [id, position] : ReadIndex(stream)) {
        const bool isCodePage = id == kCodePageProperty;
        const auto value = ReadValue(stream, position, isCodePage, codePage);
        if (!value)
            continue;
        if (isCodePage && std::holds_alternative<std::int32_t>(*value))
            codePage = std::get<std::int32_t>(*value);
        properties.emplace(id, *value);
    }
    return properties;
}

}  // namespace quillix::metatags
