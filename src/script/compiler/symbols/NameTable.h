#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QByteArray>

#include "script/common/ScriptUtils.h"

namespace quillix::script {

// Owns symbols, numbers them in the order of their arrival and finds them by their upper-case
// `Name`. A name may occur more than once; a symbol without one is only numbered.
template <typename T>
class NameTable {
public:
    template <typename Derived>
    Derived& Add(std::unique_ptr<Derived> symbol) {
        Derived& added = *symbol;
        if (!added.Name.isEmpty())
            numbers_.try_emplace(added.Name, Numbers{Count(), 0}).first->second.last = Count();
        symbols_.push_back(std::move(symbol));
        return added;
    }

    std::optional<std::uint32_t> FirstNumber(const QByteArray& name) const {
        return Number(name, &Numbers::first);
    }
    std::optional<std::uint32_t> LastNumber(const QByteArray& name) const {
        return Number(name, &Numbers::last);
    }
    T* First(const QByteArray& name) const { return Get(FirstNumber(name)); }
    T* Last(const QByteArray& name) const { return Get(LastNumber(name)); }
    bool Contains(const QByteArray& name) const { return numbers_.contains(name); }

    std::uint32_t Count() const { return static_cast<std::uint32_t>(symbols_.size()); }
    T& operator[](std::uint32_t number) const { return *symbols_[number]; }
    auto begin() const { return symbols_.begin(); }
    auto end() const { return symbols_.end(); }

private:
    struct Numbers {
        std::uint32_t first;
        std::uint32_t last;
    };
    struct Hash {
        std::size_t operator()(const QByteArray& name) const { return MakeHash(name); }
    };

    std::optional<std::uint32_t> Number(const QByteArray& name,
                                        std::uint32_t Numbers::*which) const {
        const auto found = numbers_.find(name);
        return found == numbers_.end() ? std::nullopt : std::optional(found->second.*which);
    }
    T* Get(std::optional<std::uint32_t> number) const {
        return number ? symbols_[*number].get() : nullptr;
    }

    std::vector<std::unique_ptr<T>> symbols_;
    std::unordered_map<QByteArray, Numbers, Hash> numbers_;
};

}  // namespace quillix::script
