#include "regex/Modifiers.h"

#include <string_view>

#include "regex/Characters.h"

namespace quillix::regex {

bool ParseModifiersStr(QStringView text, Modifiers& modifiers) {
    constexpr std::u16string_view kLetters = u"irsgmx";  // in the order of Modifier
    bool on = true;
    for (const QChar character : text) {
        if (character == u'-') {
            on = false;
            continue;
        }
        const std::size_t index = kLetters.find(FoldCase(character.unicode()));
        if (index == kLetters.npos)
            return false;
        modifiers.Set(static_cast<Modifier>(index + 1), on);
    }
    return true;
}

}  // namespace quillix::regex
