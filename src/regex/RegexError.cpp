#include "regex/RegexError.h"

namespace quillix {
namespace {

constexpr int kFirstMatchError = 1000;

const char* TextOf(RegexError code) {
    using enum RegexError;
    switch (code) {
    case None: return "No errors";
    case NullArgument: return "TRegex(comp): Null Argument";
    case PatternTooBig: return "TRegex(comp): Regexp Too Big";
    case TooManyGroups: return "TRegex(comp): ParseReg Too Many ()";
    case UnclosedGroup:
    case UnopenedGroup: return "TRegex(comp): ParseReg Unmatched ()";
    case JunkOnEnd: return "TRegex(comp): ParseReg Junk On End";
    case OperandCouldBeEmpty: return "TRegex(comp): *+ Operand Could Be Empty";
    case NestedQuantifier: return "TRegex(comp): Nested *?+";
    case BadHexDigit: return "TRegex(comp): Bad Hex Digit";
    case InvalidRange: return "TRegex(comp): Invalid [] Range";
    case TrailingBackslashInClass: return "TRegex(comp): Parse Atom Trailing \\";
    case NoHexCode: return "TRegex(comp): No Hex Code After \\x";
    case HexCodeTooBig: return "TRegex(comp): Hex Code After \\x Is Too Big";
    case UnclosedClass: return "TRegex(comp): Unmatched []";
    case MissingAtom: return "TRegex(comp): Internal Urp";
    case QuantifierFollowsNothing: return "TRegex(comp): ?+*{ Follows Nothing";
    case TrailingBackslash: return "TRegex(comp): Trailing \\";
    case EmptyLiteral: return "TRegex(comp): RarseAtom Internal Disaster";
    case CountTooBig: return "TRegex(comp): BRACES Argument Too Big";
    case MinAboveMax: return "TRegex(comp): BRACE Min Param Greater then Max";
    case UnclosedComment: return "TRegex(comp): Unclosed (?#Comment)";
    case UnknownModifier: return "TRegex(comp): Urecognized Modifier";
    case BadPairedSeparator:
        return "TRegex(comp): LinePairedSeparator must countain two different chars or no chars "
               "at all";
    case BadRepeatOperand: return "TRegex(exec): RegRepeat Called Inappropriately";
    case UnknownOpcode: return "TRegex(exec): MatchPrim Memory Corruption";
    case BrokenChain: return "TRegex(exec): MatchPrim Corrupted Pointers";
    case NoExpression: return "TRegex(exec): Not Assigned Expression Property";
    case CorruptedProgram: return "TRegex(exec): Corrupted Program";
    case NoSubject: return "TRegex(exec): No Input String Specified";
    case OffsetBelowOne: return "TRegex(exec): Offset Must Be Greater Then 0";
    case NoPreviousMatch: return "TRegex(exec): ExecNext Without Exec[Pos]";
    case NoSubjectToReturn: return "TRegex(exec): GetInputString Without InputString";
    case CorruptedOpcode: return "TRegex(dump): Corrupted Opcode";
    case LoopStackExceeded: return "TRegex(exec): Loop Stack Exceeded";
    case LoopWithoutEntry: return "TRegex(exec): Loop Without LoopEntry !";
    case TooCostly: return "TRegex(exec): Step Limit Exceeded";
    case BadImportedProgram: return "TRegex(misc): Bad p-code imported";
    case UnknownModifierIndex: break;
    }
    return "Unknown error";
}

QString MessageOf(RegexError code, int position, const QString& text) {
    if (static_cast<int>(code) >= kFirstMatchError)
        return text;
    return text + QStringLiteral(" (pos %1)").arg(position);
}

}  // namespace

QString RegexErrorText(RegexError code) {
    return QString::fromLatin1(TextOf(code));
}

ERegex::ERegex(RegexError code, int position) : ERegex(code, position, RegexErrorText(code)) {}

ERegex::ERegex(RegexError code, int position, const QString& text)
    : Exception(MessageOf(code, position, text)), Code(code), Position(position) {}

}  // namespace quillix
