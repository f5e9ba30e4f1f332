#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "treeview/nodes/GridNode.h"
#include "treeview/nodes/TreeBoundary.h"

namespace quillix {

class NodeRef;
class WalkScope;
struct GridDrag;
struct TGridPaintInfo;

// An argument that hands a node to a handler, by itself or in what it describes: a node pointer,
// const or not, a NodeRef, a drag or a paint that names one, or a range of any of these. Each
// such type but the ranges has a `Survived` beside it, which says whether its nodes are still in
// the tree.
template <typename T>
constexpr bool HandsNodeType() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<Plain>)
        return std::is_same_v<std::remove_cv_t<std::remove_pointer_t<Plain>>, TGridNode>;
    else if constexpr (std::is_same_v<Plain, NodeRef> || std::is_same_v<Plain, GridDrag> ||
                       std::is_same_v<Plain, TGridPaintInfo>)
        return true;
    else if constexpr (std::ranges::input_range<Plain>)
        return HandsNodeType<std::ranges::range_reference_t<Plain>>();
    else
        return false;
}

template <typename T>
concept HandsNode = HandsNodeType<T>();

// A slot for one handler. Firing an event that has none does nothing, so arguments passed by
// reference keep the defaults that the caller gave them.
//
// Any handler may delete nodes, clear any tree or move nodes: every handler runs inside the tree
// boundary, so that a record deleted meanwhile stays readable, marked gone, while callers further
// down look at it. A node event hands nodes over and fires only inside a WalkScope; it never hands
// over a node that has gone, and answers whether every node that it handed over is still in the
// tree. The caller goes on with a node only on that answer, or through a NodeRef; Tell fires where
// it has nothing more to do with the nodes.
template <typename... Arguments>
class Event {
public:
    Event& operator=(std::function<void(Arguments...)> handler) {
        handler_ = std::move(handler);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }

    void operator()(Arguments... arguments) const requires(!(HandsNode<Arguments> || ...)) {
        if (handler_) {
            const TreeBoundary inside;
            handler_(std::forward<Arguments>(arguments)...);
        }
    }

    [[nodiscard]] bool operator()(const WalkScope&, Arguments... arguments) const
        requires(HandsNode<Arguments> || ...) {
        if (!(Kept(arguments) && ...))
            return false;
        if (handler_) {
            const TreeBoundary inside;
            handler_(arguments...);
        }
        return (Kept(arguments) && ...);
    }

    void Tell(const WalkScope& walk, Arguments... arguments) const
        requires(HandsNode<Arguments> || ...) {
        static_cast<void>((*this)(walk, arguments...));
    }

private:
    template <typename Argument>
    static bool Kept(const Argument& argument) {
        if constexpr (!HandsNode<Argument>)
            return true;
        else if constexpr (std::ranges::input_range<Argument>)
            return std::ranges::all_of(argument, [](const auto& item) { return Kept(item); });
        else
            return Survived(argument);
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
