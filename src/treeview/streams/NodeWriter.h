#pragma once

#include "platform/Stream.h"
#include "treeview/streams/TreeStreamFormat.h"

namespace quillix::grid {

// Turns nodes into chunks, in memory: sizes are patched in afterwards, which a file or a pipe
// need not put up with, and a failure leaves nothing half written.
class NodeWriter {
public:
    explicit NodeWriter(TBaseTreeGrid& tree) : tree_(tree) {}

    // Appends the node with everything below it. The handlers that it asks may delete nodes: one
    // that is gone before its chunk begins is left out, and says so with false.
    bool WriteNode(PGridNode node, int depth = 0);
    const QByteArray& Bytes() const { return out_.Bytes(); }

private:
    void WriteBase(PGridNode node, int depth);
    std::uint32_t WriteChildren(PGridNode node, int depth);
    void WriteUserData(PGridNode node);
    void WriteCaption(PGridNode node);
    void WriteUnlessEmpty(ChunkType type, QByteArrayView body);
    std::int64_t BeginChunk(ChunkType type);
    void EndChunk(std::int64_t bodyStart);

    TBaseTreeGrid& tree_;
    TMemoryStream out_;
};

}  // namespace quillix::grid
