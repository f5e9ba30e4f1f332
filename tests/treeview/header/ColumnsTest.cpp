#include <gtest/gtest.h>

#include <random>

#include "platform/Exception.h"
#include "support/Printers.h"
#include "treeview/header/BareTree.h"
#include "treeview/header/CaptionLayout.h"

namespace quillix::test {
namespace {

using Ints = std::vector<int>;

TEST(Columns, KeepTheirOrderAndEdgesUnderRandomChanges) {
    BareTree tree(0);
    TTreeGridColumns& columns = tree.columns;
    std::vector<TTreeGridColumn*> shown;  // the model: display order
    std::mt19937 random(1);
    for (int step = 0; step < 2000; ++step) {
        const unsigned choice = shown.empty() ? 0 : random() % 5;
        TTreeGridColumn* column = shown.empty() ? nullptr : shown[random() % shown.size()];
        if (choice == 0) {
            shown.push_back(&columns.Add());
        } else if (choice == 1) {
            std::erase(shown, column);
            columns.Delete(column->Index());
        } else if (choice == 2) {
            const int position = static_cast<int>(random() % (shown.size() + 2));
            std::erase(shown, column);
            shown.insert(shown.begin() + std::min(position, columns.Count() - 1), column);
            column->SetPosition(position);
        } else if (choice == 3) {
            column->SetOption(coVisible, !column->Has(coVisible));
        } else {
            column->SetWidth(static_cast<int>(random() % 90));
        }

        int left = 0;
        for (unsigned position = 0; position < shown.size(); ++position) {
            const TTreeGridColumn& expected = *shown[position];
            ASSERT_EQ(&columns[columns.ColumnAtPosition(position)], &expected);
            ASSERT_EQ(expected.Position(), position);
            ASSERT_EQ(expected.Left(), left);
            if (expected.Has(coVisible)) {
                ASSERT_EQ(columns.ColumnFromPosition({left, 0}), expected.Index());
                left += expected.Width();
            }
        }
        ASSERT_EQ(columns.TotalWidth(), left);
        ASSERT_EQ(columns.ColumnFromPosition({left, 0}), InvalidColumn);
        ASSERT_EQ(columns.ColumnAtPosition(shown.size()), NoColumn);
    }
}

TEST(Columns, WalkOverHiddenOnes) {
    BareTree tree(4);
    tree.columns[0].SetOption(coVisible, false);
    tree.columns[2].SetOption(coVisible, false);
    EXPECT_EQ(tree.columns.GetFirstVisibleColumn(), 1);
    EXPECT_EQ(tree.columns.GetNextVisibleColumn(1), 3);
    EXPECT_EQ(tree.columns.GetNextColumn(1), 2);
    EXPECT_EQ(tree.columns.GetPreviousVisibleColumn(1), InvalidColumn);
    EXPECT_EQ(tree.columns.GetPreviousColumn(0), InvalidColumn);
    EXPECT_EQ(tree.columns.GetNextColumn(NoColumn), InvalidColumn);
    EXPECT_THROW(tree.columns[4], EListError);
}

TEST(Columns, ClampAndRememberWidths) {
    BareTree tree;
    TTreeGridColumn& column = tree.columns[0];
    column.SetWidth(3);
    EXPECT_EQ(column.Width(), 10);
    column.RestoreLastWidth();
    EXPECT_EQ(column.Width(), 100);
    column.SetMaxWidth(60);
    column.SetMinWidth(80);
    EXPECT_EQ((Ints{column.MinWidth(), column.Width()}), (Ints{60, 60}));

    tree.columns[1].SetOption(coResizable, false);
    tree.header.AutoFitColumns(false);
    EXPECT_EQ(tree.Widths(), (Ints{60, 100, 32}));
    tree.header.RestoreColumns();
    EXPECT_EQ(tree.Widths(), (Ints{60, 100, 100}));
}

TEST(Columns, RemovalMovesTheHeadersIndexes) {
    BareTree tree(5);
    TGridHeader& header = tree.header;
    header.SetMainColumn(2);
    header.SetSortColumn(99);
    header.SetSortColumn(4);
    EXPECT_EQ(tree.sorts, 1);
    tree.columns.Delete(0);
    EXPECT_EQ((Ints{header.MainColumn(), header.SortColumn(), header.AutoSizeIndex()}),
              (Ints{1, 3, NoColumn}));
    tree.columns.Delete(3);
    tree.columns.Delete(1);
    EXPECT_EQ((Ints{header.MainColumn(), header.SortColumn()}), (Ints{0, NoColumn}));
    tree.columns.Clear();
    EXPECT_EQ(header.MainColumn(), NoColumn);
}

TEST(Columns, FixedOnesStayAtTheLeftAndDoNotScroll) {
    BareTree tree;
    tree.columns[0].SetOption(coFixed, true);
    tree.offsetX = -120;
    EXPECT_EQ(tree.columns.ColumnFromPosition({99, 0}), 0);
    EXPECT_EQ(tree.columns.ColumnFromPosition({100, 0}), 2);
    EXPECT_EQ(tree.columns.ColumnFromPosition({100, 0}, false), 1);

    tree.columns[2].SetPosition(0);
    EXPECT_TRUE(tree.columns[2].Has(coFixed));
    tree.columns[0].SetPosition(2);
    EXPECT_FALSE(tree.columns[0].Has(coFixed));
}

TEST(Columns, OneFillsTheFreeWidth) {
    BareTree tree;
    tree.show();
    tree.header.SetAutoSizeIndex(1);
    tree.header.SetOption(hoAutoResize, true);
    EXPECT_EQ(tree.Widths(), (Ints{100, 200, 100}));

    Ints resized;
    tree.header.OnColumnResize = [&](TColumnIndex column) { resized.push_back(column); };
    tree.columns[0].SetWidth(150);
    EXPECT_EQ(tree.Widths(), (Ints{150, 150, 100}));
    EXPECT_EQ(resized, (Ints{1, 0}));
    tree.columns[1].SetWidth(20);
    tree.resize(500, 200);
    EXPECT_EQ(tree.Widths(), (Ints{150, 250, 100}));
}

TEST(Columns, SpringsShareTheChangeAndCarryFractions) {
    BareTree tree;
    tree.header.SetOption(hoAutoSpring, true);
    tree.columns[0].SetOption(coAutoSpring, true);
    tree.columns[2].SetOption(coAutoSpring, true);
    tree.show();
    tree.resize(405, 200);
    EXPECT_EQ(tree.Widths(), (Ints{102, 100, 102}));
    tree.resize(406, 200);
    EXPECT_EQ(tree.Widths(), (Ints{103, 100, 103}));
    tree.resize(386, 200);
    EXPECT_EQ(tree.Widths(), (Ints{93, 100, 93}));
}

TEST(Columns, FollowTheTreeUntilToldOtherwise) {
    BareTree tree;
    tree.setLayoutDirection(Qt::RightToLeft);
    tree.columns[1].SetBiDiMode(Qt::LeftToRight);
    tree.columns[1].SetColor(Qt::red);
    tree.columns[1].SetText(u"Имя"_qs);
    EXPECT_TRUE(tree.columns[0].UseRightToLeftReading());
    EXPECT_FALSE(tree.columns[1].Options().HasAny({coParentBidiMode, coParentColor}));
    EXPECT_EQ(tree.columns[1].GetDisplayName(), "Column 1");

    BareTree other;
    other.columns[0].Assign(tree.columns[1]);
    EXPECT_TRUE(other.columns[0].Equals(tree.columns[1]));
}

TEST(CaptionLayout, PlacesTextImageAndSortGlyph) {
    struct Case {
        TAlignment alignment;
        TGridHeaderColumnLayout layout;
        Qt::LayoutDirection direction;
        int clientWidth;
        Ints expected;  // the left edges of image, text and sort glyph, and the text's width
    };
    const Case cases[] = {
        {taLeftJustify, blGlyphLeft, Qt::LeftToRight, 200, {4, 24, 68, 40}},
        {taLeftJustify, blGlyphRight, Qt::LeftToRight, 200, {48, 4, 68, 40}},
        {taRightJustify, blGlyphLeft, Qt::LeftToRight, 200, {116, 136, 180, 40}},
        {taCenter, blGlyphLeft, Qt::LeftToRight, 200, {70, 90, 134, 40}},
        {taCenter, blGlyphTop, Qt::LeftToRight, 200, {92, 72, 116, 40}},
        {taLeftJustify, blGlyphTop, Qt::LeftToRight, 200, {92, 4, 112, 40}},
        {taRightJustify, blGlyphTop, Qt::LeftToRight, 200, {92, 136, 180, 40}},
        {taRightJustify, blGlyphLeft, Qt::RightToLeft, 200, {24, 44, 4, 40}},
        {taLeftJustify, blGlyphLeft, Qt::LeftToRight, 60, {4, 24, 40, 12}},
    };
    for (const Case& test : cases) {
        ColumnSettings column;
        column.alignment = test.alignment;
        column.layout = test.layout;
        column.biDiMode = test.direction;
        const CaptionLayout layout =
            ComputeHeaderLayout(column, {0, 0, test.clientWidth, 40},
                                {.text = {40, 12}, .image = {16, 16}, .sortGlyph = {16, 16}});
        EXPECT_EQ(
            (Ints{layout.image.x(), layout.text.x(), layout.sortGlyph.x(), layout.text.width()}),
            test.expected);
        EXPECT_EQ(layout.text.y(), test.layout == blGlyphTop ? 24 : 14);
    }
}

}  // namespace
}  // namespace quillix::test
