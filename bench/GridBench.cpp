// The tree grid as a flat list, against Qt's item views.

#include <random>
#include <span>
#include <vector>

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include "Ratio.h"
#include "treeview/TreeGrid.h"

namespace quillix::bench {
namespace {

constexpr int kManyRows = 1'000'000;
constexpr int kFewRows = 100'000;
constexpr int kColumns = 3;
constexpr int kColumnWidth = 250;
constexpr QSize kWindow(900, 700);

std::vector<QString> RandomNames(int count) {
    std::mt19937 random(1);
    std::vector<QString> names(count);
    for (QString& name : names)
        name = QStringLiteral("holiday %1.jpg").arg(random());
    return names;
}

class NameGrid : public TStringTreeGrid {
public:
    NameGrid() {
        TTreeGridOptions options;
        options.PaintOptions = {toShowHorzGridLines, toShowVertGridLines, toThemeAware};
        options.SelectionOptions = {toFullRowSelect, toMultiSelect};
        options.MiscOptions = {toCheckSupport};
        SetTreeOptions(options);
        Structure().SetNodeDataSize(sizeof(void*));
        for (int column = 0; column < kColumns; ++column)
            Header().Columns().Add().SetWidth(kColumnWidth);
        Header().SetOption(hoVisible, true);
        OnGetText = [this](PGridNode node, TColumnIndex, TGridTextType, QString& text) {
            text = NameOf(node);
        };
        OnCompareNodes = [this](PGridNode first, PGridNode second, TColumnIndex, int& order) {
            order = NameOf(first).compare(NameOf(second));
        };
        resize(kWindow);
        show();
        QCoreApplication::processEvents();
    }

    void Fill(std::span<QString> names) {
        InUpdate(*this, [&] {
            for (QString& name : names) {
                const PGridNode node = Structure().AddChild(nullptr, &name);
                node->CheckType = ctCheckBox;
                node->CheckState = csCheckedNormal;
            }
        });
    }

private:
    const QString& NameOf(PGridNode node) const { return *Nodes().UserPointer<QString>(node); }
};

class NameModel : public QAbstractTableModel {
public:
    void Fill(std::span<QString> names) {
        beginInsertRows({}, 0, static_cast<int>(names.size()) - 1);
        names_ = names;
        endInsertRows();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(names_.size());
    }
    int columnCount(const QModelIndex&) const override { return kColumns; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::CheckStateRole && index.column() == 0)
            return Qt::Checked;
        return role == Qt::DisplayRole ? names_[index.row()] : QVariant();
    }

private:
    std::span<QString> names_;
};

struct NameView {
    NameView() {
        view.setUniformRowHeights(true);
        view.setRootIsDecorated(false);
        view.setModel(&model);
        view.header()->setDefaultSectionSize(kColumnWidth);
        view.resize(kWindow);
        view.show();
        QCoreApplication::processEvents();
    }

    NameModel model;
    QTreeView view;
};

double SecondsForPages(QAbstractScrollArea& area) {
    constexpr int kPages = 50;
    std::mt19937 random(2);
    QScrollBar& bar = *area.verticalScrollBar();
    return SecondsOf([&] {
        for (int page = 0; page < kPages; ++page) {
            bar.setValue(static_cast<int>(random() % bar.maximum()));
            area.viewport()->repaint();
        }
    });
}

// One row at a time and outside any update, as a plain caller would write it.
double SecondsForBulkChanges(std::span<QString> names) {
    NameGrid grid;
    grid.Fill(names);
    const NodeWalker& walk = grid.Walk();
    GridSelection& selection = grid.Selection();
    return SecondsOf([&] {
        for (PGridNode node = walk.GetFirst(); node; node = walk.GetNext(walk.GetNext(node)))
            selection.SetSelected(node, true);
        for (PGridNode node = walk.GetFirst(); node; node = walk.GetNext(node))
            selection.SetSelected(node, !GridSelection::Selected(node));
        for (const PGridNode node : walk.GetSortedSelection(false))
            grid.Structure().MoveTo(node, node->PrevSibling, amInsertBefore);
        grid.Structure().DeleteSelectedNodes();
        grid.viewport()->repaint();
        grid.Structure().Clear();
    });
}

// Rows that take new heights or go while a caller asks where each one is, one row at a time.
double SecondsForPlacing(std::span<QString> names) {
    constexpr int kChangeEvery = 100;
    NameGrid grid;
    grid.Fill(names);
    const NodeWalker& walk = grid.Walk();
    return SecondsOf([&] {
        int row = 0;
        for (PGridNode node = walk.GetFirst(); node; node = walk.GetNext(node), ++row) {
            if (row % kChangeEvery == 0)
                grid.Rows().SetNodeHeight(node, node->NodeHeight + 1);
            else if (row % kChangeEvery == kChangeEvery / 2)
                grid.Structure().DeleteNode(node->PrevSibling);
            benchmark::DoNotOptimize(grid.Cells().GetDisplayRect(node, 0, false));
        }
    });
}

void grid_fill(benchmark::State& state) {
    std::vector<QString> names = RandomNames(kManyRows);
    ReportRatio(
        state,
        [&] {
            NameGrid grid;
            return SecondsOf([&] {
                grid.Fill(names);
                grid.viewport()->repaint();
            });
        },
        [&] {
            NameView reference;
            return SecondsOf([&] {
                reference.model.Fill(names);
                reference.view.viewport()->repaint();
            });
        });
}
RATIO_BENCHMARK(grid_fill, 5);

void grid_paint(benchmark::State& state) {
    std::vector<QString> names = RandomNames(kManyRows);
    NameView reference;
    reference.model.Fill(names);
    NameGrid grid;
    grid.Rows().SetDefaultNodeHeight(reference.view.sizeHintForRow(0));
    grid.Fill(names);
    while (!grid.Has(tsUseCache))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ReportRatio(
        state, [&] { return SecondsForPages(grid); },
        [&] { return SecondsForPages(reference.view); });
}
RATIO_BENCHMARK(grid_paint, 5);

void grid_sort(benchmark::State& state) {
    std::vector<QString> names = RandomNames(kFewRows);
    ReportRatio(
        state,
        [&] {
            NameGrid grid;
            grid.Fill(names);
            return SecondsOf([&] { grid.Sorter().SortTree(0, sdAscending, false); });
        },
        [&] {
            NameModel model;
            model.Fill(names);
            QSortFilterProxyModel proxy;
            proxy.setSourceModel(&model);
            benchmark::DoNotOptimize(proxy.rowCount());  // it sorts only what it has mapped
            return SecondsOf([&] { proxy.sort(0); });
        });
}
RATIO_BENCHMARK(grid_sort, 5);

void grid_bulk_growth(benchmark::State& state) {
    std::vector<QString> names = RandomNames(kManyRows);
    ReportRatio(
        state, [&] { return SecondsForBulkChanges(names); },
        [&] {
            // The mean of several, since one short run would slip between a busy machine's pauses.
            constexpr int kRuns = kManyRows / kFewRows;
            double seconds = 0;
            for (int run = 0; run < kRuns; ++run)
                seconds += SecondsForBulkChanges(std::span(names).first(kFewRows));
            return seconds / kRuns;
        });
}
RATIO_BENCHMARK(grid_bulk_growth, 5);

void grid_place_growth(benchmark::State& state) {
    std::vector<QString> names = RandomNames(kManyRows);
    ReportRatio(
        state, [&] { return SecondsForPlacing(names); },
        [&] { return SecondsForPlacing(std::span(names).first(kFewRows)); });
}
RATIO_BENCHMARK(grid_place_growth, 5);

}  // namespace
}  // namespace quillix::bench
