#include "ui/main/Commands.h"

#include "ui/main/RulesList.h"
#include "ui/table/FileTable.h"

namespace quillix {

Commands::Commands(Workspace& workspace, FileTable& fileTable, RulesList& rulesList,
                   QWidget* mainWindow)
    : table(fileTable),
      rules(rulesList),
      dialogs(workspace, rules, mainWindow),
      renaming(workspace, table, rules),
      files(workspace, table, renaming, dialogs.Form_Browse) {}

void Commands::AddRule() {
    if (TRule* rule = dialogs.Form_AddRule.AskForNewRule())
        rules.AppendRule(*rule);
}

void Commands::EditRule() {
    const TRule* old = rules.GetRuleAt(rules.ItemIndex());
    if (TRule* edited = old ? dialogs.Form_AddRule.AskToEditRule(*old) : nullptr)
        rules.ReplaceSelected(*edited);
}

void Commands::OpenRule() {
    if (rules.Selected())
        EditRule();
    else
        AddRule();
}

void Commands::AnalyzeName() {
    if (const TRenFile* file = table.FocusedFile())
        dialogs.Form_Analyze.ShowWith(file->GetName());
}

}  // namespace quillix
