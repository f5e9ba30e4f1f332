#pragma once

#include <span>

#include <QByteArray>
#include <QString>

#include "treeview/Event.h"
#include "treeview/GridTypes.h"

namespace quillix {

class TStream;

// Saves and loads a tree's nodes. TreeStreamFormat.h has the format; damage raises ETreeGridError.
class GridStreams {
public:
    explicit GridStreams(TBaseTreeGrid& tree) : tree_(tree) {}

    // The owner's own data for a node. What a handler leaves unread is skipped. A handler that
    // loads may not delete nodes; one that saves may, and what it deletes is left out.
    Event<PGridNode, TStream&> OnSaveNode;
    Event<PGridNode, TStream&> OnLoadNode;

    // One node with everything below it, or for null the whole tree.
    void SaveToStream(TStream& stream, PGridNode node = nullptr);
    // Replaces the nodes. A stream with a bad header leaves them alone; after a later fault the
    // tree holds what was read up to it.
    void LoadFromStream(TStream& stream);
    void LoadFromFile(const QString& path);

    // The nodes' chunks, without a header, and how many of them there are: handlers may delete
    // nodes meanwhile.
    QByteArray WriteNodes(std::span<const PGridNode> nodes, std::uint32_t* count = nullptr);
    // The same for nodes that may be deleted here afterwards. An uninitialised node is stored
    // without its children, so those that have any are initialised first.
    QByteArray WriteNodesToMove(std::span<const PGridNode> nodes);
    // Makes the nodes that another tree is handing over, in their order, and fires OnNodeMoved.
    void ReceiveMovedNodes(const QByteArray& chunks, PGridNode target, TGridNodeAttachMode mode);

private:
    TBaseTreeGrid& tree_;
};

}  // namespace quillix
