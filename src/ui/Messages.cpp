#include "ui/Messages.h"

namespace quillix {

QString LoadMessage(Message message) {
    using enum Message;
    switch (message) {
    case SelectByLengthTitle: return "Select by Filename Length";
    case SelectByLengthPrompt: return "More than N characters:";
    case AddRule: return "Add Rule";
    case EditRule: return "Edit Rule";
    case SaveRule: return "Save Rule";
    case AddToQuillix: return "Add to Quillix";
    case LoadPreset: return "Load Preset";
    case DragFilesHere: return "Drag your files here";
    case ClickToAddRule: return "Click here to add a rule";
    case SaveScriptItem: return "Save Script...";
    case BrowseScriptsItem: return "Browse Scripts...";
    case BrowseTranslitsItem: return "Browse Translits...";
    case SaveTranslitItem: return "Save Translit...";
    case FoldersScanned: return "Folders: %d scanned, %d selected.";
    case GoToFolderTitle: return "Go To Folder";
    case GoToFolderPrompt: return "Enter a full path to the folder that you want to go to:";
    case PreviewTerminated:
        return "Preview process has been terminated due to a critical error:\r\r%s";
    case FileCounts: return "Total files: \t%d\rMarked:   \t%d\rSelected: \t%d";
    case CancelSorting: return "Cancel Sorting";
    case SelectionStatus: return "Selection starts at Position = %d,  Length = %d";
    case CursorStatus: return "Cursor at Position = %d";
    case FilesStatus: return "%d files";
    case FilesAndSizeStatus: return "%d files (%s)";
    case SelectByExtensionTitle: return "Select by Extension";
    case SelectByExtensionPrompt: return "Extension (without a dot):";
    case SelectByMaskTitle: return "Select by Mask";
    case SelectByMaskPrompt: return "Mask:";
    case MarkByMaskTitle: return "Mark by Mask";
    case MarkByMaskPrompt: return "Mask:";
    case PresetNotRenamed: return "Could not rename the \"%s\" preset!";
    case ConfirmEditPreset:
        return "You are about to edit Preset file(s) manualy!\rIf you are not sure in what you're "
               "doing - press Cancel.\r\rProceed with this action?";
    case ConfirmReplaceTarget:
        return "Original Name: %s\rNew Name: %s\r\rNew Name is already taken by another file, "
               "delete that file permanently?";
    case StillRunning:
        return "Seems that Quillix is currently running.\rPlease close it, before continuing...";
    case Compiled: return "Compiled succesfully";
    case InvalidFormat: return "INVALID FORMAT";
    case ConfirmCopyOrCut:
        return "Operation of Copying and Cutting Files will place selected files into the "
               "Clipboard for later usage.\rNote: All files will be pasted into the same directory "
               "no matter where they were initially located!\r\rAre you sure you want to proceed?";
    case RenamePresetPrompt: return "New Name:";
    case RenamePresetTitle: return "Rename Preset";
    case SaveScriptTitle: return "Save Script";
    case SaveScriptPrompt: return "Enter a name for a script:";
    case IncorrectScriptName: return "Incorrect Name!";
    case ConfirmOverwrite: return "File already exists!\rOverwrite it?";
    case SaveTranslitTitle: return "Save Translit";
    case SaveTranslitPrompt: return "Enter a name for a translit:";
    case IncorrectTranslitName: return "Incorrect Name!";
    case ConfirmValidateMany:
        return "There are %d file(s) in the table,\rare you sure you want to Validate "
               "them?\r\rThis operation might take few minutes...";
    case ConfirmShellAction:
        return "You are about to Execute Shell Action on %d file(s).\rAre you sure you want to "
               "proceed with this action?";
    case NothingToRename: return "Nothing to Rename!";
    case AllNewNamesEmpty:
        return "All New Names are empty!\r\rHint: Configure the Rules and click Preview button.";
    case FilesRenamed: return "%d file(s) successfuly renamed.";
    case FilesFailed: return "%d file(s) failed to rename!";
    case FilesSkipped: return "%d file(s) skipped.";
    case Validated: return "Successfuly Validated!";
    case InvalidNamesFound: return "Warning, found %d invalid Filename(s)!";
    case OfWhichDuplicate: return "%d of which have a duplicate in the list.";
    case OfWhichExisting: return "%d of which has already existing new filepath.";
    case OfWhichTooLong: return "%d of which exceed Windows MAX_PATH limitation.";
    case IncorrectPresetName: return "Incorrect Name!";
    case ConfirmDeletePreset: return "Delete \"%s\" preset?";
    case PresetNotDeleted: return "Could not delete the \"%s\" preset!";
    case PresetNotCopied: return "Could not copy the \"%s\" preset!";
    case UndoResults:
        return "Undo operation results:\r\r%d out of %d file(s) restored successfully!";
    case ConfirmUndo: return "Are you sure you want to undo renaming operation for %d file(s)?";
    case NothingToUndo: return "Nothing to Undo!";
    case ConfirmEnableMetaTags: return "MetaTag support is disabled!\r\rDo you want to Enable it?";
    }
    return {};
}

QString LoadMessage(Message message, const FormatArgs& args) {
    return Format(LoadMessage(message), args);
}

}  // namespace quillix
