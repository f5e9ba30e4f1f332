#pragma once

#include <QByteArray>

namespace quillix::script {

class SymbolTable;

// The container of a compiled script, as script/common/Bytecode.h lays it down.
QByteArray WriteContainer(const SymbolTable& symbols);

}  // namespace quillix::script
