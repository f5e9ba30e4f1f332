#include "treeview/nodes/TreeBoundary.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QThread>

#include "treeview/nodes/NodeStore.h"

namespace quillix {
namespace {

// The stores of this thread whose records wait.
std::vector<NodeStore*>& Waiting() {
    static thread_local std::vector<NodeStore*> stores;
    return stores;
}

}  // namespace

void TreeBoundary::Wait(NodeStore& store) {
    Waiting().push_back(&store);
    waiting_ = true;
    if (depth_ == 0 && !posted_)
        Post();
}

void TreeBoundary::Forget(const NodeStore& store) {
    std::vector<NodeStore*>& stores = Waiting();
    stores.erase(std::remove(stores.begin(), stores.end(), &store), stores.end());
    waiting_ = !stores.empty();
}

// The release runs from the event loop of this thread, where no tree call can be on the stack but
// inside the boundary. A thread without one keeps the records until their trees go.
void TreeBoundary::Post() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    posted_ = true;
    QMetaObject::invokeMethod(application, &TreeBoundary::ReleaseWaiting, Qt::QueuedConnection);
}

void TreeBoundary::ReleaseWaiting() {
    posted_ = false;
    // A nested event loop inside the boundary: leaving it posts again.
    if (depth_ > 0)
        return;
    const std::vector<NodeStore*> stores = std::move(Waiting());
    Waiting().clear();
    waiting_ = false;
    for (NodeStore* store : stores)
        store->ReleaseWaiting();
}

}  // namespace quillix
