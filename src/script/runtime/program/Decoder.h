#pragma once

#include <vector>

#include <QByteArrayView>

#include "script/runtime/program/Instruction.h"
#include "script/runtime/program/Program.h"

namespace quillix::script {

// Decodes a procedure's code, and adds its constants to the program. Never fails: what is invalid
// becomes an Action::Fault, and so does the end of the code. A jump that does not land on the start
// of an instruction leads to that end.
std::vector<Instruction> DecodeProcedure(QByteArrayView code, Program& program);

}  // namespace quillix::script
