#pragma once

#include <cstdint>

#include <QByteArray>

#include "script/compiler/Compilation.h"
#include "script/compiler/declarations/DeclarationReader.h"
#include "script/compiler/declarations/RoutineReader.h"
#include "script/compiler/scanner/TokenReader.h"

namespace quillix::script {

// Reads the top level of one source: heading, uses clause, declarations and main block. Whatever
// follows the final period is not looked at.
class ProgramReader {
public:
    ProgramReader(Compilation& compilation, TokenReader& tokens);

    // The outermost source, with the checks that need all of the script.
    void ReadProgram();
    // A source that the host supplies for a name in a uses clause.
    void ReadUsedUnit();

private:
    // How far the source has come, which decides what may follow.
    enum class Section : std::uint8_t {
        Start,
        ProgramHeading,
        UnitHeading,
        Interface,
        InterfaceAfterUses,
        Declarations,
    };

    void ReadTopLevel();
    bool ReadHeadingPart();
    bool ReadDeclaration();
    void ReadEnding();
    void ReadModuleName();
    void ProcessUses();
    void ProcessMainBlock();
    void CheckWholeScript();
    bool InInterface() const;

    Compilation& compilation_;
    TokenReader& tokens_;
    DeclarationReader declarations_;
    RoutineReader routines_;
    Section section_ = Section::Start;
    bool isUnit_ = false;
    bool isUsedUnit_ = false;
};

enum class UnitResult : std::uint8_t {
    Found,
    Missing,
    Failed,  // the hook has raised an exception, which is now among the messages
};

// Asks the host for a unit, unless it has been asked before. The name is upper-case.
UnitResult UseUnit(Compilation& compilation, const QByteArray& name);

}  // namespace quillix::script
