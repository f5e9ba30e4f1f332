#include "engine/rules/RuleCase.h"

#include <algorithm>
#include <span>

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "platform/CaseMapping.h"
#include "platform/Conversions.h"
#include "unicode/runtime/CharClasses.h"
#include "utilities/FileNames.h"
#include "utilities/StringRoutines.h"
#include "utilities/StringsArray.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"What", &CaseParameters::What},
    ConfigKey{u"SkipExtension", &CaseParameters::SkipExtension},
    ConfigKey{u"ExtensionAlwaysLowerCase", &CaseParameters::ExtensionAlwaysLowerCase},
    ConfigKey{u"ForceCase", &CaseParameters::ForceCase},
    ConfigKey{u"FragmentsText", &CaseParameters::FragmentsText},
};

using Units = std::span<QChar>;

Units UnitsOf(QString& text) {
    return {text.data(), static_cast<std::size_t>(text.size())};
}

void ToLower(Units text) {
    for (QChar& unit : text)
        unit = LowerUnit(unit);
}

void ToUpper(Units text) {
    for (QChar& unit : text)
        unit = UpperUnit(unit);
}

// An apostrophe right after a letter or digit does not end the word.
void Capitalize(Units text) {
    bool startsWord = true;
    bool afterAlphaNumeric = false;
    for (QChar& unit : text) {
        unit = LowerUnit(unit);
        if (startsWord)
            unit = UpperUnit(unit);
        const bool isAlphaNumeric = IsWideCharAlphaNumeric(unit);
        startsWord = !isAlphaNumeric && !(afterAlphaNumeric && unit == u'\'');
        afterAlphaNumeric = isAlphaNumeric;
    }
}

void Invert(Units text) {
    for (QChar& unit : text) {
        if (IsWideCharAlpha(unit))
            unit = IsWideCharLower(unit) ? UpperUnit(unit) : LowerUnit(unit);
    }
}

void CapitalizeFirstLetter(Units text) {
    ToLower(text);
    const auto letter =
        std::find_if(text.begin(), text.end(), [](QChar unit) { return IsWideCharAlpha(unit); });
    if (letter != text.end())
        *letter = UpperUnit(*letter);
}

void ChangeCase(Units text, CaseChange change) {
    switch (change) {
    case CaseChange::AllLower: ToLower(text); break;
    case CaseChange::AllUpper: ToUpper(text); break;
    case CaseChange::Capitalize: Capitalize(text); break;
    case CaseChange::Invert: Invert(text); break;
    case CaseChange::FirstLetterCapital: CapitalizeFirstLetter(text); break;
    case CaseChange::None: break;
    }
}

QString ChangeName(CaseChange change) {
    switch (change) {
    case CaseChange::AllLower: return u"All lower case"_s;
    case CaseChange::AllUpper: return u"All upper case"_s;
    case CaseChange::Capitalize: return u"Capitalize every word"_s;
    case CaseChange::Invert: return u"Invert case"_s;
    case CaseChange::FirstLetterCapital: return u"First letter capital"_s;
    case CaseChange::None: break;
    }
    return {};
}

}  // namespace

TRuleCase::TRuleCase()
    : TRule(u"Case"_s, u"Use this rule to change the case of the filenames."_s) {}

std::unique_ptr<TRule> TRuleCase::Create() const {
    return std::make_unique<TRuleCase>();
}

QString TRuleCase::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleCase::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleCase::GetStatement() {
    Prepare();
    QStringList clauses;
    if (const QString change = ChangeName(Parameters.What); !change.isEmpty())
        clauses += change + SkipExtensionRemark(Parameters.SkipExtension);
    if (Parameters.ExtensionAlwaysLowerCase)
        clauses += u"Extension lower case"_s;
    if (!fragments_.isEmpty()) {
        QString clause = u"Force case fragments"_s;
        for (const QString& fragment : std::as_const(fragments_))
            clause += u' ' + Quoted(fragment);
        clauses += clause;
    }
    return clauses.join(u", ");
}

bool TRuleCase::Prepare() {
    Parameters.FragmentsText = Trim(Parameters.FragmentsText);
    if (Parameters.FragmentsText.isEmpty())
        Parameters.ForceCase = false;
    fragments_.clear();
    if (Parameters.ForceCase)
        fragments_ = WideSplitString(Parameters.FragmentsText, u" ");
    return true;
}

void TRuleCase::Apply(QString& fileName, const QString&) {
    {
        const ExtensionAside extension(fileName, Parameters.SkipExtension);
        ChangeCase(UnitsOf(fileName), Parameters.What);
        for (const QString& fragment : std::as_const(fragments_))
            fileName = WideReplaceText(fileName, fragment, fragment);
    }
    if (Parameters.ExtensionAlwaysLowerCase) {
        const auto length = static_cast<std::size_t>(WideSplitNameExt(fileName).extension.size());
        ToLower(UnitsOf(fileName).last(length));
    }
}

}  // namespace quillix
