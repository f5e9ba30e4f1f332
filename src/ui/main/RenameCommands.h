#pragma once

#include <QObject>

#include "engine/Preview.h"

namespace quillix {

class FileTable;
class RulesList;
struct RenameCounts;
struct Workspace;

// Preview, rename, undo and validate: the engine's runs, with the questions and the summaries
// around them.
class RenameCommands : public QObject {
    Q_OBJECT

public:
    RenameCommands(Workspace& workspace, FileTable& table, RulesList& rules);

    void Preview();
    void Rename();
    void UndoRename();
    void Validate();
    void ToggleHighlight();

signals:
    // What the rules of the last preview have to report; empty when all went well.
    void PreviewNoteChanged(const QString& note);
    void ExitRequested();

private:
    PreviewProgress RealTimeUpdate() const;
    void ValidateNames(bool showSuccess);
    void ShowSummary(const RenameCounts& counts);
    void ShowResults() const;

    Workspace& workspace_;
    FileTable& table_;
    RulesList& rules_;
};

}  // namespace quillix
