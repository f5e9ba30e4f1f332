#pragma once

#include <cstdint>

#include <QString>

#include "platform/Format.h"

namespace quillix {

// What the windows say to the user, in message boxes, questions, status lines and menus.
enum class Message : std::uint16_t {
    SelectByLengthTitle = 65152,
    SelectByLengthPrompt = 65153,
    AddRule = 65154,
    EditRule = 65155,
    SaveRule = 65156,
    AddToQuillix = 65157,
    LoadPreset = 65158,
    DragFilesHere = 65159,
    ClickToAddRule = 65160,
    SaveScriptItem = 65161,
    BrowseScriptsItem = 65162,
    BrowseTranslitsItem = 65163,
    SaveTranslitItem = 65164,
    FoldersScanned = 65168,  // %d %d
    GoToFolderTitle = 65169,
    GoToFolderPrompt = 65170,
    PreviewTerminated = 65171,  // %s
    FileCounts = 65172,         // %d %d %d
    CancelSorting = 65173,
    SelectionStatus = 65174,     // %d %d
    CursorStatus = 65175,        // %d
    FilesStatus = 65176,         // %d
    FilesAndSizeStatus = 65177,  // %d %s
    SelectByExtensionTitle = 65178,
    SelectByExtensionPrompt = 65179,
    SelectByMaskTitle = 65180,
    SelectByMaskPrompt = 65181,
    MarkByMaskTitle = 65182,
    MarkByMaskPrompt = 65183,
    PresetNotRenamed = 65184,  // %s
    ConfirmEditPreset = 65185,
    ConfirmReplaceTarget = 65186,  // %s %s
    StillRunning = 65187,
    Compiled = 65188,
    InvalidFormat = 65189,
    ConfirmCopyOrCut = 65190,
    RenamePresetPrompt = 65191,
    RenamePresetTitle = 65192,
    SaveScriptTitle = 65193,
    SaveScriptPrompt = 65194,
    IncorrectScriptName = 65195,
    ConfirmOverwrite = 65196,
    SaveTranslitTitle = 65197,
    SaveTranslitPrompt = 65198,
    IncorrectTranslitName = 65199,
    ConfirmValidateMany = 65200,  // %d
    ConfirmShellAction = 65201,   // %d
    NothingToRename = 65202,
    AllNewNamesEmpty = 65203,
    FilesRenamed = 65204,  // %d
    FilesFailed = 65205,   // %d
    FilesSkipped = 65206,  // %d
    Validated = 65207,
    InvalidNamesFound = 65208,  // %d
    OfWhichDuplicate = 65209,   // %d
    OfWhichExisting = 65210,    // %d
    OfWhichTooLong = 65211,     // %d
    IncorrectPresetName = 65212,
    ConfirmDeletePreset = 65213,  // %s
    PresetNotDeleted = 65214,     // %s
    PresetNotCopied = 65215,      // %s
    UndoResults = 65228,          // %d %d
    ConfirmUndo = 65229,          // %d
    NothingToUndo = 65230,
    ConfirmEnableMetaTags = 65231,
};

// A carriage return in the text starts a new line.
QString LoadMessage(Message message);
// With the placeholders filled in order.
QString LoadMessage(Message message, const FormatArgs& args);

}  // namespace quillix
