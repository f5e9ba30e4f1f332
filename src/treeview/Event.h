#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "treeview/nodes/GridNode.h"

namespace quillix {

class WalkScope;
struct GridDrag;
struct TGridPaintInfo;

// An argument that hands a node to a handler, by itself or in what it describes. Each such type
// has a `Survived` beside it, which says whether its nodes are still in the tree.
template <typename T>
concept HandsNode = std::is_same_v<std::remove_cvref_t<T>, PGridNode> ||
    std::is_same_v<std::remove_cvref_t<T>, GridDrag> ||
    std::is_same_v<std::remove_cvref_t<T>, TGridPaintInfo>;

// A slot for one handler. Firing an event that has none does nothing, so arguments passed by
// reference keep the defaults that the caller gave them.
//
// Any handler may delete nodes, and a node event hands it some: such an event fires only inside a
// WalkScope, so that a node deleted meanwhile stays readable while the caller looks at it, and the
// firing answers whether every node that it handed over is still in the tree. The caller goes on
// with a node only on that answer, or through a NodeRef; Tell fires where it has nothing more to do
// with the nodes.
template <typename... Arguments>
class Event {
public:
    Event& operator=(std::function<void(Arguments...)> handler) {
        handler_ = std::move(handler);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }

    void operator()(Arguments... arguments) const requires(!(HandsNode<Arguments> || ...)) {
        if (handler_)
            handler_(std::forward<Arguments>(arguments)...);
    }

    [[nodiscard]] bool operator()(const WalkScope&, Arguments... arguments) const
        requires(HandsNode<Arguments> || ...) {
        if (handler_)
            handler_(arguments...);
        return (Kept(arguments) && ...);
    }

    void Tell(const WalkScope& walk, Arguments... arguments) const
        requires(HandsNode<Arguments> || ...) {
        static_cast<void>((*this)(walk, arguments...));
    }

private:
    template <typename Argument>
    static bool Kept(const Argument& argument) {
        if constexpr (HandsNode<Argument>)
            return Survived(argument);
        else
            return true;
    }

    std::function<void(Arguments...)> handler_;
};

// Fires an event whose last argument is a permission, granted unless the handler takes it away.
// For a node event the walk scope comes first among the arguments, and the caller holds the nodes
// by NodeRef, since only the permission comes back.
template <typename Question, typename... Arguments>
bool Allows(const Question& question, Arguments&&... arguments) {
    bool allowed = true;
    static_cast<void>(question(std::forward<Arguments>(arguments)..., allowed));
    return allowed;
}

}  // namespace quillix
