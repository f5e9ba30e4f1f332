#include "engine/rules/RuleInsert.h"

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"Text", &InsertParameters::Text},
    ConfigKey{u"Where", &InsertParameters::Where},
    ConfigKey{u"Position", &InsertParameters::Position},
    ConfigKey{u"InsertAfterText", &InsertParameters::InsertAfterText},
    ConfigKey{u"InsertBeforeText", &InsertParameters::InsertBeforeText},
};

// Inserts `text` at `offset` from the start of every occurrence of `anchor`, ignoring case.
void InsertAtEach(QString& fileName, const QString& anchor, qsizetype offset, const QString& text) {
    if (anchor.isEmpty())
        return;
    const QString upperName = Uni_WideUpperCase(fileName);
    const QString upperAnchor = Uni_WideUpperCase(anchor);
    qsizetype inserted = 0;
    for (qsizetype at = upperName.indexOf(upperAnchor); at >= 0;
         at = upperName.indexOf(upperAnchor, at + anchor.size())) {
        fileName.insert(at + offset + inserted, text);
        inserted += text.size();
    }
}

}  // namespace

TRuleInsert::TRuleInsert()
    : TRule(u"Insert"_s, u"Use this rule to insert text into the filenames."_s) {}

std::unique_ptr<TRule> TRuleInsert::Create() const {
    return std::make_unique<TRuleInsert>();
}

QString TRuleInsert::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleInsert::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleInsert::GetStatement() {
    QString start = u"Insert "_s + Quoted(Parameters.Text);
    switch (Parameters.Where) {
    case InsertWhere::Prefix: return start + u" as Prefix"_s;
    case InsertWhere::SuffixAfterExtension: return start + u" as Suffix (after extension)"_s;
    case InsertWhere::SuffixBeforeExtension: return start + u" as Suffix (before extension)"_s;
    case InsertWhere::Position: return start + u" at Position %1"_s.arg(Parameters.Position);
    case InsertWhere::AfterText: return start + u" after "_s + Quoted(Parameters.InsertAfterText);
    case InsertWhere::BeforeText:
        return start + u" before "_s + Quoted(Parameters.InsertBeforeText);
    case InsertWhere::None: break;
    }
    return start;
}

void TRuleInsert::Apply(QString& fileName, const QString&) {
    const QString& text = Parameters.Text;
    switch (Parameters.Where) {
    case InsertWhere::Prefix: fileName.prepend(text); break;
    case InsertWhere::SuffixAfterExtension: fileName.append(text); break;
    case InsertWhere::SuffixBeforeExtension: InsertBeforeExtension(fileName, text); break;
    case InsertWhere::Position:
        if (Parameters.Position > 0)
            InsertAtPosition(fileName, Parameters.Position, text);
        break;
    case InsertWhere::AfterText:
        InsertAtEach(fileName, Parameters.InsertAfterText, Parameters.InsertAfterText.size(), text);
        break;
    case InsertWhere::BeforeText:
        InsertAtEach(fileName, Parameters.InsertBeforeText, 0, text);
        break;
    case InsertWhere::None: break;
    }
}

}  // namespace quillix
