// Reads the container that Bytecode.h lays down. Nothing is allocated on the word of a count: each
// record is read before it is stored, so the cost is bounded by the container's length.

#include "script/runtime/program/Loader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "script/runtime/program/ByteReader.h"
#include "script/runtime/program/Decoder.h"

namespace quillix::script {
namespace {

constexpr std::uint32_t kMaxNameLength = 0x40000000;

struct Header {
    std::uint32_t build = 0;
    std::uint32_t typeCount = 0;
    std::uint32_t procCount = 0;
    std::uint32_t variableCount = 0;
    std::uint32_t mainProc = kNone;
};

bool IsKnownBaseType(BaseType type) {
    return ValueSize(type) != 0 || type == BaseType::Record || type == BaseType::StaticArray ||
           type == BaseType::Set;
}

class Loader {
public:
    Loader(QByteArrayView container, const LoaderHooks& hooks, Program& program)
        : container_(container),
          reader_(container, ErrorCode::UnexpectedEof),
          hooks_(hooks),
          program_(program),
          unclaimedBytes_(container.size()) {}

    void Load() {
        const Header header = ReadHeader();
        for (std::uint32_t i = 0; i < header.typeCount; ++i)
            ReadType(header.build >= kFirstBuildWithTypeAttributes);
        for (std::uint32_t i = 0; i < header.procCount; ++i)
            ReadProc();
        for (std::uint32_t i = 0; i < header.variableCount; ++i)
            ReadVariable();
        if (header.mainProc != kNone && header.mainProc >= header.procCount)
            RaiseError(ErrorCode::NoMainProc);
        program_.MainProcIndex = header.mainProc;
        for (const auto& [number, code] : bodies_)
            program_.ProcList[number].Code = DecodeProcedure(code, program_);
    }

private:
    Header ReadHeader() {
        if (container_.size() < kHeaderSize || reader_.U32() != kMagic)
            RaiseError(ErrorCode::InvalidHeader);
        const Header header{reader_.U32(), reader_.U32(), reader_.U32(), reader_.U32(),
                            reader_.U32()};
        reader_.U32();  // reserved
        if (header.build < kOldestBuildNumber || header.build > kBuildNumber)
            RaiseError(ErrorCode::InvalidHeader);
        return header;
    }

    std::uint32_t ReadAtMost(std::uint32_t limit, ErrorCode whenAbove) {
        const std::uint32_t number = reader_.U32();
        if (number > limit)
            RaiseError(whenAbove);
        return number;
    }

    QByteArray ReadText(std::uint32_t limit, ErrorCode whenLonger) {
        return reader_.Bytes(ReadAtMost(limit, whenLonger)).toByteArray();
    }

    void ReadType(bool hasAttributes) {
        const std::uint8_t code = reader_.U8();
        const auto base = static_cast<BaseType>(code & ~kExportedType);
        if (!IsKnownBaseType(base))
            RaiseError(ErrorCode::InvalidType);
        TScriptTypeRec type(base);
        type.Budget = &program_.Budget;
        ReadTypeDetails(type);
        if (code & kExportedType)
            type.ExportedName = ReadText(kMaxNameLength, ErrorCode::InvalidType);
        type.ComputeSize();
        if (type.Depth > kMaxTypeDepth)
            RaiseError(ErrorCode::InvalidType);
        program_.TypeAttributes.push_back(hasAttributes ? ReadAttributes()
                                                        : TScriptRuntimeAttributes());
        program_.TypeList.push_back(std::move(type));
    }

    void ReadTypeDetails(TScriptTypeRec& type) {
        switch (type.BaseType) {
        case BaseType::Record: ReadFields(type); break;
        case BaseType::Array:
            type.ElementType = &program_.Type(reader_.U32(), ErrorCode::TypeMismatch);
            break;
        case BaseType::StaticArray:
            type.ElementType = &program_.Type(reader_.U32(), ErrorCode::TypeMismatch);
            type.ElementCount = ReadAtMost(kMaxStaticArrayLength, ErrorCode::UnexpectedEof);
            break;
        case BaseType::Set: type.BitCount = ReadAtMost(kMaxSetBits, ErrorCode::TypeMismatch); break;
        case BaseType::ProcPtr:
            type.Declaration = ReadText(kMaxSignatureSize, ErrorCode::UnexpectedEof);
            break;
        case BaseType::Class:
            type.ClassTypeName = ReadText(kMaxSignatureSize, ErrorCode::UnexpectedEof);
            break;
        case BaseType::Interface:
            std::ranges::copy(reader_.Bytes(kGuidSize), type.InterfaceId.begin());
            break;
        default: break;
        }
    }

    void ReadFields(TScriptTypeRec& record) {
        const std::uint32_t count = reader_.U32();
        if (count == 0)
            RaiseError(ErrorCode::UnexpectedEof);
        for (std::uint32_t i = 0; i < count; ++i)
            record.FieldTypeList.push_back(&program_.Type(reader_.U32(), ErrorCode::OutOfRange));
    }

    void ReadProc() {
        const std::uint8_t flags = reader_.U8();
        const bool isDeclared = flags & kProcDeclared;
        TScriptProcRec proc =
            flags & kProcExternal ? ReadExternalProc(isDeclared) : ReadInternalProc(isDeclared);
        if (flags & kProcAttributes)
            proc.Attributes = ReadAttributes();
        program_.ProcList.push_back(std::move(proc));
    }

    TScriptProcRec ReadExternalProc(bool isDeclared) {
        TScriptProcRec proc;
        proc.ImportName = reader_.Bytes(reader_.U8()).toByteArray();
        if (isDeclared)
            proc.Declaration = reader_.Text();
        proc.Handler = hooks_.bind(proc);
        if (!proc.Handler) {
            RaiseError(ErrorCode::CannotImport,
                       proc.ImportName.isEmpty() ? proc.Declaration : proc.ImportName);
        }
        return proc;
    }

    TScriptProcRec ReadInternalProc(bool isDeclared) {
        const qsizetype offset = reader_.U32();
        const qsizetype length = reader_.U32();
        // Bodies that overlap could claim the same bytes any number of times.
        if (length == 0 || offset + length > container_.size() || length > unclaimedBytes_)
            RaiseError(ErrorCode::UnexpectedEof);
        unclaimedBytes_ -= length;
        bodies_.emplace_back(program_.ProcList.size(), container_.sliced(offset, length));

        TScriptProcRec proc;
        if (isDeclared) {
            proc.ExportedName = reader_.Text();
            proc.ExportedDeclaration = reader_.Text();
        }
        return proc;
    }

    void ReadVariable() {
        const std::uint32_t typeNumber = reader_.U32();
        const std::uint8_t flags = reader_.U8();
        Block& globals = *program_.GlobalVariables;
        const auto number = static_cast<int>(globals.Size());
        globals.Append(Value(program_.Type(typeNumber, ErrorCode::InvalidType)));
        if (flags & kVariableExported)
            program_.ExportedVariables.insert(reader_.Text(), number);
    }

    TScriptRuntimeAttributes ReadAttributes() {
        reader_.SetErrorOnShortRead(ErrorCode::OutOfRange);
        TScriptRuntimeAttributes attributes;
        for (std::uint32_t left = reader_.U32(); left > 0; --left)
            attributes.push_back(ReadAttribute());
        reader_.SetErrorOnShortRead(ErrorCode::UnexpectedEof);
        return attributes;
    }

    TScriptRuntimeAttribute ReadAttribute() {
        TScriptRuntimeAttribute attribute{.AttributeName = reader_.Text()};
        for (std::uint32_t left = reader_.U32(); left > 0; --left) {
            const TScriptTypeRec& type = program_.Type(reader_.U32(), ErrorCode::OutOfRange);
            attribute.Values.push_back(reader_.Constant(type));
        }
        if (!hooks_.acceptAttribute(attribute))
            RaiseError(ErrorCode::CannotImport, attribute.AttributeName);
        return attribute;
    }

    QByteArrayView container_;
    ByteReader reader_;
    const LoaderHooks& hooks_;
    Program& program_;
    qsizetype unclaimedBytes_;
    // Decoded last, when the globals that they name exist.
    std::vector<std::pair<std::size_t, QByteArrayView>> bodies_;
};

}  // namespace

std::unique_ptr<Program> ReadProgram(QByteArrayView container, const LoaderHooks& hooks) {
    auto program = std::make_unique<Program>();
    Loader(container, hooks, *program).Load();
    return program;
}

}  // namespace quillix::script
