#pragma once

// Reading and writing values in the host's forms, and the script's assignment. All of these follow
// a pointer to its target, and raise the exception "Type Mismatch" for a type that does not fit.

#include <cstdint>

#include <QByteArray>
#include <QString>

#include "script/runtime/values/Value.h"

namespace quillix::script {

const Value& Followed(const Value& value);
Value& Followed(Value& value);

// Integers, characters and Variants. GetUInt alone takes a Variant's text for a character.
std::uint32_t GetUInt(const Value& value);
std::int32_t GetInt(const Value& value);
std::int64_t GetInt64(const Value& value);

long double GetReal(const Value& value);
Currency GetCurrency(const Value& value);
QByteArray ValueToAnsiString(const Value& value);
QString ValueToWideString(const Value& value);

// Raises the error "Type Mismatch" for a type that no Variant can hold.
Variant ValueToVariant(const Value& value);

// An integer goes into any number, character or Variant; one of 32 bits also names a procedure.
void SetInt(Value& value, std::int32_t number);
void SetInt64(Value& value, std::int64_t number);
void SetReal(Value& value, long double number);
void SetAnsiString(Value& value, QByteArray text);
void WideStringToValue(Value& value, QString text);

// dest := source. Neither may be a pointer that is to be set itself.
void AssignValue(Value& dest, const Value& source);
// dest := a constant of the program. Every later use of the constant shares its units, so a text
// gets units of its own, which native code may fill as the variable's.
void AssignConstant(Value& dest, const Value& constant);

}  // namespace quillix::script
