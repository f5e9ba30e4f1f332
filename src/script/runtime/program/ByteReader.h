#pragma once

#include <cstdint>

#include <QByteArray>
#include <QByteArrayView>

#include "script/runtime/ScriptError.h"
#include "script/runtime/values/Value.h"

namespace quillix::script {

// Reads the fields of a container from front to back. A read past the end raises `onShortRead`.
class ByteReader {
public:
    ByteReader(QByteArrayView bytes, ErrorCode onShortRead)
        : bytes_(bytes), onShortRead_(onShortRead) {}

    void SetErrorOnShortRead(ErrorCode code) { onShortRead_ = code; }
    std::uint32_t Position() const { return static_cast<std::uint32_t>(position_); }
    bool AtEnd() const { return position_ == bytes_.size(); }

    QByteArrayView Bytes(qsizetype count);
    std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(1)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
    QByteArray Text() { return Bytes(U32()).toByteArray(); }

    // The bytes of a constant, after its type number. Raises "Invalid Type" where none can exist.
    Value Constant(const TScriptTypeRec& type);

private:
    std::uint64_t Unsigned(qsizetype size);
    long double Extended();
    QString WideText();
    SetBits Set(const TScriptTypeRec& type);

    QByteArrayView bytes_;
    qsizetype position_ = 0;
    ErrorCode onShortRead_;
};

}  // namespace quillix::script
