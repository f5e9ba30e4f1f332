#include "unicode/runtime/UniStrings.h"

#include "platform/Utf16.h"
#include "unicode/runtime/UniFileStream.h"

namespace quillix {
namespace {

constexpr QByteArrayView kUtf16LeMark = "\xFF\xFE";
constexpr QByteArrayView kUtf16BeMark = "\xFE\xFF";

QString Decode(const QByteArray& bytes, CharacterSet set) {
    switch (set) {
    case CharacterSet::Utf16Le: return FromUtf16Bytes(bytes);
    case CharacterSet::Utf16Be: return FromUtf16Bytes(bytes, QSysInfo::BigEndian);
    case CharacterSet::Utf8: return UTF8ToWideString(bytes);
    case CharacterSet::Ansi: break;
    }
    return Widen(bytes);
}

}  // namespace

CharacterSet AutoDetectCharacterSet(TStream& stream) {
    const std::int64_t start = stream.Position();
    const QByteArray head = stream.ReadUpTo(kUtf8ByteOrderMark.size());
    for (const auto& [mark, set] : {std::pair(kUtf16LeMark, CharacterSet::Utf16Le),
                                    std::pair(kUtf16BeMark, CharacterSet::Utf16Be),
                                    std::pair(kUtf8ByteOrderMark, CharacterSet::Utf8)}) {
        if (head.startsWith(mark)) {
            stream.SetPosition(start + mark.size());
            return set;
        }
    }
    stream.SetPosition(start);
    return CharacterSet::Ansi;
}

void TUniStrings::LoadFromFile(const QString& path) {
    TUniFileStream file(path, fmOpenRead | fmShareDenyWrite);
    lastFileCharSet_ = AutoDetectCharacterSet(file);
    file.SetPosition(0);
    LoadFromStream(file);
}

void TUniStrings::LoadFromStream_BOM(TStream& stream, bool withBom) {
    const CharacterSet set = withBom ? AutoDetectCharacterSet(stream) : CharacterSet::Utf16Le;
    SetText(Decode(stream.ReadToEnd(), set));
}

void TUniStrings::SaveToStream_BOM(TStream& stream, bool withBom) const {
    if (withBom)
        stream.Write(kUtf16LeMark);
    TWideStrings::SaveToStream(stream);
}

void TUniStrings::DefineProperties(TFiler& filer) {
    TWideStrings::DefineProperties(filer);

    // Older forms carry these three.
    const auto readWide = [this](TReader& reader) { ReadData(reader); };
    const auto readUtf8 = [this](TReader& reader) {
        const bool wanted = Count() == 0;
        reader.ReadList([&] {
            const QByteArray item = reader.ReadString();
            if (wanted)
                Add(UTF8ToWideString(item));
        });
    };
    const auto skip = [](TReader& reader) { reader.ReadList([&] { reader.ReadString(); }); };
    filer.DefineProperty("WideStrings", readWide, {}, false);
    filer.DefineProperty("WideStringsW", readUtf8, {}, false);
    filer.DefineProperty("WideStrings_UTF7", skip, {}, false);
}

}  // namespace quillix
