#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_set>
#include <vector>

#include <QByteArray>
#include <QHash>

#include "script/runtime/HostCall.h"
#include "script/runtime/program/Instruction.h"
#include "script/runtime/values/Value.h"

namespace quillix::script {

struct TScriptRuntimeAttribute {
    QByteArray AttributeName;
    std::vector<Value> Values;
};

using TScriptRuntimeAttributes = std::vector<TScriptRuntimeAttribute>;

struct TScriptProcRec {
    bool IsExternal() const { return static_cast<bool>(Handler); }

    TScriptRuntimeAttributes Attributes;

    // A procedure of the script.
    QByteArray ExportedName;
    QByteArray ExportedDeclaration;
    std::vector<Instruction> Code;

    // An external procedure.
    QByteArray ImportName;
    QByteArray Declaration;
    HostHandler Handler;
};

// A loaded container. Its parts point at each other, so it stays where it is; each member may
// refer to those before it.
struct Program {
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Raises `whenMissing` for a number that no type has.
    const TScriptTypeRec& Type(std::uint32_t number, ErrorCode whenMissing) const {
        if (number >= TypeList.size())
            RaiseError(whenMissing);
        return TypeList[number];
    }

    ValueBudget Budget;
    std::deque<TScriptTypeRec> TypeList;
    std::vector<TScriptRuntimeAttributes> TypeAttributes;
    const BlockPtr GlobalVariables = std::make_shared<Block>(Budget);
    QHash<QByteArray, int> ExportedVariables;
    std::deque<Value> Constants;
    // Where the units of the text constants lie. An assignment gives a variable units of its own,
    // but a value may reach them in other ways, and native code must not be handed them to write
    // into.
    std::unordered_set<const char*> ConstantTexts;
    std::vector<TScriptProcRec> ProcList;
    std::uint32_t MainProcIndex = kNone;
};

}  // namespace quillix::script
