#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "platform/FileName.h"
#include "support/Printers.h"
#include "unicode/controls/CanvasText.h"
#include "unicode/controls/Hotkeys.h"
#include "unicode/controls/UniAction.h"
#include "unicode/controls/UniApplication.h"
#include "unicode/controls/UniEdit.h"
#include "unicode/controls/UniLabel.h"
#include "unicode/controls/UniMemo.h"

namespace quillix {
namespace {

QString AwkwardName() {
    return DecodeFileName("caf\xE9 \xC2\xA0<b>&\xFF\xFE\xF0\x9F\x8E\xB5");
}

TEST(UniEdit, KeepsAnyNameWhileTheUserEditsIt) {
    TUniEdit edit;
    edit.show();
    edit.SetText(AwkwardName());
    edit.SetSelStart(0);
    QTest::keyClicks(&edit, "a");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "z");
    EXPECT_EQ(edit.Text(), 'a' + AwkwardName() + 'z');

    edit.SetText(QString(100'000, u'x'));
    EXPECT_EQ(edit.Text().size(), 100'000);
}

TEST(UniEdit, SelectsByUnitsAndIgnoresAnEqualText) {
    TUniEdit edit;
    edit.SetText("жук🎵beetle");
    edit.SetSelStart(2);
    edit.SetSelLength(4);
    EXPECT_EQ(edit.GetSelText(), "к🎵b");

    const QSignalSpy changes(&edit, &TUniEdit::textChanged);
    edit.SetText("жук🎵beetle");
    EXPECT_EQ(edit.GetSelStart(), 2);
    EXPECT_TRUE(changes.empty());

    edit.SetSelStart(99);
    EXPECT_EQ(edit.GetSelStart(), 11);
    EXPECT_EQ(edit.GetSelLength(), 0);

    edit.SetText("abc");
    edit.SetPasswordChar(u'●');
    EXPECT_EQ(edit.displayText(), "●●●");
}

TEST(UniMemo, InsertsLines) {
    const struct {
        const char* before;
        int index;
        const char* after;
    } cases[] = {
        {"", 0, "x\r\n"},         {"a\nb", 1, "a\r\nx\r\nb"}, {"a", 1, "a\r\nx"},
        {"a\r", 1, "a\r\nx\r\n"}, {"a\r", 2, "a\r\n\r\nx"},   {"a", -1, "a"},
    };
    for (const auto& [before, index, after] : cases) {
        TUniMemo memo;
        memo.SetText(before);
        memo.Lines().Insert(index, "x");
        EXPECT_EQ(memo.Text(), after) << before << " at " << index;
    }
}

TEST(UniMemo, LinesKeepEmptyOnesAndAnyName) {
    const QStringList names{"", AwkwardName(), "", "last", ""};
    TUniMemo memo;
    for (const QString& name : names)
        memo.Lines().Add(name);
    EXPECT_EQ(memo.Lines().ToList(), names);

    memo.Lines().Put(3, "other");
    memo.Lines().Delete(0);
    EXPECT_EQ(memo.Text(), AwkwardName() + "\r\n\r\nother\r\n\r\n");
}

TEST(UniMemo, CountsALineBreakAsTwoPositions) {
    TUniMemo memo;
    QTest::keyClicks(&memo, "ab");
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, "cd");
    EXPECT_EQ(memo.GetSelStart(), 6);

    memo.SetSelStart(1);
    memo.SetSelLength(4);
    memo.SetText("ab\ncd");
    EXPECT_EQ(memo.GetSelText(), "b\r\nc");
}

TEST(Hints, AreSplitAndInherited) {
    TUniApplication application;
    TUniLabel parent;
    TUniEdit child(&parent);
    parent.SetHint("Коротко|Long|er");
    EXPECT_EQ(parent.toolTip(), "Коротко");

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&child, &enter);
    EXPECT_EQ(application.Hint(), "Long|er");

    child.SetHint("Own");
    QApplication::sendEvent(&child, &enter);
    EXPECT_EQ(application.Hint(), "Own");

    TUniAction action;
    action.SetHint("Undo|Takes the last rename back");
    action.setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(action.toolTip(), "Undo (Shift+Ctrl+Z)");
    EXPECT_EQ(action.statusTip(), "Takes the last rename back");
}

TEST(Hotkeys, TheLastSingleAmpersandMarksTheKey) {
    EXPECT_EQ(WideGetHotkeyPos(u"a&&b &c"), 7);
    EXPECT_EQ(WideGetHotkey(u"&a&b"), "b");
    EXPECT_EQ(WideGetHotkeyPos(u"a&&b"), 0);
    EXPECT_EQ(WideGetHotkeyPos(u"ab&"), 0);
    EXPECT_TRUE(IsWideCharAccel(u'ж', u"&Жук"));
    EXPECT_FALSE(IsWideCharAccel(u'у', u"&Жук"));
    EXPECT_TRUE(WideSameCaption("&Save", "sa&ve"));
    EXPECT_FALSE(WideSameCaptionStr("&Save", "sa&ve"));

    EXPECT_EQ(WideStripHotkey("保存(&S)"), "保存(S)");
    QLocale::setDefault(QLocale::Japanese);
    EXPECT_EQ(WideStripHotkey("保存(&S)"), "保存");
    QLocale::setDefault(QLocale::system());
}

TEST(CanvasText, AnEmptyTextHasNoExtent) {
    const QFontMetrics metrics(QApplication::font());
    EXPECT_EQ(WideDCTextExtent(metrics, ""), QSize(0, 0));
    EXPECT_FALSE(WideDCTextExtent(metrics, "x").isEmpty());
}

TEST(UniAction, ALinkedControlFollowsItButKeepsWhatIsItsOwn) {
    TUniAction action("Go");
    action.SetHint("short|long");
    TUniLabel label("Label1");
    label.setObjectName("Label1");
    label.SetHint("own");
    UniControl_LinkAction(label, action, true);
    action.SetCaption("Stop");
    EXPECT_EQ(label.Caption(), "Stop");
    EXPECT_EQ(label.Hint(), "own");
}

TEST(UniApplication, QuietTextFollowsADarkPalette) {
    const QPalette former = QApplication::palette();
    const TUniApplication application;
    QPalette dark = former;
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::PlaceholderText, Qt::black);
    QApplication::setPalette(dark);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::palette().placeholderText().color().lightness(), 255);
    QApplication::setPalette(former);
}

}  // namespace
}  // namespace quillix
