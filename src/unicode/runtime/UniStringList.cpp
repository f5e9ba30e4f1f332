#include "unicode/runtime/UniStringList.h"

#include <algorithm>
#include <numeric>

#include "platform/Exception.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {

QString TUniStringList::Get(int index) const {
    CheckIndex(index, Count());
    return items_[index].text;
}

void TUniStringList::Put(int index, const QString& text) {
    RequireUnsorted();
    CheckIndex(index, Count());
    Changing();
    items_[index].text = text;
    Changed();
}

void* TUniStringList::GetObject(int index) const {
    CheckIndex(index, Count());
    return items_[index].object;
}

void TUniStringList::PutObject(int index, void* object) {
    CheckIndex(index, Count());
    Changing();
    items_[index].object = object;
    Changed();
}

void TUniStringList::SetCapacity(int capacity) {
    std::vector<Item> resized;
    resized.reserve(std::max(capacity, Count()));
    std::move(items_.begin(), items_.end(), std::back_inserter(resized));
    items_ = std::move(resized);
}

int TUniStringList::AddObject(const QString& text, void* object) {
    int index = Count();
    if (sorted_ && Find(text, index)) {
        if (Duplicates == TDuplicates::Ignore)
            return index;
        if (Duplicates == TDuplicates::Error)
            throw EStringListError("String list does not allow duplicates");
    }
    InsertItem(index, text, object);
    return index;
}

void TUniStringList::InsertObject(int index, const QString& text, void* object) {
    RequireUnsorted();
    CheckIndex(index, Count() + 1);
    InsertItem(index, text, object);
}

void TUniStringList::Delete(int index) {
    CheckIndex(index, Count());
    Changing();
    items_.erase(items_.begin() + index);
    Changed();
}

void TUniStringList::Clear() {
    if (items_.empty())
        return;
    Changing();
    items_ = std::vector<Item>();
    Changed();
}

void TUniStringList::Exchange(int first, int second) {
    CheckIndex(first, Count());
    CheckIndex(second, Count());
    Changing();
    std::swap(items_[first], items_[second]);
    Changed();
}

void TUniStringList::Move(int from, int to) {
    if (from != to)
        RequireUnsorted();
    TUniStrings::Move(from, to);
}

bool TUniStringList::Find(const QString& text, int& index) const {
    const auto found = std::partition_point(items_.begin(), items_.end(), [&](const Item& item) {
        return CompareStrings(item.text, text) < 0;
    });
    index = static_cast<int>(found - items_.begin());
    return found != items_.end() && CompareStrings(found->text, text) == 0;
}

int TUniStringList::IndexOf(const QString& text) const {
    if (!sorted_)
        return TUniStrings::IndexOf(text);
    int index = 0;
    return Find(text, index) ? index : -1;
}

int TUniStringList::IndexOfName(const QString& name) const {
    if (!sorted_)
        return TUniStrings::IndexOfName(name);
    const QString key = name + NameValueSeparator;
    int index = 0;
    Find(key, index);
    return index < Count() && CompareStrings(Get(index).left(key.size()), key) == 0 ? index : -1;
}

void TUniStringList::Sort() {
    CustomSort([](const TUniStringList& list, int a, int b) {
        return list.CompareStrings(list.items_[a].text, list.items_[b].text);
    });
}

void TUniStringList::CustomSort(const Comparer& compare) {
    if (sorted_ || Count() < 2)
        return;
    Changing();
    // The comparer reads items by index, so they stay put until the order is known.
    std::vector<int> order(items_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(items_.capacity());
    for (const int index : order)
        sorted.push_back(std::move(items_[index]));
    items_ = std::move(sorted);
    Changed();
}

void TUniStringList::SetSorted(bool sorted) {
    if (sorted)
        Sort();
    sorted_ = sorted;
}

void TUniStringList::SetCaseSensitive(bool caseSensitive) {
    caseSensitive_ = caseSensitive;
    SetSorted(std::exchange(sorted_, false));
}

int TUniStringList::CompareStrings(const QString& a, const QString& b) const {
    return caseSensitive_ ? WideCompareStr(a, b) : WideCompareText(a, b);
}

void TUniStringList::SetUpdateState(bool updating) {
    updating_ = updating;
    if (updating)
        Changing();
    else
        Changed();
}

void TUniStringList::Changing() {
    if (!updating_ && OnChanging)
        OnChanging(*this);
}

void TUniStringList::Changed() {
    if (!updating_ && OnChange)
        OnChange(*this);
}

void TUniStringList::InsertItem(int index, const QString& text, void* object) {
    Changing();
    if (const int capacity = Capacity(); Count() == capacity)
        SetCapacity(capacity + (capacity > 64 ? capacity / 4 : capacity > 8 ? 16 : 4));
    items_.insert(items_.begin() + index, {text, object});
    Changed();
}

void TUniStringList::RequireUnsorted() const {
    if (sorted_)
        throw EStringListError("Operation not allowed on sorted list");
}

}  // namespace quillix
