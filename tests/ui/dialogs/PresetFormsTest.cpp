#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "engine/Presets.h"
#include "engine/Prompter.h"
#include "engine/rules/RuleRegistry.h"
#include "support/Sandbox.h"
#include "support/Widgets.h"
#include "ui/dialogs/PresetSaveForm.h"
#include "ui/dialogs/PresetsManagerForm.h"

namespace quillix {
namespace {

using namespace test;

struct PresetForms : testing::Test {
    PresetForms() {
        folder.Write("Presets/R&B.qlp", "[Rule0]\nName=Case\n");
        folder.Write("Presets/a.qlp", "[Rule0]\nName=Strip\n");
        manager.show();
    }

    QStringList Listed() const {
        QStringList names;
        for (int row = 0; row < list.count(); ++row)
            names << list.item(row)->text();
        return names;
    }

    TempFolder folder;
    SilentPrompter prompter;
    RuleRegistry registry{prompter};
    Presets presets{folder.Path(), registry, prompter};
    QString loadedRule;
    QString edited;
    TForm_PresetsManager manager{presets,
                                 [this](const TRules& rules) { loadedRule = rules.at(0)->Name(); },
                                 [this](const QString& path) { edited = path; }, nullptr};
    QListWidget& list = Child<QListWidget>(manager, "ListBox_Presets");
    ModalUser user;
};

TEST_F(PresetForms, KeysLoadEditAndDeleteTheSelectedPreset) {
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(loadedRule, "Strip");
    list.clearSelection();
    QTest::keyClick(&list, Qt::Key_Delete);
    ASSERT_EQ(Listed(), QStringList({"a", "R&B"}));

    list.setCurrentRow(1);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(loadedRule, "Case");
    EXPECT_TRUE(manager.isVisible());

    user.Answers("You are about to edit", "Yes");
    QTest::keyClick(&list, Qt::Key_F4);
    EXPECT_EQ(edited, folder.Path("Presets/R&B.qlp"));

    user.Answers("Delete \"R&B\" preset?", "Cancel").Answers("Delete \"R&B\" preset?", "Yes");
    QTest::keyClick(&list, Qt::Key_Delete);
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(Listed(), QStringList{"a"});
    EXPECT_EQ(presets.ListPresets(), Listed());
}

TEST_F(PresetForms, CopyAndRenameNeverReplaceAPreset) {
    list.setCurrentRow(0);
    Click(manager, "SpeedButton_Copy");
    user.Answers("Could not copy the \"a\" preset!");
    Click(manager, "SpeedButton_Copy");

    user.Enters("a copy").Answers("Could not rename the \"a\" preset!");
    user.Enters("../b").Answers("Incorrect Name!");
    user.Enters("").Enters(" &z ");
    for (int attempt = 0; attempt < 4; ++attempt)
        QTest::keyClick(&list, Qt::Key_F2);

    EXPECT_EQ(Listed(), QStringList({"a copy", "R&B", "z"}));
    EXPECT_EQ(folder.Read("Presets/z.qlp"), "[Rule0]\nName=Strip\n");
    EXPECT_EQ(folder.Entries().size(), 4);
}

TEST_F(PresetForms, ListThePresetsInTheOrderOfTheirFolder) {
    folder.Write("Presets/_x.qlp");
    folder.Write("Presets/Z.qlp");
    manager.hide();
    manager.show();
    const QStringList ordered{"a", "R&B", "Z", "_x"};
    EXPECT_EQ(Listed(), ordered);

    TForm_PresetSave form(
        presets, [] { return TRules(); }, nullptr);
    form.show();
    const auto& existing = Child<QListWidget>(form, "ListBox_Presets");
    QStringList names;
    for (int row = 0; row < existing.count(); ++row)
        names << existing.item(row)->text();
    EXPECT_EQ(names, ordered);
}

TEST_F(PresetForms, SavingStaysOpenUntilTheNameIsValid) {
    TForm_PresetSave form(
        presets, [&] { return *presets.LoadPreset("a"); }, nullptr);
    auto& name = Child<QLineEdit>(form, "LabeledEdit_Name");
    auto& existing = Child<QListWidget>(form, "ListBox_Presets");
    form.show();
    existing.setCurrentRow(0);
    QTest::keyClicks(&name, "?");
    EXPECT_EQ(name.text(), "a?");
    EXPECT_TRUE(existing.selectedItems().isEmpty());

    user.Answers("Incorrect Name!");
    QTest::keyClick(&name, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());

    name.setText(" n&ew ");
    QTest::keyClick(&name, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(folder.Read("Presets/new.qlp").contains("Name=Strip"));
    form.show();
    EXPECT_EQ(name.selectedText(), "new");
}

}  // namespace
}  // namespace quillix
