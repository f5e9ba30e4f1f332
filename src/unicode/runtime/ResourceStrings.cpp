#include "unicode/runtime/ResourceStrings.h"

#include <cstdlib>

#include "unicode/runtime/CodePages.h"
#include "unicode/runtime/WideBuffers.h"

namespace quillix {

QString Uni_LoadStringW(StringTable table, int identifier) {
    const auto index = static_cast<std::size_t>(std::llabs(identifier));
    return index < table.size() ? WideStringFromBuffer(table[index], -1) : QString();
}

QString WideLoadResString(const TResStringRec* record) {
    if (!record)
        return {};
    if (!record->literal)
        return Uni_LoadStringW(record->table, record->identifier);
    const QByteArrayView bytes(record->literal);
    const qsizetype markSize = kUtf8ByteOrderMark.size();
    if (bytes.size() > markSize && bytes.startsWith(kUtf8ByteOrderMark))
        return UTF8ToWideString(bytes.sliced(markSize));
    return Widen(bytes);
}

}  // namespace quillix
