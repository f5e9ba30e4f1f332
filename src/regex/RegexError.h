#pragma once

#include <QString>

#include "platform/Exception.h"

namespace quillix {

// Codes below 1000 are faults of the pattern; the others arise while matching.
enum class RegexError {
    None = 0,
    NullArgument = 100,
    PatternTooBig = 101,
    TooManyGroups = 102,
    UnclosedGroup = 103,
    UnopenedGroup = 104,
    JunkOnEnd = 105,
    OperandCouldBeEmpty = 106,
    NestedQuantifier = 107,
    BadHexDigit = 108,
    InvalidRange = 109,
    TrailingBackslashInClass = 110,
    NoHexCode = 111,
    HexCodeTooBig = 112,
    UnclosedClass = 113,
    MissingAtom = 114,
    QuantifierFollowsNothing = 115,
    TrailingBackslash = 116,
    EmptyLiteral = 119,
    CountTooBig = 122,
    MinAboveMax = 124,
    UnclosedComment = 125,
    UnknownModifier = 127,
    BadPairedSeparator = 128,
    BadRepeatOperand = 1000,
    UnknownOpcode = 1001,
    BrokenChain = 1002,
    NoExpression = 1003,
    CorruptedProgram = 1004,
    NoSubject = 1005,
    OffsetBelowOne = 1006,
    NoPreviousMatch = 1007,
    NoSubjectToReturn = 1008,
    CorruptedOpcode = 1011,
    UnknownModifierIndex = 1013,
    LoopStackExceeded = 1014,
    LoopWithoutEntry = 1015,
    TooCostly = 1016,
    BadImportedProgram = 2000,
};

QString RegexErrorText(RegexError code);

struct ERegex : Exception {
    explicit ERegex(RegexError code, int position = 0);
    // For a fault of the pattern, the message is the text followed by the position.
    ERegex(RegexError code, int position, const QString& text);

    RegexError Code;
    int Position;  // how many characters of the pattern had been read
};

}  // namespace quillix
