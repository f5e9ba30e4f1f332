#include <gtest/gtest.h>

#include "support/Printers.h"
#include "treeview/exchange/OutlineTree.h"

namespace quillix::test {
namespace {

// Two levels and two columns, in known fonts and colours.
class GridExport : public testing::Test {
protected:
    void SetUp() override {
        tree.setFont(QFont("Body", 9));
        tree.Header().SetFont(QFont("Head", 10, QFont::Bold));
        QPalette palette(Qt::black, Qt::gray, Qt::white, Qt::black, Qt::black, Qt::black,
                         Qt::white);
        palette.setColor(QPalette::ButtonText, Qt::black);
        tree.setPalette(palette);
        tree.OnGetText = [this](PGridNode node, TColumnIndex column, TGridTextType, QString& text) {
            text = column == 0 ? tree.NameOf(node) : "1";
        };
        columns.Add().SetText("N");
        columns.Add().SetText("<&");
        columns[1].SetAlignment(taRightJustify);
        tree.OnPaintText = [this](GridTextStyle& style, PGridNode node, TColumnIndex column,
                                  TGridTextType) {
            if (column == 1 && !node->IsTopLevel()) {
                style.color = Qt::red;
                style.font.setItalic(true);
            }
        };
    }

    OutlineTree tree{"a(>)"};
    TTreeGridColumns& columns = tree.Header().Columns();
};

TEST_F(GridExport, TextKeepsLevelsAndQuotesWhatWouldBreakTheTable) {
    EXPECT_EQ(ExportToText(tree, tsrAll, ';'), "N;;<&\r\na;;1\r\n;>;1\r\n");

    columns[0].SetText("x;y");
    columns[1].SetPosition(0);
    tree.SetText(tree[">"], 0, "two\nlines");
    tree.SetText(tree["a"], 0, u"say \"é\""_qs);
    const QString expected = u"<&;\"x;y\"\r\n1;\"say \"\"é\"\"\";\r\n1;;\"two\nlines\"\r\n"_qs;
    EXPECT_EQ(ExportToUnicodeText(tree, tsrAll, ';'), expected);
    EXPECT_EQ(ExportToText(tree, tsrAll, ';'), expected.toUtf8());
}

TEST_F(GridExport, TheSourceChoosesTheNodes) {
    OutlineTree plain("a(b) c");
    plain.Expansion().SetExpanded(plain["a"], false);
    plain.Select("b");
    plain.Structure().AddChild(nullptr);
    const auto text = [&](TGridTextSource source) {
        return ExportToText(plain, source, '-').replace("\r\n", "|");
    };
    EXPECT_EQ(text(tsrInitialized), "a|-b|c|");
    EXPECT_EQ(text(tsrSelected), "-b|");
    EXPECT_EQ(text(tsrCutCopySet), "");
    EXPECT_EQ(text(tsrVisible), "a|c|Node|");
    EXPECT_EQ(text(tsrAll), "a|-b|c|Node|");
}

TEST_F(GridExport, HtmlIsAnEscapedTable) {
    columns[1].SetColor(Qt::yellow);
    tree.SetOption(toShowVertGridLines);
    const QByteArray expected =
        R"(<style type="text/css">
.default{font: 9pt "Body";color:#000000;}
.header{font: bold 10pt "Head";color:#000000;}
.noborder{border-style:none;padding-left:4px;padding-right:4px;}
.normalborder {border-top:none; border-left:none; border-right:1 dotted;border-bottom:none;padding-left:4px;padding-right:4px;}</style>
<table class="default" bgcolor=#FFFFFF caption="&quot;T" border="1" frame=box cellspacing="0" cellpadding=4>
<tr class="header" style="padding-left:4px;padding-right:4px;">
<th height="17px" align=left colspan="2" bgcolor=#A0A0A4 width="50px">N</th><th height="17px" align=right bgcolor=#A0A0A4 width="50px">&lt;&amp;</th></tr>
 <tr class="default">
 <td class="normalborder"  height="18px" align=left colspan="2">a</td> <td class="normalborder"  height="18px" align=right bgcolor=#FFFF00>1</td> </tr>
 <tr class="default">
 <td height="18px">&nbsp;</td> <td class="normalborder"  height="18px" align=left>&gt;</td> <td class="normalborder"  style="{font: italic 9pt "Body";color:#FF0000;}" height="18px" align=right bgcolor=#FFFF00>1</td> </tr>
</table>)";
    EXPECT_EQ(ExportToHTML(tree, tsrAll, "\"T"), QByteArray(expected).replace("\n", "\r\n"));

    columns[0].SetOption(coParentColor, false);
    EXPECT_TRUE(ExportToHTML(tree, tsrAll)
                    .contains(R"(<td class="noborder" width="18" height="18px" bgcolor=#FFFFFF>)"));
}

TEST_F(GridExport, TheClipboardsHtmlGivesItsOffsets) {
    const QByteArray wrapped = WrapHTMLForClipboard("<p>");
    EXPECT_EQ(wrapped.first(97),
              "Version:1.0\r\nStartHTML:00000097\r\nEndHTML:00000304\r\n"
              "StartFragment:00000269\r\nEndFragment:00000272\r\n");
    EXPECT_EQ(wrapped.sliced(269, 3), "<p>");
    EXPECT_EQ(wrapped.size(), 304);
}

TEST_F(GridExport, RtfSwitchesFontsAndColoursOnlyWhenTheyChange) {
    for (const int column : {0, 1})
        columns[column].SetWidth(tree.logicalDpiX());
    EXPECT_EQ(ExportToRTF(tree, tsrAll),
              R"({\rtf1\ansi\ansicpg1252\deff0\deflang1043{\fonttbl{\f0 Head;}{\f1 Body;}})"
              R"({\colortbl;\red0\green0\blue0;\red255\green0\blue0;})"
              R"(\uc1\trowd\trgaph70\cellx1440\cellx2880)"
              R"(\pard\intbl\b\f0\cf1\fs20 \u78\'3f\b0\cell\qr\b \u60\'3f\u38\'3f\b0\cell\row)"
              R"(\pard\intbl\f1\fs18 \u97\'3f\cell\pard\intbl\qr \u49\'3f\cell\row)"
              R"(\pard\intbl\tab  \u62\'3f\cell\pard\intbl\qr\i\cf2 \u49\'3f\i0\cell\row)"
              R"(\pard\par})");
}

}  // namespace
}  // namespace quillix::test
