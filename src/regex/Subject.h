#pragma once

#include <optional>

#include <QStringView>

#include "regex/Characters.h"

namespace quillix::regex {

// The text under search, and what can be asked about a position (from 0) in it. It ends at a NUL.
class Subject {
public:
    explicit Subject(std::optional<SeparatorPair> pair) : pair_(pair) {}

    // `from` is where the search starts. A NUL before it is just a character to look back at.
    void Reset(QStringView text, int from);

    int End() const { return end_; }
    // 0 at the end.
    char16_t At(int position) const { return position < end_ ? units_[position] : u'\0'; }
    std::u16string_view Slice(int from, int to) const { return {units_ + from, units_ + to}; }

    bool IsLineStart(int position) const;
    bool IsLineEnd(int position) const;
    bool IsInsideLine(int position) const;
    bool IsWordBoundary(int position) const;

private:
    bool PairStartsAt(int position) const;

    std::optional<SeparatorPair> pair_;
    const char16_t* units_ = nullptr;
    int end_ = 0;
};

}  // namespace quillix::regex
