#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QTest>
#include <QTimer>

#include "desktop/Pointer.h"
#include "support/Printers.h"
#include "treeview/exchange/OutlineTree.h"

namespace quillix::test {
namespace {

// A window that takes whatever is dropped on it.
class DropWindow final : public QWidget {
public:
    DropWindow() { setAcceptDrops(true); }

    bool entered = false;
    QString text;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        entered = true;
        event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override {
        text = event->mimeData()->text();
        event->acceptProposedAction();
    }
};

class TreeDrag : public testing::Test {
protected:
    void SetUp() override {
        source.setGeometry(20, 20, 300, 200);
        window.setGeometry(400, 20, 300, 200);
        target.resize(window.size());
        GridBehaviour behaviour = source.Behaviour();
        behaviour.DragMode = dmAutomatic;
        source.SetBehaviour(behaviour);
        source.Exchange().ClipboardFormats().Add("Plain text");
        source.Select("ac");
        for (QWidget* top : std::initializer_list<QWidget*>{&source, &window}) {
            top->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(top, kPatience));
        }
    }

    // Lets `tree` take drops beside a node, by moving the nodes themselves or by reading the data.
    static void Accept(OutlineTree& tree, Qt::DropAction effect, bool optimized) {
        tree.DropSite().OnDragOver = [effect](GridDrag& drag, TDragState, bool& accept) {
            drag.effect = effect;
            accept = drag.mode == dmBelow;
        };
        tree.DropSite().OnDragDrop = [&tree, optimized](GridDrag& drag) {
            tree.Exchange().ProcessOLEData(drag.source, *drag.data, drag.target->NextSibling,
                                           amInsertBefore, optimized);
        };
    }

    // The drag runs an event loop of its own, so a timer plays the hand: it repeats each move
    // until the program has seen it.
    void Drag(OutlineTree& onto, QPoint point, const std::function<bool()>& arrived) {
        bool ended = false;
        source.DragSource().OnEndDrag = [&](Qt::DropAction) { ended = true; };
        MovePointer(source, source.On('a'));
        Pointer("mousedown 1");

        QTimer hand;
        int tremor = 0;
        const QDeadlineTimer deadline(kPatience);
        QObject::connect(&hand, &QTimer::timeout, [&] {
            const QPoint jitter(++tremor % 2, 0);
            if (arrived() || deadline.hasExpired()) {
                hand.stop();
                Pointer("mouseup 1");
            } else if (source.TreeStates().HasAny({tsOLEDragging, tsLocalDragging})) {
                MovePointer(onto, point + jitter);
            } else {
                MovePointer(source, source.On('a') + QPoint(40, 0) + jitter);
            }
        });
        hand.start(10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, kPatience));
        ASSERT_FALSE(source.Mouse().Dragging());
    }

    void DragBelow(OutlineTree& onto, QChar node) {
        Drag(onto, onto.Below(node), [&] { return onto.DropTarget().node == onto[node]; });
    }

    OutlineTree source{"a(b) c d e"};
    DropWindow window;
    OutlineTree target{"x y", &window};
};

TEST_F(TreeDrag, CopiesToAnotherTree) {
    Accept(target, Qt::CopyAction, false);
    DragBelow(target, 'x');
    EXPECT_EQ(target.Outline(), "x a(b) c y");
    EXPECT_EQ(source.Outline(), "a(b) c d e");
}

TEST_F(TreeDrag, MovesToAnotherTree) {
    Accept(target, Qt::MoveAction, false);
    DragBelow(target, 'x');
    EXPECT_EQ(target.Outline(), "x a(b) c y");
    EXPECT_EQ(source.Outline(), "d e");
}

TEST_F(TreeDrag, LeavesANodeThatWouldNotMove) {
    Accept(target, Qt::MoveAction, true);
    source.OnNodeMoving = [&](PGridNode node, PGridNode, bool& ok) { ok = node != source["a"]; };
    DragBelow(target, 'x');
    EXPECT_EQ(target.Outline(), "x c y");
    EXPECT_EQ(source.Outline(), "a(b) d e");
}

TEST_F(TreeDrag, KeepsTheOriginalsWhenACopyIsRefused) {
    Accept(target, Qt::MoveAction, false);
    target.OnNodeCopying = [&](PGridNode node, PGridNode, bool& ok) { ok = !node->FirstChild; };
    DragBelow(target, 'x');
    EXPECT_EQ(target.Outline(), "x c y");
    EXPECT_EQ(source.Outline(), "a(b) c d e");
}

TEST_F(TreeDrag, MovesWithinATree) {
    Accept(source, Qt::MoveAction, true);
    DragBelow(source, 'd');
    EXPECT_EQ(source.Outline(), "d a(b) c e");

    source.DropSite().OnDragDrop = [&](GridDrag& drag) {
        source.Structure().MoveTo(source["a"], drag.target, amInsertAfter);
    };
    DragBelow(source, 'e');
    EXPECT_EQ(source.Outline(), "d c e a(b)");
}

// As the file table drags: without data, from one window into a tree of another.
TEST_F(TreeDrag, MovesLocallyToATreeInAnotherWindow) {
    GridBehaviour behaviour = source.Behaviour();
    behaviour.DragType = dtLocal;
    source.SetBehaviour(behaviour);
    target.DropSite().OnDragOver = [](GridDrag& drag, TDragState, bool& accept) {
        accept = drag.source && drag.mode == dmBelow;
    };
    target.DropSite().OnDragDrop = [](GridDrag& drag) {
        const PGridNode next = drag.target->NextSibling;
        for (PGridNode node : drag.source->Walk().GetSortedSelection(true))
            drag.source->Structure().MoveTo(node, next, amInsertBefore);
    };
    DragBelow(target, 'x');
    EXPECT_EQ(target.Outline(), "x a(b) c y");
    EXPECT_EQ(source.Outline(), "d e");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(TreeDrag, PassesThroughATreeThatTakesNoDrops) {
    target.SetOption(toAcceptOLEDrop, false);
    Drag(target, target.On('x'), [&] { return window.entered; });
    EXPECT_EQ(window.text, "a\r\nc\r\n");
    EXPECT_EQ(source.Outline(), "a(b) c d e");
}

}  // namespace
}  // namespace quillix::test
