#pragma once

#include <QIcon>

namespace quillix {

enum class Icon {
    Program,

    AddFiles,
    AddFolders,
    Preview,
    Rename,
    Undo,
    Validate,
    Analyze,
    Presets,
    Settings,
    Help,
    About,

    Add,
    Remove,
    Up,
    Down,
    Edit,
    Duplicate,
    Delete,
    Load,
    Save,

    MetaTag,
    Separator,
    Compile,
    Menu,

    File,
    Folder,
    OpenFolder,
    Drive,

    // Each state has an outline of its own, so that colour is not needed to tell them apart.
    StateUnknown,
    StateRenamed,
    StateFailed,
    StateValid,
    StateInvalid,
};

// Drawn when it is needed, at the size and scale asked for and in the colours of the palette.
QIcon GetIcon(Icon icon);

}  // namespace quillix
