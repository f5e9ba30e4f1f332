#pragma once

#include <cstdint>
#include <variant>

#include <QByteArray>
#include <QString>

#include "script/compiler/SourcePosition.h"

namespace quillix::script {

enum class CompilerError : std::uint8_t {
    UnknownIdentifier,
    IdentifierExpected,
    CommentError,
    StringError,
    CharError,
    SyntaxError,
    UnexpectedEndOfFile,
    SemicolonExpected,
    BeginExpected,
    PeriodExpected,
    DuplicateIdentifier,
    ColonExpected,
    UnknownType,
    CloseRoundExpected,
    TypeMismatch,
    InternalError,
    AssignmentExpected,
    ThenExpected,
    DoExpected,
    NoResult,
    OpenRoundExpected,
    CommaExpected,
    ToExpected,
    EqualExpected,
    OfExpected,
    CloseBlockExpected,
    VariableExpected,
    StringExpected,
    EndExpected,
    LabelNotSet,
    NotInLoop,
    InvalidJump,
    OpenBlockExpected,
    WriteOnlyProperty,
    ReadOnlyProperty,
    ClassTypeExpected,
    Custom,
    DivideByZero,
    MathError,
    UnsatisfiedForward,
    ForwardParameterMismatch,
    InvalidNumberOfParameters,
    NotAllowedHere,
    UnitNotFound,
};

enum class CompilerHint : std::uint8_t { VariableNotUsed, FunctionNotUsed, Custom };

enum class CompilerWarning : std::uint8_t { AlwaysEvaluatesTo, NotNeeded, AbstractClass, Custom };

// An error, a hint or a warning: the type of its code says which.
struct TScriptCompilerMessage {
    using AnyCode = std::variant<CompilerError, CompilerHint, CompilerWarning>;

    AnyCode Code;
    QByteArray Param;
    QByteArray ModuleName;
    SourcePosition Position;

    QString ErrorType() const;
    QString ShortMessage() const;
    // "[Error] Unit(3:7): Type mismatch"
    QString MessageToString() const;
};

}  // namespace quillix::script
