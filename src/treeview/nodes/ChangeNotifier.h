#pragma once

#include <type_traits>

#include <QTimer>

#include "treeview/nodes/NodeStore.h"

namespace quillix {

// Delivers what follows from a change: events, scroll ranges, repaints. Inside an update these are
// collected and delivered once; with a ChangeDelay the events wait for a pause.
class ChangeNotifier {
public:
    explicit ChangeNotifier(TBaseTreeGrid& tree);

    void BeginUpdate();
    void EndUpdate();
    // The caller's updates and the tree's own deletions of children: inside either a selected node
    // that goes keeps its place in the selection count until the last of them ends.
    int UpdateCount() const { return count_ + emptying_; }
    bool Updating() const { return count_ > 0 || quiet_ > 0; }
    // Children are being deleted: a selected one that goes is not reported on its own.
    bool Emptying() const { return emptying_ > 0; }

    // The selection changed.
    void Change(PGridNode node);
    // The same, told at once, inside a step of the tree's own or with a ChangeDelay.
    void ChangeNow(PGridNode node);
    void StructureChange(PGridNode node, TChangeReason reason);
    // Rows came, went or changed their place or height.
    void LayoutChanged();
    // A child of `parent` came or went, or was shown or hidden.
    void ChildrenChanged(PGridNode parent);

    // Runs a step of the tree's own as an update that the owner does not hear of.
    template <typename Work>
    void Quietly(Work&& work) {
        ++quiet_;
        try {
            work();
        } catch (...) {
            EndQuiet();
            throw;
        }
        EndQuiet();
    }

    // Runs a deletion of children quietly. When the last of them ends outside an update, the
    // selection loses the places of the nodes that went, and then the events are delivered.
    template <typename Work>
    void Emptying(Work&& work) {
        Quietly([&] {
            ++emptying_;
            try {
                work();
            } catch (...) {
                EndEmptying();
                throw;
            }
            EndEmptying();
        });
    }

private:
    void EndEmptying();
    void EndQuiet();
    void Deliver(bool delayed);
    bool Delays() const;
    void DoChange();
    void DoStructureChange();

    TBaseTreeGrid& tree_;
    int count_ = 0;
    int quiet_ = 0;
    int emptying_ = 0;
    NodeRef changed_;
    NodeRef restructured_;
    TChangeReason reason_ = crIgnore;
    QTimer changeTimer_;
    QTimer structureTimer_;
};

ChangeNotifier& UpdatesOf(TBaseTreeGrid& tree);

// Runs `work` between BeginUpdate and EndUpdate. EndUpdate tells handlers and may sort, so it runs
// outside any destructor, and what it raises, a refusal among it, leaves the call as an exception.
// When `work` raises, the update ends as well, and that first error is the one that leaves.
template <typename Work>
auto InUpdate(TBaseTreeGrid& tree, Work&& work) {
    ChangeNotifier& updates = UpdatesOf(tree);
    updates.BeginUpdate();
    bool ending = false;
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
            work();
            ending = true;
            updates.EndUpdate();
        } else {
            auto result = work();
            ending = true;
            updates.EndUpdate();
            return result;
        }
    } catch (...) {
        if (!ending) {
            try {
                updates.EndUpdate();
            } catch (...) {  // the error of `work` is the one to report
            }
        }
        throw;
    }
}

}  // namespace quillix
