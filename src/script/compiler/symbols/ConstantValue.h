#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

namespace quillix::script {

struct TScriptType;

// A value known at compile time. It always lies within its type: the setters wrap or round.
class ConstantValue {
public:
    // The zero or empty value of the type.
    explicit ConstantValue(TScriptType& type);
    ConstantValue(TScriptType& type, std::int64_t ordinal);

    TScriptType& Type() const { return *type_; }

    // Each reader answers nothing when the type holds no such value.
    std::optional<std::int64_t> GetInt() const;  // integers, characters and enumerations
    std::optional<long double> GetReal() const;
    std::optional<QByteArray> GetString() const;
    std::optional<QString> GetWideString() const;

    // For an ordinal or real type; also a procedure's or a type's number.
    void SetInt(std::int64_t value);
    // False when the value lies beyond the type.
    bool SetReal(long double value);
    // For a string, a WideString or a set's bytes.
    void SetString(const QByteArray& value);
    void SetWideString(const QString& value);

    // The stored integer, which for Currency counts ten-thousandths.
    std::int64_t Bits() const { return bits_; }
    void SetBits(std::int64_t bits);

    const QByteArray& SetBytes() const { return bytes_; }
    bool Contains(std::int64_t member) const;
    // False when the set's type has no such member.
    bool Include(std::int64_t member);

private:
    TScriptType* type_;
    std::int64_t bits_ = 0;
    long double real_ = 0;
    QByteArray bytes_;
    QString wide_;
};

}  // namespace quillix::script
