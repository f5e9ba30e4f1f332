#include "engine/rules/RuleUserInput.h"

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "unicode/runtime/WidePaths.h"
#include "utilities/StringsArray.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kInputKey = u"Input";
constexpr QStringView kExtensionKey = u"LeaveOriginalExtension";
constexpr QStringView kLineSeparator = u"\r";
constexpr qsizetype kLinesInStatement = 5;

}  // namespace

TRuleUserInput::TRuleUserInput()
    : TRule(u"UserInput"_s, u"Use this rule to assign names of files to the lines of text."_s) {}

std::unique_ptr<TRule> TRuleUserInput::Create() const {
    return std::make_unique<TRuleUserInput>();
}

QString TRuleUserInput::GetConfig() const {
    QString config;
    ConfigWriteString(config, kInputKey, Parameters.Lines.join(kLineSeparator));
    ConfigWriteBool(config, kExtensionKey, Parameters.LeaveOriginalExtension);
    return config;
}

void TRuleUserInput::SetConfig(const QString& config) {
    Parameters.Lines = WideSplitString(ConfigReadString(config, kInputKey), kLineSeparator);
    Parameters.LeaveOriginalExtension = ConfigReadBool(config, kExtensionKey);
}

QString TRuleUserInput::GetStatement() {
    const QStringList& lines = Parameters.Lines;
    if (lines.isEmpty())
        return u"(new names are not defined)"_s;

    QStringList shown;
    for (const QString& line : lines.mid(0, kLinesInStatement))
        shown += Quoted(line);
    if (lines.size() > kLinesInStatement)
        shown += u"..."_s;
    QString statement = u"Set names of %1 file(s) to: "_s.arg(lines.size()) + shown.join(u", ");
    if (Parameters.LeaveOriginalExtension)
        statement += u" (leave original extension)"_s;
    return statement;
}

bool TRuleUserInput::Prepare() {
    counter_ = 0;
    return true;
}

void TRuleUserInput::Apply(QString& fileName, const QString&) {
    if (counter_ >= Parameters.Lines.size())
        return;
    const QString& line = Parameters.Lines.at(counter_++);
    fileName = Parameters.LeaveOriginalExtension ? line + WideExtractFileExt(fileName) : line;
}

}  // namespace quillix
