#pragma once

// The content of a string tree as a table, in the formats that other programs read.
// 8-bit results are UTF-8, and lines end with CR LF.

#include <QByteArray>
#include <QString>

namespace quillix {

class TStringTreeGrid;

// The nodes that an export takes.
enum class TGridTextSource { tsrAll, tsrInitialized, tsrSelected, tsrCutCopySet, tsrVisible };
using enum TGridTextSource;

// A style sheet and a table.
QByteArray ExportToHTML(TStringTreeGrid& tree, TGridTextSource source, const QString& caption = {});
// A whole page around such a fragment.
QByteArray HTMLPage(const QByteArray& fragment);
// That page, after a few lines that give the offsets of the page and of the fragment.
QByteArray WrapHTMLForClipboard(const QByteArray& fragment);

QByteArray ExportToRTF(TStringTreeGrid& tree, TGridTextSource source);

// A line a node. The main column takes a field for each level, which keeps the hierarchy.
// A text that holds the separator, a quote or a line break is quoted.
QString ExportToUnicodeText(TStringTreeGrid& tree, TGridTextSource source, QChar separator);
QByteArray ExportToText(TStringTreeGrid& tree, TGridTextSource source, char separator);

}  // namespace quillix
