#include "treeview/streams/NodeReader.h"

#include "platform/Utf16.h"
#include "treeview/StringTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridSelection.h"
#include "treeview/nodes/GridStructure.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/streams/GridStreams.h"

namespace quillix::grid {
namespace {

constexpr std::int64_t kBaseSize = 17;
constexpr std::int64_t kOldBaseSize = 12;

// The rows of one stream, all opened, must still be addressable with an int.
constexpr std::int64_t kMaxHeightRead = 1 << 30;

// These would tell the tree that it is in the middle of something.
constexpr TGridNodeStates kIgnoredStates = kUnstoredStates + vsClearing + vsToggling;

void Require(bool sound, StreamFault fault) {
    if (!sound)
        RaiseStreamFault(fault);
}

}  // namespace

NodeReader::NodeReader(TBaseTreeGrid& tree, TStream& stream, int version)
    : tree_(tree), stream_(stream), streamEnd_(stream.Size()), version_(version) {}

PGridNode NodeReader::ReadNodeFromStream(PGridNode destination, TGridNodeAttachMode mode) {
    return InState(tree_, tsIterating, [&] {
        selected_.clear();
        PGridNode node = ReadNode(destination, mode, streamEnd_, 0);
        if (!node)
            return PGridNode{};
        if (!node->Has(vsVisible))
            tree_.Updates().ChildrenChanged(node->Parent);
        std::erase_if(selected_, [](PGridNode read) { return NodeStore::Gone(read); });
        if (tree_.Has(toMultiSelect) && !selected_.empty())
            tree_.Selection().AddToSelection(selected_, true);
        return node;
    });
}

NodeReader::Chunk NodeReader::ReadChunkHeader(std::int64_t limit, StreamFault whenMissing) {
    Require(limit - stream_.Position() >= kChunkHeaderSize, whenMissing);
    const auto type = static_cast<ChunkType>(stream_.ReadValue<std::uint32_t>());
    const auto size = stream_.ReadValue<std::uint32_t>();
    return {type, stream_.Position() + size};
}

PGridNode NodeReader::ReadNode(PGridNode destination, TGridNodeAttachMode mode, std::int64_t limit,
                               int depth) {
    const Chunk anchor = ReadChunkHeader(limit, StreamFault::MissingAnchor);
    Require(anchor.type == ChunkType::Node, StreamFault::MissingAnchor);
    Require(anchor.end <= limit, StreamFault::BadNodeEnd);
    Require(depth <= kMaxStreamDepth, StreamFault::WrongFormat);

    // OnLoadNode may delete the node being read, or where it goes: the rest of it is passed over.
    if (GridStructure::Going(destination)) {
        stream_.SetPosition(anchor.end);
        return nullptr;
    }
    PGridNode node = tree_.Nodes().MakeNewNode();
    tree_.Structure().InternalConnectNode(node, destination, mode);
    while (stream_.Position() < anchor.end && !NodeStore::Gone(node)) {
        const Chunk chunk = ReadChunkHeader(anchor.end, StreamFault::BadNodeEnd);
        Require(chunk.end <= anchor.end, StreamFault::BadNodeEnd);
        ReadChunk(node, chunk, depth);
        stream_.SetPosition(chunk.end);
    }
    stream_.SetPosition(anchor.end);
    return NodeStore::Gone(node) ? nullptr : node;
}

void NodeReader::ReadChunk(PGridNode node, const Chunk& chunk, int depth) {
    const std::int64_t size = chunk.end - stream_.Position();
    if (chunk.type == ChunkType::Base) {
        ReadBase(node, chunk.end, depth);
    } else if (chunk.type == ChunkType::User && size > 0) {
        tree_.Streams().OnLoadNode.Tell(WalkScope(), node, stream_);
    } else if (chunk.type == ChunkType::Caption) {
        if (auto* strings = qobject_cast<TStringTreeGrid*>(&tree_)) {
            strings->SetText(node, tree_.Header().MainColumn(),
                             FromUtf16Bytes(stream_.ReadBytes(size)));
        }
    }
}

void NodeReader::ReadBase(PGridNode node, std::int64_t end, int depth) {
    const bool current = version_ >= kStreamVersion;
    Require(end - stream_.Position() >= (current ? kBaseSize : kOldBaseSize),
            StreamFault::BadNodeEnd);
    const auto childCount = stream_.ReadValue<std::uint32_t>();
    const auto height = static_cast<std::uint16_t>(stream_.ReadValue<std::uint32_t>());
    const TGridNodeStates states = ReadStates();
    node->Align = stream_.ReadValue<std::uint8_t>();
    node->CheckState = ReadCode(csMixedPressed);
    node->CheckType = ReadCode(ctButton);
    if (current)
        stream_.ReadValue<std::uint32_t>();

    heightRead_ += height;
    Require(heightRead_ <= kMaxHeightRead, StreamFault::WrongFormat);
    Require(node->ChildCount == 0, StreamFault::WrongFormat);  // a second base chunk
    tree_.Nodes().SetNodeHeight(node, height);
    tree_.Nodes().SetStates(node, states - kIgnoredStates);
    if (states.Has(vsSelected))
        selected_.push_back(node);

    for (std::uint32_t child = 0; child < childCount; ++child)
        ReadNode(node, amAddChildLast, end, depth + 1);
    Require(stream_.Position() == end, StreamFault::BadNodeEnd);
    if (childCount > 0)
        DetermineHiddenChildrenFlag(node);
}

TGridNodeStates NodeReader::ReadStates() {
    if (version_ >= kStreamVersion)
        return TGridNodeStates::FromBits(stream_.ReadValue<std::uint16_t>());
    // Before nodes could be hidden, the bit of vsVisible meant selected.
    const auto old = TGridNodeStates::FromBits(stream_.ReadValue<std::uint8_t>());
    return old + (old.Has(vsVisible) ? vsSelected : vsVisible);
}

template <typename Enum>
Enum NodeReader::ReadCode(Enum last) {
    const auto code = static_cast<Enum>(stream_.ReadValue<std::uint8_t>());
    Require(code <= last, StreamFault::WrongFormat);
    return code;
}

}  // namespace quillix::grid
