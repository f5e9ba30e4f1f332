#pragma once

#include <cstdint>
#include <optional>

#include <QStringView>

#include "regex/Characters.h"

namespace quillix::regex {

// The text under search, and what can be asked about a position (from 0) in it. The tests of one
// character, the ends of lines and the search for where a match begins take a NUL for the end;
// a repeat of any character and a back reference run on over it to the real end.
class Subject {
public:
    explicit Subject(std::optional<SeparatorPair> pair) : pair_(pair) {}

    // A new text, of which nothing has been read yet.
    void Reset(QStringView text);
    // The first NUL at or after `from`, or the end. A text is read once as long as `from` only
    // grows: `unitsRead` is raised by what had not been read before.
    int StopAfter(int from, std::int64_t& unitsRead);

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
    // No NUL lies in [readFrom_, stop_); stop_ is a NUL or the end. Nothing is read while unknown.
    int readFrom_ = 0;
    std::optional<int> stop_;
};

}  // namespace quillix::regex
