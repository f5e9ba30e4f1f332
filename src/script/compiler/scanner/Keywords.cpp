#include "script/compiler/scanner/Keywords.h"

#include <algorithm>
#include <array>

namespace quillix::script {
namespace {

using enum Token;

struct Keyword {
    std::string_view spelling;
    Token token;
};

constexpr auto kKeywords = std::to_array<Keyword>({
    {"AND", tkAnd},
    {"ARRAY", tkArray},
    {"AS", tkAs},
    {"BEGIN", tkBegin},
    {"CASE", tkCase},
    {"CHR", tkChr},
    {"CLASS", tkClass},
    {"CONST", tkConst},
    {"CONSTRUCTOR", tkConstructor},
    {"DESTRUCTOR", tkDestructor},
    {"DIV", tkDiv},
    {"DO", tkDo},
    {"DOWNTO", tkDownto},
    {"ELSE", tkElse},
    {"END", tkEnd},
    {"EXCEPT", tkExcept},
    {"EXIT", tkExit},
    {"EXPORT", tkExport},
    {"EXTERNAL", tkExternal},
    {"FINALLY", tkFinally},
    {"FOR", tkFor},
    {"FORWARD", tkForward},
    {"FUNCTION", tkFunction},
    {"GOTO", tkGoto},
    {"IF", tkIf},
    {"IMPLEMENTATION", tkImplementation},
    {"IN", tkIn},
    {"INHERITED", tkInherited},
    {"INTERFACE", tkInterface},
    {"IS", tkIs},
    {"LABEL", tkLabel},
    {"MOD", tkMod},
    {"NIL", tkNil},
    {"NOT", tkNot},
    {"OF", tkOf},
    {"OR", tkOr},
    {"ORD", tkOrd},
    {"OUT", tkOut},
    {"OVERRIDE", tkOverride},
    {"PRIVATE", tkPrivate},
    {"PROCEDURE", tkProcedure},
    {"PROGRAM", tkProgram},
    {"PROPERTY", tkProperty},
    {"PROTECTED", tkProtected},
    {"PUBLIC", tkPublic},
    {"PUBLISHED", tkPublished},
    {"RECORD", tkRecord},
    {"REPEAT", tkRepeat},
    {"SET", tkSet},
    {"SHL", tkShl},
    {"SHR", tkShr},
    {"THEN", tkThen},
    {"TO", tkTo},
    {"TRY", tkTry},
    {"TYPE", tkType},
    {"UNIT", tkUnit},
    {"UNTIL", tkUntil},
    {"USES", tkUses},
    {"VAR", tkVar},
    {"VIRTUAL", tkVirtual},
    {"WHILE", tkWhile},
    {"WITH", tkWith},
    {"XOR", tkXor},
});
static_assert(std::ranges::is_sorted(kKeywords, {}, &Keyword::spelling));

}  // namespace

Token LookupKeyword(std::string_view word) {
    const auto found = std::ranges::lower_bound(kKeywords, word, {}, &Keyword::spelling);
    return found != kKeywords.end() && found->spelling == word ? found->token : tkIdentifier;
}

}  // namespace quillix::script
