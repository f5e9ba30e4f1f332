#include "platform/Utf8.h"
#include "treeview/export/ExportTable.h"
#include "treeview/export/GridExport.h"
#include "treeview/header/GridHeader.h"
#include "treeview/nodes/GridNode.h"

namespace quillix {
namespace {

using grid::ExportColumn;
using grid::ExportRow;

constexpr QByteArrayView kPageStart =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"
    "<html><head><META http-equiv=Content-Type content=\"text/html; charset=utf-8\"></head>"
    "<body><!--StartFragment-->";
constexpr QByteArrayView kPageEnd = "<!--EndFragment--></body></html>";

QString HexColor(const QColor& color) {
    return color.name().toUpper();
}

QString FontRule(const GridTextStyle& style) {
    const QFont& font = style.font;
    return u"{font:%1%2%3 %4pt \"%5\";color:%6;}"_qs.arg(
        QLatin1String(font.underline() ? " underline" : ""),
        QLatin1String(font.italic() ? " italic" : ""), QLatin1String(font.bold() ? " bold" : ""),
        QString::number(grid::PointSize(font)), font.family().toHtmlEscaped(),
        HexColor(style.color));
}

QString Placement(const ExportColumn& column) {
    const QString direction = column.rightToLeft ? u" dir=\"rtl\""_qs : QString();
    switch (column.alignment) {
    case taRightJustify: return direction + " align=right";
    case taCenter: return direction + " align=center";
    default: return direction + " align=left";
    }
}

class HtmlWriter {
public:
    HtmlWriter(TStringTreeGrid& tree, TGridTextSource source)
        : tree_(tree),
          table_(tree, source),
          plainStyle_{.font = tree.font(), .color = tree.palette().color(QPalette::Text)},
          inset_(u"padding-left:%1px;padding-right:%1px;"_qs.arg(tree.Appearance().Margin)) {}

    QByteArray Write(const QString& caption) {
        WriteStyleSheet();
        WriteTableStart(caption);
        if (table_.hasHeader)
            WriteHeaderRow();
        for (const ExportRow& row : table_.rows) {
            out_ += u" <tr class=\"default\">\r\n";
            for (const ExportColumn& column : table_.columns)
                WriteCell(row, column);
            out_ += u" </tr>\r\n";
        }
        return Narrow(out_ += u"</table>");
    }

private:
    void WriteStyleSheet() {
        const QString line = tree_.Appearance().LineStyle == lsSolid ? "solid;" : "dotted;";
        const bool horizontal = tree_.Has(toShowHorzGridLines);
        const QString none = u"none;"_qs;
        out_ += u"<style type=\"text/css\">\r\n";
        out_ += ".default" + FontRule(plainStyle_) + "\r\n";
        out_ += ".header" + FontRule(table_.headerStyle) + "\r\n";
        out_ += u".noborder{border-style:";
        out_ += horizontal ? line + " border-bottom:1;border-left:0;border-right:0; border-top:0;"
                           : none;
        out_ += inset_ + "}\r\n.normalborder {border-top:none; border-left:none; ";
        out_ += "border-right:" + (tree_.Has(toShowVertGridLines) ? "1 " + line : none);
        out_ += "border-bottom:" + (horizontal ? "1 " + line : none);
        out_ += inset_ + "}</style>\r\n";
    }

    void WriteTableStart(const QString& caption) {
        out_ += "<table class=\"default\" bgcolor=" + HexColor(tree_.Color()) + ' ';
        if (!caption.isEmpty())
            out_ += "caption=\"" + caption.toHtmlEscaped() + '"';
        if (tree_.frameShape() != QFrame::NoFrame)
            out_ += u" border=\"1\" frame=box";
        out_ += u" cellspacing=\"0\" cellpadding=%1>\r\n"_qs.arg(tree_.Appearance().Margin);
    }

    void WriteHeaderRow() {
        const QString face = HexColor(tree_.palette().color(QPalette::Button));
        out_ += "<tr class=\"header\" style=\"" + inset_ + "\">\r\n";
        for (const ExportColumn& column : table_.columns) {
            out_ += u"<th height=\"%1px\""_qs.arg(tree_.Header().Height());
            out_ += Placement(column) + Span(column, 0) + " bgcolor=" + face;
            out_ += u" width=\"%1px\">"_qs.arg(column.width);
            out_ += column.caption.toHtmlEscaped() + "</th>";
        }
        out_ += u"</tr>\r\n";
    }

    // The main column is as many cells wide as there are levels.
    QString Span(const ExportColumn& column, int level) const {
        if (!column.main || level == table_.maxLevel)
            return {};
        return u" colspan=\"%1\""_qs.arg(table_.maxLevel - level + 1);
    }

    void WriteCell(const ExportRow& row, const ExportColumn& column) {
        const QString height = u" height=\"%1px\""_qs.arg(table_.Height(row));
        const QString fill = column.color.isValid() ? " bgcolor=" + HexColor(column.color) : "";
        for (int level = 0; column.main && level < row.level; ++level) {
            if (column.color.isValid()) {
                out_ += u"<td class=\"noborder\" width=\"%1\""_qs.arg(tree_.Appearance().Indent);
                out_ += height + fill;
            } else {
                out_ += " <td" + (level == 0 ? height : QString());
            }
            out_ += u">&nbsp;</td>";
        }

        const GridTextStyle style = table_.Style(row, column.index);
        out_ += u" <td class=\"normalborder\" ";
        if (style.font != plainStyle_.font || style.color != plainStyle_.color)
            out_ += " style=\"" + FontRule(style) + '"';
        out_ += height + Placement(column) + Span(column, row.level) + fill + '>';
        out_ += table_.Text(row, column.index).toHtmlEscaped() + "</td>";
    }

    TStringTreeGrid& tree_;
    const grid::ExportTable table_;
    const GridTextStyle plainStyle_;
    const QString inset_;
    QString out_;
};

}  // namespace

QByteArray ExportToHTML(TStringTreeGrid& tree, TGridTextSource source, const QString& caption) {
    return HtmlWriter(tree, source).Write(caption);
}

QByteArray HTMLPage(const QByteArray& fragment) {
    return kPageStart.toByteArray().append(fragment).append(kPageEnd);
}

QByteArray WrapHTMLForClipboard(const QByteArray& fragment) {
    constexpr qsizetype kPageOffset = 97;  // the length of the five lines below
    constexpr int kDigits = 8;
    const auto line = [](const char* name, qsizetype offset) {
        return name + QByteArray::number(offset).rightJustified(kDigits, '0') + "\r\n";
    };
    const QByteArray page = HTMLPage(fragment);
    const qsizetype start = kPageOffset + kPageStart.size();
    return "Version:1.0\r\n" + line("StartHTML:", kPageOffset) +
           line("EndHTML:", kPageOffset + page.size()) + line("StartFragment:", start) +
           line("EndFragment:", start + fragment.size()) + page;
}

}  // namespace quillix
