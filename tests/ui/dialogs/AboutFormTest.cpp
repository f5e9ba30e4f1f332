#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

#include "support/Widgets.h"
#include "ui/dialogs/AboutForm.h"

namespace quillix {
namespace {

using namespace test;

TEST(AboutForm, OpensOnThePageAskedForAndClosesWithEscape) {
    TForm_About form(nullptr);
    auto& pages = Child<QTabWidget>(form, "PageControl");
    EXPECT_EQ(pages.currentWidget()->objectName(), "TabSheet_About");
    const struct {
        TForm_About::Page page;
        const char* sheet;
    } cases[] = {{TForm_About::Page::News, "TabSheet_News"},
                 {TForm_About::Page::Description, "TabSheet_Description"},
                 {TForm_About::Page::About, "TabSheet_About"}};
    for (const auto& [page, sheet] : cases) {
        form.ShowPage(page);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(pages.currentWidget()->objectName(), sheet);
        QTest::keyClick(&pages, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible()) << sheet;
    }
}

}  // namespace
}  // namespace quillix
