#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The compiled form of a pattern, in 16-bit units: the magic value, then nodes, back to back.
//
//   node     opcode, offset of the next node (an integer; 0 for none), operand
//   integer  signed, 32 bits, low unit first
//   text     its characters, then a 0
//
// Offsets count units from the start of the node that holds them, so a stretch of nodes can be
// moved as a whole. The alternatives of a choice are opBranch nodes, chained by their next offsets;
// each is directly followed by its own nodes, the last of which leads to what follows the choice.

namespace quillix::regex {

inline constexpr char16_t kMagic = 216;
inline constexpr int kGroupCount = 15;  // with group 0, the whole match
inline constexpr int kUnbounded = 2147483646;

inline constexpr int kIntegerSize = 2;
inline constexpr int kHeaderSize = 1 + kIntegerSize;
inline constexpr int kBracesSize = kHeaderSize + 2 * kIntegerSize;
inline constexpr int kLoopSize = kBracesSize + kIntegerSize;

// A "simple" operand is a node that matches one character, or a back reference.
enum class Opcode : char16_t {
    opEnd = 0,
    opLineStart = 1,  // of the subject
    opLineEnd = 2,    // of the subject
    opAny = 3,
    opAnyOf = 4,   // text: the members
    opAnyBut = 5,  // text: the members
    opBranch = 6,
    opBack = 7,     // its next offset is negative
    opExactly = 8,  // text
    opNothing = 9,
    opStar = 10,  // simple operand
    opPlus = 11,  // simple operand
    opDigit = 12,
    opNotDigit = 13,
    opWordChar = 14,
    opNotWordChar = 15,
    opSpace = 16,
    opNotSpace = 17,
    opBraces = 18,  // min, max, simple operand
    opComment = 19,
    opExactlyCI = 20,
    opAnyOfCI = 21,
    opAnyButCI = 22,
    opLoopEntry = 23,  // followed by the body; its next node is the opLoop
    opLoop = 24,       // min, max, offset of the body
    opBackRef = 28,    // one unit: the group
    opBackRefCI = 29,
    opStarLazy = 30,
    opPlusLazy = 31,
    opBracesLazy = 32,
    opLoopLazy = 33,
    opLineStartML = 34,
    opLineEndML = 35,
    opAnyML = 36,  // anything but a line separator
    opWordBound = 37,
    opNotWordBound = 38,
    opOpen = 39,   // plus the group, from 1
    opClose = 54,  // plus the group, from 1
};

constexpr Opcode ForGroup(Opcode base, int group) {
    return static_cast<Opcode>(static_cast<int>(base) + group);
}

// The group that `opcode` opens or closes (as `base` says), or 0.
constexpr int GroupOf(Opcode base, Opcode opcode) {
    const int group = static_cast<int>(opcode) - static_cast<int>(base);
    return group > 0 && group < kGroupCount ? group : 0;
}

// The index of a node's first unit.
using Node = int;
inline constexpr Node kNoNode = 0;
inline constexpr Node kFirstNode = 1;

constexpr Node OperandOf(Node node) {
    return node + kHeaderSize;
}

// What every match has in common, to spare the matcher hopeless attempts.
struct Hints {
    char16_t startCharacter = 0;
    bool anchored = false;
    std::u16string requiredRun;
};

class Program {
public:
    std::u16string_view Units() const { return units_; }
    int Size() const { return static_cast<int>(units_.size()); }

    Opcode OpcodeOf(Node node) const { return static_cast<Opcode>(units_[node]); }
    Node Next(Node node) const;
    int IntegerAt(int index) const;
    std::u16string_view TextOf(Node node) const { return units_.c_str() + OperandOf(node); }

    Node EmitNode(Opcode opcode);
    void EmitUnit(char16_t unit) { units_ += unit; }
    void EmitInteger(int value);
    void EmitText(std::u16string_view text);
    void SetInteger(int index, int value);

    // Puts a zero-filled node of `size` units in front of the operand that was emitted last.
    void InsertOperator(Opcode opcode, Node operand, int size = kHeaderSize);
    // Makes `target` follow the last node of a chain.
    void SetTail(Node chain, Node target);
    // The same for the nodes of an alternative. Does nothing unless `node` is an opBranch.
    void SetOperandTail(Node node, Node target);

    Hints hints;

private:
    std::u16string units_;
};

}  // namespace quillix::regex
