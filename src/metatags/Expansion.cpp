#include "metatags/Expansion.h"

#include <algorithm>
#include <utility>

#include <QVarLengthArray>

#include "unicode/runtime/WidePaths.h"

namespace quillix {

bool FindNextMetaTag(QString& text, qsizetype& position, MetaTag& id) {
    // A negative start would search from the end.
    qsizetype opening = text.indexOf(MetaTagDelimiter, std::max<qsizetype>(position - 1, 0));
    while (opening >= 0) {
        const qsizetype closing = text.indexOf(MetaTagDelimiter, opening + 1);
        if (closing < 0)
            break;
        const qsizetype length = closing - opening + 1;
        id = MetaTagIDByName(QStringView(text).sliced(opening, length));
        if (id != MetaTag::None) {
            text.remove(opening, length);
            position = opening + 1;
            return true;
        }
        opening = closing;
    }
    return false;
}

void ReplaceMetaTags(QString& newName, FileMetaTags& file) {
    if (!newName.contains(MetaTagDelimiter))
        return;

    struct Gap {
        qsizetype position = 1;
        MetaTag id = MetaTag::None;
    };
    QVarLengthArray<Gap> gaps;
    QString text = newName;
    for (Gap gap; FindNextMetaTag(text, gap.position, gap.id);) {
        gaps.append(gap);
        file.Expect(gap.id);
    }

    qsizetype inserted = 0;
    bool startVanished = false;
    for (const Gap& gap : gaps) {
        const QString value = file.GetMetaTagValue(gap.id);
        startVanished |= gap.position == 1 && inserted == 0 && value.isEmpty();
        text.insert(gap.position - 1 + inserted, value);
        inserted += value.size();
    }
    // Otherwise ":ID3_Artist:/" would send every file without an artist to the root folder.
    while (startVanished && text.startsWith(kPathDelimiter))
        text.remove(0, 1);
    newName = std::move(text);
}

}  // namespace quillix
