#pragma once

#include <cstdint>
#include <type_traits>

#include <QByteArray>
#include <QByteArrayView>

namespace quillix::script {

class ConstantValue;

// Appends the bytecode's primitives to a string that someone else owns.
class ByteWriter {
public:
    explicit ByteWriter(QByteArray& data) : data_(data) {}

    std::uint32_t Size() const { return static_cast<std::uint32_t>(data_.size()); }

    void WriteByte(std::uint8_t value) { data_ += static_cast<char>(value); }
    template <typename Code>
    requires std::is_enum_v<Code>
    void WriteByte(Code code) { WriteByte(static_cast<std::uint8_t>(code)); }
    void WriteLong(std::uint32_t value) { WriteInteger(value, sizeof value); }
    void WriteData(QByteArrayView bytes) { data_ += bytes; }
    // With its length before it.
    void WriteText(QByteArrayView text);
    // With its type's number before it.
    void WriteVariant(const ConstantValue& value);

    void PatchLong(std::uint32_t offset, std::uint32_t value);

private:
    void WriteInteger(std::uint64_t value, std::uint32_t size);
    void WriteExtended(long double value);

    QByteArray& data_;
};

}  // namespace quillix::script
