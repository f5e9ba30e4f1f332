#pragma once

#include <vector>

#include <QLatin1String>
#include <QObject>
#include <QStringList>

namespace quillix {

// The MIME types under which trees exchange data.
namespace mime {

// A 32-bit length, then that many bytes of node chunks.
inline constexpr QLatin1String kNodes{"application/x-quillix-tree-grid-data"};
// The 32-bit id of the source's process, then the 32-bit token of the source tree.
inline constexpr QLatin1String kReference{"application/x-quillix-tree-grid-reference"};
inline constexpr QLatin1String kHtml{"text/html"};
inline constexpr QLatin1String kHtmlWithOffsets{"application/x-html-format"};
inline constexpr QLatin1String kRtfWithoutObjects{"application/rtf"};
inline constexpr QLatin1String kRtf{"text/rtf"};
inline constexpr QLatin1String kCsv{"text/csv"};
inline constexpr QLatin1String kUnicodeText{"text/plain;charset=utf-8"};
inline constexpr QLatin1String kPlainText{"text/plain"};

}  // namespace mime

struct TClipboardFormatListEntry {
    QString Description;
    const QMetaObject* TreeClass = nullptr;  // this class and its descendants can render it
    unsigned Priority = 0;                   // lower is offered first
    QStringList MimeTypes;
};

// The formats that trees can render, by priority. A new list holds the built-in ones.
class TClipboardFormatList {
public:
    TClipboardFormatList();

    void RegisterGridClipboardFormat(const TClipboardFormatListEntry& entry);
    // The MIME types of what the class can render, limited to the named formats if names are given.
    QStringList EnumerateGridClipboardFormats(const QMetaObject& treeClass,
                                              const QStringList* allowedFormats = nullptr) const;
    // Ignores case. Null for an unknown name.
    const TClipboardFormatListEntry* FindFormat(const QString& description) const;

private:
    std::vector<TClipboardFormatListEntry> entries_;
};

// The names of the formats that one tree may offer, sorted. There are none at first.
class TClipboardFormats {
public:
    TClipboardFormats(const QObject& tree, const TClipboardFormatList& registry)
        : tree_(tree), registry_(registry) {}

    // Answers the name's index, or -1 for a format that the tree cannot render.
    int Add(const QString& description);
    void Assign(const QStringList& descriptions);
    const QStringList& Names() const { return names_; }

private:
    const QObject& tree_;
    const TClipboardFormatList& registry_;
    QStringList names_;
};

}  // namespace quillix
