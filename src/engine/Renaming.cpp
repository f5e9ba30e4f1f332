#include "engine/Renaming.h"

#include <algorithm>

#include <QSet>

#include "engine/Prompter.h"
#include "engine/RenFiles.h"
#include "engine/Settings.h"
#include "platform/FileSystem.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {

namespace {

// Asks about each file that is in the way, until the user has answered for all of them.
class OverwritingRun {
public:
    explicit OverwritingRun(Prompter& prompter) : prompter_(prompter) {}

    bool Rename(TRenFile& file) {
        // A file that this run has overwritten is gone. Moving what took its place would carry that
        // one on through a chain of names, over every file on the way.
        if (!overwritten_.isEmpty() &&
            overwritten_.contains(CanonicalEntryPath(file.GetFullPath()))) {
            file.MarkFailed();
            return false;
        }
        QString target = file.GetNewName();
        file.MakeAbsolute(target);
        if (Decide(file, target) == IfTaken::Fail)
            return file.Rename(file.GetNewName());

        const QString place = CanonicalEntryPath(target);
        if (!file.Rename(file.GetNewName(), IfTaken::Replace))
            return false;
        overwritten_.insert(place);
        return true;
    }

private:
    IfTaken Decide(const TRenFile& file, const QString& target) {
        if (lastAnswer_ == OverwriteAnswer::NoToAll || !file.TargetTaken(file.GetNewName()))
            return IfTaken::Fail;
        // No answer could make a folder give way.
        const auto status = StatEntry(target);
        if (!status || status->kind == EntryKind::Folder)
            return IfTaken::Fail;

        if (lastAnswer_ != OverwriteAnswer::YesToAll)
            lastAnswer_ = prompter_.AskToReplaceTarget(file.GetName(), WideExtractFileName(target));
        const bool agreed =
            lastAnswer_ == OverwriteAnswer::Yes || lastAnswer_ == OverwriteAnswer::YesToAll;
        return agreed ? IfTaken::Replace : IfTaken::Fail;
    }

    Prompter& prompter_;
    OverwriteAnswer lastAnswer_ = OverwriteAnswer::No;
    QSet<QString> overwritten_;
};

}  // namespace

ValidationCounts ValidateFiles(TRenFiles& files) {
    ValidationCounts counts;
    if (files.ValidateAll())
        return counts;
    for (const auto& file : files) {
        switch (file->State) {
        case FileState::fsInvalidName: ++counts.invalidNames; break;
        case FileState::fsTargetExists: ++counts.existingTargets; break;
        case FileState::fsPathTooLong: ++counts.longPaths; break;
        case FileState::fsDuplicateName: ++counts.duplicates; break;
        default: break;
        }
    }
    return counts;
}

bool AllNewNamesEmpty(const TRenFiles& files) {
    bool anyMarked = false;
    for (const auto& file : files) {
        if (file->Marked && !file->GetNewName().isEmpty())
            return false;
        anyMarked = anyMarked || file->Marked;
    }
    return anyMarked;
}

RenameCounts RenameFiles(TRenFiles& files, const Settings& settings, Prompter& prompter) {
    RenameCounts counts;
    OverwritingRun overwriting(prompter);
    for (const auto& file : files) {
        if (!file->Marked) {
            ++counts.skipped;
            continue;
        }
        if (settings.OverwriteWithNewName ? overwriting.Rename(*file)
                                          : file->Rename(file->GetNewName()))
            ++counts.renamed;
        else
            ++counts.failed;
    }
    return counts;
}

int CountUndoable(const TRenFiles& files) {
    return static_cast<int>(std::count_if(files.begin(), files.end(),
                                          [](const auto& file) { return file->CanUndo(); }));
}

int UndoFiles(TRenFiles& files) {
    int restored = 0;
    for (int index = files.Count() - 1; index >= 0; --index) {
        TRenFile& file = files.GetFile(index);
        if (file.CanUndo() && file.Undo())
            ++restored;
    }
    return restored;
}

}  // namespace quillix
