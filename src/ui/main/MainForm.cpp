#include "ui/main/MainForm.h"

#include <algorithm>
#include <utility>

#include <QBoxLayout>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>

#include "treeview/TreeGrid.h"
#include "ui/HintLabel.h"
#include "ui/WindowHelpers.h"
#include "ui/Workspace.h"
#include "ui/forms/Controls.h"
#include "ui/main/Commands.h"
#include "ui/main/MainMenus.h"
#include "ui/main/RulesList.h"
#include "ui/shell/FileTransfer.h"
#include "ui/table/FileTable.h"
#include "utilities/NumberText.h"

namespace quillix {
namespace {

constexpr QSize kToolbarIconSize(28, 28);
constexpr int kMargin = 4;

// Never as a move, after which the file manager would delete the files.
bool AcceptFiles(QDropEvent& event) {
    event.setDropAction(event.possibleActions() & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
    event.setAccepted(event.mimeData()->hasUrls() && event.dropAction() != Qt::MoveAction);
    return event.isAccepted();
}

}  // namespace

TForm_Main::TForm_Main(Workspace& workspace)
    : workspace_(workspace),
      rules_(new RulesList(workspace.registry, this)),
      table_(new FileTable(workspace.RenFiles, workspace.settings, this)),
      commands_(std::make_unique<Commands>(workspace, *table_, *rules_, this)),
      menus_(std::make_unique<MainMenus>(*menuBar(), *commands_, workspace)) {
    setObjectName("Form_Main");
    setWindowTitle("Quillix");
    setAcceptDrops(true);

    auto* splitter = NewControl<QSplitter>(this, "Splitter_Middle", Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(CreateRulesPanel());
    splitter->addWidget(table_);
    splitter->setStretchFactor(1, 1);
    const int line = fontMetrics().height();
    splitter->setSizes({11 * line, 22 * line});

    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins(kMargin, kMargin, kMargin, 0);
    column->setSpacing(kMargin);
    column->addLayout(CreateToolbar());
    column->addWidget(splitter, 1);
    CreateStatusBar();
    setTabOrder(rules_, table_);
    table_->setFocus();

    ConnectCommands();
    const QSize wanted(56 * line, 41 * line);
    const QSize available = screen()->availableSize();
    resize(wanted.boundedTo(available));
    // Cut to the screen, the window's frame would still push its bottom off it.
    if (wanted != wanted.boundedTo(available))
        setWindowState(Qt::WindowMaximized);
    RestoreBounds();
    table_->Columns().RestoreLayout(workspace.settings.FilesTableColumns);
    UpdateStatus();
    if (const auto rules = workspace.presets.LoadDefaultPreset(workspace.settings))
        commands_->gate.Run([&] { rules_->SetRules(*rules); });
    ApplySettings();
}

TForm_Main::~TForm_Main() {
    // The views' handlers use the commands, so the views go first.
    delete takeCentralWidget();
}

// The buttons take no focus, so that keys stay with the views; the menus reach every command.
QToolButton* TForm_Main::AddButton(QBoxLayout& row, const QString& name, const QString& menuItem,
                                   const QString& caption) {
    auto* action = menuBar()->findChild<QAction*>("MenuItem_" + menuItem);
    action->setIconText(caption);
    auto* button = NewControl<QToolButton>(this, "SpeedButton_" + name);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    row.addWidget(button);
    return button;
}

QLayout* TForm_Main::CreateToolbar() {
    const struct {
        const char* name;
        const char* caption;
        int percent;
    } buttons[] = {{"AddFiles", "Add Files", 17},
                   {"AddFolder", "Add Folders", 18},
                   {"Preview", "Preview", 26},
                   {"Rename", "Rename", 39}};

    auto* row = new QHBoxLayout;
    for (const auto& [name, caption, percent] : buttons) {
        QToolButton* button = AddButton(*row, name, name, caption);
        button->setIconSize(kToolbarIconSize);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row->setStretchFactor(button, percent);
    }
    return row;
}

QWidget* TForm_Main::CreateRulesPanel() {
    auto* row = new QHBoxLayout;
    AddButton(*row, "AddRule", "AddRule", "Add Rule")->setAutoRaise(true);
    AddButton(*row, "RemoveRule", "RemoveRule", "Remove")->setAutoRaise(true);
    AddButton(*row, "OrderUp", "RuleMoveUp", "Up")->setAutoRaise(true);
    AddButton(*row, "OrderDown", "RuleMoveDown", "Down")->setAutoRaise(true);
    row->addStretch();
    QToolButton* options =
        NewSpeedButton(this, "SpeedButton_Options", Icon::Settings,
                       "Validation, the table's look, and the settings", "Options");
    options->setAutoRaise(true);
    options->setFocusPolicy(Qt::NoFocus);
    AttachMenu(*options, *menuBar()->findChild<QMenu*>("PopupMenu_Options"));
    row->addWidget(options);

    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins({});
    column->setSpacing(kMargin / 2);
    column->addLayout(row);
    column->addWidget(rules_);
    return panel;
}

void TForm_Main::CreateStatusBar() {
    statusBar()->setObjectName("StatusBar");
    status_ = NewControl<TUniLabel>(this, "Label_Status", QString());
    statusBar()->addWidget(status_, 1);

    auto* note = NewControl<TUniLabel>(this, "Label_PreviewNote", QString());
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Permanent, or the hint of the Preview button would cover what that button has to say.
    statusBar()->addPermanentWidget(note, 2);
    note->hide();
    const auto showNote = [note](const QString& text) {
        note->SetCaption(text.simplified());
        note->setToolTip(PlainToolTip(text));
        note->setVisible(!text.isEmpty());
    };
    connect(&commands_->renaming, &RenameCommands::PreviewNoteChanged, note, showNote);
    connect(table_, &FileTable::FileCountChanged, note, [showNote] { showNote({}); });
}

void TForm_Main::ConnectCommands() {
    CommandGate* gate = &commands_->gate;
    const auto running = [gate](const CommandGate::Command& command) {
        return [gate, command] { gate->Run(command); };
    };
    const auto updateEnabled = [this] { menus_->UpdateEnabled(); };
    const auto autoPreview = [this] {
        if (workspace_.settings.AutoPreviewOnRulesChange)
            commands_->renaming.Preview();
    };

    connect(gate, &CommandGate::Starting, table_, [this] { table_->Editing().EndEditNode(); });
    connect(gate, &CommandGate::Finished, table_, updateEnabled);
    // Queued, because the window does not close while a command runs.
    connect(&commands_->renaming, &RenameCommands::ExitRequested, this, &QWidget::close,
            Qt::QueuedConnection);
    connect(&commands_->dialogs.Form_Settings, &TForm_Settings::Saved, this,
            &TForm_Main::ApplySettings);

    connect(table_, &FileTable::FileCountChanged, this, &TForm_Main::UpdateStatus);
    table_->OnChange = [updateEnabled](PGridNode) { updateEnabled(); };
    table_->OnDblClick = running([this] { commands_->AnalyzeName(); });

    connect(rules_, &RulesList::RulesChanged, this, autoPreview);
    connect(rules_, &RulesList::CheckToggled, this,
            [gate, autoPreview] { gate->Enqueue(autoPreview); });
    connect(rules_, &RulesList::DoubleClicked, this, running([this] { commands_->OpenRule(); }));
    connect(rules_, &RulesList::DroppedAt, this,
            [this, gate](int index) { gate->Run([&] { rules_->MoveSelectedTo(index); }); });
    connect(rules_, &RulesList::itemSelectionChanged, table_, updateEnabled);
    rules_->HintText().SetAction(running([this] { commands_->AddRule(); }));
}

void TForm_Main::ApplySettings() {
    const Settings& settings = workspace_.settings;
    table_->Hint().SetTextSetting(settings.DragFilesText);
    rules_->HintText().SetTextSetting(settings.AddRulesText);
    SetWindowOnTop(*this, settings.AlwaysOnTop);
}

void TForm_Main::RestoreBounds() {
    const Settings& settings = workspace_.settings;
    if (!settings.RememberLocation || settings.PositionWidth <= 0 || settings.PositionHeight <= 0)
        return;
    setWindowState(windowState() & ~Qt::WindowMaximized);
    const QSize desktop = screen()->virtualSize();
    const QSize size = QSize(settings.PositionWidth, settings.PositionHeight).boundedTo(desktop);
    resize(size);
    move(std::clamp(settings.PosX, 0, desktop.width() - size.width()),
         std::clamp(settings.PosY, 0, desktop.height() - size.height()));
}

void TForm_Main::UpdateStatus() {
    const TRenFiles& files = workspace_.RenFiles;
    status_->setText(files.Count() == 0
                         ? LoadMessage(Message::FilesStatus, {0})
                         : LoadMessage(Message::FilesAndSizeStatus,
                                       {files.Count(), FormatFileSize(files.TotalSize())}));
}

void TForm_Main::AddPaths(const QStringList& paths) {
    commands_->gate.Run([&] { commands_->files.AddPaths(paths); });
}

void TForm_Main::LoadPresetFile(const QString& path) {
    commands_->gate.Run([&] {
        if (const auto rules = workspace_.presets.LoadPreset(path, true))
            rules_->SetRules(*rules);
    });
}

void TForm_Main::ReceivePaths(const QStringList& paths) {
    if (receivedPaths_.isEmpty()) {
        commands_->gate.Enqueue([this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            raise();
            activateWindow();
            commands_->files.AddPaths(std::exchange(receivedPaths_, {}));
        });
    }
    receivedPaths_ += paths;
}

void TForm_Main::closeEvent(QCloseEvent* event) {
    event->setAccepted(!commands_->gate.IsBusy());
    commands_->gate.Run([this] {
        Settings& settings = workspace_.settings;
        workspace_.presets.SaveDefaultPreset(settings, rules_->GetRules(false));
        settings.PosX = x();
        settings.PosY = y();
        settings.PositionWidth = width();
        settings.PositionHeight = height();
        settings.FilesTableColumns = table_->Columns().Layout();
    });
}

void TForm_Main::dragEnterEvent(QDragEnterEvent* event) {
    AcceptFiles(*event);
}

void TForm_Main::dragMoveEvent(QDragMoveEvent* event) {
    AcceptFiles(*event);
}

void TForm_Main::dropEvent(QDropEvent* event) {
    if (AcceptFiles(*event))
        ReceivePaths(PathsIn(event->mimeData()));
}

}  // namespace quillix
