// Recursive descent that emits nodes as it reads:
//
//   reg     branch { "|" branch }
//   branch  { piece }
//   piece   atom [ quantifier ]
//   atom    "(" reg ")", a class, an escape, an anchor, a dot or a literal run
//
// A quantifier is seen after its atom has been emitted, so its node is inserted in front of it.
// Nothing outside the atom points into it yet, and its own offsets are relative, so that is safe.
//
// Only a capture group recurses and there are at most fourteen. That bounds the call stack, and
// how often a node is moved or walked over: the time is linear in the size of the program.

#include "regex/Compiler.h"

#include <optional>
#include <utility>

#include "regex/PatternReader.h"

namespace quillix::regex {
namespace {

using enum Opcode;

constexpr std::u16string_view kMetacharacters = u"^$.[()|?+*\\{";
constexpr std::u16string_view kQuantifiers = u"*+?{";
constexpr std::u16string_view kBlanks = u" \t\r\n";
constexpr std::u16string_view kLineBreaks = u"\r\n";

enum PieceFlag : unsigned {
    pfHasWidth = 1,     // may be repeated without bound
    pfSimple = 2,       // a repeat node can drive it
    pfRepeatStart = 4,  // starts with a repetition, so looking for a required run pays
};

constexpr unsigned kOneCharacter = pfHasWidth | pfSimple;
constexpr unsigned kRepetition = pfHasWidth | pfRepeatStart;

// The first node of what a parse step emitted, and what is known about it.
struct Piece {
    Node node = kNoNode;
    unsigned flags = 0;
};

struct Quantifier {
    char16_t symbol = 0;
    Bounds bounds;
    bool lazy = false;
    unsigned flags = 0;  // of the quantified piece
};

std::optional<Opcode> AssertionNamedBy(char16_t letter) {
    switch (letter) {
    case u'b': return opWordBound;
    case u'B': return opNotWordBound;
    case u'A': return opLineStart;
    case u'Z': return opLineEnd;
    default: return std::nullopt;
    }
}

std::optional<Opcode> ClassNamedBy(char16_t letter) {
    switch (letter) {
    case u'd': return opDigit;
    case u'D': return opNotDigit;
    case u's': return opSpace;
    case u'S': return opNotSpace;
    case u'w': return opWordChar;
    case u'W': return opNotWordChar;
    default: return std::nullopt;
    }
}

Hints FindHints(const Program& program, unsigned flags) {
    Hints hints;
    if (program.OpcodeOf(program.Next(kFirstNode)) != opEnd)
        return hints;  // several alternatives

    const Node first = OperandOf(kFirstNode);
    if (program.OpcodeOf(first) == opExactly)
        hints.startCharacter = program.TextOf(first).front();
    hints.anchored = program.OpcodeOf(first) == opLineStart;

    // The next offsets pass by the inside of groups and repetitions, so each run met is required.
    for (Node node = first; (flags & pfRepeatStart) && node != kNoNode; node = program.Next(node)) {
        if (program.OpcodeOf(node) == opExactly &&
            program.TextOf(node).size() >= hints.requiredRun.size())
            hints.requiredRun = program.TextOf(node);
    }
    return hints;
}

class Compiler {
public:
    Compiler(QStringView pattern, Modifiers modifiers)
        : reader_({pattern.utf16(), static_cast<std::size_t>(pattern.size())}),
          modifiers_(modifiers) {}

    Program Run() && {
        program_.EmitUnit(kMagic);
        const Piece whole = ParseReg(false);
        program_.hints = FindHints(program_, whole.flags);
        return std::move(program_);
    }

private:
    Piece ParseReg(bool paren);
    Piece ParseBranch();
    Piece ParsePiece();
    std::optional<Quantifier> ParseQuantifier();
    Piece ParseAtom();
    Piece ParseClass();
    Piece ParseParenthesis();
    Piece ParseEscape();
    Piece ParseLayout();
    Piece ParseLiteralRun();

    void EmitRepeatNode(Node atom, const Quantifier& quantifier);
    void EmitCountedLoop(Node atom, const Quantifier& quantifier);
    void EmitStarChoice(Node atom);
    void EmitPlusChoice(Node atom);
    void EmitOptionalChoice(Node atom);
    Node EmitWithText(Opcode opcode, std::u16string_view text);

    void CheckSize() const {
        if (program_.Size() > kMaxProgramSize)
            reader_.Fail(RegexError::PatternTooBig);
    }
    Opcode Choose(Modifier modifier, Opcode ifOn, Opcode ifOff) const {
        return modifiers_.Has(modifier) ? ifOn : ifOff;
    }

    PatternReader reader_;
    Modifiers modifiers_;
    Program program_;
    int nextGroup_ = 1;
};

Piece Compiler::ParseReg(bool paren) {
    const Modifiers outerModifiers = modifiers_;
    Piece whole{program_.Size(), pfHasWidth};
    Node last = kNoNode;
    int group = 0;
    if (paren) {
        if (nextGroup_ == kGroupCount)
            reader_.Fail(RegexError::TooManyGroups);
        group = nextGroup_++;
        last = program_.EmitNode(ForGroup(opOpen, group));
    }

    do {
        const Piece branch = ParseBranch();
        if (last != kNoNode)
            program_.SetTail(last, branch.node);
        last = branch.node;
        if (!(branch.flags & pfHasWidth))
            whole.flags &= ~pfHasWidth;
        whole.flags |= branch.flags & pfRepeatStart;
    } while (reader_.Accept(u'|'));

    const Node end = program_.EmitNode(paren ? ForGroup(opClose, group) : opEnd);
    program_.SetTail(last, end);
    for (Node node = whole.node; node != end; node = program_.Next(node))
        program_.SetOperandTail(node, end);

    if (paren && !reader_.Accept(u')'))
        reader_.Fail(RegexError::UnclosedGroup);
    if (!paren && !reader_.AtEnd())  // a branch stops only at "|", at ")" and at the end
        reader_.Fail(RegexError::UnopenedGroup);
    modifiers_ = outerModifiers;
    return whole;
}

Piece Compiler::ParseBranch() {
    Piece branch{program_.EmitNode(opBranch)};
    Node last = kNoNode;
    while (!reader_.AtEnd() && !reader_.NextIsOneOf(u"|)")) {
        const Piece piece = ParsePiece();
        branch.flags |= piece.flags & pfHasWidth;
        if (last == kNoNode)
            branch.flags |= piece.flags & pfRepeatStart;
        else
            program_.SetTail(last, piece.node);
        last = piece.node;
        CheckSize();
    }
    if (last == kNoNode)
        program_.EmitNode(opNothing);
    CheckSize();
    return branch;
}

Piece Compiler::ParsePiece() {
    const Piece atom = ParseAtom();
    if (!reader_.NextIsOneOf(kQuantifiers))
        return atom;
    if (!(atom.flags & pfHasWidth) && reader_.Peek() != u'?')
        reader_.Fail(RegexError::OperandCouldBeEmpty);
    const std::optional<Quantifier> quantifier = ParseQuantifier();
    if (!quantifier)
        return atom;

    if (quantifier->symbol == u'?' && !quantifier->lazy)
        EmitOptionalChoice(atom.node);
    else if (atom.flags & pfSimple)
        EmitRepeatNode(atom.node, *quantifier);
    else if (quantifier->symbol == u'{' || quantifier->lazy)
        EmitCountedLoop(atom.node, *quantifier);
    else if (quantifier->symbol == u'*')
        EmitStarChoice(atom.node);
    else
        EmitPlusChoice(atom.node);

    if (reader_.NextIsOneOf(kQuantifiers))
        reader_.Fail(RegexError::NestedQuantifier);
    return {atom.node, quantifier->flags};
}

std::optional<Quantifier> Compiler::ParseQuantifier() {
    Quantifier quantifier{.symbol = reader_.Peek()};
    if (reader_.Accept(u'*')) {
        quantifier.flags = pfRepeatStart;
    } else if (reader_.Accept(u'+')) {
        quantifier.bounds.min = 1;
        quantifier.flags = kRepetition;
    } else if (reader_.Accept(u'?')) {
        quantifier.bounds.max = 1;
    } else if (const std::optional<Bounds> bounds = reader_.ReadBraces()) {
        quantifier.bounds = *bounds;
        quantifier.flags = bounds->max > 0 ? kRepetition : 0;
    } else {
        return std::nullopt;
    }
    quantifier.lazy = reader_.Accept(u'?') || !modifiers_.Has(Modifier::Greedy);
    return quantifier;
}

void Compiler::EmitRepeatNode(Node atom, const Quantifier& quantifier) {
    if (quantifier.symbol == u'*') {
        program_.InsertOperator(quantifier.lazy ? opStarLazy : opStar, atom);
    } else if (quantifier.symbol == u'+') {
        program_.InsertOperator(quantifier.lazy ? opPlusLazy : opPlus, atom);
    } else {
        program_.InsertOperator(quantifier.lazy ? opBracesLazy : opBraces, atom, kBracesSize);
        program_.SetInteger(OperandOf(atom), quantifier.bounds.min);
        program_.SetInteger(OperandOf(atom) + kIntegerSize, quantifier.bounds.max);
    }
}

void Compiler::EmitCountedLoop(Node atom, const Quantifier& quantifier) {
    program_.InsertOperator(opLoopEntry, atom);
    const Node body = OperandOf(atom);
    const Node loop = program_.EmitNode(quantifier.lazy ? opLoopLazy : opLoop);
    program_.EmitInteger(quantifier.bounds.min);
    program_.EmitInteger(quantifier.bounds.max);
    program_.EmitInteger(body - loop);
    program_.SetTail(atom, loop);
    program_.SetTail(body, loop);
}

// Either the atom and then back to this choice, or nothing.
void Compiler::EmitStarChoice(Node atom) {
    program_.InsertOperator(opBranch, atom);
    const Node back = program_.EmitNode(opBack);
    program_.SetOperandTail(atom, back);
    program_.SetTail(back, atom);
    program_.SetTail(atom, program_.EmitNode(opBranch));
    program_.SetTail(atom, program_.EmitNode(opNothing));
}

// The atom, then either back to it or nothing.
void Compiler::EmitPlusChoice(Node atom) {
    const Node choice = program_.EmitNode(opBranch);
    program_.SetTail(atom, choice);
    program_.SetTail(program_.EmitNode(opBack), atom);
    program_.SetTail(choice, program_.EmitNode(opBranch));
    program_.SetTail(choice, program_.EmitNode(opNothing));
}

// Either the atom or nothing.
void Compiler::EmitOptionalChoice(Node atom) {
    program_.InsertOperator(opBranch, atom);
    program_.SetTail(atom, program_.EmitNode(opBranch));
    const Node nothing = program_.EmitNode(opNothing);
    program_.SetTail(atom, nothing);
    program_.SetOperandTail(atom, nothing);
}

Node Compiler::EmitWithText(Opcode opcode, std::u16string_view text) {
    const Node node = program_.EmitNode(opcode);
    program_.EmitText(text);
    return node;
}

Piece Compiler::ParseAtom() {
    if (reader_.Accept(u'^'))
        return {program_.EmitNode(Choose(Modifier::MultiLine, opLineStartML, opLineStart))};
    if (reader_.Accept(u'$'))
        return {program_.EmitNode(Choose(Modifier::MultiLine, opLineEndML, opLineEnd))};
    if (reader_.Accept(u'.')) {
        if (modifiers_.Has(Modifier::DotMatchesAll))
            return {program_.EmitNode(opAny), kOneCharacter};
        return {program_.EmitNode(opAnyML), pfHasWidth};
    }
    if (reader_.Accept(u'['))
        return ParseClass();
    if (reader_.Accept(u'('))
        return ParseParenthesis();
    if (reader_.Accept(u'\\'))
        return ParseEscape();
    if (reader_.Accept(u'?') || reader_.Accept(u'+') || reader_.Accept(u'*'))
        reader_.Fail(RegexError::QuantifierFollowsNothing);
    if (modifiers_.Has(Modifier::Extended) &&
        (reader_.Peek() == u'#' || reader_.NextIsOneOf(kBlanks)))
        return ParseLayout();
    return ParseLiteralRun();
}

Piece Compiler::ParseClass() {
    const Opcode opcode = reader_.Accept(u'^') ? Choose(Modifier::IgnoreCase, opAnyButCI, opAnyBut)
                                               : Choose(Modifier::IgnoreCase, opAnyOfCI, opAnyOf);
    const std::u16string members = reader_.ReadClass(modifiers_.Has(Modifier::CyrillicRanges));
    return {EmitWithText(opcode, members), kOneCharacter};
}

Piece Compiler::ParseParenthesis() {
    if (reader_.Peek() != u'?')
        return ParseReg(true);

    const std::size_t close = reader_.Rest().find(u')');
    const bool closed = close != std::u16string_view::npos;
    if (reader_.Peek(1) == u'#') {
        reader_.Skip(close);
        if (!closed)
            reader_.Fail(RegexError::UnclosedComment);
    } else {
        if (!closed || !ParseModifiersStr(reader_.Rest().substr(1, close - 1), modifiers_))
            reader_.Fail(RegexError::UnknownModifier);
        reader_.Skip(close);
    }
    reader_.Skip(1);
    return {program_.EmitNode(opComment)};
}

Piece Compiler::ParseEscape() {
    if (reader_.AtEnd())
        reader_.Fail(RegexError::TrailingBackslash);
    if (const std::optional<Opcode> assertion = AssertionNamedBy(reader_.Peek())) {
        reader_.Skip(1);
        return {program_.EmitNode(*assertion)};
    }
    if (const std::optional<Opcode> characterClass = ClassNamedBy(reader_.Peek())) {
        reader_.Skip(1);
        return {program_.EmitNode(*characterClass), kOneCharacter};
    }
    if (reader_.NextIsOneOf(u"123456789")) {
        const Node node = program_.EmitNode(Choose(Modifier::IgnoreCase, opBackRefCI, opBackRef));
        program_.EmitUnit(reader_.Take() - u'0');
        return {node, kOneCharacter};
    }
    const char16_t character = reader_.ReadEscapedCharacter();
    if (character == u'\0')  // it ends the subject, so it never matches: an empty class
        return {EmitWithText(opAnyOf, {}), kOneCharacter};
    return {EmitWithText(Choose(Modifier::IgnoreCase, opExactlyCI, opExactly), {&character, 1}),
            kOneCharacter};
}

// The blanks and comments of the extended syntax.
Piece Compiler::ParseLayout() {
    if (reader_.Accept(u'#')) {
        reader_.SkipTo(kLineBreaks);
        reader_.SkipAll(kLineBreaks);
    } else {
        reader_.SkipAll(kBlanks);
    }
    return {program_.EmitNode(opComment)};
}

Piece Compiler::ParseLiteralRun() {
    const bool extended = modifiers_.Has(Modifier::Extended);
    // The first character is taken unseen: it may be a "{" that opens no quantifier.
    std::u16string text(1, reader_.Take());
    unsigned flags = kOneCharacter;
    while (!reader_.AtEnd() && !reader_.NextIsOneOf(kMetacharacters)) {
        if (reader_.NextIsOneOf(kQuantifiers, 1))
            break;  // the quantifier applies to this character alone
        if (extended && reader_.Peek() == u'#')
            break;
        if (!extended || !reader_.NextIsOneOf(kBlanks))
            text += reader_.Peek();
        reader_.Skip(1);
        flags = pfHasWidth;
    }
    return {EmitWithText(Choose(Modifier::IgnoreCase, opExactlyCI, opExactly), text), flags};
}

}  // namespace

Program Compile(QStringView pattern, Modifiers modifiers) {
    return Compiler(pattern, modifiers).Run();
}

}  // namespace quillix::regex
