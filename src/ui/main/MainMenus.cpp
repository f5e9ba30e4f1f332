#include "ui/main/MainMenus.h"

#include <QMenu>
#include <QMenuBar>

#include "treeview/TreeGrid.h"
#include "ui/Workspace.h"
#include "ui/forms/Controls.h"
#include "ui/main/Commands.h"
#include "ui/main/RulesList.h"
#include "ui/table/FileColumns.h"
#include "ui/table/FileTable.h"

namespace quillix {
namespace {

template <typename Object, typename Method, typename... Arguments>
CommandGate::Command Call(Object& object, Method method, Arguments... arguments) {
    return [&object, method, arguments...] { std::invoke(method, object, arguments...); };
}

}  // namespace

MainMenus::MainMenus(QMenuBar& bar, Commands& commands, Workspace& workspace)
    : bar_(bar), commands_(commands), actions_(commands.gate) {
    AddFileMenu();
    AddRulesMenu();
    AddTableMenu();
    presets_.emplace(AddMenu("Menu_Presets", "&Presets"), actions_, workspace.presets,
                     commands.rules, commands.dialogs);
    AddOptionsMenu(workspace);
    AddHelpMenu();
    UpdateEnabled();
}

QMenu& MainMenus::AddMenu(const QString& name, const QString& caption) {
    QMenu* menu = bar_.addMenu(caption);
    menu->setObjectName(name);
    return *menu;
}

// The items are tables, which read best with their columns as they are written.
// clang-format off

void MainMenus::AddFileMenu() {
    QMenu& menu = AddMenu("Menu_File", "&File");
    FileCommands& files = commands_.files;
    RenameCommands& renaming = commands_.renaming;

    actions_.Add(menu, {"AddFiles", "&Add Files...", Call(files, &FileCommands::AddFilesFromDialog),
                        {"Ctrl+O"}, {}, Icon::AddFiles, "Choose files to add to the table"});
    actions_.Add(menu, {"AddFolder", "Add &Folders...",
                        Call(files, &FileCommands::AddFoldersFromDialog), {"Ctrl+Shift+O"}, {},
                        Icon::AddFolders, "Add the content of folders to the table"});
    actions_.Add(menu, {"PasteFiles", "Pa&ste Files", Call(files, &FileCommands::PasteFiles),
                        {"Ctrl+V"}});
    actions_.Add(menu, {"LoadFiles", "Add from &List or Playlist...",
                        Call(files, &FileCommands::LoadFileLists)});
    menu.addSeparator();
    actions_.Add(menu, {"Preview", "&Preview", Call(renaming, &RenameCommands::Preview), {"F5"},
                        {}, Icon::Preview, "Work out the new names; no file is touched"});
    actions_.Add(menu, {"Rename", "&Rename", Call(renaming, &RenameCommands::Rename), {"F6"},
                        {}, Icon::Rename, "Give the marked files their new names"});
    actions_.Add(menu, {"Undo", "&Undo Renaming", Call(renaming, &RenameCommands::UndoRename),
                        {"Ctrl+Z"}, {}, Icon::Undo, "Give the renamed files their old names back"});
    menu.addSeparator();
    actions_.Add(menu, {"ExportGlobalFilesAndPreview", "&Export Paths and New Names...",
                        Call(files, &FileCommands::ExportNewNames)});
    actions_.Add(menu, {"ExportGlobalFilesAndUndo", "Export Paths and &Old Paths...",
                        Call(files, &FileCommands::ExportOldPaths)});
    actions_.Add(menu, {"ImportGlobalFilesAndPreview", "&Import Paths and New Names...",
                        Call(files, &FileCommands::Import)});
    menu.addSeparator();
    actions_.Add(menu, {"Exit", "E&xit", Call(commands_.renaming, &RenameCommands::ExitRequested),
                        {"Ctrl+Q"}});
}

void MainMenus::AddRulesMenu() {
    QMenu& menu = AddMenu("PopupMenu_Rules", "&Rules");
    RulesList& rules = commands_.rules;
    const auto selected = [&rules] { return rules.Selected() != nullptr; };

    actions_.Add(menu, {"AddRule", "&Add Rule...", Call(commands_, &Commands::AddRule),
                        {"Ctrl+N"}, {}, Icon::Add, "Add a rule"});
    actions_.Add(menu, {"EditRule", "&Edit Rule...", Call(commands_, &Commands::EditRule),
                        {"Return"}, &rules, Icon::Edit, {}, selected});
    actions_.Add(menu, {"DuplicateRule", "D&uplicate Rule",
                        Call(rules, &RulesList::DuplicateSelected),
                        {"Ctrl+D"}, &rules, Icon::Duplicate, {}, selected});
    actions_.Add(menu, {"RemoveRule", "&Remove Rule", Call(rules, &RulesList::RemoveSelected),
                        {"Del"}, &rules, Icon::Remove, "Remove the selected rule", selected});
    menu.addSeparator();
    actions_.Add(menu, {"RuleMoveUp", "&Move Up", Call(rules, &RulesList::MoveUp),
                        {"Ctrl+Up"}, &rules, Icon::Up, "Apply the rule earlier", selected});
    actions_.Add(menu, {"RuleMoveDown", "Move &Down", Call(rules, &RulesList::MoveDown),
                        {"Ctrl+Down"}, &rules, Icon::Down, "Apply the rule later", selected});
    menu.addSeparator();
    actions_.Add(menu, {.name = "RemoveAllRules", .caption = "Remove A&ll Rules",
                        .command = Call(rules, &RulesList::ClearRules),
                        .enabledWhen = [&rules] { return rules.Items().Count() > 0; }});
    AttachContextMenu(rules, menu);
}

void MainMenus::AddTableMenu() {
    QMenu& menu = AddMenu("PopupMenu_Files", "&Table");
    FileTable& table = commands_.table;
    RowCommands& rows = commands_.rows;
    const auto selected = [&table] { return table.Selection().SelectionCount() > 0; };
    const auto any = [&table] { return table.Nodes().RootNodeCount() > 0; };

    actions_.Add(menu, {"EditNewName", "&Edit New Name", Call(rows, &RowCommands::EditNewName),
                        {"F2"}, &table, Icon::Edit, {}, selected});
    actions_.Add(menu, {"AnalyzeName", "&Analyze Name...", Call(commands_, &Commands::AnalyzeName),
                        {}, {}, Icon::Analyze, {}, selected});
    AddShellItems(actions_.AddSubmenu(menu, "Shell", "S&hell", selected));
    menu.addSeparator();
    AddMarkingItems(actions_.AddSubmenu(menu, "Marking", "&Mark", any));
    AddSelectingItems(actions_.AddSubmenu(menu, "Selecting", "&Select", any));
    QMenu& moving = actions_.AddSubmenu(menu, "Moving", "Mo&ve", selected);
    actions_.Add(moving, {"MoveUp", "&Up", Call(rows, &RowCommands::MoveUp),
                          {"Alt+Up"}, &table, Icon::Up});
    actions_.Add(moving, {"MoveDown", "&Down", Call(rows, &RowCommands::MoveDown),
                          {"Alt+Down"}, &table, Icon::Down});
    AddClearingItems(actions_.AddSubmenu(menu, "Clearing", "&Clear", any));
    menu.addSeparator();
    AddSortingItems(actions_.AddSubmenu(menu, "Sorting", "Sort &By"));
    menu.addMenu(&table.Columns().Menu())->setText("Co&lumns");
    menu.addSeparator();
    actions_.Add(menu, {"RemoveSelectedItems", "&Remove from Table",
                        Call(rows, &RowCommands::RemoveSelectedItems),
                        {"Del"}, &table, Icon::Remove, {}, selected});
    actions_.Add(menu, {.name = "CountMarkedAndSelectedFiles", .caption = "C&ount Files",
                        .command = Call(rows, &RowCommands::CountMarkedAndSelectedFiles),
                        .enabledWhen = any});
    table.Menus().SetPopupMenu(&menu);
}

void MainMenus::AddMarkingItems(QMenu& menu) {
    RowCommands& rows = commands_.rows;
    FileTable& table = commands_.table;
    actions_.Add(menu, {"Mark", "&Mark", Call(rows, &RowCommands::Mark), {"Ctrl+M"}, &table});
    actions_.Add(menu, {"UnMark", "&Unmark", Call(rows, &RowCommands::Unmark), {"Ctrl+U"},
                        &table});
    actions_.Add(menu, {"InvertMarking", "&Invert", Call(rows, &RowCommands::InvertMarking)});
    actions_.Add(menu, {"MarkOnlySelected", "Only &Selected",
                        Call(rows, &RowCommands::MarkOnlySelected)});
    actions_.Add(menu, {"MarkByMask", "By Mas&k...", Call(rows, &RowCommands::MarkByMask)});
}

void MainMenus::AddSelectingItems(QMenu& menu) {
    RowCommands& rows = commands_.rows;
    actions_.Add(menu, {"SelectAll", "&All", Call(rows, &RowCommands::SelectAll), {"Ctrl+A"},
                        &commands_.table});
    actions_.Add(menu, {"InvertSelection", "&Invert", Call(rows, &RowCommands::InvertSelection),
                        {"Ctrl+I"}, &commands_.table});
    actions_.Add(menu, {"SelectByExtension", "By &Extension...",
                        Call(rows, &RowCommands::SelectByExtension)});
    actions_.Add(menu, {"SelectByMask", "By Mas&k...", Call(rows, &RowCommands::SelectByMask)});
    actions_.Add(menu, {"SelectByFilenameLength", "By Name &Length...",
                        Call(rows, &RowCommands::SelectByFilenameLength)});
}

void MainMenus::AddClearingItems(QMenu& menu) {
    RowCommands& rows = commands_.rows;
    actions_.Add(menu, {"ClearAll", "&All", Call(rows, &RowCommands::ClearAll)});
    menu.addSeparator();
    actions_.Add(menu, {"ClearSuccessful", "&Renamed", Call(rows, &RowCommands::ClearSuccessful),
                        {}, {}, Icon::StateRenamed});
    actions_.Add(menu, {"ClearFailed", "&Failed", Call(rows, &RowCommands::ClearFailed),
                        {}, {}, Icon::StateFailed});
    actions_.Add(menu, {"ClearValid", "&Valid", Call(rows, &RowCommands::ClearValid),
                        {}, {}, Icon::StateValid});
    actions_.Add(menu, {"ClearInvalid", "&Invalid", Call(rows, &RowCommands::ClearInvalid),
                        {}, {}, Icon::StateInvalid});
    menu.addSeparator();
    actions_.Add(menu, {"ClearMarked", "&Marked", Call(rows, &RowCommands::ClearMarked)});
    actions_.Add(menu, {"ClearNotMarked", "&Not Marked", Call(rows, &RowCommands::ClearNotMarked)});
}

void MainMenus::AddSortingItems(QMenu& menu) {
    TableColumns& columns = commands_.table.Columns();
    for (int column = 0; column < kFileColumnCount; ++column) {
        QAction* item = actions_.Add(menu, {"SortBy", kFileColumns[column].caption,
                                            Call(columns, &TableColumns::SortBy, column)});
        QObject::connect(&menu, &QMenu::aboutToShow, item,
                         [item, &columns, column] { item->setVisible(columns.IsShown(column)); });
    }
}

void MainMenus::AddShellItems(QMenu& menu) {
    ShellCommands& shell = commands_.shell;
    actions_.Add(menu, {"OpenFile", "&Open", Call(shell, &ShellCommands::Open)});
    actions_.Add(menu, {"OpenWithNotepad", "Open in Text &Editor",
                        Call(shell, &ShellCommands::OpenWithEditor)});
    actions_.Add(menu, {"FileProperties", "&Properties",
                        Call(shell, &ShellCommands::ShowProperties)});
    menu.addSeparator();
    actions_.Add(menu, {"CutFilesToClipboard", "Cu&t Files",
                        Call(shell, &ShellCommands::CutToClipboard)});
    actions_.Add(menu, {"CopyFilesToClipboard", "&Copy Files",
                        Call(shell, &ShellCommands::CopyToClipboard)});
    menu.addSeparator();
    actions_.Add(menu, {"DeleteFiles", "&Move to Trash", Call(shell, &ShellCommands::Delete),
                        {}, {}, Icon::Delete});
}

void MainMenus::AddOptionsMenu(const Workspace& workspace) {
    QMenu& menu = AddMenu("PopupMenu_Options", "&Options");
    RenameCommands& renaming = commands_.renaming;
    TForm_Settings& settings = commands_.dialogs.Form_Settings;

    actions_.Add(menu, {"Validate", "&Validate New Names", Call(renaming, &RenameCommands::Validate),
                        {"F7"}, {}, Icon::Validate});
    actions_.Add(menu, {"Analyze", "&Analyze Sample Text...",
                        Call(commands_.dialogs.Form_Analyze, &TForm_Analyze::ShowWith, QString()),
                        {}, {}, Icon::Analyze});
    actions_.Add(menu, {"AutoSizeColumns", "Auto Size &Columns",
                        Call(commands_.table.Columns(), &TableColumns::AutoSize)});
    QAction* highlight = actions_.Add(menu, {"Highlight", "&Highlight Changed Names",
                                             Call(renaming, &RenameCommands::ToggleHighlight)});
    highlight->setCheckable(true);
    highlight->setChecked(workspace.settings.HighlightChangedNames);
    menu.addSeparator();
    actions_.Add(menu, {"SettingsShow", "&Settings...", Call(settings, &TForm_Settings::ShowModal),
                        {"Ctrl+,"}, {}, Icon::Settings});

    using Page = TForm_Settings::Page;
    QMenu& pages = actions_.AddSubmenu(menu, "SettingsPages", "Settings &Page");
    const auto page = [&](Page which) { return Call(settings, &TForm_Settings::ShowPage, which); };
    actions_.Add(pages, {"SettingsGeneral", "&General...", page(Page::General)});
    actions_.Add(pages, {"SettingsPreview", "&Preview...", page(Page::Preview)});
    actions_.Add(pages, {"SettingsRename", "&Rename...", page(Page::Rename)});
    actions_.Add(pages, {"SettingsMetaTags", "Meta &Tags...", page(Page::MetaTags)});
    actions_.Add(pages, {"SettingsMisc", "&Misc...", page(Page::Misc)});
}

void MainMenus::AddHelpMenu() {
    QMenu& menu = AddMenu("Menu_Help", "&Help");
    using Page = TForm_About::Page;
    const auto page = [this](Page which) {
        return Call(commands_.dialogs.Form_About, &TForm_About::ShowPage, which);
    };
    actions_.Add(menu, {"Description", "&Description", page(Page::Description), {"F1"}, {},
                        Icon::Help});
    actions_.Add(menu, {"News", "&News", page(Page::News)});
    actions_.Add(menu, {"About", "&About Quillix", page(Page::About), {}, {}, Icon::About});
}

// clang-format on

}  // namespace quillix
