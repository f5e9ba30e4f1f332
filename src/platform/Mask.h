#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "platform/Exception.h"

namespace quillix {

struct EMaskException : Exception {
    using Exception::Exception;
};

// A pattern for names: "*" is any run of characters, "?" any one. Matching costs at most the
// product of the two lengths.
class TMask {
public:
    // A mask that the user typed: ignores case, and "[a-c]" and "[!a-c]" are sets.
    // Raises EMaskException.
    explicit TMask(const QString& mask);

    // The pattern of a file search: heeds case, has no sets, and "*.*" matches every name.
    static TMask Wildcards(const QString& pattern);

    bool Matches(QStringView name) const;

private:
    struct Element {
        bool isRun = false;
        bool negated = false;
        std::vector<std::pair<char32_t, char32_t>> ranges;
        bool Accepts(char32_t character) const;
    };

    TMask(const QString& mask, bool typedByUser);
    static Element ReadSet(const QString& mask, qsizetype& position);

    std::vector<Element> elements_;
    bool ignoresCase_;
};

inline bool MatchesMask(QStringView name, const QString& mask) {
    return TMask(mask).Matches(name);
}

}  // namespace quillix
