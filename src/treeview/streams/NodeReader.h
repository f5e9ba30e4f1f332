#pragma once

#include <vector>

#include "platform/Stream.h"
#include "treeview/streams/TreeStreamFormat.h"

namespace quillix::grid {

// Makes nodes from chunks. The stream is outside input: every chunk must lie inside the one that
// holds it, and a node is made only for a chunk that is there, so work and memory are bounded by
// the stream's length. Nodes are linked before they are filled; after a fault the tree holds what
// was read so far, with exact totals.
class NodeReader {
public:
    NodeReader(TBaseTreeGrid& tree, TStream& stream, int version);

    bool AtEnd() const { return stream_.Position() >= streamEnd_; }
    // Reads the next node, with everything below it, into the given place. The caller holds an
    // update open.
    PGridNode ReadNodeFromStream(PGridNode destination, TGridNodeAttachMode mode);

private:
    struct Chunk {
        ChunkType type;
        std::int64_t end;
    };

    Chunk ReadChunkHeader(std::int64_t limit, StreamFault whenMissing);
    PGridNode ReadNode(PGridNode destination, TGridNodeAttachMode mode, std::int64_t limit,
                       int depth);
    void ReadChunk(PGridNode node, const Chunk& chunk, int depth);
    void ReadBase(PGridNode node, std::int64_t end, int depth);
    TGridNodeStates ReadStates();
    template <typename Enum>
    Enum ReadCode(Enum last);

    TBaseTreeGrid& tree_;
    TStream& stream_;
    std::int64_t streamEnd_;
    int version_;
    std::int64_t heightRead_ = 0;
    std::vector<PGridNode> selected_;
};

}  // namespace quillix::grid
