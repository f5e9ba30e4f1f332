#include "treeview/clipboard/GridDataExchange.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLocale>
#include <QMimeData>
#include <QRandomGenerator>

#include "platform/Stream.h"
#include "treeview/StringTreeGrid.h"
#include "treeview/drag/GridDragSource.h"
#include "treeview/export/GridExport.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridStructure.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/streams/GridStreams.h"
#include "treeview/streams/NodeReader.h"
#include "treeview/streams/ReadOnlyStream.h"

namespace quillix {
namespace {

char ListSeparator() {
    return QLocale().decimalPoint() == u',' ? ';' : ',';
}

QByteArray RenderText(TStringTreeGrid& tree, const QString& type, TGridTextSource source) {
    if (type == mime::kPlainText || type == mime::kUnicodeText)
        return ExportToText(tree, source, '\t');
    if (type == mime::kCsv)
        return ExportToText(tree, source, ListSeparator());
    if (type == mime::kRtf || type == mime::kRtfWithoutObjects)
        return ExportToRTF(tree, source);
    if (type == mime::kHtml)
        return HTMLPage(ExportToHTML(tree, source));
    if (type == mime::kHtmlWithOffsets)
        return WrapHTMLForClipboard(ExportToHTML(tree, source));
    return {};
}

// The chunks inside the data of mime::kNodes.
QByteArray Unwrap(const QByteArray& payload) {
    TMemoryStream stream(payload);
    if (stream.Remaining() >= std::int64_t{sizeof(std::uint32_t)}) {
        const auto length = stream.ReadValue<std::uint32_t>();
        if (length <= stream.Remaining())
            return stream.ReadBytes(length);
    }
    grid::RaiseStreamFault(grid::StreamFault::TooShort);
}

}  // namespace

GridDataExchange::GridDataExchange(TBaseTreeGrid& tree)
    : tree_(tree), formats_(tree, registry_), token_(QRandomGenerator::global()->generate()) {}

QStringList GridDataExchange::GetNativeClipboardFormats() const {
    QStringList types =
        registry_.EnumerateGridClipboardFormats(*tree_.metaObject(), &formats_.Names());
    OnGetUserClipboardFormats(types);
    return types;
}

QByteArray GridDataExchange::Reference() const {
    TMemoryStream stream;
    stream.WriteValue(static_cast<std::uint32_t>(QCoreApplication::applicationPid()));
    stream.WriteValue(token_);
    return stream.Bytes();
}

QByteArray GridDataExchange::RenderOLEData(const QString& mimeType, bool forClipboard) const {
    if (mimeType == mime::kReference)
        return tree_.Has(tsClipboardFlushing) ? QByteArray() : Reference();
    if (mimeType == mime::kNodes)
        return RenderNodes(forClipboard);

    QByteArray data;
    OnRenderOLEData(mimeType, forClipboard, data);
    auto* strings = qobject_cast<TStringTreeGrid*>(&tree_);
    if (data.isEmpty() && strings)
        data = RenderText(*strings, mimeType, forClipboard ? tsrCutCopySet : tsrSelected);
    return data;
}

QByteArray GridDataExchange::RenderNodes(bool forClipboard) const {
    const NodeWalker& walk = tree_.Walk();
    const std::vector<PGridNode> nodes =
        forClipboard ? walk.GetSortedCutCopySet(true) : walk.GetSortedSelection(true);
    const bool mayMove = !forClipboard || tree_.Has(tsCutPending);
    const QByteArray chunks =
        mayMove ? tree_.Streams().WriteNodesToMove(nodes) : tree_.Streams().WriteNodes(nodes);
    if (chunks.isEmpty())
        return {};
    TMemoryStream stream;
    stream.WriteValue(static_cast<std::uint32_t>(chunks.size()));
    stream.Write(chunks);
    return stream.Bytes();
}

bool GridDataExchange::ProcessOLEData(TBaseTreeGrid* source, const QMimeData& data,
                                      PGridNode target, TGridNodeAttachMode mode, bool optimized) {
    if (source)
        source->DragSource().SetCopiesArrived(false);
    if (!data.hasFormat(mime::kNodes) || tree_.Has(toReadOnly) || mode == amNoWhere)
        return false;
    target = tree_.Nodes().OrRoot(target);
    if (target->IsRoot() && mode == amInsertBefore)
        mode = amAddChildFirst;
    else if (target->IsRoot() && mode == amInsertAfter)
        mode = amAddChildLast;

    if (optimized && source) {
        InUpdate(tree_, [&] { MoveNodes(*source, target, mode); });
        return true;
    }
    // The data is taken before this tree's handlers fire, since they may replace what the
    // clipboard holds, and the data object with it.
    const QByteArray payload = data.data(mime::kNodes);
    if (payload.isEmpty())
        return false;
    InUpdate(tree_, [&] {
        const bool all =
            CopyNodes(payload, target, mode, source == &tree_ ? crNodeCopied : crNodeAdded);
        if (source)
            source->DragSource().SetCopiesArrived(all);
    });
    return true;
}

void GridDataExchange::MoveNodes(TBaseTreeGrid& source, PGridNode target,
                                 TGridNodeAttachMode mode) {
    const bool dragged = source.Has(tsOLEDragging);
    std::vector<PGridNode> nodes =
        dragged ? source.Walk().GetSortedSelection(true) : source.Walk().GetSortedCutCopySet(true);
    // In these modes each node lands in front of the one before it.
    if (mode == amInsertAfter || mode == amAddChildFirst)
        std::ranges::reverse(nodes);

    InUpdate(source, [&] {
        // The move events may delete nodes of the list, or the target, which ends the moves.
        const WalkScope walk;
        for (PGridNode node : nodes) {
            if (target && NodeStore::Gone(target))
                break;
            if (!NodeStore::Gone(node) && !HasAsParent(target, node))
                source.Structure().MoveTo(node, target, mode);
        }
    });
}

bool GridDataExchange::CopyNodes(const QByteArray& payload, PGridNode target,
                                 TGridNodeAttachMode mode, TChangeReason reason) {
    grid::ReadOnlyStream stream(Unwrap(payload));
    grid::NodeReader reader(tree_, stream, grid::kStreamVersion);
    // Children that the target has only announced would never be made once it has others.
    if (mode == amAddChildFirst || mode == amAddChildLast)
        tree_.Initializer().NeedChildren(tree_.Initializer().Ready(target));

    bool all = true;
    // OnNodeCopying and OnNodeCopied may delete the target, which ends the copy.
    const WalkScope walk;
    while (!reader.AtEnd() && !(target && NodeStore::Gone(target))) {
        const NodeRef node(tree_.Nodes(), reader.ReadNodeFromStream(target, mode));
        if (!node) {
            all = false;
            continue;
        }
        if (Allows(tree_.OnNodeCopying, walk, node, UnlessRoot(target))) {
            tree_.OnNodeCopied.Tell(walk, node);
        } else {
            tree_.Structure().DeleteNode(node);
            all = false;
        }
        tree_.Updates().StructureChange(node, reason);
    }
    return all;
}

}  // namespace quillix
