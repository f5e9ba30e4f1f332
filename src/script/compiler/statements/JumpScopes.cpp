#include "script/compiler/statements/JumpScopes.h"

namespace quillix::script {
namespace {

using enum Opcode;

constexpr std::size_t kRoutineScope = 0;

bool BarsGoto(ScopeKind kind) {
    return kind == ScopeKind::Loop || kind == ScopeKind::Case;
}

}  // namespace

JumpScopes::JumpScopes(const TokenReader& tokens, CodeWriter& code, const NameTable<Symbol>& labels)
    : tokens_(tokens), code_(code), labels_(labels), places_(labels.Count()) {
    Open(ScopeKind::Plain);
}

void JumpScopes::Open(ScopeKind kind) {
    scopes_.push_back({kind, current_, code_.Depth(), gotos_.size(), {}, {}});
    current_ = scopes_.size() - 1;
}

void JumpScopes::Close() {
    if (BarsGoto(scopes_[current_].kind))
        CheckBorder(current_);
    current_ = scopes_[current_].parent;
}

// Reports a goto across the border of a scope that ends here; CheckLabels finds any later one.
void JumpScopes::CheckBorder(ScopeNo scope) const {
    for (std::size_t i = 0; i < gotos_.size(); ++i) {
        const std::optional<Place>& place = places_[gotos_[i].label];
        const bool startsInside = i >= scopes_[scope].firstGoto;
        const bool endsInside = place && place->scope >= scope;
        if (startsInside != endsInside)
            tokens_.Fail(CompilerError::InvalidJump);
    }
}

void JumpScopes::CloseLoop(std::uint32_t continueTarget) {
    const Scope& loop = scopes_[current_];
    for (const Jump jump : loop.breaks)
        code_.PatchHere(jump);
    for (const Jump jump : loop.continues)
        code_.Patch(jump, continueTarget);
    Close();
}

void JumpScopes::EmitBreak() {
    const ScopeNo loop = InnermostLoop();
    scopes_[loop].breaks.push_back(EmitLeave(current_, loop));
}

void JumpScopes::EmitContinue() {
    const ScopeNo loop = InnermostLoop();
    scopes_[loop].continues.push_back(EmitLeave(current_, loop));
}

JumpScopes::ScopeNo JumpScopes::InnermostLoop() const {
    for (ScopeNo scope = current_; scope != kRoutineScope; scope = scopes_[scope].parent) {
        if (scopes_[scope].kind == ScopeKind::Loop)
            return scope;
    }
    tokens_.Fail(CompilerError::NotInLoop);
}

// The pops here lie off the statements' own path, so the code writer does not count them.
Jump JumpScopes::EmitLeave(ScopeNo from, ScopeNo to) {
    std::uint32_t depth = scopes_[from].depth;
    const auto popTo = [&](std::uint32_t target) {
        for (; depth > target; --depth)
            code_.Emit(OpPop);
    };
    for (ScopeNo scope = from; scope != to; scope = scopes_[scope].parent) {
        if (scopes_[scope].kind == ScopeKind::TryPart) {
            popTo(scopes_[scope].depth);
            code_.Emit(OpPopExceptionHandler, TryPart::Leave);
        }
    }
    const bool popsTwo = depth >= scopes_[to].depth + 2;
    popTo(scopes_[to].depth + (popsTwo ? 2 : 0));
    return code_.EmitJump(popsTwo ? OpPop2Goto : OpGoto);
}

void JumpScopes::EmitGoto(std::uint32_t label) {
    gotos_.push_back({code_.EmitJump(), current_, label});
}

void JumpScopes::PlaceLabel(std::uint32_t label) {
    places_[label] = {current_, code_.Here()};
}

bool JumpScopes::Reaches(const Goto& jump, const Place& place) const {
    ScopeNo scope = jump.scope;
    while (scope > place.scope && !BarsGoto(scopes_[scope].kind))
        scope = scopes_[scope].parent;
    return scope == place.scope;
}

void JumpScopes::CheckLabels() {
    for (std::uint32_t label = 0; label < labels_.Count(); ++label) {
        if (!places_[label])
            tokens_.Fail(CompilerError::LabelNotSet, labels_[label].Name);
    }
    for (const Goto& jump : gotos_) {
        const Place place = *places_[jump.label];
        if (!Reaches(jump, place))
            tokens_.Fail(CompilerError::InvalidJump);
        if (jump.scope == place.scope) {
            code_.Patch(jump.jump, place.position);
        } else {
            code_.PatchHere(jump.jump);
            code_.Patch(EmitLeave(jump.scope, place.scope), place.position);
        }
    }
}

}  // namespace quillix::script
