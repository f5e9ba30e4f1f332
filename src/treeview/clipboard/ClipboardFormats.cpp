#include "treeview/clipboard/ClipboardFormats.h"

#include <algorithm>

#include "treeview/StringTreeGrid.h"

namespace quillix {

TClipboardFormatList::TClipboardFormatList() {
    const QMetaObject* any = &TBaseTreeGrid::staticMetaObject;
    const QMetaObject* strings = &TStringTreeGrid::staticMetaObject;
    entries_ = {
        {"Tree Grid Data", any, 50, {mime::kNodes}},
        {"HTML Format", strings, 80, {mime::kHtml, mime::kHtmlWithOffsets}},
        {"Rich Text Format Without Objects", strings, 84, {mime::kRtfWithoutObjects}},
        {"Rich Text Format", strings, 85, {mime::kRtf}},
        {"CSV", strings, 90, {mime::kCsv}},
        {"Unicode text", strings, 95, {mime::kUnicodeText}},
        {"Plain text", strings, 100, {mime::kPlainText}},
    };
}

void TClipboardFormatList::RegisterGridClipboardFormat(const TClipboardFormatListEntry& entry) {
    entries_.insert(std::ranges::upper_bound(entries_, entry.Priority, {},
                                             &TClipboardFormatListEntry::Priority),
                    entry);
}

QStringList TClipboardFormatList::EnumerateGridClipboardFormats(
    const QMetaObject& treeClass, const QStringList* allowedFormats) const {
    QStringList types;
    for (const TClipboardFormatListEntry& entry : entries_) {
        if (treeClass.inherits(entry.TreeClass) &&
            (!allowedFormats || allowedFormats->contains(entry.Description, Qt::CaseInsensitive)))
            types += entry.MimeTypes;
    }
    return types;
}

const TClipboardFormatListEntry* TClipboardFormatList::FindFormat(
    const QString& description) const {
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(), [&](const auto& entry) {
        return entry.Description.compare(description, Qt::CaseInsensitive) == 0;
    });
    return found == entries_.rend() ? nullptr : &*found;
}

int TClipboardFormats::Add(const QString& description) {
    const TClipboardFormatListEntry* entry = registry_.FindFormat(description);
    if (!entry || !tree_.metaObject()->inherits(entry->TreeClass))
        return -1;
    if (!names_.contains(entry->Description)) {
        names_.append(entry->Description);
        names_.sort(Qt::CaseInsensitive);
    }
    return static_cast<int>(names_.indexOf(entry->Description));
}

void TClipboardFormats::Assign(const QStringList& descriptions) {
    if (&descriptions == &names_)
        return;
    names_.clear();
    for (const QString& description : descriptions)
        Add(description);
}

}  // namespace quillix
