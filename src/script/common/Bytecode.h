#pragma once

// The bytecode: all that the script compiler and the script runtime know of each other.
//
// Integers are little-endian. "text" is a u32 length and that many bytes.
//
// CONTAINER
//   header      u32 each: kMagic, kBuildNumber, type count, procedure count, variable count,
//               main procedure (kNone without one), 0
//   types       in number order; a type refers only to types before it
//   procedures  in number order
//   variables   in number order
//   code        the bodies of the script's procedures, back to back; none is empty
//
// TYPE          u8 BaseType, plus kExportedType when the record carries a name; then by base type
//                 Record       u32 field count, a u32 type number a field
//                 Array        u32 element type
//                 StaticArray  u32 element type, u32 element count
//                 Set          u32 bit count
//                 ProcPtr      text: a signature
//                 Class        text: the class name
//                 Interface    16 bytes of GUID
//               then the upper-case name as text when it is exported; then attributes.
//               An enumeration appears as the unsigned integer that holds its highest ordinal.
//               Type 0 is always the pointer type.
//
// PROCEDURE     u8 flags (kProc...); then
//                 of the script  u32 code offset in the container, u32 code length; with
//                                kProcDeclared the upper-case name and the export declaration,
//                                both as text
//                 external       u8 name length, the upper-case name; with kProcDeclared the
//                                import declaration as text
//               then attributes, with kProcAttributes.
//
//   signature           a byte for the result (1 has one, 0 none), then a byte a parameter
//                       (1 by reference, 0 by value)
//   export declaration  the result's type number in decimal or "-1"; then for each parameter " @"
//                       (by value) or " !" (by reference) and its type number
//   import declaration  of a named procedure: its signature. One without a name is one of
//                         "dll:" library 0 symbol 0, u8 CallingConvention, u8 delay-load, signature
//                         "intf:." u32 method slot, u8 CallingConvention, signature; the
//                                  interface is passed as a first argument that the signature omits
//                         "class:+"  function (Org: interface; TypeNo: LongWord): a cast
//                         "class:-"  procedure (var VarNo: interface): stores nil
//
// VARIABLE      u32 type number; u8 1 and the export name as text, or u8 0
//
// ATTRIBUTES    u32 count; for each its name as text, a u32 value count and the constants
//
// CONSTANT      u32 type number, then ValueSize() bytes for a number or a character; a string as
//               text; a WideString as a u32 count of UTF-16 units and the units; a PChar as text;
//               a set's bytes (member n is bit n % 8 of byte n / 8); a ProcPtr as a u32 procedure
//               number, 0 for nil. Extended is the x87 format, Currency counts ten-thousandths.
//
// CALLS
//   The caller pushes the arguments from the last to the first (a value, or a pointer item for a
//   reference), then for a function a pointer to the variable that takes the result, and pops them
//   all afterwards. The callee pushes its locals itself, and OpReturn drops them. Operands reach
//   all of these through the addresses below; a pointer item stands for its target wherever the
//   instruction does not set the pointer itself.

#include <cstdint>

namespace quillix::script {

inline constexpr std::uint32_t kMagic = 0x43425851;  // "QXBC"
inline constexpr std::uint32_t kBuildNumber = 22;
inline constexpr std::uint32_t kOldestBuildNumber = 12;
inline constexpr std::uint32_t kFirstBuildWithTypeAttributes = 21;
inline constexpr int kHeaderSize = 28;

// No main procedure; a part that a try statement lacks.
inline constexpr std::uint32_t kNone = 0xFFFFFFFF;

enum class BaseType : std::uint8_t {
    Byte = 1,
    ShortInt = 2,
    Word = 3,
    SmallInt = 4,
    LongWord = 5,
    LongInt = 6,
    Single = 7,
    Double = 8,
    Extended = 9,
    String = 10,
    Record = 11,
    Array = 12,
    Pointer = 13,
    PChar = 14,
    Variant = 16,
    Int64 = 17,
    Char = 18,
    WideString = 19,
    WideChar = 20,
    ProcPtr = 21,
    StaticArray = 22,
    Set = 23,
    Currency = 24,
    Class = 25,
    Interface = 26,

    // These live in the compiler alone and never reach a container.
    NotificationVariant = 27,  // written as LongWord
    Enum = 129,
    TypeValue = 130,  // a type named as an operand; written as a LongWord holding its number
    UndefinedClass = 131,
    TypeLink = 255,
};

inline constexpr std::uint8_t kExportedType = 0x80;

inline constexpr std::uint8_t kProcExternal = 1;
inline constexpr std::uint8_t kProcDeclared = 2;
inline constexpr std::uint8_t kProcAttributes = 4;

inline constexpr std::uint8_t kVariableExported = 1;

inline constexpr std::uint32_t kMaxSetBits = 256;
inline constexpr std::uint32_t kMaxStaticArrayLength = 0x1FFFFFFF;
inline constexpr std::uint32_t kMaxTypeSize = 0x7FFFFFFF;
// How deep records and arrays may lie in each other.
inline constexpr int kMaxTypeDepth = 64;
inline constexpr int kMaxSignatureSize = 255;
inline constexpr int kGuidSize = 16;
inline constexpr std::int64_t kCurrencyScale = 10000;

constexpr bool IsInteger(BaseType type) {
    return (type >= BaseType::Byte && type <= BaseType::LongInt) || type == BaseType::Int64;
}

constexpr bool IsReal(BaseType type) {
    return (type >= BaseType::Single && type <= BaseType::Extended) || type == BaseType::Currency;
}

constexpr bool IsNumeric(BaseType type) {
    return IsInteger(type) || IsReal(type);
}

// The size that SizeOf reports; 0 for records, static arrays and sets, whose parts decide.
constexpr std::uint32_t ValueSize(BaseType type) {
    switch (type) {
    case BaseType::Byte:
    case BaseType::ShortInt:
    case BaseType::Char: return 1;
    case BaseType::Word:
    case BaseType::SmallInt:
    case BaseType::WideChar: return 2;
    case BaseType::LongWord:
    case BaseType::LongInt:
    case BaseType::Single:
    case BaseType::String:
    case BaseType::Array:
    case BaseType::PChar:
    case BaseType::WideString:
    case BaseType::Class:
    case BaseType::Interface: return 4;
    case BaseType::Double:
    case BaseType::Int64:
    case BaseType::Currency: return 8;
    case BaseType::Extended: return 10;
    case BaseType::Pointer:
    case BaseType::ProcPtr: return 12;
    case BaseType::Variant: return 16;
    default: return 0;
    }
}

// An instruction is its opcode and what the comment lists. "dest" is an operand that is no
// constant. A jump's i32 counts from the end of its whole instruction.
enum class Opcode : std::uint8_t {
    OpAssign = 0,       // dest, operand: converts to the type of dest
    OpCalculate = 1,    // u8 Calculation, dest, operand: dest := dest op operand, in dest's type
    OpPushCopy = 2,     // operand (the compiler has no use for it)
    OpPushVar = 3,      // dest: pushes a pointer to it
    OpPop = 4,          //
    OpCall = 5,         // u32 procedure number
    OpGoto = 6,         // i32
    OpCondGoto = 7,     // i32, operand: jumps when it is not zero
    OpCondNotGoto = 8,  // i32, operand: jumps when it is zero
    OpReturn = 9,       // runs the finally parts that the procedure still owes
    OpPushType = 11,    // u32 type number: pushes an empty value
    OpCompare = 12,     // u8 Comparison, dest, left operand, right operand
    OpCallVar = 13,     // operand of a ProcPtr type
    OpSetPointer = 14,  // pointer, dest: makes the pointer refer to it
    OpBooleanNot = 15,  // dest
    OpNegate = 16,      // dest
    OpSetFlag = 17,     // operand, u8 invert
    OpFlagGoto = 18,    // i32: jumps when the flag is set
    // Four u32 offsets from the instruction's end, kNone where absent: the finally part, the except
    // part, the finally part that follows an except part, and the end of the statement.
    OpPushExceptionHandler = 19,
    OpPopExceptionHandler = 20,  // u8 TryPart
    OpIntegerNot = 21,           // dest
    OpSetPointerToCopy = 22,     // pointer, operand: the pointer owns a copy of it
    OpIncrement = 23,            // dest
    OpDecrement = 24,            // dest
    OpPopGoto = 25,              // i32: pops one item first
    OpPop2Goto = 26,             // i32: pops two items first
    OpNop = 255,
};

enum class Calculation : std::uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,  // truncates when dest is an integer
    Modulo,
    ShiftLeft,
    ShiftRight,
    And,
    Or,
    Xor,
    As,
};

enum class Comparison : std::uint8_t {
    GreaterEqual,
    LessEqual,
    Greater,
    Less,
    NotEqual,
    Equal,
    In,
    Is
};

// Which part of the innermost try statement ends.
enum class TryPart : std::uint8_t {
    Body,
    Finally,
    Except,
    SecondFinally,
    // Whichever part is running ends because break, continue or goto leaves the statement. All goes
    // as at that part's own end (owed finally parts run, a handled error is cleared, a pending
    // error or exit goes on), but a normal completion resumes after this instruction rather than at
    // the statement's end. The stack is already as deep as when the statement began.
    Leave,
};

// An operand is this byte and what the comment lists.
enum class OperandKind : std::uint8_t {
    OperandVar,         // u32 address
    OperandConst,       // a constant
    OperandIndexConst,  // u32 address, u32 field number or element number from 0
    OperandIndexVar,    // u32 address, u32 address of the integer that holds the element number
};

// Addresses below this one are the numbers of global variables.
inline constexpr std::uint32_t kFirstStackAddress = 0x40000000;
// The return address of the running procedure: locals lie above it, parameters below.
inline constexpr std::uint32_t kFrameAddress = 0x60000000;

// Locals and temporaries count from 0, in the order in which they are pushed.
constexpr std::uint32_t LocalAddress(std::uint32_t number) {
    return kFrameAddress + 1 + number;
}

// Parameters count from 0; a function's result comes before the declared ones.
constexpr std::uint32_t ParameterAddress(std::uint32_t number) {
    return kFrameAddress - 1 - number;
}

enum class CallingConvention : std::uint8_t { Register, Pascal, Cdecl, StdCall };

inline constexpr char kMainProcName[] = "!MAIN";
inline constexpr char kLibraryImport[] = "dll:";
inline constexpr char kInterfaceMethodImport[] = "intf:.";
inline constexpr char kInterfaceCastImport[] = "class:+";
inline constexpr char kInterfaceNilImport[] = "class:-";

// Length, Copy and Pos of a wide text become calls of these, which count UTF-16 units.
inline constexpr char kWideLengthProc[] = "!WIDELENGTH";  // (s: WideString): Longint
inline constexpr char kWideCopyProc[] = "!WIDECOPY";  // (s: WideString; from, count): WideString
inline constexpr char kWidePosProc[] = "!WIDEPOS";    // (substr, s: WideString): Longint

}  // namespace quillix::script
