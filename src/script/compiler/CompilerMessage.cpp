#include "script/compiler/CompilerMessage.h"

#include <array>
#include <span>

#include "platform/Utf8.h"

namespace quillix::script {
namespace {

constexpr std::array kErrorTexts = {
    "Unknown identifier '%s'",
    "Identifier expected",
    "Comment error",
    "String error",
    "Char error",
    "Syntax error",
    "Unexpected end of file",
    "Semicolon (';') expected",
    "'BEGIN' expected",
    "period ('.') expected",
    "Duplicate identifier '%s'",
    "colon (':') expected",
    "Unknown type '%s'",
    "Close round expected",
    "Type mismatch",
    "Internal error (%s)",
    "Assignment expected",
    "'THEN' expected",
    "'DO' expected",
    "No result",
    "open round ('(')expected",
    "comma (',') expected",
    "'TO' expected",
    "is ('=') expected",
    "'OF' expected",
    "Close block(']') expected",
    "Variable Expected",
    "String Expected",
    "'END' expected",
    "Label '%s' not set",
    "Not in a loop",
    "Invalid jump",
    "Open Block ('[') expected",
    "Write-only property",
    "Read-only property",
    "Class type expected",
    "%s",
    "Divide by Zero",
    "Math Error",
    "Unsatisfied Forward %s",
    "Forward Parameter Mismatch",
    "Invalid number of parameters",
    "%s is not allowed at this position",
    "Unit '%s' not found or contains errors",
};
static_assert(kErrorTexts.size() == static_cast<std::size_t>(CompilerError::UnitNotFound) + 1);

constexpr std::array kHintTexts = {"Variable '%s' never used", "Function '%s' never used", "%s"};

constexpr std::array kWarningTexts = {"Calculation always evaluates to %s", "%s is not needed",
                                      "Abstract Class Construction", "%s"};

struct MessageKind {
    const char* name;
    std::span<const char* const> texts;
    const char* unknown;
};

// In the order of the alternatives of a message's code.
constexpr std::array<MessageKind, 3> kKinds = {{
    {"Error", kErrorTexts, "Unknown error"},
    {"Hint", kHintTexts, "Unknown hint"},
    {"Warning", kWarningTexts, "Unknown warning"},
}};

}  // namespace

QString TScriptCompilerMessage::ErrorType() const {
    return QString::fromLatin1(kKinds[Code.index()].name);
}

QString TScriptCompilerMessage::ShortMessage() const {
    const MessageKind& kind = kKinds[Code.index()];
    const auto number = std::visit([](auto code) { return static_cast<std::size_t>(code); }, Code);
    QByteArray text = number < kind.texts.size() ? kind.texts[number] : kind.unknown;
    return Widen(text.replace("%s", Param));
}

QString TScriptCompilerMessage::MessageToString() const {
    return QStringLiteral("[%1] %2(%3:%4): %5")
        .arg(ErrorType(), Widen(ModuleName), QString::number(Position.Row),
             QString::number(Position.Col), ShortMessage());
}

}  // namespace quillix::script
