#pragma once

#include <vector>

#include <QByteArray>

#include "script/runtime/HostCall.h"

namespace quillix {

class Prompter;
class RandomGenerator;

// A routine that the program offers to scripts: what the compiler is told, and what runs.
struct HostFunction {
    QByteArray declaration;
    script::HostRoutine routine;

    QByteArray Name() const;
};

using HostFunctions = std::vector<HostFunction>;

// The routines keep references to both arguments.
HostFunctions MakeHostFunctions(Prompter& prompter, RandomGenerator& random);

}  // namespace quillix
