#pragma once

// The runs over the whole list that follow a preview: validate, rename, undo.

namespace quillix {

class Prompter;
class TRenFiles;
struct Settings;

struct ValidationCounts {
    int invalidNames = 0;
    int existingTargets = 0;
    int longPaths = 0;
    int duplicates = 0;

    int Total() const { return invalidNames + existingTargets + longPaths + duplicates; }
};

struct RenameCounts {
    int renamed = 0;
    int failed = 0;
    int skipped = 0;
};

ValidationCounts ValidateFiles(TRenFiles& files);

// True when files are marked and none of them has a new name: there is then nothing to rename.
bool AllNewNamesEmpty(const TRenFiles& files);

// Renames the marked files in list order. With OverwriteWithNewName, asks about each file that is
// in the way; the list must not change while a question is open. A listed file that is overwritten
// before its turn counts as failed.
RenameCounts RenameFiles(TRenFiles& files, const Settings& settings, Prompter& prompter);

int CountUndoable(const TRenFiles& files);

// From the last file to the first, so that chains unwind. Returns how many were restored.
int UndoFiles(TRenFiles& files);

}  // namespace quillix
