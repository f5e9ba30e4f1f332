#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTest>

#include "support/Sandbox.h"
#include "support/Widgets.h"
#include "unicode/controls/InputQuery.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/controls/UniApplication.h"
#include "unicode/controls/UniClipboard.h"
#include "unicode/controls/UniOpenDialog.h"

namespace quillix {
namespace {

using namespace test;
using enum TModalResult;
using enum TMsgDlgBtn;

TEST(MessageDialog, KeysPressTheDefaultTheCancelOrTheMarkedButton) {
    const struct {
        TMsgDlgButtons buttons;
        Qt::Key key;
        TModalResult result;
    } cases[] = {
        {{mbNo, mbYes}, Qt::Key_Return, mrYes},
        {{mbYes, mbOK}, Qt::Key_Return, mrOk},
        {{mbAbort, mbRetry, mbIgnore}, Qt::Key_Return, mrRetry},
        {{mbYes, mbNo, mbCancel}, Qt::Key_Escape, mrCancel},
        {{mbYes, mbNo, mbNoToAll, mbYesToAll}, Qt::Key_Escape, mrNo},
        {{mbOK}, Qt::Key_Escape, mrOk},
        {{mbYes, mbNo, mbNoToAll, mbYesToAll}, Qt::Key_O, mrNoToAll},
        {{mbYes, mbNo, mbNoToAll, mbYesToAll}, Qt::Key_A, mrYesToAll},
    };
    for (const auto& entry : cases) {
        ModalUser user;
        user.Then([&](QDialog& box) { QTest::keyClick(box.focusWidget(), entry.key); });
        EXPECT_EQ(WideMessageDlg("?", TMsgDlgType::mtWarning, entry.buttons), entry.result);
    }
}

TEST(MessageDialog, CopiesItselfAndCancelsWhenClosed) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ModalUser user;
    user.Then([](QDialog& box) {
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        box.close();
    });
    EXPECT_EQ(WideMessageDlg("R&B <i>", TMsgDlgType::mtConfirmation, {mbNo, mbYes}), mrCancel);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();

    EXPECT_EQ(UniClipboard().AsWideText(),
              QString("%1\r\nConfirm\r\n%1\r\nR&B <i>\r\n%1\r\nYes   No   \r\n%1\r\n")
                  .arg(QString(27, u'-')));
}

TEST(MessageDialog, IsAtLeastAsWideAsItsTitleWithTheProgramsName) {
    QApplication::setApplicationDisplayName("Quillix");
    for (const TMsgDlgType type : {TMsgDlgType::mtInformation, TMsgDlgType::mtCustom}) {
        const auto box = WideCreateMessageDialog("?", type, {mbOK});
        box->adjustSize();
        QFont bold = box->font();
        bold.setBold(true);
        const QString title = type == TMsgDlgType::mtCustom ? "Quillix" : "Information — Quillix";
        EXPECT_GT(box->width(), QFontMetrics(bold).horizontalAdvance(title)) << title.toStdString();
    }
}

TEST(MessageDialog, HelpGoesToTheApplicationAndKeepsTheBoxOpen) {
    TUniApplication application;
    QSignalSpy help(&application, &TUniApplication::HelpRequested);
    ModalUser user;
    user.Then([](QDialog& box) {
        Click(box, "Help");
        EXPECT_TRUE(box.isVisible());
        Click(box, "OK");
    });
    WideMessageDlgPosHelp("?", TMsgDlgType::mtError, {mbOK, mbHelp}, 7, -1, -1, "Script.html");
    EXPECT_EQ(help.value(0), (QVariantList{7, "Script.html"}));
}

TEST(InputQuery, TypingReplacesTheValueOnlyOnOk) {
    const auto typeAndPress = [](Qt::Key key) {
        return [key](QDialog& query) {
            QTest::keyClicks(query.focusWidget(), "new");
            QTest::keyClick(query.focusWidget(), key);
        };
    };
    ModalUser user;
    user.Then(typeAndPress(Qt::Key_Escape)).Then(typeAndPress(Qt::Key_Return));
    QString value = "old";
    EXPECT_FALSE(WideInputQuery("Caption", "Prompt", value));
    EXPECT_EQ(value, "old");
    EXPECT_TRUE(WideInputQuery("Caption", "Prompt", value));
    EXPECT_EQ(value, "new");
}

TEST(UniOpenDialog, TranslatesTheFilterAndReturnsFullPaths) {
    const TempFolder folder;
    const QStringList paths{folder.Write("b.gif"), folder.Write("a")};
    TUniOpenDialog dialog;
    dialog.Filter = "All files (*.*)|*.*|Pictures (*.jpg; *.gif)|*.jpg; *.gif|Lists (tabs)|*.txt|";
    dialog.AllowMultiSelect = true;
    dialog.SetInitialDir(folder.Path() + '/');
    EXPECT_EQ(dialog.InitialDir(), folder.Path());

    ModalUser user;
    user.Then([](QDialog& window) {
        auto& files = static_cast<QFileDialog&>(window);
        const QStringList filters{"All files (*)", "Pictures (*.jpg *.gif)",
                                  "Lists (tabs) (*.txt)"};
        EXPECT_EQ(files.nameFilters(), filters);
        files.selectNameFilter(filters[1]);
        Child<QLineEdit>(files, "fileNameEdit").setText(R"("b.gif" "a")");
        window.accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Files(), paths);
    EXPECT_EQ(dialog.FilterIndex, 2);

    user.Then([](QDialog& window) { window.reject(); });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(dialog.Files().isEmpty());
    EXPECT_EQ(dialog.FileName, paths[0]);
}

TEST(UniOpenDialog, ListsOnlyWhatItsOwnerIncludes) {
    const TempFolder folder;
    const QString wanted = folder.Write("b.gif");
    const QString refused = folder.Write("a.gif");
    QStringList asked;
    TUniOpenDialog dialog;
    dialog.SetInitialDir(folder.Path());
    dialog.DefaultExt = "jpg";
    dialog.OnIncludeItem = [&](const QString& path) {
        asked << path;
        return path == wanted;
    };

    ModalUser user;
    user.Then([&](QDialog& window) {
        const auto& view = Child<QAbstractItemView>(window, "listView");
        const auto rows = [&] { return view.model()->rowCount(view.rootIndex()); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows() > 0 && asked.contains(refused); }, 60'000));
        EXPECT_EQ(rows(), 1);
        Child<QLineEdit>(window, "fileNameEdit").setText("b.gif");
        window.accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, wanted);
    EXPECT_TRUE(dialog.ExtensionDifferent());
}

}  // namespace
}  // namespace quillix
