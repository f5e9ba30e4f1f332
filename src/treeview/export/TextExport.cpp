#include <algorithm>
#include <utility>

#include "platform/Utf8.h"
#include "treeview/export/ExportTable.h"
#include "treeview/export/GridExport.h"

namespace quillix {
namespace {

using grid::ExportColumn;

QString Field(QString text, QChar separator) {
    const bool plain = std::ranges::none_of(std::as_const(text), [&](QChar unit) {
        return unit == separator || unit == u'"' || unit == u'\r' || unit == u'\n';
    });
    return plain ? text : u'"' + text.replace(u'"', u"\"\""_qs) + u'"';
}

}  // namespace

QString ExportToUnicodeText(TStringTreeGrid& tree, TGridTextSource source, QChar separator) {
    const grid::ExportTable table(tree, source);
    QString out;
    const auto separate = [&](int count) { out.resize(out.size() + count, separator); };

    if (table.hasHeader) {
        for (const ExportColumn& column : table.columns) {
            out += Field(column.caption, separator);
            if (&column != &table.columns.back())
                separate(1 + (column.main ? table.maxLevel : 0));
        }
        out += u"\r\n";
    }
    for (const grid::ExportRow& row : table.rows) {
        for (const ExportColumn& column : table.columns) {
            if (column.main)
                separate(row.level);
            out += Field(table.Text(row, column.index), separator);
            if (column.main && table.hasHeader)
                separate(table.maxLevel - row.level);
            if (&column != &table.columns.back())
                separate(1);
        }
        out += u"\r\n";
    }
    return out;
}

QByteArray ExportToText(TStringTreeGrid& tree, TGridTextSource source, char separator) {
    return Narrow(ExportToUnicodeText(tree, source, QLatin1Char(separator)));
}

}  // namespace quillix
