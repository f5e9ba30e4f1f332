#include <gtest/gtest.h>

#include <QTest>

#include "engine/Prompter.h"
#include "engine/SavedTexts.h"
#include "engine/rules/RuleRegistry.h"
#include "support/Sandbox.h"
#include "ui/rules/RuleFrame.h"
#include "ui/rules/RuleFrames.h"

namespace quillix {
namespace {

using namespace test;

// Where a control stands in the frame, as a reader meets it: by line, then from the left.
bool ComesBefore(const QWidget& frame, const QWidget& a, const QWidget& b) {
    const QRect first(a.mapTo(&frame, QPoint()), a.size());
    const QRect second(b.mapTo(&frame, QPoint()), b.size());
    if (first.bottom() < second.center().y())
        return true;
    return second.bottom() >= first.center().y() && first.left() < second.right();
}

TEST(RuleFrames, TabGoesThroughTheControlsInReadingOrder) {
    const TempFolder folder;
    SilentPrompter prompter;
    RuleRegistry registry{prompter};
    Translits translits{folder.Path(), prompter};
    Scripts scripts{folder.Path(), prompter};
    for (const auto& prototype : registry.RulePrototypes()) {
        SCOPED_TRACE(prototype->Name().toStdString());
        const auto frame = CreateRuleFrame(*prototype, translits, scripts, {});
        frame->WriteToFrame();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        // From the start of the line that the frame brings into its dialog.
        QWidget* first = frame->nextInFocusChain();
        while (!(first->focusPolicy() & Qt::TabFocus && first->isEnabled()))
            first = first->nextInFocusChain();
        first->setFocus();
        QWidget* previous = first;
        for (int visited = 0; visited < 100; ++visited) {
            QTest::keyClick(previous, Qt::Key_Tab);
            QWidget* next = QApplication::focusWidget();
            if (next == first)
                break;
            ASSERT_TRUE(next && frame->isAncestorOf(next));
            EXPECT_TRUE(ComesBefore(*frame, *previous, *next))
                << previous->objectName().toStdString() << " then "
                << next->objectName().toStdString();
            previous = next;
        }
    }
}

}  // namespace
}  // namespace quillix
