#pragma once

#include <QtGlobal>

namespace quillix {

class NodeStore;

// The calls of one thread into its trees, as seen from the node records. Every handler runs inside
// the boundary, and so does every Qt event that reaches a tree, since either may delete any node
// of any tree while a caller further down the stack still holds it.
//
// A record released inside the boundary, or while another one waits, is marked gone and waits
// until the event loop comes back with the boundary left, or until its tree goes. Nothing in
// between reads freed memory: whatever a caller holds is either in its tree or readable and Gone.
// Leaving the boundary frees nothing by itself, because a caller outside it may still be in the
// middle of a public call that held nodes across a handler. With no event loop, the records wait
// for their tree.
//
// Cost: a thread-local counter for each handler or Qt event; a waiting record costs a pointer.
class TreeBoundary {
public:
    TreeBoundary() noexcept { ++depth_; }
    ~TreeBoundary() {
        if (--depth_ == 0 && waiting_ && !posted_)
            Post();
    }
    Q_DISABLE_COPY_MOVE(TreeBoundary)

    // Whether a record released now has to wait.
    static bool Holding() { return depth_ > 0 || waiting_; }
    // The store has begun to keep records that wait.
    static void Wait(NodeStore& store);
    // The store goes, with its records.
    static void Forget(const NodeStore& store);

private:
    static void Post();
    static void ReleaseWaiting();

    static inline constinit thread_local int depth_ = 0;
    static inline constinit thread_local bool waiting_ = false;
    static inline constinit thread_local bool posted_ = false;
};

}  // namespace quillix
