#include "regex/Plan.h"

#include <algorithm>
#include <array>
#include <utility>

#include "regex/RegexError.h"

namespace quillix::regex {
namespace {

using enum Opcode;

bool IsLazy(Opcode opcode) {
    return opcode == opStarLazy || opcode == opPlusLazy || opcode == opBracesLazy ||
           opcode == opLoopLazy;
}

// The action of a node that has no operand and needs none.
std::optional<Action> PlainActionOf(Opcode opcode) {
    switch (opcode) {
    case opEnd: return Action::Accept;
    case opNothing:
    case opComment: return Action::Skip;
    case opAnyML: return Action::LineCharacter;
    case opLineStart: return Action::SubjectStart;
    case opLineEnd: return Action::SubjectEnd;
    case opLineStartML: return Action::LineStart;
    case opLineEndML: return Action::LineEnd;
    case opWordBound: return Action::WordBoundary;
    case opNotWordBound: return Action::NotWordBoundary;
    default: return std::nullopt;
    }
}

std::optional<CharacterSet> BuiltInSetOf(Opcode opcode) {
    switch (opcode) {
    case opAny: return CharacterSet().Complement();
    case opDigit: return CharacterSet(kDigits);
    case opNotDigit: return CharacterSet(kDigits).Complement().WithoutNul();
    case opWordChar: return CharacterSet(kWordCharacters);
    case opNotWordChar: return CharacterSet(kWordCharacters).Complement().WithoutNul();
    case opSpace: return CharacterSet(kSpaceCharacters);
    case opNotSpace: return CharacterSet(kSpaceCharacters).Complement().WithoutNul();
    default: return std::nullopt;
    }
}

// Makes a step of each node, in order. Until Link, `next` and `other` hold nodes, not steps.
// Each Decode function returns the node that lies behind the one that it was given.
class Decoder {
public:
    Decoder(const Program& program, Plan& plan) : program_(program), plan_(plan) {}

    void Run() {
        if (!program_.Units().starts_with(kMagic))
            throw ERegex(RegexError::CorruptedProgram);
        for (Node node = kFirstNode; node < program_.Size();) {
            Step step{.next = program_.Next(node)};
            nodes_.push_back(node);
            node = DecodeNode(node, step);
            plan_.steps.push_back(std::move(step));
        }
        Link();
    }

private:
    Node DecodeNode(Node node, Step& step);
    Node DecodeText(Node node, Step& step) const;
    Node DecodeRepeat(Node node, Step& step);
    Node DecodeLoop(Node node, Step& step);
    std::optional<Node> DecodeSimple(Node node, Step& step);
    void DecodeBranch(Node node, Step& step) const;
    void LeaveLoopAfterEmptyRound(Node back);
    void ReadBounds(Node node, Step& step) const;
    Node BehindText(Node node) const;
    int StepOf(Node node) const;
    void Link();

    const Program& program_;
    Plan& plan_;
    std::vector<Node> nodes_;  // of each step
    std::array<std::size_t, kGroupCount> closingSteps_{};
    int loopDepth_ = 0;
};

Node Decoder::DecodeNode(Node node, Step& step) {
    const Opcode opcode = program_.OpcodeOf(node);
    step.lazy = IsLazy(opcode);
    switch (opcode) {
    case opExactly:
    case opExactlyCI: return DecodeText(node, step);
    case opStar:
    case opStarLazy:
    case opPlus:
    case opPlusLazy:
    case opBraces:
    case opBracesLazy: return DecodeRepeat(node, step);
    case opLoop:
    case opLoopLazy: return DecodeLoop(node, step);
    default: break;
    }
    if (const std::optional<Node> behind = DecodeSimple(node, step)) {
        step.action = step.group != 0 ? Action::Repeat : Action::Character;
        return *behind;
    }

    if (const std::optional<Action> action = PlainActionOf(opcode)) {
        step.action = *action;
    } else if (opcode == opBranch) {
        DecodeBranch(node, step);
    } else if (opcode == opBack) {
        LeaveLoopAfterEmptyRound(node);
    } else if (opcode == opLoopEntry) {
        step.action = Action::LoopEntry;
        step.depth = loopDepth_++;
    } else if (GroupOf(opOpen, opcode) != 0) {
        step.action = Action::Open;
        step.group = GroupOf(opOpen, opcode);
        plan_.groupCount = std::max(plan_.groupCount, step.group + 1);
    } else if (GroupOf(opClose, opcode) != 0) {
        step.action = Action::Close;
        step.group = GroupOf(opClose, opcode);
        closingSteps_[step.group] = plan_.steps.size();
    } else {
        throw ERegex(RegexError::UnknownOpcode);
    }
    return OperandOf(node);
}

Node Decoder::DecodeText(Node node, Step& step) const {
    step.action = Action::Text;
    step.text = program_.TextOf(node);
    step.ignoreCase = program_.OpcodeOf(node) == opExactlyCI;
    return BehindText(node);
}

Node Decoder::DecodeRepeat(Node node, Step& step) {
    const Opcode opcode = program_.OpcodeOf(node);
    Node operand = OperandOf(node);
    step.action = Action::Repeat;
    if (opcode == opBraces || opcode == opBracesLazy) {
        ReadBounds(node, step);
        operand = node + kBracesSize;
    } else {
        step.min = opcode == opPlus || opcode == opPlusLazy ? 1 : 0;
        step.max = kUnbounded;
    }
    const std::optional<Node> behind = DecodeSimple(operand, step);
    if (!behind)
        throw ERegex(RegexError::BadRepeatOperand);
    return *behind;
}

Node Decoder::DecodeLoop(Node node, Step& step) {
    if (loopDepth_ == 0)
        throw ERegex(RegexError::LoopWithoutEntry);
    step.action = Action::Loop;
    step.depth = --loopDepth_;
    ReadBounds(node, step);
    step.other = node + program_.IntegerAt(node + kBracesSize);
    step.group = GroupOf(opOpen, program_.OpcodeOf(step.other));

    if (step.depth < kMaxLoopDepth) {
        std::vector<int>& limits = plan_.counterLimits;
        limits.resize(std::max<std::size_t>(limits.size(), step.depth + 1));
        limits[step.depth] = std::max(limits[step.depth], CounterLimit(step));
    }
    return node + kLoopSize;
}

// Gives the step the set or the group that a simple node matches.
std::optional<Node> Decoder::DecodeSimple(Node node, Step& step) {
    const Opcode opcode = program_.OpcodeOf(node);
    if (std::optional<CharacterSet> set = BuiltInSetOf(opcode)) {
        step.set = std::move(*set);
        return OperandOf(node);
    }
    switch (opcode) {
    case opExactly:
    case opExactlyCI:
    case opAnyOf:
    case opAnyOfCI:
        step.set = CharacterSet(program_.TextOf(node), opcode != opExactly && opcode != opAnyOf);
        return BehindText(node);
    case opAnyBut:
    case opAnyButCI:
        step.set =
            CharacterSet(program_.TextOf(node), opcode == opAnyButCI).Complement().WithoutNul();
        return BehindText(node);
    case opBackRef:
    case opBackRefCI:
        step.group = program_.Units()[OperandOf(node)];
        step.ignoreCase = opcode == opBackRefCI;
        if (std::ranges::count(plan_.referencedGroups, step.group) == 0)
            plan_.referencedGroups.push_back(step.group);
        return OperandOf(node) + 1;
    default: return std::nullopt;
    }
}

void Decoder::DecodeBranch(Node node, Step& step) const {
    if (program_.OpcodeOf(step.next) == opBranch) {
        step.action = Action::Choice;
        step.other = step.next;
    }
    step.next = OperandOf(node);
}

// A group such as (a{0,2}) may be repeated and yet match nothing, and would go round for ever.
// The way out of the loop lies right behind its opBack.
void Decoder::LeaveLoopAfterEmptyRound(Node back) {
    Node body = program_.Next(back);
    if (program_.OpcodeOf(body) == opBranch)
        body = OperandOf(body);
    if (const int group = GroupOf(opOpen, program_.OpcodeOf(body)))
        plan_.steps[closingSteps_[group]].other = OperandOf(back);
}

void Decoder::ReadBounds(Node node, Step& step) const {
    step.min = program_.IntegerAt(OperandOf(node));
    step.max = program_.IntegerAt(OperandOf(node) + kIntegerSize);
}

Node Decoder::BehindText(Node node) const {
    return OperandOf(node) + static_cast<int>(program_.TextOf(node).size()) + 1;
}

// The first step at or after a node that does something.
int Decoder::StepOf(Node node) const {
    const auto found = std::lower_bound(nodes_.begin(), nodes_.end(), node);
    if (found == nodes_.end() || *found != node)
        throw ERegex(RegexError::BrokenChain);
    const int index = static_cast<int>(found - nodes_.begin());
    return plan_.steps[index].action == Action::Skip ? plan_.steps[index].next : index;
}

// Links the skipped steps first, and from the last to the first: each leads forwards, or back to
// a step that is not skipped, so one look is enough to pass any number of them.
void Decoder::Link() {
    for (auto step = plan_.steps.rbegin(); step != plan_.steps.rend(); ++step) {
        if (step->action == Action::Skip)
            step->next = StepOf(step->next);
    }
    for (Step& step : plan_.steps) {
        if (step.action == Action::Skip || step.action == Action::Accept)
            continue;
        step.next = StepOf(step.next);
        if (step.other != kNoStep)
            step.other = StepOf(step.other);
    }
    plan_.entry = StepOf(kFirstNode);
}

void FindLookaheads(std::vector<Step>& steps) {
    for (Step& step : steps) {
        if (step.action != Action::Repeat)
            continue;
        const Step* follower = &steps[step.next];
        while (follower->action == Action::Close && follower->other == kNoStep)
            follower = &steps[follower->next];
        if (follower->action != Action::Text)
            continue;
        const char16_t first = follower->text.front();
        if (!follower->ignoreCase || InvertCase(first) == first)
            step.lookahead = first;
    }
}

// Gathers what the steps accept that can be reached without consuming a character.
std::optional<AsciiSet> FindFirstCharacters(const std::vector<Step>& steps, int entry) {
    AsciiSet characters;
    std::vector<bool> seen(steps.size());
    for (std::vector<int> pending{entry}; !pending.empty();) {
        const int index = pending.back();
        pending.pop_back();
        if (index == kNoStep || seen[index])
            continue;
        seen[index] = true;

        const Step& step = steps[index];
        const bool isReference = step.action == Action::Repeat && step.group != 0;
        if (isReference || step.action == Action::Accept || step.action == Action::LineCharacter)
            return std::nullopt;
        if (step.action == Action::Text) {
            characters |= CharacterSet(step.text.substr(0, 1), step.ignoreCase).AsciiMembers();
            continue;
        }
        const bool consumes = step.action == Action::Character || step.action == Action::Repeat;
        characters |= step.set.AsciiMembers();
        if (!consumes || step.min == 0)
            pending.insert(pending.end(), {step.next, step.other});
    }
    return characters;
}

}  // namespace

Plan::Plan(const Program& program) : hints(program.hints) {
    Decoder(program, *this).Run();
    FindLookaheads(steps);
    firstCharacters = FindFirstCharacters(steps, entry);
}

}  // namespace quillix::regex
