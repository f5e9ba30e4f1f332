#pragma once

#include <cstdint>

#include "unicode/runtime/AnsiStrings.h"
#include "unicode/runtime/WideStringList.h"

namespace quillix {

enum class CharacterSet : std::uint8_t { Ansi, Utf16Le, Utf16Be, Utf8 };

// Reads a byte-order mark. Without one the position stays.
CharacterSet AutoDetectCharacterSet(TStream& stream);

// A wide list that reads text files by their byte-order mark, and writes UTF-16LE with one.
class TUniStrings : public TWideStrings {
public:
    void LoadFromFile(const QString& path) override;
    void LoadFromStream(TStream& stream) override { LoadFromStream_BOM(stream, true); }
    void SaveToStream(TStream& stream) const override { SaveToStream_BOM(stream, true); }
    void LoadFromStream_BOM(TStream& stream, bool withBom);
    void SaveToStream_BOM(TStream& stream, bool withBom) const;

    CharacterSet LastFileCharSet() const { return lastFileCharSet_; }
    TAnsiStrings& AnsiStrings() { return ansiStrings_; }
    void SetAnsiStrings(const TAnsiStrings& source) { ansiStrings_.Assign(source); }

    void DefineProperties(TFiler& filer) override;

private:
    CharacterSet lastFileCharSet_ = CharacterSet::Utf16Le;
    TAnsiStringsForWideStringsAdapter ansiStrings_{*this};
};

}  // namespace quillix
