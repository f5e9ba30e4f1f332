#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <QString>

#include "platform/Exception.h"

namespace quillix {

struct EMaskException : Exception {
    using Exception::Exception;
};

// A pattern for names: "*" is any run of characters, "?" any one. Matching a name takes at most
// about the square of its length in steps, whatever the mask's, and a set as many steps as the
// bits of the number of its ranges. Both
// compiling and matching ask the thread's interruption check now and then (see Interruption.h),
// since the user, or a script, decides how long a mask is.
class TMask {
public:
    // A mask that the user typed: ignores case, and "[a-c]" and "[!a-c]" are sets.
    // Raises EMaskException.
    explicit TMask(const QString& mask);

    // The pattern of a file search: heeds case, has no sets, and "*.*" matches every name.
    static TMask Wildcards(const QString& pattern);

    // `steps`, when given, has the steps of the match added to it.
    bool Matches(QStringView name, std::int64_t* steps = nullptr) const;

    // What it holds: its elements and the ranges of its sets, as they were written. Making it took
    // as many steps, and about as many again to sort each set.
    std::int64_t Size() const { return written_; }
    // About what it takes in memory for each unit of a mask.
    static constexpr std::size_t kBytesPerUnit = 16;
    // An entry of a folder takes about as long to read as this many steps of a match, which is
    // what a loop that reads entries and matches them polls for each (see Interruption.h): a long
    // mask can make each entry cost what a whole folder does.
    static constexpr std::int64_t kStepsPerEntry = 64;

private:
    enum class Kind : std::uint8_t { Run, Any, Character, Set };
    // A set is its ranges in ranges_, from `first`, `count` of them; a character is `first`.
    struct Element {
        Kind kind = Kind::Run;
        bool negated = false;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    TMask(const QString& mask, bool typedByUser);
    Element ReadSet(const QString& mask, qsizetype& position);
    // Adds the steps that it took to `steps`.
    bool Accepts(const Element& element, char32_t character, std::int64_t& steps) const;

    std::vector<Element> elements_;
    std::vector<std::pair<char32_t, char32_t>> ranges_;
    std::int64_t written_ = 0;  // elements and ranges, as the mask wrote them
    bool ignoresCase_;
};

inline bool MatchesMask(QStringView name, const QString& mask) {
    return TMask(mask).Matches(name);
}

}  // namespace quillix
