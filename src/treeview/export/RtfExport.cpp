#include <utility>

#include <QHash>

#include "platform/Utf8.h"
#include "treeview/export/ExportTable.h"
#include "treeview/export/GridExport.h"

namespace quillix {
namespace {

using grid::ExportColumn;

constexpr double kTwipsPerInch = 1440;

// Values numbered in the order of their first use.
template <typename Value>
class UseOrder {
public:
    int IndexOf(const Value& value) {
        const int index = indexes_.value(value, static_cast<int>(values_.size()));
        if (index == values_.size()) {
            indexes_.insert(value, index);
            values_.append(value);
        }
        return index;
    }
    const QList<Value>& Values() const { return values_; }

private:
    QHash<Value, int> indexes_;
    QList<Value> values_;
};

class RtfWriter {
public:
    RtfWriter(TStringTreeGrid& tree, TGridTextSource source) : tree_(tree), table_(tree, source) {}

    QByteArray Write() {
        body_ = "\\uc1\\trowd\\trgaph70";
        int right = 0;
        for (const ExportColumn& column : table_.columns) {
            right += column.width;
            Word("\\cellx", qRound(right * kTwipsPerInch / tree_.logicalDpiX()));
        }
        if (table_.hasHeader)
            WriteHeaderRow();
        for (const grid::ExportRow& row : table_.rows)
            WriteRow(row);
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1043" + FontTable() + ColorTable() +
               body_ + "\\pard\\par}";
    }

private:
    void Word(const char* word, int value) { body_.append(word).append(QByteArray::number(value)); }

    // Writes the word unless `current` has that value already.
    void Switch(const char* word, int& current, int value) {
        if (std::exchange(current, value) != value)
            Word(word, value);
    }

    void Align(const ExportColumn& column) {
        if (column.alignment != taLeftJustify)
            body_ += column.alignment == taCenter ? "\\qc" : "\\qr";
    }

    void WriteHeaderRow() {
        body_ += "\\pard\\intbl";
        for (const ExportColumn& column : table_.columns) {
            Align(column);
            WriteTextRun(column.caption, table_.headerStyle);
            body_ += "\\cell";
        }
        body_ += "\\row";
    }

    void WriteRow(const grid::ExportRow& row) {
        for (const ExportColumn& column : table_.columns) {
            const QString text = table_.Text(row, column.index);
            body_ += "\\pard\\intbl";
            Align(column);
            if (column.main && row.level > 0)
                body_ += QByteArray("\\tab").repeated(row.level) + ' ';
            WriteTextRun(text, table_.Style(row, column.index));
            body_ += "\\cell";
        }
        body_ += "\\row";
    }

    void WriteTextRun(const QString& text, const GridTextStyle& style) {
        if (text.isEmpty())
            return;
        const auto writeStyles = [&](const char* suffix) {
            if (style.font.underline())
                body_.append("\\ul").append(suffix);
            if (style.font.italic())
                body_.append("\\i").append(suffix);
            if (style.font.bold())
                body_.append("\\b").append(suffix);
        };
        writeStyles("");
        Switch("\\f", font_, fonts_.IndexOf(style.font.family()));
        Switch("\\cf", color_, colors_.IndexOf(style.color.rgb()) + 1);
        Switch("\\fs", size_, 2 * grid::PointSize(style.font));
        body_ += ' ';
        for (const QChar unit : text) {
            Word("\\u", unit.unicode());
            body_ += "\\'3f";
        }
        writeStyles("0");
    }

    QByteArray FontTable() const {
        QByteArray table = "{\\fonttbl";
        int index = 0;
        for (const QString& family : fonts_.Values()) {
            QByteArray name = Narrow(family);
            name.replace('\\', "\\\\").replace('{', "\\{").replace('}', "\\}");
            table += "{\\f" + QByteArray::number(index++) + ' ' + name + ";}";
        }
        return table + '}';
    }

    QByteArray ColorTable() const {
        QString table = u"{\\colortbl;"_qs;
        for (const QRgb color : colors_.Values()) {
            table += u"\\red%1\\green%2\\blue%3;"_qs.arg(qRed(color))
                         .arg(qGreen(color))
                         .arg(qBlue(color));
        }
        return table.toLatin1() + '}';
    }

    TStringTreeGrid& tree_;
    const grid::ExportTable table_;
    QByteArray body_;
    UseOrder<QString> fonts_;
    UseOrder<QRgb> colors_;
    int font_ = -1;
    int color_ = -1;
    int size_ = -1;
};

}  // namespace

QByteArray ExportToRTF(TStringTreeGrid& tree, TGridTextSource source) {
    return RtfWriter(tree, source).Write();
}

}  // namespace quillix
