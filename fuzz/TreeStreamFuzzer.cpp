// Loads any bytes as a tree stream, as clipboard data and as a header stream. The tree must stay
// whole and paintable, and what it saves afterwards must load again.

#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QMimeData>

#include "platform/Stream.h"
#include "treeview/TreeGrid.h"

namespace {

using namespace quillix;

void Require(bool holds) {
    if (!holds)
        std::abort();
}

void CheckTotals(const TBaseTreeGrid& tree) {
    std::uint32_t shown = 0;
    int selected = 0;
    for (PGridNode node = tree.Nodes().Root(); node; node = NextInPreOrder(node)) {
        std::uint32_t count = 1;
        std::uint32_t height = node->NodeHeight;
        for (PGridNode child : ChildrenOf(node)) {
            count += child->TotalCount;
            height += node->Has(vsExpanded) ? child->ShownHeight() : 0;
        }
        Require(node->TotalCount == count && node->TotalHeight == height);
        shown += !node->IsRoot() && FullyVisible(node) ? 1 : 0;
        selected += node->Has(vsSelected) ? 1 : 0;
    }
    Require(shown == tree.Nodes().VisibleCount() && selected == tree.Selection().SelectionCount());
}

template <typename Refusal, typename Work>
void Attempt(Work&& work) {
    try {
        work();
    } catch (const Refusal&) {
        // Being refused is fine; any other error is a finding.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto* application = [] {
        static int argc = 1;
        static char name[] = "fuzzer";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);  // lasts as long as the process
    }();
    Q_UNUSED(application)

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TStringTreeGrid tree;
    tree.SetOption(toMultiSelect);
    tree.Streams().OnLoadNode = [](PGridNode, TStream& stream) { stream.ReadUpTo(3); };

    TMemoryStream stream(bytes);
    Attempt<ETreeGridError>([&] { tree.Streams().LoadFromStream(stream); });
    QMimeData pasted;
    pasted.setData(mime::kNodes, bytes);
    Attempt<ETreeGridError>(
        [&] { tree.Exchange().ProcessOLEData(nullptr, pasted, nullptr, amAddChildLast, false); });
    stream.SetPosition(0);
    Attempt<EReadError>([&] { tree.Header().LoadFromStream(stream); });
    CheckTotals(tree);
    if (tree.Nodes().RootNodeCount() > 0 || tree.Header().UseColumns())
        tree.grab();

    TMemoryStream saved;
    tree.Streams().SaveToStream(saved);
    saved.SetPosition(0);
    tree.Streams().LoadFromStream(saved);
    CheckTotals(tree);
    return 0;
}
