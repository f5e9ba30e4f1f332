#include <gtest/gtest.h>

#include <memory>

#include <QTest>
#include <QTimer>

#include "treeview/TestGrid.h"
#include "treeview/view/ValidationWorker.h"

namespace quillix::test {
namespace {

constexpr int kPatienceMs = 60'000;

void Fill(TestGrid& grid, std::uint32_t rows) {
    grid.SetOption(toVariableNodeHeight);
    grid.OnMeasureItem = [](PGridNode node, int& height) { height = 5 + node->Index() % 7; };
    grid.Structure().SetRootNodeCount(rows);
}

bool Reaches(TestGrid& grid, TTreeGridState state) {
    return QTest::qWaitFor([&] { return grid.Has(state); }, kPatienceMs);
}

TEST(Worker, ValidatesSeveralTreesAndEndsWithTheLast) {
    std::weak_ptr<ValidationWorker> worker;
    {
        TestGrid grids[3];
        worker = ValidationWorker::Shared();
        // The last row is an entry of its own, or just one of the regular ones.
        Fill(grids[0], 2001);
        Fill(grids[1], 4000);
        Fill(grids[2], 4999);
        for (TestGrid& grid : grids) {
            ASSERT_TRUE(Reaches(grid, tsUseCache));
            EXPECT_FALSE(grid.TreeStates().HasAny({tsValidating, tsValidationNeeded}));
            ExpectConsistent(grid);
        }
        EXPECT_FALSE(worker.expired());
    }
    EXPECT_TRUE(worker.expired());
}

TEST(Worker, CacheIsNotUsedAfterAChangeOfHeight) {
    TestGrid grid;
    Fill(grid, 4500);
    ASSERT_TRUE(Reaches(grid, tsUseCache));
    InUpdate(grid, [&] {
        grid.Rows().SetNodeHeight(grid.Walk().GetFirst(), 100);
        ExpectConsistent(grid);
    });
    EXPECT_FALSE(grid.Has(tsUseCache));
    ASSERT_TRUE(Reaches(grid, tsUseCache));
    ExpectConsistent(grid);
}

TEST(Worker, NodesAndTreesMayGoWhileItRuns) {
    TestGrid bystander;
    auto grid = std::make_unique<TestGrid>();
    int started = 0;
    const auto waitForStart = [&] {
        // The state is entered once the job is in the worker's hands.
        for (const int before = started; started == before;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    grid->OnStateChange = [&](TTreeGridStates enter, TTreeGridStates) {
        started += enter.Has(tsValidating);
    };
    Fill(*grid, 100'000);
    waitForStart();
    // A change neither waits for the worker nor lets any other event in meanwhile.
    bool interrupted = false;
    QTimer::singleShot(0, [&] { interrupted = true; });
    grid->Structure().SetRootNodeCount(4500);
    EXPECT_FALSE(interrupted);
    EXPECT_FALSE(grid->Has(tsUseCache));
    ASSERT_TRUE(Reaches(*grid, tsUseCache));
    ExpectConsistent(*grid);

    grid->Structure().SetRootNodeCount(100'000);
    waitForStart();
    grid.reset();
    Fill(bystander, 2500);
    ASSERT_TRUE(Reaches(bystander, tsUseCache));
}

}  // namespace
}  // namespace quillix::test
