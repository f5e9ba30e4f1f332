#pragma once

#include <memory>

#include <QMainWindow>
#include <QStringList>

class QBoxLayout;
class QLabel;
class QToolButton;

namespace quillix {

class FileTable;
class MainMenus;
class RulesList;
struct Commands;
struct Workspace;

// The main window: it lays out the two views and the buttons, and connects them to the commands.
class TForm_Main : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm_Main(Workspace& workspace);
    ~TForm_Main() override;

    void AddPaths(const QStringList& paths);
    void LoadPresetFile(const QString& path);
    // For paths from another program, which may come at any moment. They are added together as
    // soon as no command runs, and the window comes to the front.
    void ReceivePaths(const QStringList& paths);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QToolButton* AddButton(QBoxLayout& row, const QString& name, const QString& menuItem,
                           const QString& caption);
    QLayout* CreateToolbar();
    QWidget* CreateRulesPanel();
    void CreateStatusBar();
    void ConnectCommands();
    void ApplySettings();
    void RestoreBounds();
    void UpdateStatus();

    Workspace& workspace_;
    RulesList* rules_;
    FileTable* table_;
    QLabel* status_ = nullptr;
    std::unique_ptr<Commands> commands_;
    std::unique_ptr<MainMenus> menus_;
    QStringList receivedPaths_;
};

}  // namespace quillix
