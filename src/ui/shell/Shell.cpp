#include "ui/shell/Shell.h"

#include "engine/ShellRegistration.h"
#include "platform/DesktopEntries.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Trash.h"
#include "unicode/runtime/WideFileSystem.h"
#include "unicode/runtime/WidePaths.h"

// Other programs only ever get absolute paths, which none of them can take for an option.

namespace quillix {

bool ShellOpenFile(const QString& path) {
    if (path.startsWith(u"http://") || path.startsWith(u"https://"))
        return StartProgram({"xdg-open", path});
    return EntryExists(path) && StartProgram({"xdg-open", WideExpandFileName(path)});
}

bool ShellOpenFolder(const QString& path) {
    return WideDirectoryExists(path) && ShellOpenFile(path);
}

bool ShellOpenWithEditor(const QString& path) {
    const QString editor = DefaultApplicationFor("text/plain");
    return !editor.isEmpty() && !IsOwnDesktopEntry(editor) &&
           StartProgram(CommandOfApplication(editor, WideExpandFileName(path)));
}

bool DeleteToRecycleBin(const QString& path) {
    return MoveToTrash(WideExpandFileName(path));
}

}  // namespace quillix
