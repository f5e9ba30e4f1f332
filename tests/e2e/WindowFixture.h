#pragma once

#include <gtest/gtest.h>

#include <optional>

#include <QFileDialog>
#include <QListWidget>
#include <QTest>

#include "support/Sandbox.h"
#include "support/Widgets.h"
#include "treeview/TreeGrid.h"
#include "ui/Application.h"
#include "ui/main/RulesList.h"
#include "ui/table/FileColumns.h"
#include "ui/table/FileTable.h"

namespace quillix::test {

// The real program, with a program folder of its own and a folder of files to work on.
struct WindowFixture : testing::Test {
    WindowFixture() { Start(); }

    void Start(const QStringList& parameters = {}) {
        app.emplace(home.Path("quillix"));
        app->ProcessCommandLine(StartupRequest::FromParameters(parameters));
        Activate();
    }

    void Restart(const QStringList& parameters = {}) {
        EXPECT_TRUE(Window().close());
        app.reset();
        Start(parameters);
    }

    void Activate() {
        // A dialog that has just closed may still have its activation under way.
        QCoreApplication::processEvents();
        Window().activateWindow();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == &Window(); }, 60'000));
    }

    TForm_Main& Window() { return app->Form_Main; }
    Settings& Options() { return app->workspace.settings; }
    FileTable& Table() { return Child<FileTable>(Window(), "Grid_Files"); }
    RulesList& Rules() { return Child<RulesList>(Window(), "ListView_Rules"); }
    QString Status() { return Child<QLabel>(Window(), "Label_Status").text(); }
    QAction& Item(const QString& name) { return Child<QAction>(Window(), "MenuItem_" + name); }
    void Choose(const QString& name) { Item(name).trigger(); }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        Activate();
        QTest::keyClick(Window().focusWidget(), key, modifiers);
    }

    // Makes the files, each holding its own name, and adds them in this order.
    void AddFiles(const QStringList& names) {
        QStringList paths;
        for (const QString& name : names)
            paths += files.Write(name, name.toUtf8());
        Window().AddPaths(paths);
    }

    // Fills in the edits of a rule's editor, by their names, and adds the rule.
    static ModalUser::Step Enters(const QString& type, const QMap<QString, QString>& edits) {
        return [=](QDialog& form) {
            auto& types = Child<QListWidget>(form, "ListBox_Rules");
            types.setCurrentItem(types.findItems(type, Qt::MatchExactly).value(0));
            for (const QString& name : edits.keys())
                Child<QLineEdit>(Child(form, "Frame_Rule" + type), name).setText(edits[name]);
            Click(form, "BitBtn_Add");
        };
    }

    void AddPrefix(const QString& text) {
        user.Then(Enters("Insert", {{"Edit_Insert", text}}));
        Click(Window(), "SpeedButton_AddRule");
    }

    static ModalUser::Step Picks(const QString& path) {
        return [=](QDialog& dialog) {
            Child<QLineEdit>(dialog, "fileNameEdit").setText(path);
            dialog.accept();
        };
    }

    PGridNode Row(int index) {
        PGridNode row = Table().Walk().GetFirst();
        while (index-- > 0)
            row = row->NextSibling;
        return row;
    }

    QPoint CellCenter(int index, int column = kNameColumn) {
        return Table().Cells().GetDisplayRect(Row(index), column, true).center();
    }

    void ClickRow(int index, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, modifiers, CellCenter(index));
    }

    void SetNewNames(const QStringList& names) {
        for (int index = 0; index < names.size(); ++index)
            Table().SetText(Row(index), kNewNameColumn, names[index]);
    }

    QStringList Column(int column, const std::function<bool(PGridNode)>& wanted = {}) {
        QStringList texts;
        for (PGridNode row = Row(0); row; row = row->NextSibling) {
            if (!wanted || wanted(row))
                texts += Table().Text(row, column);
        }
        return texts;
    }

    const TempFolder home;
    const TempFolder files;
    std::optional<Application> app;
    ModalUser user;
};

}  // namespace quillix::test
