#pragma once

#include <QString>
#include <QTimer>

#include "treeview/nodes/NodeStore.h"

namespace quillix {

// Finds the node whose text begins with what the user is typing. A pause ends the search.
class IncrementalSearch {
public:
    explicit IncrementalSearch(TBaseTreeGrid& tree);

    void Type(const QString& character);
    void Backspace();
    void End();

    const QString& SearchBuffer() const { return buffer_; }

private:
    // Says whether a node was found.
    bool Search(const QString& text, PGridNode from, bool forward);
    void Missed(bool found, PGridNode start);
    void KeepAlive();
    PGridNode StartNode() const;
    // Null stands for the gap between the last node and the first.
    PGridNode Step(PGridNode node, bool forward) const;
    bool Searchable(PGridNode node) const;

    TBaseTreeGrid& tree_;
    QString buffer_;
    NodeRef lastHit_;
    QTimer timeout_;
};

}  // namespace quillix
