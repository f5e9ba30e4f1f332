#include "script/compiler/expressions/Operator.h"

#include <array>

namespace quillix::script {
namespace {

using enum Token;
using enum Operator;
using enum Precedence;

struct Spelling {
    Token token;
    Precedence level;
    Operator op;
};

constexpr auto kSpellings = std::to_array<Spelling>({
    {tkEqual, Relation, Equal},
    {tkNotEqual, Relation, NotEqual},
    {tkGreater, Relation, Greater},
    {tkGreaterEqual, Relation, GreaterEqual},
    {tkLess, Relation, Less},
    {tkLessEqual, Relation, LessEqual},
    {tkIn, Relation, In},
    {tkIs, Relation, Is},
    {tkPlus, Sum, Add},
    {tkMinus, Sum, Subtract},
    {tkOr, Sum, Or},
    {tkXor, Sum, Xor},
    {tkMultiply, Term, Multiply},
    {tkDivide, Term, Divide},
    {tkDiv, Term, IntegerDivide},
    {tkMod, Term, Modulo},
    {tkShl, Term, ShiftLeft},
    {tkShr, Term, ShiftRight},
    {tkAnd, Term, And},
    {tkAs, Term, As},
});

}  // namespace

std::optional<Operator> BinaryOperator(Token token, Precedence level) {
    for (const Spelling& spelling : kSpellings) {
        if (spelling.token == token && spelling.level == level)
            return spelling.op;
    }
    return std::nullopt;
}

}  // namespace quillix::script
