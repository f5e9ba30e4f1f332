// Containers and code that the compiler never writes.

#include <gtest/gtest.h>

#include <utility>

#include <QtEndian>

#include "script/runtime/ScriptExec.h"
#include "script/runtime/ScriptRuntimeDll.h"
#include "script/runtime/program/Program.h"
#include "support/Printers.h"

namespace quillix::script {
namespace {

using enum Opcode;
using enum ErrorCode;

QByteArray Encode(std::uint32_t number) {
    const auto little = qToLittleEndian(number);
    return {reinterpret_cast<const char*>(&little), sizeof little};
}

QByteArray Encode(const QByteArray& bytes) {
    return bytes;
}

template <typename Code>
requires std::is_enum_v<Code> || std::same_as<Code, char> QByteArray Encode(Code code) {
    return {1, static_cast<char>(code)};
}

// Integers take four bytes, characters and codes one.
template <typename... Parts>
QByteArray Bytes(const Parts&... parts) {
    return (QByteArray() += ... += Encode(parts));
}

QByteArray Text(const QByteArray& text) {
    return Bytes(static_cast<int>(text.size()), text);
}

enum TypeNo { kPointer, kInt, kString, kConsts, kBits, kMoney, kPair };
// Plain numbers, so that they take four bytes.
constexpr int T(TypeNo type) {
    return type;
}

struct Container {
    std::uint32_t build = kBuildNumber;
    std::uint32_t main = 0;
    QByteArrayList types{Bytes(BaseType::Pointer, 0),
                         Bytes(BaseType::LongInt, 0),
                         Bytes(BaseType::String, 0),
                         Bytes(BaseType::Array, T(kPointer), 0),
                         Bytes(BaseType::Set, 9, 0),
                         Bytes(BaseType::Currency, 0),
                         Bytes(BaseType::Record, 2, T(kInt), T(kString), 0)};
    QByteArrayList externals{Bytes('\1', '\16', QByteArray("SETARRAYLENGTH"))};
    QByteArrayList variables{Bytes(T(kInt), '\0'), Bytes(T(kInt), '\1', Text("N"))};
    QByteArray code = Bytes(OpReturn);

    // The main procedure comes first, then the externals.
    QByteArray Build() const {
        constexpr int kMainRecordSize = 9;
        const QByteArray front = Bytes(kMagic, build, int(types.size()), int(externals.size()) + 1,
                                       int(variables.size()), main, 0, types.join());
        const QByteArray back = externals.join() + variables.join();
        const int offset = int(front.size() + kMainRecordSize + back.size());
        return Bytes(front, '\0', offset, int(code.size()), back, code);
    }
};

QByteArray Var(std::uint32_t address) {
    return Bytes(OperandKind::OperandVar, address);
}

QByteArray Local(std::uint32_t number) {
    return Var(LocalAddress(number));
}

QByteArray Part(std::uint32_t local, int element) {
    return Bytes(OperandKind::OperandIndexConst, LocalAddress(local), element);
}

QByteArray Int(int number) {
    return Bytes(OperandKind::OperandConst, T(kInt), number);
}

QByteArray Push(TypeNo type) {
    return Bytes(OpPushType, T(type));
}

const QByteArray kN = Var(1);

ErrorCode LoadError(const QByteArray& container) {
    TScriptExec exec;
    const bool loaded = exec.LoadProgram(container);
    EXPECT_EQ(exec.Status(), loaded ? ScriptStatus::Loaded : ScriptStatus::NotLoaded);
    return exec.LastError().code;
}

// The error, or else what the code leaves in N.
QString Outcome(const QByteArray& code) {
    TScriptExec exec;
    EXPECT_TRUE(exec.LoadProgram(Container{.code = code}.Build()));
    return exec.Run() ? QString::number(GetInt(*exec.GetGlobalVar("n")))
                      : exec.LastError().Message();
}

TEST(Loader, ChecksTheHeader) {
    const QByteArray good = Container().Build();
    EXPECT_EQ(LoadError(good), NoError);
    EXPECT_EQ(LoadError("X" + good.mid(1)), InvalidHeader);
    EXPECT_EQ(LoadError(Container{.build = 11}.Build()), InvalidHeader);
    EXPECT_EQ(LoadError(Container{.build = 23}.Build()), InvalidHeader);
    EXPECT_EQ(LoadError(Container{.main = 2}.Build()), NoMainProc);
    // Older builds have no attributes after a type.
    const QByteArrayList bare{Bytes(BaseType::Pointer), Bytes(BaseType::LongInt)};
    EXPECT_EQ(LoadError(Container{.build = 12, .types = bare}.Build()), NoError);
}

TEST(Loader, RefusesEveryTruncation) {
    const QByteArray good = Container().Build();
    for (qsizetype size = 0; size < good.size(); ++size) {
        const ErrorCode error = LoadError(good.first(size));
        EXPECT_TRUE(size < kHeaderSize ? error == InvalidHeader
                                       : error == UnexpectedEof || error == OutOfRange)
            << size;
    }
}

TEST(Loader, ChecksTypesImportsAndVariables) {
    const std::pair<QByteArray, ErrorCode> types[] = {
        {Bytes('\0', 0), InvalidType},
        {Bytes('\17', 0), InvalidType},
        {Bytes(BaseType::NotificationVariant, 0), InvalidType},
        {Bytes(BaseType::Record, 0, 0), UnexpectedEof},
        {Bytes(BaseType::Record, 1, 7, 0), OutOfRange},
        {Bytes(BaseType::Array, 7, 0), TypeMismatch},
        {Bytes(BaseType::StaticArray, 1, 0x1FFFFFFF, 0), NoError},
        {Bytes(BaseType::StaticArray, 1, 0x20000000, 0), UnexpectedEof},
        {Bytes(BaseType::Set, 256, 0), NoError},
        {Bytes(BaseType::Set, 257, 0), TypeMismatch},
        {Bytes(BaseType::Class, Text(QByteArray(256, 'c')), 0), UnexpectedEof},
        {Bytes('\x86', 0x40000001), InvalidType},
        {Bytes(BaseType::Byte, 1, Text("A"), 1, 7), OutOfRange},
        {Bytes(BaseType::Byte, 1, Text("A"), 1, T(kPair)), InvalidType},
    };
    for (const auto& [record, error] : types) {
        Container container;
        container.types << record;
        EXPECT_EQ(LoadError(container.Build()), error) << record.toHex().constData();
    }

    Container deep;
    for (int depth = 0; depth < kMaxTypeDepth; ++depth)
        deep.types << Bytes(BaseType::Array, int(deep.types.size()) - 1, 0);
    EXPECT_EQ(LoadError(deep.Build()), InvalidType);

    Container huge{.variables = {Bytes(7, '\0')}};
    EXPECT_EQ(LoadError(huge.Build()), InvalidType);
    huge.types << Bytes(BaseType::StaticArray, 1, 0x1FFFFFFF, 0);
    EXPECT_EQ(LoadError(huge.Build()), OutOfMemory);

    for (const char* declaration : {"other:x", "intf:x12345678", "intf:.1234"}) {
        const QByteArrayList externals{Bytes('\3', '\0', Text(declaration))};
        EXPECT_EQ(LoadError(Container{.externals = externals}.Build()), CannotImport);
    }
}

TEST(Loader, OffersAttributesToTheirHandlers) {
    Container container;
    container.types << Bytes(BaseType::Byte, 1, Text("MARK"), 2, T(kInt), 5, T(kString), Text("x"));
    TScriptExec exec;
    bool accept = true;
    QByteArray seen;
    exec.AddAttributeHandler("Mark", [&](const TScriptRuntimeAttribute& attribute) {
        seen = QByteArray::number(GetInt(attribute.Values.at(0))) +
               ValueToAnsiString(attribute.Values.at(1));
        return accept;
    });
    EXPECT_TRUE(exec.LoadProgram(container.Build()));
    EXPECT_EQ(seen, "5x");
    accept = false;
    EXPECT_FALSE(exec.LoadProgram(container.Build()));
}

TEST(Bytecode, AProgramWithoutAMainOfItsOwnDoesNotRun) {
    TScriptExec exec;
    ASSERT_TRUE(exec.LoadProgram(Container{.main = kNone}.Build()));
    EXPECT_FALSE(exec.Run());
    ASSERT_TRUE(exec.LoadProgram(Container{.main = 1}.Build()));
    EXPECT_FALSE(exec.Run());
    EXPECT_EQ(exec.LastError().code, NoMainProc);
}

TEST(Bytecode, RunsTheOpcodesThatOnlyOtherWritersUse) {
    const QByteArray setN = Bytes(OpAssign, kN, Int(9));
    const int skip = int(setN.size());
    EXPECT_EQ(Outcome(Bytes(OpNop, OpPushCopy, Int(4), OpAssign, kN, Local(0), OpReturn)), "4");
    EXPECT_EQ(Outcome(Bytes(OpCondGoto, skip, Int(2), setN, OpReturn)), "0");
    EXPECT_EQ(Outcome(Bytes(OpCondGoto, skip, Int(0), setN, OpReturn)), "9");
    EXPECT_EQ(Outcome(Bytes(OpPushCopy, Int(3), Push(kString), OpPopGoto, skip, setN, OpPushCopy,
                            Int(5), OpAssign, kN, Local(1), OpReturn)),
              "5");
    EXPECT_EQ(Outcome(Bytes(OpNegate, Int(1), OpPopExceptionHandler, '\11', setN, OpBooleanNot, kN,
                            OpDecrement, kN, OpReturn)),
              "-1");
    // A copy stays as it was made.
    EXPECT_EQ(Outcome(Bytes(setN, Push(kPointer), OpSetPointerToCopy, Local(0), kN, OpIncrement, kN,
                            OpCalculate, Calculation::Multiply, kN, Local(0), OpReturn)),
              "90");
    EXPECT_EQ(Outcome(Bytes(OpCompare, Comparison::Greater, kN, OperandKind::OperandConst,
                            T(kMoney), 15000, 0, Int(1), OpReturn)),
              "1");
}

TEST(Bytecode, ASafeCallRaisesItsFailureAndAnUnknownConventionIsRefused) {
    const auto closeNothing = [](char convention) {
        const QByteArray import = Bytes(QByteArray("dll:libc.so.6"), '\0', QByteArray("close"),
                                        '\0', convention, '\0', '\0', '\0');
        const Container container{.externals = {Bytes('\3', '\0', Text(import))},
                                  .code = Bytes(OpPushCopy, Int(-1), OpCall, 1, OpReturn)};
        TScriptExec exec;
        RegisterDllRuntime(exec);
        EXPECT_TRUE(exec.LoadProgram(container.Build()));
        exec.Run();
        return exec.LastError().Message();
    };
    EXPECT_EQ(closeNothing(4), "Exception: The call failed with status $FFFFFFFF");
    EXPECT_EQ(closeNothing(5), "Could not call proc");
}

TEST(Bytecode, DamagedCodeFailsWhenTheRunGetsThere) {
    const QByteArray noPart = Bytes(kNone, kNone, kNone);
    const std::pair<QByteArray, ErrorCode> cases[] = {
        {Bytes('\12'), InvalidOpcode},
        {Bytes('\33'), InvalidOpcode},
        {Bytes(OpNop), OutOfRange},
        {Bytes(OpGoto, 0), OutOfRange},
        {Bytes(OpGoto, -3, OpReturn), OutOfRange},
        {Bytes(OpAssign, kN, Int(1)).chopped(1), OutOfRange},
        {Bytes(OpAssign, Int(1), kN), InvalidOpcodeParameter},
        {Bytes(OpAssign, kN, '\4', 0), InvalidOpcodeParameter},
        {Bytes(OpSetPointer, kN, kN), InvalidOpcodeParameter},
        {Bytes(OpAssign, kN, Var(2)), OutOfGlobalVarsRange},
        {Bytes(OpAssign, kN, Local(0)), OutOfGlobalVarsRange},
        {Bytes(OpAssign, kN, Var(ParameterAddress(0))), OutOfGlobalVarsRange},
        {Bytes(OpAssign, kN, Part(0, 0)), OutOfStackRange},
        {Bytes(OpAssign, kN, OperandKind::OperandConst, T(kPair)), InvalidType},
        {Bytes(OpPushType, 7), InvalidType},
        {Bytes(Push(kString), OpAssign, kN, Part(0, 0)), InvalidType},
        {Bytes(Push(kString), OpCondGoto, 0, Local(0)), InvalidType},
        {Bytes(Push(kPair), OpAssign, kN, Part(0, 2)), OutOfRange},
        {Bytes(Push(kPointer), OpAssign, kN, Local(0)), NullPointerException},
        {Bytes(OpPop), OutOfStackRange},
        {Bytes(Push(kInt), OpPop2Goto, 0, OpReturn), OutOfStackRange},
        {Bytes(OpCall, 0), OutOfStackRange},
        {Bytes(OpCall, 1), CouldNotCallProc},
        {Bytes(OpCall, 2), OutOfProcRange},
        {Bytes(OpCallVar, kN), TypeMismatch},
        {Bytes(OpCalculate, Calculation::As, kN, kN), TypeMismatch},
        {Bytes(Push(kString), OpIncrement, Local(0)), TypeMismatch},
        {Bytes(Push(kPair), OpAssign, Local(0), kN), TypeMismatch},
        {Bytes(Push(kBits), OpCompare, Comparison::In, kN, Int(9), Local(0)), OutOfRecordRange},
        {Bytes(OpPopExceptionHandler, TryPart::Body), OutOfRange},
        {Bytes(OpPushExceptionHandler, noPart, 1, OpReturn), OutOfRange},
        {Bytes(OpPushExceptionHandler, noPart, 0, OpGoto, -22), OutOfStackRange},
    };
    for (const auto& [code, error] : cases) {
        EXPECT_EQ(Outcome(code), ScriptErrorText(error)) << code.toHex().constData();
        EXPECT_EQ(Outcome(Bytes(OpReturn, code)), "0");
    }
}

// Local 0 is a pointer without a target. An operator turns it down by the rule of its types: a
// value it reads through it is a host exception, a type it does not take is a mismatch.
TEST(Bytecode, OperatorsAndConditionsTurnDownAPointerWithoutTargetEachByItsRule) {
    const QByteArray nil = Local(0);
    const QByteArray text = Local(1);
    const QByteArray bits = Local(1);
    const QString exception = ScriptErrorText(Exception, "Type Mismatch");
    const QString mismatch = ScriptErrorText(TypeMismatch);
    const QString invalid = ScriptErrorText(InvalidType);
    const std::pair<QByteArray, QString> cases[] = {
        {Bytes(OpCompare, Comparison::Equal, kN, kN, nil), exception},
        {Bytes(OpCompare, Comparison::Less, kN, Int(1), nil), exception},
        {Bytes(Push(kString), OpCompare, Comparison::Less, kN, text, nil), exception},
        {Bytes(Push(kBits), OpCompare, Comparison::In, kN, nil, bits), exception},
        {Bytes(OpCompare, Comparison::Equal, kN, nil, kN), mismatch},
        {Bytes(OpCompare, Comparison::Equal, nil, kN, kN), mismatch},
        {Bytes(Push(kBits), OpCompare, Comparison::Equal, kN, bits, nil), mismatch},
        {Bytes(OpCompare, Comparison::In, kN, kN, nil), mismatch},
        {Bytes(OpCalculate, Calculation::Add, kN, nil), exception},
        {Bytes(OpCalculate, Calculation::Xor, kN, nil), exception},
        {Bytes(Push(kString), OpCalculate, Calculation::Add, text, nil), exception},
        {Bytes(Push(kMoney), OpCalculate, Calculation::Multiply, Local(1), nil), exception},
        {Bytes(OpCalculate, Calculation::Add, nil, kN), mismatch},
        {Bytes(Push(kBits), OpCalculate, Calculation::Add, bits, nil), mismatch},
        {Bytes(OpNegate, nil), mismatch},
        {Bytes(OpBooleanNot, nil), mismatch},
        {Bytes(OpIntegerNot, nil), mismatch},
        {Bytes(OpCondGoto, 0, nil), invalid},
        {Bytes(OpCondNotGoto, 0, nil), invalid},
        {Bytes(OpSetFlag, nil, '\0'), invalid},
        {Bytes(OpIncrement, nil), ScriptErrorText(NullPointerException)},
        {Bytes(OpAssign, nil, kN), ScriptErrorText(NullPointerException)},
    };
    for (const auto& [code, error] : cases) {
        const QByteArray program = Bytes(Push(kPointer), code, OpReturn);
        EXPECT_EQ(Outcome(program), error) << code.toHex().constData();
    }
}

TEST(Bytecode, APointerThatOutlivesItsTargetTouchesNothing) {
    const QByteArray use = Bytes(OpAssign, Local(0), Int(1), OpReturn);
    EXPECT_EQ(
        Outcome(Bytes(Push(kPointer), Push(kString), OpSetPointer, Local(0), Local(1), OpPop, use)),
        "0");
    EXPECT_EQ(
        Outcome(Bytes(Push(kPointer), Push(kPair), OpSetPointer, Local(0), Part(1, 0), OpPop, use)),
        ScriptErrorText(NullPointerException));
    // An array of const that owned itself would never be freed.
    EXPECT_EQ(Outcome(Bytes(Push(kConsts), OpPushCopy, Int(1), OpPushVar, Local(0), OpCall, 1,
                            OpSetPointerToCopy, Part(0, 0), Local(0), OpReturn)),
              ScriptErrorText(TypeMismatch));
}

}  // namespace
}  // namespace quillix::script
