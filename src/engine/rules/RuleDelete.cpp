#include "engine/rules/RuleDelete.h"

#include <algorithm>

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"From", &DeleteParameters::From},
    ConfigKey{u"Until", &DeleteParameters::Until},
    ConfigKey{u"FromPosition", &DeleteParameters::FromPosition},
    ConfigKey{u"UntilCount", &DeleteParameters::UntilCount},
    ConfigKey{u"FromDelimiter", &DeleteParameters::FromDelimiter},
    ConfigKey{u"UntilDelimiter", &DeleteParameters::UntilDelimiter},
    ConfigKey{u"RightToLeft", &DeleteParameters::RightToLeft},
    ConfigKey{u"SkipExtension", &DeleteParameters::SkipExtension},
};

bool LacksDelimiter(const DeleteParameters& parameters) {
    return (parameters.From == DeleteFrom::Delimiter && parameters.FromDelimiter.isEmpty()) ||
           (parameters.Until == DeleteUntil::Delimiter && parameters.UntilDelimiter.isEmpty());
}

qsizetype IndexIgnoringCase(const QString& text, const QString& delimiter, qsizetype from) {
    return Uni_WideUpperCase(text).indexOf(Uni_WideUpperCase(delimiter), from);
}

// The index of the first character to go; negative for none.
qsizetype StretchStart(const DeleteParameters& parameters, const QString& text) {
    switch (parameters.From) {
    case DeleteFrom::Position: return qsizetype{parameters.FromPosition} - 1;
    case DeleteFrom::Delimiter: return IndexIgnoringCase(text, parameters.FromDelimiter, 0);
    case DeleteFrom::None: break;
    }
    return -1;
}

// Below 1 for no stretch. Of an end delimiter, only the first character belongs to it.
qsizetype StretchLength(const DeleteParameters& parameters, const QString& text, qsizetype start) {
    switch (parameters.Until) {
    case DeleteUntil::Count: return parameters.UntilCount;
    case DeleteUntil::End: return text.size() - start;
    case DeleteUntil::Delimiter:
        return IndexIgnoringCase(text, parameters.UntilDelimiter, start + 1) + 1 - start;
    case DeleteUntil::None: break;
    }
    return 0;
}

void DeleteStretch(const DeleteParameters& parameters, QString& text) {
    const qsizetype start = StretchStart(parameters, text);
    if (start < 0 || start >= text.size())
        return;
    const qsizetype length = StretchLength(parameters, text, start);
    if (length > 0)
        text.remove(start, length);
}

}  // namespace

TRuleDelete::TRuleDelete()
    : TRule(u"Delete"_s, u"Use this rule to delete text from the filenames."_s) {}

std::unique_ptr<TRule> TRuleDelete::Create() const {
    return std::make_unique<TRuleDelete>();
}

QString TRuleDelete::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleDelete::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleDelete::GetStatement() {
    QString statement = u"Delete"_s;
    if (Parameters.From == DeleteFrom::Position)
        statement += u" from Position %1"_s.arg(Parameters.FromPosition);
    else if (Parameters.From == DeleteFrom::Delimiter)
        statement += u" from Delimiter "_s + Quoted(Parameters.FromDelimiter);

    if (Parameters.Until == DeleteUntil::Count)
        statement += u" until Count reached %1"_s.arg(Parameters.UntilCount);
    else if (Parameters.Until == DeleteUntil::End)
        statement += u" until the End"_s;
    else if (Parameters.Until == DeleteUntil::Delimiter)
        statement += u" until Delimiter "_s + Quoted(Parameters.UntilDelimiter);

    if (Parameters.RightToLeft)
        statement += u" (right-to-left)"_s;
    if (!Parameters.SkipExtension)
        statement += u" (do not skip extension)"_s;
    return statement + SkipExtensionRemark(Parameters.SkipExtension);
}

void TRuleDelete::Apply(QString& fileName, const QString&) {
    if (LacksDelimiter(Parameters))
        return;
    const ExtensionAside extension(fileName, Parameters.SkipExtension);
    if (Parameters.RightToLeft)
        std::reverse(fileName.begin(), fileName.end());
    DeleteStretch(Parameters, fileName);
    if (Parameters.RightToLeft)
        std::reverse(fileName.begin(), fileName.end());
}

}  // namespace quillix
