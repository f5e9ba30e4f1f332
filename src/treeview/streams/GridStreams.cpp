#include "treeview/streams/GridStreams.h"

#include <optional>

#include "platform/WholeFile.h"
#include "treeview/BaseTreeGrid.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridStructure.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/streams/NodeReader.h"
#include "treeview/streams/NodeWriter.h"
#include "treeview/streams/ReadOnlyStream.h"

namespace quillix {
namespace {

using namespace grid;

struct Preamble {
    int version = 0;
    std::optional<std::uint32_t> count;  // the older versions run to the end of the stream
};

Preamble ReadPreamble(TStream& stream) {
    StreamHeader header;
    if (stream.Remaining() < std::int64_t{sizeof header})
        RaiseStreamFault(StreamFault::TooShort);
    stream.ReadBuffer(std::as_writable_bytes(std::span(header)));

    Preamble preamble{.version = header[kVersionUnit]};
    for (const std::size_t unit : {kVersionUnit, kBlankUnit})
        header[unit] = kStreamHeader[unit];
    if (header != kStreamHeader)
        RaiseStreamFault(StreamFault::WrongFormat);
    if (preamble.version > kStreamVersion)
        RaiseStreamFault(StreamFault::UnknownVersion);

    if (preamble.version == kStreamVersion) {
        if (stream.Remaining() < std::int64_t{sizeof(std::uint32_t)})
            RaiseStreamFault(StreamFault::TooShort);
        preamble.count = stream.ReadValue<std::uint32_t>();
    }
    return preamble;
}

}  // namespace

void GridStreams::SaveToStream(TStream& stream, PGridNode node) {
    const auto nodes = node ? std::vector{node} : ChildrenOf(tree_.Nodes().Root());
    std::uint32_t count = 0;
    const QByteArray chunks = WriteNodes(nodes, &count);
    for (const std::uint16_t unit : kStreamHeader)
        stream.WriteValue(unit);
    stream.WriteValue(count);
    stream.Write(chunks);
}

void GridStreams::LoadFromStream(TStream& stream) {
    if (tree_.Has(toReadOnly))
        return;
    const Preamble preamble = ReadPreamble(stream);
    tree_.Structure().Clear();

    InUpdate(tree_, [&] {
        NodeReader reader(tree_, stream, preamble.version);
        for (std::uint32_t read = 0; preamble.count ? read < *preamble.count : !reader.AtEnd();
             ++read) {
            if (reader.AtEnd())
                RaiseStreamFault(StreamFault::TooShort);
            reader.ReadNodeFromStream(tree_.Nodes().Root(), amAddChildLast);
        }
        tree_.OnNodeCopied.Tell(WalkScope(), nullptr);
    });
}

void GridStreams::LoadFromFile(const QString& path) {
    ReadOnlyStream stream(ReadWholeFile(path));
    LoadFromStream(stream);
}

QByteArray GridStreams::WriteNodes(std::span<const PGridNode> nodes, std::uint32_t* count) {
    const WalkScope walk;
    NodeWriter writer(tree_);
    std::uint32_t written = 0;
    for (PGridNode node : nodes)
        written += !NodeStore::Gone(node) && writer.WriteNode(node);
    if (count)
        *count = written;
    return writer.Bytes();
}

QByteArray GridStreams::WriteNodesToMove(std::span<const PGridNode> nodes) {
    const WalkScope walk;
    for (PGridNode top : nodes) {
        for (PGridNode node = top; node && !NodeStore::Gone(top);) {
            if (node->FirstChild && !tree_.Initializer().Ready(node))
                break;
            node = NodeStore::Gone(node) ? nullptr : NextInPreOrder(node, top);
        }
    }
    return WriteNodes(nodes);
}

void GridStreams::ReceiveMovedNodes(const QByteArray& chunks, PGridNode target,
                                    TGridNodeAttachMode mode) {
    InUpdate(tree_, [&] {
        ReadOnlyStream stream(chunks);
        NodeReader reader(tree_, stream, kStreamVersion);
        // OnNodeMoved may delete what has arrived, and the next node then takes the place that it
        // had; once the target itself has gone, nothing more arrives.
        const WalkScope walk;
        while (!reader.AtEnd() && !NodeStore::Gone(target)) {
            const PGridNode arrival = reader.ReadNodeFromStream(target, mode);
            if (arrival && tree_.OnNodeMoved(walk, arrival)) {
                target = arrival;
                mode = amInsertAfter;
            }
        }
    });
}

}  // namespace quillix
