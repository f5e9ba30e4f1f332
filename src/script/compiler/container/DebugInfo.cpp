#include "script/compiler/container/DebugInfo.h"

#include "script/compiler/container/ByteWriter.h"
#include "script/compiler/symbols/SymbolTable.h"

namespace quillix::script {
namespace {

enum class DebugRecord : std::uint8_t { Procedures, Globals, Parameters, Locals, Statement };

constexpr std::uint8_t kEndOfName = 1;
constexpr std::uint8_t kEndOfList = 0;

void WriteName(ByteWriter& out, const QByteArray& name) {
    out.WriteData(name);
    out.WriteByte(kEndOfName);
}

template <typename T>
void WriteNames(ByteWriter& out, const NameTable<T>& table) {
    for (const auto& symbol : table)
        WriteName(out, symbol->Name == kMainProcName ? QByteArray() : symbol->OrgName);
    out.WriteByte(kEndOfList);
}

}  // namespace

QByteArray DebugPosition(const TScriptInternalProcedure& proc, const QByteArray& unit,
                         const SourcePosition& position) {
    QByteArray record;
    ByteWriter out(record);
    out.WriteByte(DebugRecord::Statement);
    WriteName(out, unit);
    out.WriteLong(proc.ProcNo);
    out.WriteLong(static_cast<std::uint32_t>(proc.Data.size()));
    for (const int number : {position.Pos, position.Row, position.Col})
        out.WriteLong(static_cast<std::uint32_t>(number));
    return record;
}

QByteArray DebugRoutine(const TScriptInternalProcedure& proc) {
    QByteArray records;
    ByteWriter out(records);
    out.WriteByte(DebugRecord::Parameters);
    out.WriteLong(proc.ProcNo);
    if (proc.Decl.Result)
        WriteName(out, "Result");
    for (const TScriptParameterDecl& param : proc.Decl.Params)
        WriteName(out, param.OrgName);
    out.WriteByte(kEndOfList);

    out.WriteByte(DebugRecord::Locals);
    out.WriteLong(proc.ProcNo);
    WriteNames(out, proc.ProcVars);
    return records;
}

QByteArray DebugNames(const SymbolTable& symbols) {
    QByteArray records;
    ByteWriter out(records);
    out.WriteByte(DebugRecord::Procedures);
    WriteNames(out, symbols.Procs);
    out.WriteByte(DebugRecord::Globals);
    WriteNames(out, symbols.Vars);
    return records;
}

}  // namespace quillix::script
