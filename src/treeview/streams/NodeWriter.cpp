#include "treeview/streams/NodeWriter.h"

#include "platform/Exception.h"
#include "platform/Utf16.h"
#include "treeview/StringTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/streams/GridStreams.h"

namespace quillix::grid {

bool NodeWriter::WriteNode(PGridNode node, int depth) {
    if (depth > kMaxStreamDepth)
        throw EWriteError(QStringLiteral("The tree is nested too deeply to be stored."));
    const WalkScope walk;
    if (tree_.Has(toInitOnSave))
        tree_.Initializer().NeedChildren(tree_.Initializer().Ready(node));
    if (NodeStore::Gone(node))
        return false;

    // A node that goes while its chunk is written is stored as it was.
    const std::int64_t start = BeginChunk(ChunkType::Node);
    WriteBase(node, depth);
    if (!NodeStore::Gone(node))
        WriteUserData(node);
    if (!NodeStore::Gone(node))
        WriteCaption(node);
    EndChunk(start);
    return true;
}

void NodeWriter::WriteBase(PGridNode node, int depth) {
    const bool withChildren = node->Has(vsInitialized);
    const std::int64_t start = BeginChunk(ChunkType::Base);
    const std::uint32_t count = withChildren ? node->ChildCount : 0;
    out_.WriteValue<std::uint32_t>(count);
    out_.WriteValue<std::uint32_t>(node->NodeHeight);
    out_.WriteValue<std::uint16_t>((node->States - kUnstoredStates).Bits());
    out_.WriteValue<std::uint8_t>(node->Align);
    out_.WriteValue(static_cast<std::uint8_t>(node->CheckState));
    out_.WriteValue(static_cast<std::uint8_t>(node->CheckType));
    out_.WriteValue<std::uint32_t>(0);
    if (const std::uint32_t written = withChildren ? WriteChildren(node, depth) : 0;
        written != count) {
        const std::int64_t end = out_.Size();
        out_.SetPosition(start);
        out_.WriteValue(written);
        out_.SetPosition(end);
    }
    EndChunk(start);
}

// Returns how many were written: handlers may delete children, or the node itself, meanwhile.
std::uint32_t NodeWriter::WriteChildren(PGridNode node, int depth) {
    NodeStore& store = tree_.Nodes();
    std::uint32_t written = 0;
    NodeRef next(store);
    for (NodeRef child(store, node->FirstChild); child;) {
        next = child->NextSibling;
        written += WriteNode(child, depth + 1);
        child = NodeStore::Gone(node) ? nullptr : child ? child->NextSibling : PGridNode{next};
    }
    return written;
}

void NodeWriter::WriteUserData(PGridNode node) {
    TMemoryStream data;
    tree_.Streams().OnSaveNode.Tell(WalkScope(), UnlessRoot(node), data);
    WriteUnlessEmpty(ChunkType::User, data.Bytes());
}

void NodeWriter::WriteCaption(PGridNode node) {
    auto* strings = qobject_cast<TStringTreeGrid*>(&tree_);
    if (strings && tree_.Has(toSaveCaptions) && node->Has(vsInitialized) && !node->IsRoot()) {
        const QString caption = strings->Text(node, tree_.Header().MainColumn());
        WriteUnlessEmpty(ChunkType::Caption, Utf16Bytes(caption));
    }
}

void NodeWriter::WriteUnlessEmpty(ChunkType type, QByteArrayView body) {
    if (body.isEmpty())
        return;
    const std::int64_t start = BeginChunk(type);
    out_.Write(body);
    EndChunk(start);
}

std::int64_t NodeWriter::BeginChunk(ChunkType type) {
    out_.WriteValue(static_cast<std::uint32_t>(type));
    out_.WriteValue<std::uint32_t>(0);
    return out_.Size();
}

void NodeWriter::EndChunk(std::int64_t bodyStart) {
    const std::int64_t end = out_.Size();
    out_.SetPosition(bodyStart - std::int64_t{sizeof(std::uint32_t)});
    out_.WriteValue(static_cast<std::uint32_t>(end - bodyStart));
    out_.SetPosition(end);
}

}  // namespace quillix::grid
