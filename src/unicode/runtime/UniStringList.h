#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "unicode/runtime/UniStrings.h"

namespace quillix {

// What adding an equal string to a sorted list does.
enum class TDuplicates : std::uint8_t { Ignore, Accept, Error };

// The wide list in memory. Errors raise EStringListError and leave it unchanged.
class TUniStringList : public TUniStrings {
public:
    // Compares the items at two indexes.
    using Comparer = std::function<int(const TUniStringList&, int, int)>;

    int Count() const override { return static_cast<int>(items_.size()); }
    QString Get(int index) const override;
    void Put(int index, const QString& text) override;
    void* GetObject(int index) const override;
    void PutObject(int index, void* object) override;
    int Capacity() const override { return static_cast<int>(items_.capacity()); }
    void SetCapacity(int capacity) override;

    int Add(const QString& text) override { return AddObject(text, nullptr); }
    int AddObject(const QString& text, void* object) override;
    void Insert(int index, const QString& text) override { InsertObject(index, text, nullptr); }
    void InsertObject(int index, const QString& text, void* object) override;
    void Delete(int index) override;
    void Clear() override;
    void Exchange(int first, int second) override;
    void Move(int from, int to) override;

    // In a sorted list: whether the text is there, and its index or the one that it would get.
    bool Find(const QString& text, int& index) const;
    int IndexOf(const QString& text) const override;
    int IndexOfName(const QString& name) const override;

    void Sort();
    void CustomSort(const Comparer& compare);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);

    TDuplicates Duplicates = TDuplicates::Ignore;
    std::function<void(TUniStringList&)> OnChanging;
    std::function<void(TUniStringList&)> OnChange;

protected:
    int CompareStrings(const QString& a, const QString& b) const override;
    void SetUpdateState(bool updating) override;
    virtual void Changing();
    virtual void Changed();

private:
    struct Item {
        QString text;
        void* object;
    };

    void InsertItem(int index, const QString& text, void* object);
    void RequireUnsorted() const;

    std::vector<Item> items_;
    bool updating_ = false;
    bool sorted_ = false;
    bool caseSensitive_ = false;
};

}  // namespace quillix
