#include "regex/Substitution.h"

#include <algorithm>
#include <optional>

#include "regex/Characters.h"

namespace quillix::regex {
namespace {

struct Reference {
    int group = 0;  // kGroupCount stands for every number that is too high
    qsizetype length = 0;
};

// Reads the text that follows a "$".
std::optional<Reference> ReadReference(QStringView text) {
    const auto at = [text](qsizetype i) { return i < text.size() ? text[i].unicode() : u'\0'; };
    const bool braced = at(0) == u'{';
    Reference reference{.length = braced ? 1 : 0};
    if (at(reference.length) == u'&') {
        ++reference.length;
    } else {
        while (IsDigit(at(reference.length))) {
            const int digit = at(reference.length++) - u'0';
            reference.group = std::min(reference.group * 10 + digit, kGroupCount);
        }
    }
    if (braced ? at(reference.length++) != u'}' : reference.length == 0)
        return std::nullopt;
    return reference;
}

}  // namespace

void AppendSubstitution(QString& result, QStringView templateText, QStringView subject,
                        const Registers& captures) {
    for (qsizetype i = 0; i < templateText.size();) {
        const QChar character = templateText[i++];
        const std::optional<Reference> reference =
            character == u'$' ? ReadReference(templateText.sliced(i)) : std::nullopt;
        if (reference) {
            const int group = reference->group;
            if (group < kGroupCount && captures.HasCapture(group))
                result += subject.sliced(captures[Registers::Start(group)],
                                         captures.CaptureLength(group));
            i += reference->length;
        } else if (character == u'\\' && i < templateText.size()) {
            result += templateText[i++];
        } else {
            result += character;
        }
    }
}

}  // namespace quillix::regex
