#pragma once

#include <functional>

#include <QString>

#include "engine/rules/Rule.h"

namespace quillix {

class TRenFile;
class TRenFiles;
struct Settings;

// Called for each marked file once it has its new name. It must leave the list and the rules alone.
using PreviewProgress = std::function<void(TRenFile&)>;

// Prepares the rules and gives each marked file the name that they make of its own, with the meta
// tags expanded after every rule; the new names of the other files are emptied. Returns what the
// rules have to say about files that they stopped on.
//
// Raises what a rule's Prepare raises. An error on one file, such as a read error behind a meta
// tag, ends the run too, with a message that names the file; earlier files keep their new names.
RuleFailures ApplyRules(TRenFiles& files, const TRules& rules, const Settings& settings,
                        const PreviewProgress& progress = {});

}  // namespace quillix
