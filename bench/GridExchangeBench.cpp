// Loading and pasting are linear: ten times the selected nodes should give a ratio near 10.

#include "Ratio.h"
#include "platform/Stream.h"
#include "treeview/TreeGrid.h"

namespace quillix::bench {
namespace {

constexpr std::uint32_t kNodes = 100'000;

class SelectedRows : public TStringTreeGrid {
public:
    explicit SelectedRows(std::uint32_t count) {
        SetOption(toMultiSelect);
        Exchange().ClipboardFormats().Add("Tree Grid Data");
        Structure().SetRootNodeCount(count);
        Selection().SelectAll(false);
    }
};

double Load(std::uint32_t count) {
    TMemoryStream stream;
    SelectedRows(count).Streams().SaveToStream(stream);
    stream.SetPosition(0);
    SelectedRows target(0);
    return SecondsOf([&] { target.Streams().LoadFromStream(stream); });
}

// A copy and then a cut, each pasted into the middle of another tree.
double Paste(std::uint32_t count) {
    SelectedRows source(count);
    SelectedRows target(2);
    GridBehaviour behaviour = target.Behaviour();
    behaviour.DefaultPasteMode = amInsertAfter;
    target.SetBehaviour(behaviour);
    target.Focus().SetFocusedNode(target.Walk().GetFirst());
    return SecondsOf([&] {
        source.Clipboard().CopyToClipboard();
        target.Clipboard().PasteFromClipboard();
        source.Clipboard().CutToClipboard();
        target.Clipboard().PasteFromClipboard();
    });
}

void grid_load_growth(benchmark::State& state) {
    ReportRatio(
        state, [] { return Load(kNodes); }, [] { return Load(kNodes / 10); });
}
RATIO_BENCHMARK(grid_load_growth, 5);

void grid_paste_growth(benchmark::State& state) {
    ReportRatio(
        state, [] { return Paste(kNodes); }, [] { return Paste(kNodes / 10); });
}
RATIO_BENCHMARK(grid_paste_growth, 5);

}  // namespace
}  // namespace quillix::bench
