#pragma once

// Break, continue and goto within one routine.
//
// Statements that hold temporaries or a try frame form a tree of scopes. A jump may only go
// outwards in it, and on its way it pops the temporaries and closes the frames that it leaves. A
// goto does not know its label's scope when it is written, so where it has something to release it
// goes through a stub after the routine's last instruction.

#include <cstdint>
#include <optional>
#include <vector>

#include "script/compiler/emitter/CodeWriter.h"
#include "script/compiler/scanner/TokenReader.h"
#include "script/compiler/symbols/NameTable.h"
#include "script/compiler/symbols/Symbol.h"

namespace quillix::script {

enum class ScopeKind : std::uint8_t {
    Plain,
    TryPart,
    Loop,  // no goto leaves a loop or a case
    Case,
};

class JumpScopes {
public:
    // The routine's locals must already be on the stack.
    JumpScopes(const TokenReader& tokens, CodeWriter& code, const NameTable<Symbol>& labels);

    // Opens a scope whose statements run at the stack's present depth.
    void Open(ScopeKind kind);
    void Close();
    // Breaks go to the present position.
    void CloseLoop(std::uint32_t continueTarget);

    void EmitBreak();
    void EmitContinue();
    void EmitGoto(std::uint32_t label);
    void PlaceLabel(std::uint32_t label);

    // Completes the gotos, after the routine's last instruction.
    void CheckLabels();

private:
    using ScopeNo = std::size_t;

    struct Scope {
        ScopeKind kind;
        ScopeNo parent;
        std::uint32_t depth;
        std::size_t firstGoto;  // of those written since it was opened
        std::vector<Jump> breaks;
        std::vector<Jump> continues;
    };

    struct Place {
        ScopeNo scope;
        std::uint32_t position;
    };

    struct Goto {
        Jump jump;
        ScopeNo scope;
        std::uint32_t label;
    };

    ScopeNo InnermostLoop() const;
    Jump EmitLeave(ScopeNo from, ScopeNo to);
    bool Reaches(const Goto& jump, const Place& place) const;
    void CheckBorder(ScopeNo scope) const;

    const TokenReader& tokens_;
    CodeWriter& code_;
    const NameTable<Symbol>& labels_;
    // In the order in which they were opened, so a scope's descendants follow it.
    std::vector<Scope> scopes_;
    ScopeNo current_ = 0;
    std::vector<std::optional<Place>> places_;
    std::vector<Goto> gotos_;
};

}  // namespace quillix::script
