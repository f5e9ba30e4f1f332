#pragma once

#include <cstdint>
#include <optional>

#include "script/compiler/scanner/Token.h"

namespace quillix::script {

// Up to As, these have the numbers of the bytecode's calculations.
enum class Operator : std::uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    ShiftLeft,
    ShiftRight,
    And,
    Or,
    Xor,
    As,
    GreaterEqual,
    LessEqual,
    Greater,
    Less,
    Equal,
    NotEqual,
    Is,
    In,
    IntegerDivide,  // a Divide that no real destination turns into a fraction
};

enum class UnaryOperator : std::uint8_t { Not, Negate, Convert };

// From the loosest to the tightest.
enum class Precedence : std::uint8_t { Relation, Sum, Term, Factor };

constexpr Precedence Tighter(Precedence level) {
    return static_cast<Precedence>(static_cast<int>(level) + 1);
}

// The operator that the token stands for at this level.
std::optional<Operator> BinaryOperator(Token token, Precedence level);

constexpr bool IsComparison(Operator op) {
    return op >= Operator::GreaterEqual && op <= Operator::In;
}

constexpr bool IsDivision(Operator op) {
    return op == Operator::Divide || op == Operator::IntegerDivide || op == Operator::Modulo;
}

}  // namespace quillix::script
