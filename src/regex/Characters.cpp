#include "regex/Characters.h"

#include <algorithm>
#include <utility>

namespace quillix::regex {

CharacterSet::CharacterSet(std::u16string_view members, bool ignoreCase) {
    for (const char16_t member : members) {
        if (member >= ascii_.size()) {
            others_ += member;
            continue;
        }
        ascii_.set(member);
        if (ignoreCase)
            ascii_.set(InvertCase(member));
    }
    if (!std::is_sorted(others_.begin(), others_.end()))
        std::sort(others_.begin(), others_.end());
}

CharacterSet CharacterSet::Complement() && {
    ascii_.flip();
    othersExcluded_ = !othersExcluded_;
    return std::move(*this);
}

CharacterSet CharacterSet::WithoutNul() && {
    ascii_.reset(0);
    return std::move(*this);
}

bool CharacterSet::ContainsOther(char16_t c) const {
    return std::binary_search(others_.begin(), others_.end(), c) != othersExcluded_;
}

}  // namespace quillix::regex
