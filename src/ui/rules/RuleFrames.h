#pragma once

#include <memory>

namespace quillix {

class RuleFrame;
class Scripts;
class TRule;
class Translits;
struct FrameServices;

// The editor that belongs to the rule's class.
std::unique_ptr<RuleFrame> CreateRuleFrame(TRule& rule, Translits& translits, Scripts& scripts,
                                           const FrameServices& services);

}  // namespace quillix
