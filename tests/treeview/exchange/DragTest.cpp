#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QTest>

#include "support/Printers.h"
#include "treeview/clipboard/GridDataObject.h"
#include "treeview/drag/WheelPanning.h"
#include "treeview/exchange/OutlineTree.h"
#include "treeview/paint/PaintInfo.h"

namespace quillix::test {
namespace {

// Two trees side by side, which drag locally, accept any drag and note what they are told.
class GridDrags : public testing::Test {
protected:
    void SetUp() override {
        window.resize(620, 200);
        tree.setGeometry(0, 0, 300, 200);
        other.setGeometry(320, 0, 300, 200);
        for (OutlineTree* each : {&tree, &other}) {
            GridBehaviour behaviour = each->Behaviour();
            behaviour.DragMode = dmAutomatic;
            behaviour.DragType = dtLocal;
            behaviour.AutoExpandDelay = behaviour.AutoScrollDelay = 1;
            each->SetBehaviour(behaviour);
            each->DropSite().OnDragOver = [this](GridDrag&, TDragState state, bool& accept) {
                accept = accepting;
                if (state != dsDragMove)
                    log << (state == dsDragEnter ? "enter" : "leave");
            };
            each->DropSite().OnDragDrop = [this, each](GridDrag& drag) {
                log << "drop " + (drag.target ? each->Text(drag.target, NoColumn) : QString());
                dropped = drag;
            };
        }
        window.show();
    }

    void Move(QPoint point) { QTest::mouseMove(tree.viewport(), point); }
    void PickUp(QChar node) {
        QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, tree.On(node));
        Move(tree.On(node) + QPoint(30, 0));
    }
    void LetGo(QPoint point) {
        Move(point);
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, point);
    }
    void Lengthen() {
        tree.Structure().SetRootNodeCount(30);
        QApplication::processEvents();
    }

    QWidget window;
    OutlineTree tree{"a b(c) d", &window};
    OutlineTree other{"x", &window};
    bool accepting = true;
    QStringList log;
    GridDrag dropped;
};

TEST_F(GridDrags, TheDropModeFollowsThePlaceInTheRow) {
    const QRect row = tree.Cells().GetDisplayRect(tree["d"], NoColumn, false);
    const auto modeAt = [&](QPoint point) {
        PickUp('a');
        LetGo(point);
        return dropped.mode;
    };
    EXPECT_EQ(modeAt(tree.On('d')), dmOnNode);
    EXPECT_EQ(modeAt({150, row.top() + 8}), dmAbove);
    EXPECT_EQ(modeAt({150, row.top() + 9}), dmBelow);
    EXPECT_EQ(modeAt({150, 150}), dmNowhere);
    tree.SetOption(toShowDropmark, false);
    EXPECT_EQ(modeAt(tree.Above('d')), dmOnNode);
    tree.SetOption(toReportMode);
    EXPECT_EQ(modeAt(tree.Above('d')), dmNowhere);
}

TEST_F(GridDrags, ALocalDragKeepsTheSelectionAndCrossesToAnotherTree) {
    tree.Select("ad");
    PickUp('a');
    Move(tree.On('b'));
    EXPECT_EQ(tree.DropTarget().node, tree["b"]);
    EXPECT_FALSE(tree.DragSource().DragImage().GetDragImageRect().isEmpty());
    LetGo(other.On('x') + other.pos());

    EXPECT_EQ(log.join(','), "enter,leave,enter,drop x");
    EXPECT_EQ(dropped.source, &tree);
    EXPECT_EQ(dropped.effect, Qt::CopyAction);
    EXPECT_EQ(tree.Selection().SelectionCount(), 2);
    EXPECT_FALSE(tree.DropTarget().node || other.DropTarget().node || tree.Mouse().Dragging());
    EXPECT_TRUE(tree.DragSource().DragImage().GetDragImageRect().isEmpty());
}

TEST_F(GridDrags, NothingIsDroppedAfterEscapeOrARefusal) {
    PickUp('a');
    Move(tree.On('d'));
    QTest::keyClick(&tree, Qt::Key_Escape);
    LetGo(tree.On('d'));
    accepting = false;
    PickUp('a');
    LetGo(tree.On('d'));
    EXPECT_EQ(log.filter("drop"), QStringList());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(GridDrags, RestingOpensANodeAndScrollsAtTheEdge) {
    Lengthen();
    tree.SetOption(toAutoScroll);
    tree.Expansion().SetExpanded(tree["b"], false);
    PickUp('a');
    Move(tree.On('b'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree["b"]->Has(vsExpanded); }));

    const QPoint edge(150, tree.viewport()->height() - 3);
    Move(edge);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.DropTarget().node == tree.Walk().GetLast(); }));
    LetGo(edge);
    EXPECT_FALSE(tree.TreeStates().HasAny({tsScrolling, tsScrollPending}));
}

TEST_F(GridDrags, TheRubberBandScrollsToo) {
    Lengthen();
    tree.SetOption(toAutoScroll);
    tree.SetOption(toSimpleDrawSelection);
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, tree.Above('a'));
    Move({100, 100});
    Move({100, 300});
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.Walk().GetLast()->Has(vsSelected); }));
    LetGo({100, 300});
}

TEST_F(GridDrags, ADesktopDropThatFailsIsRefused) {
    other.Select("x");
    const TGridDataObject data(other, false);
    const auto drop = [&] {
        QDragEnterEvent enter(tree.On('d'), Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(tree.viewport(), &enter);
        QDropEvent event(tree.On('d'), Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(tree.viewport(), &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(drop());
    EXPECT_EQ(dropped.source, &other);
    tree.DropSite().OnDragDrop = [](GridDrag&) { throw Exception("no"); };
    EXPECT_FALSE(drop());
    tree.DropSite().OnDragDrop = nullptr;
    EXPECT_FALSE(drop());
}

TEST_F(GridDrags, ARowThatScrolledUnderTheMouseMustBeAcceptedToo) {
    Lengthen();
    tree.SetOption(toAutoScroll);
    const PGridNode last = tree.Walk().GetLast();
    GridDropSite& site = tree.DropSite();
    site.OnDragOver = [&](GridDrag& drag, TDragState, bool& accept) {
        accept = drag.target != last;
    };
    GridDrag drag;
    drag.point = {150, tree.viewport()->height() - 3};
    drag.allowed = Qt::CopyAction;
    site.DragEnter(drag);
    ASSERT_EQ(site.DragOver(drag), Qt::CopyAction);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.DropTarget().node == last; }));
    EXPECT_EQ(site.Drop(drag), Qt::IgnoreAction);
    EXPECT_EQ(log, QStringList());
}

TEST(DropEffect, FollowsTheSourceAndTheKeysWithinWhatIsAllowed) {
    const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    EXPECT_EQ(SuggestDropEffect(true, {}, all), Qt::MoveAction);
    EXPECT_EQ(SuggestDropEffect(false, {}, all), Qt::CopyAction);
    EXPECT_EQ(SuggestDropEffect(false, Qt::ShiftModifier, all), Qt::MoveAction);
    EXPECT_EQ(SuggestDropEffect(true, Qt::ControlModifier, all), Qt::CopyAction);
    EXPECT_EQ(SuggestDropEffect(true, Qt::ControlModifier | Qt::ShiftModifier, all),
              Qt::LinkAction);
    EXPECT_EQ(SuggestDropEffect(true, Qt::AltModifier, all), Qt::LinkAction);
    EXPECT_EQ(SuggestDropEffect(false, Qt::AltModifier | Qt::ShiftModifier, all), Qt::LinkAction);
    EXPECT_EQ(SuggestDropEffect(false, Qt::AltModifier, Qt::CopyAction), Qt::CopyAction);
    EXPECT_EQ(SuggestDropEffect(false, Qt::ControlModifier, Qt::MoveAction), Qt::MoveAction);
}

TEST_F(GridDrags, TheMiddleButtonPansUntilTheNextClickOrItsRelease) {
    QTest::mouseClick(tree.viewport(), Qt::MiddleButton, {}, {100, 100});
    EXPECT_FALSE(tree.Has(tsWheelPanning)) << "everything fits";

    Lengthen();
    EXPECT_EQ(tree.Panning().Axes(), Qt::Vertical);
    QTest::mouseClick(tree.viewport(), Qt::MiddleButton, {}, {100, 100});
    QMouseEvent hover(QEvent::MouseMove, QPointF(100, 150), QPointF(), Qt::NoButton, {}, {});
    QApplication::sendEvent(tree.viewport(), &hover);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.Scroll().OffsetY() < -100; }));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, {30, 100});
    EXPECT_FALSE(tree.Has(tsWheelPanning));
    EXPECT_EQ(tree.Selection().SelectionCount(), 0);

    QTest::mousePress(tree.viewport(), Qt::MiddleButton, {}, {100, 100});
    Move({100, 20});
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.Scroll().OffsetY() == 0; }));
    QTest::mouseRelease(tree.viewport(), Qt::MiddleButton, {}, {100, 20});
    EXPECT_FALSE(tree.Has(tsWheelPanning) || tree.findChild<QWidget*>("PanningAnchor"));
}

TEST(DragImage, IsBiasedKeyedAndFaded) {
    QWidget owner;
    TGridDragImage drag(owner);
    QImage image(9, 9, QImage::Format_RGB32);
    image.fill(qRgb(100, 20, 200));
    image.setPixel(0, 0, qRgb(255, 255, 255));
    drag.PreBlendBias = -50;
    drag.ColorKey = Qt::white;
    EXPECT_EQ(drag.Blended(image).pixel(1, 1), qRgba(50, 0, 150, 127));
    EXPECT_EQ(qAlpha(drag.Blended(image).pixel(0, 0)), 0);

    drag.Fade = true;
    drag.Transparency = 256;
    EXPECT_EQ(qAlpha(drag.Blended(image).pixel(4, 4)), 255);
    EXPECT_EQ(qAlpha(drag.Blended(image).pixel(5, 4)), 105);
}

TEST(DragImage, FollowsTheMouseOnlyAlongItsLine) {
    QWidget owner;
    owner.resize(300, 300);
    owner.show();
    const auto at = [&](int x, int y) { return owner.mapToGlobal(QPoint(x, y)); };
    TGridDragImage drag(owner);
    drag.MoveRestriction = dmrHorizontalOnly;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    drag.PrepareDrag(image, at(10, 10), at(15, 15));
    EXPECT_TRUE(drag.GetDragImageRect().isEmpty());
    drag.ShowDragImage();
    const QRect start = drag.GetDragImageRect();
    EXPECT_EQ(start, QRect(at(10, 10), QSize(20, 10)));

    EXPECT_TRUE(drag.DragTo(at(40, 90)));
    EXPECT_EQ(drag.GetDragImageRect(), start.translated(25, 0));
    EXPECT_FALSE(drag.DragTo(at(40, 10)));
    drag.EndDrag();
    EXPECT_TRUE(drag.GetDragImageRect().isEmpty());
}

}  // namespace
}  // namespace quillix::test
