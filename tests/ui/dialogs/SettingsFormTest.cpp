#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>

#include "engine/Settings.h"
#include "platform/Exception.h"
#include "support/Sandbox.h"
#include "support/Widgets.h"
#include "ui/dialogs/SettingsForm.h"

namespace quillix {
namespace {

using namespace test;

struct SettingsForm : testing::Test {
    DesktopEntry Entry(const QString& name, bool registered) {
        return {[registered] { return registered; },
                [this, name](bool on) {
                    applied << (on ? '+' : '-') + name;
                    if (name == failing)
                        throw Exception("No room for " + name);
                }};
    }

    Settings settings;
    QStringList applied;
    QString failing;
    TForm_Settings form{settings,
                        {Entry("preset", true), Entry("folder", false), Entry("file", false)},
                        "/",
                        nullptr};
    ModalUser user;
};

// The settings file names its keys independently of this window.
TEST_F(SettingsForm, EachBoxChangesTheSettingThatItIsNamedAfter) {
    const TempFolder folder;
    const auto savedLines = [&] {
        SaveSettings(settings, folder.Path("s.ini"));
        return QString(folder.Read("s.ini")).split("\r\n");
    };
    int bound = 0;
    for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
        const Settings before = settings;
        const QString key =
            box->objectName().remove("CheckBox_").replace("MetaTagSupport", "Support");
        form.show();
        box->click();
        Click(form, "BitBtn_Save");
        if (settings == before)
            continue;
        ++bound;
        EXPECT_TRUE(savedLines().contains(key + (box->isChecked() ? "=1" : "=0")))
            << key.toStdString();
    }
    EXPECT_EQ(bound, 20);
}

TEST_F(SettingsForm, CancelChangesNothingAndIsForgotten) {
    const QSignalSpy saves(&form, &TForm_Settings::Saved);
    user.Then([](QDialog& form) {
        EXPECT_TRUE(Child(form, "TabSheet_Misc").isVisible());
        Click(form, "CheckBox_AlwaysOnTop");
        Click(form, "BitBtn_Cancel");
    });
    form.ShowPage(TForm_Settings::Page::Misc);
    EXPECT_TRUE(applied.isEmpty() && saves.empty());

    form.show();
    Click(form, "BitBtn_Save");
    EXPECT_EQ(settings, Settings());
    EXPECT_EQ(saves.size(), 1);
}

TEST_F(SettingsForm, StoresOnlyAValidDateFormat) {
    const struct {
        const char *typed, *preview, *stored;
    } cases[] = {{"yyyy-mm-dd", "1899-12-30", "yyyy-mm-dd"},
                 {"dd/mm", "INVALID FORMAT", "yyyy-mm-dd"}};
    for (const auto& [typed, preview, stored] : cases) {
        form.show();
        Child<QLineEdit>(form, "Edit_MetaTagDateTimeFormat").setText(typed);
        EXPECT_EQ(Child<QLineEdit>(form, "Edit_MetaTagDateTimeFormatTest").text(), preview);
        Click(form, "BitBtn_Save");
        EXPECT_EQ(settings.DateTimeFormat, stored);
    }
}

TEST(HelpPages, LieBesideTheProgram) {
    for (const char* page : {"DateTimeFormat.html", "RegEx.html", "Script.html"})
        EXPECT_TRUE(QFile::exists(QApplication::applicationDirPath() + "/Help/" + page)) << page;
}

TEST_F(SettingsForm, TheFormatButtonShowsTheReference) {
    form.show();
    Click(form, "SpeedButton_MetaTagFormatsInfo");
    auto& browser = Child<QTextBrowser>(form, "WebBrowser");
    EXPECT_TRUE(browser.isVisible());
    EXPECT_TRUE(browser.toPlainText().contains("/Help/DateTimeFormat.html"));
}

TEST_F(SettingsForm, NoTwoControlsOfAPageShareAHotKey) {
    form.show();
    auto& pages = Child<QTabWidget>(form, "PageControl");
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        EXPECT_EQ(SharedHotKeys(form), QStringList());
    }
}

TEST_F(SettingsForm, AFailedRegistrationIsReportedAndStopsNothingElse) {
    failing = "folder";
    form.show();
    Click(form, "CheckBox_AddToFolderContextMenu");
    Child<QLineEdit>(form, "Edit_DragFilesText").setText(" Here ");
    // The desktop entries come first, so nothing else is stored yet when one fails.
    user.Then([this](QDialog& box) {
        EXPECT_EQ(Child<QLabel>(box, "Message").text(), "No room for folder");
        EXPECT_EQ(settings.DragFilesText, Settings().DragFilesText);
        Click(box, "OK");
    });
    Click(form, "BitBtn_Save");
    EXPECT_EQ(applied, QStringList({"+preset", "+folder", "-file"}));
    EXPECT_EQ(settings.DragFilesText, " Here ");
}

}  // namespace
}  // namespace quillix
