// Geometry, scrolling and painting.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "support/Printers.h"
#include "treeview/TestGrid.h"
#include "treeview/paint/CheckImages.h"
#include "treeview/paint/TextRoutines.h"
#include "treeview/paint/TreePainter.h"

namespace quillix::test {
namespace {

QIcon Square(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

QColor PixelAt(TestGrid& grid, QPoint point) {
    return grid.viewport()->grab().toImage().pixelColor(point);
}

// The parts that a row's pixels hit, from left to right, each with the x at which it begins.
QString PartsAlong(TestGrid& grid, int y, int width) {
    const std::pair<THitPosition, const char*> parts[] = {
        {hiOnItemIndent, "indent"}, {hiOnItemButton, "button"}, {hiOnItemCheckbox, "check"},
        {hiOnStateIcon, "state"},   {hiOnNormalIcon, "icon"},   {hiOnItemLabel, "label"},
    };
    QStringList found;
    const char* last = nullptr;
    for (int x = 0; x < width; ++x) {
        const THitPositions positions = grid.Cells().GetHitTestInfoAt({x, y}).HitPositions;
        for (const auto& [position, name] : parts) {
            if (positions.Has(position) && std::exchange(last, name) != name)
                found << name + QString::number(x);
        }
    }
    return found.join(' ');
}

TEST(Layout, HitTestsAndPaintingAgreeInBothReadingOrders) {
    TestGrid grid;
    grid.AddColumns({200});
    grid.Build("a(b(c))");
    grid.Expansion().ToggleNode(grid["a"]);
    grid["b"]->CheckType = ctCheckBox;
    grid.SetOption(toCheckSupport);
    grid.SetAppearance({.Images = {{Square(Qt::red)}}, .StateImages = {{Square(Qt::green)}}});
    grid.OnGetImageIndex = [](PGridNode, TGridImageKind kind, TColumnIndex, bool&, int& index) {
        index = kind == ikOverlay ? -1 : 0;
    };
    grid.ShowAndFocus();

    const int text = grid.fontMetrics().horizontalAdvance("b") + 8;
    EXPECT_EQ(PartsAlong(grid, 27, 200),
              "indent0 button19 indent34 check40 state58 icon76 label94");
    EXPECT_EQ(grid.Cells().GetDisplayRect(grid["b"], 0, true), QRect(94, 18, text, 18));
    EXPECT_EQ(PixelAt(grid, {58, 27}), Qt::green);
    EXPECT_EQ(PixelAt(grid, {76, 27}), Qt::red);
    EXPECT_EQ(grid.Cells().GetMaxColumnWidth(0), 94 + text);
    EXPECT_TRUE(grid.Cells().GetDisplayRect(grid["c"], 0, false).isEmpty());

    grid.Header().Columns()[0].SetBiDiMode(Qt::RightToLeft);
    EXPECT_EQ(
        PartsAlong(grid, 27, 200),
        QString("label%1 icon108 state126 check144 indent164 button165 indent180").arg(106 - text));
    EXPECT_EQ(PixelAt(grid, {108, 27}), Qt::red);

    EXPECT_EQ(grid.Cells().GetHitTestInfoAt({5, -1}).HitPositions, THitPositions{hiAbove});
    EXPECT_EQ(grid.Cells().GetHitTestInfoAt({5, 90}).HitPositions, THitPositions{hiNowhere});
}

TEST(Layout, FixedColumnsStayAndEmptyCellsAreSpanned) {
    TestGrid grid;
    grid.AddColumns({50, 300, 300, 300});
    TTreeGridColumns& columns = grid.Header().Columns();
    columns[0].SetOption(coFixed, true);
    columns[0].SetColor(Qt::yellow);
    columns[2].SetColor(Qt::cyan);
    grid.Build("a");
    grid.OnGetText = [](PGridNode, TColumnIndex column, TGridTextType, QString& text) {
        text = column == 2 ? "" : "x";
    };
    grid.ShowAndFocus();
    grid.Scroll().SetOffsetX(-320);

    EXPECT_EQ(PixelAt(grid, {49, 5}), Qt::yellow);
    EXPECT_EQ(PixelAt(grid, {50, 5}), Qt::cyan);
    EXPECT_EQ(grid.Cells().GetHitTestInfoAt({49, 5}).HitColumn, 0);
    EXPECT_EQ(grid.Cells().GetHitTestInfoAt({50, 5}).HitColumn, 2);

    grid.SetOption(toAutoSpanColumns);
    EXPECT_EQ(grid.Cells().GetHitTestInfoAt({50, 5}).HitColumn, 1);
    EXPECT_EQ(PixelAt(grid, {50, 5}), grid.Color());
}

TEST(Scrolling, BringsNodesIntoViewAndFollowsAShrinkingTree) {
    TestGrid grid;
    grid.Structure().SetRootNodeCount(100);
    grid.Build("a(b)");
    grid.ShowAndFocus();
    const int page = grid.viewport()->height();

    EXPECT_TRUE(grid.Scroll().ScrollIntoView(grid["b"], false));
    EXPECT_EQ(grid.Cells().GetDisplayRect(grid["b"], NoColumn, false).bottom(), page - 1);
    EXPECT_FALSE(grid.Scroll().ScrollIntoView(grid["a"], false));
    const PGridNode middle = grid.Rows().RowAt(50 * 18).node;
    EXPECT_TRUE(grid.Scroll().ScrollIntoView(middle, true));
    EXPECT_EQ(grid.Cells().GetDisplayRect(middle, NoColumn, false).top(), page / 2);

    grid.Structure().SetRootNodeCount(20);
    EXPECT_EQ(grid.Scroll().OffsetY(), page - 20 * 18);
    grid.Structure().Clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.verticalScrollBar()->isVisible(); }));
    grid.Add(QString(200, 'w'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.horizontalScrollBar()->isVisible(); }));
    EXPECT_THROW(grid.Scroll().SetScrollBarOptions({.ScrollBarStyle = sbmFlat}),
                 EGridAssertionFailed);
}

TEST(Painting, TouchesOnlyTheRowsOnThePageAndMeasuresThemOnTheWay) {
    TestGrid grid;
    grid.AddColumns({100});
    grid.ShowAndFocus();
    int initialized = 0;
    std::vector<QRect> rows;
    grid.OnInitNode = [&](PGridNode, PGridNode, TGridNodeInitStates&) { ++initialized; };
    grid.OnMeasureItem = [](PGridNode, int& height) { height = 70; };
    grid.OnAfterItemPaint = [&](QPainter&, PGridNode, QRect row) { rows.push_back(row); };
    grid.Structure().SetRootNodeCount(100'000);
    grid.Scroll().SetOffsetY(-50'000 * 18);
    grid.viewport()->grab();
    EXPECT_EQ(initialized, 3);
    ASSERT_GE(rows.size(), 3U);
    EXPECT_EQ(rows[2].top(), 140);
}

TEST(Painting, ASelectedOnlyPassShowsTheSelectedBranchesAndBelowTheRowsOnlyTheBackground) {
    TestGrid grid;
    grid.Build("a(b c) d e");
    grid.Expansion().ToggleNode(grid["a"]);
    grid.resize(200, 200);
    QStringList painted;
    int backgrounds = 0;
    grid.OnBeforeItemPaint = [&](QPainter&, PGridNode node, QRect, bool&) {
        painted << grid.NameOf(node);
    };
    grid.OnPaintBackground = [&](QPainter&, QRect, bool&) { ++backgrounds; };
    QImage image(200, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    const auto paint = [&](QRect window, TGridInternalPaintOptions options) {
        painted.clear();
        backgrounds = 0;
        grid.Painter().PaintTree(painter, window, {}, options);
        return painted.join(' ');
    };
    EXPECT_EQ(paint({0, 200, 200, 100}, {poBackground}), "");
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(paint({0, 0, 200, 200}, {poSelectedOnly}), "");
    grid.Selection().SetSelected(grid["a"], true);
    EXPECT_EQ(paint({0, 0, 200, 200}, {poSelectedOnly}), "a b c");
}

TEST(Painting, AChangeRepaintsItsRowAndAnUpdateRepaintsOnce) {
    TestGrid grid;
    grid.Build("a b c");
    grid.ShowAndFocus();
    QString painted;
    grid.OnAfterItemPaint = [&](QPainter&, PGridNode node, QRect) { painted += grid.NameOf(node); };
    const auto paintedAfter = [&](const std::function<void()>& change) {
        QCoreApplication::processEvents();
        painted.clear();
        change();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !painted.isEmpty(); }));
        return painted;
    };
    EXPECT_EQ(paintedAfter([&] { grid.Selection().SetSelected(grid["b"], true); }), "b");
    EXPECT_EQ(paintedAfter([&] {
                  InUpdate(grid, [&] {
                      grid.Add("d");
                      QCoreApplication::processEvents();
                      grid.Structure().DeleteNode(grid["a"]);
                  });
              }),
              "bcd");
    EXPECT_EQ(paintedAfter([&] { grid.SetText(grid["d"], NoColumn, "e"); }), "e");
}

TEST(Painting, ShowsSelectionDropMarkAndGridLines) {
    TestGrid grid;
    GridAppearance look;
    look.Colors[TGridColor::FocusedSelectionColor] = Qt::blue;
    look.Colors[TGridColor::UnfocusedSelectionColor] = Qt::gray;
    look.Colors[TGridColor::DropMarkColor] = Qt::red;
    look.Colors[TGridColor::GridLineColor] = Qt::green;
    grid.SetAppearance(look);
    grid.AddColumns({100, 100});
    grid.Build("a b");
    grid.SetOption(toShowHorzGridLines);
    grid.Selection().SetSelected(grid["a"], true);
    grid.DropTarget().node = grid["b"];
    grid.DropTarget().mode = dmAbove;
    grid.ShowAndFocus();

    EXPECT_EQ(PixelAt(grid, {24, 9}), Qt::blue);
    EXPECT_EQ(PixelAt(grid, {190, 9}), grid.Color());
    EXPECT_EQ(PixelAt(grid, {190, 17}), Qt::green);
    EXPECT_EQ(PixelAt(grid, {190, 18}), Qt::red);
    grid.SetOption(toFullRowSelect);
    grid.clearFocus();
    EXPECT_EQ(PixelAt(grid, {190, 9}), Qt::gray);
    grid.SetOption(toHideSelection);
    EXPECT_EQ(PixelAt(grid, {190, 9}), grid.Color());

    grid.setEnabled(false);
    EXPECT_GT(qAbs(grid.Color(TGridColor::DisabledColor).lightness() - grid.Color().lightness()),
              80);
}

TEST(Painting, TheBackgroundPictureScrollsUnlessItIsStatic) {
    QPixmap tile(40, 40);
    tile.fill(Qt::red);
    QPainter(&tile).fillRect(0, 0, 20, 20, Qt::blue);
    TestGrid grid;
    grid.AddColumns({80, 900});
    grid.Header().Columns()[0].SetOption(coFixed, true);
    grid.SetDefaultText({});
    grid.SetTreeOptions({.PaintOptions = {toShowBackground}});
    grid.SetAppearance({.Background = tile});
    grid.Structure().SetRootNodeCount(100);
    grid.ShowAndFocus();
    const QImage unscrolled = grid.viewport()->grab({0, 0, 200, 100}).toImage();

    grid.Scroll().SetOffsetXY({-20, -20});
    EXPECT_EQ(PixelAt(grid, {10, 30}), Qt::blue);
    EXPECT_EQ(PixelAt(grid, {90, 30}), Qt::red);
    EXPECT_EQ(PixelAt(grid, {110, 30}), Qt::blue);
    grid.SetOption(toStaticBackground);
    EXPECT_EQ(grid.viewport()->grab({0, 0, 200, 100}).toImage(), unscrolled);
}

TEST(Painting, BandsEncloseTheirChildrenAndAPlainBorderHasItsColour) {
    TestGrid grid;
    GridAppearance look{.LineMode = lmBands};
    look.Colors[TGridColor::GridLineColor] = Qt::green;
    look.Colors[TGridColor::BorderColor] = Qt::red;
    grid.SetAppearance(look);
    grid.SetOption(toShowHorzGridLines);
    grid.setFrameStyle(QFrame::Box | QFrame::Plain);
    grid.Build("a(b) c");
    grid.Expansion().FullExpand();
    grid.ShowAndFocus();

    EXPECT_EQ(grid.grab().toImage().pixelColor(0, 50), Qt::red);
    EXPECT_EQ(PixelAt(grid, {5, 17}), grid.Color());
    EXPECT_EQ(PixelAt(grid, {18, 25}), Qt::green);
    EXPECT_EQ(PixelAt(grid, {5, 35}), Qt::green);
    grid.SetOption(toShowTreeLines, false);
    EXPECT_EQ(PixelAt(grid, {5, 17}), Qt::green);
}

TEST(Painting, TheToggleAnimationEndsWithThePlainTree) {
    TestGrid grid;
    grid.Build("a(b c) d");
    grid.SetBehaviour({.AnimationDuration = 20});
    grid.ShowAndFocus();
    const QRect below(0, 18, 100, 100);
    const QImage collapsed = grid.viewport()->grab(below).toImage();
    grid.Expansion().ToggleNode(grid["a"]);
    EXPECT_EQ(grid.Nodes().VisibleCount(), 4U);
    EXPECT_EQ(grid.viewport()->grab(below).toImage(), collapsed);
    ASSERT_TRUE(grid.Has(tsInAnimation));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.Has(tsInAnimation); }));
    EXPECT_NE(grid.viewport()->grab(below).toImage(), collapsed);
}

TEST(Accessibility, ShowsTheRowsOnThePage) {
    TestGrid grid;
    grid.AddColumns({100, 100});
    grid.Structure().SetRootNodeCount(1000);
    grid.Build("a(b)");
    grid.ShowAndFocus();
    grid.Focus().SetFocusedNode(grid["a"]);
    const QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&grid);
    EXPECT_LT(tree->childCount(), 20);
    const QAccessibleInterface* row = tree->focusChild();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(tree->indexOfChild(row), tree->childCount() - 1);
    EXPECT_EQ(row->text(QAccessible::Name), "a, a1");
    EXPECT_TRUE(row->state().focused && row->state().collapsed && !row->state().selected);
    grid.Structure().Clear();
    EXPECT_FALSE(row->isValid());
}

TEST(CheckImages, AreNumberedByTypeStateAndMood) {
    EXPECT_EQ(CheckImageIndex(ctNone, csCheckedNormal, true, false), -1);
    EXPECT_EQ(CheckImageIndex(ctRadioButton, csUncheckedNormal, true, false), 1);
    EXPECT_EQ(CheckImageIndex(ctRadioButton, csCheckedPressed, false, true), 8);
    EXPECT_EQ(CheckImageIndex(ctCheckBox, csCheckedNormal, true, true), 14);
    EXPECT_EQ(CheckImageIndex(ctButton, csMixedPressed, true, true), 19);
    EXPECT_EQ(CheckImageIndex(ctButton, csCheckedNormal, true, false), 21);
}

TEST(CellText, IsShortenedByWholeCharacters) {
    const QFontMetrics metrics{QFont()};
    const int dots = metrics.horizontalAdvance("...");
    EXPECT_EQ(ShortenString(metrics, "abcdef", dots + metrics.horizontalAdvance("abc"), false),
              "abc...");
    EXPECT_EQ(ShortenString(metrics, "abcdef", dots + metrics.horizontalAdvance("def"), true),
              "...def");
    EXPECT_EQ(ShortenString(metrics, "abcdef", dots, false), "");
    EXPECT_EQ(ShortenString(metrics, QStringLiteral("ae\u0301"), 1000, false), "a...");
    const QString faces = QStringLiteral("\U0001F600").repeated(5);
    for (int width = 0; width < 100; ++width) {
        EXPECT_TRUE(ShortenString(metrics, faces, width, false).isValidUtf16()) << width;
        EXPECT_TRUE(ShortenString(metrics, faces, width, true).isValidUtf16()) << width;
    }
}

TEST(CellText, LosesOnlyTheWordsThatCannotBeWrapped) {
    const QFontMetrics metrics{QFont()};
    const int width = metrics.horizontalAdvance("...") + metrics.horizontalAdvance("www");
    EXPECT_EQ(ShortenLongWords(metrics, "a b-c wwwwwwww\nd wwwwww-e", width),
              QStringLiteral("a b-c www...\nd www...\u200Be"));
}

TEST(CellText, IsMeasuredAgainWhenSelectionFocusOrCheckChangeItsFont) {
    TestGrid grid;
    const PGridNode node = grid.Add("name");
    node->CheckType = ctCheckBox;
    grid.OnPaintText = [&](GridTextStyle& style, PGridNode, TColumnIndex, TGridTextType) {
        const int marks = node->Has(vsSelected) + (grid.Focus().FocusedNode() == node) +
                          (node->CheckState == csCheckedNormal);
        style.font.setPixelSize(10 + 10 * marks);
    };
    const auto widthAfter = [&](const std::function<void()>& change) {
        change();
        return grid.GetCellWidth(node, NoColumn);
    };
    const int plain = widthAfter([] {});
    const int selected = widthAfter([&] { grid.Selection().SetSelected(node, true); });
    const int focused = widthAfter([&] { grid.Focus().SetFocusedNode(node); });
    EXPECT_GT(selected, plain);
    EXPECT_GT(focused, selected);
    EXPECT_GT(widthAfter([&] { grid.Checks().SetCheckState(node, csCheckedNormal); }), focused);
    EXPECT_EQ(widthAfter([&] { grid.Selection().ClearSelection(); }), focused);
}

TEST(CellText, IsShortenedAndEditedInTheFontThatTheOwnerChose) {
    TestGrid grid;
    grid.AddColumns({100, 40});
    grid.Build("name");
    grid.OnPaintText = [](GridTextStyle& style, PGridNode, TColumnIndex, TGridTextType) {
        style.font.setBold(true);
    };
    QFont bold = grid.font();
    bold.setBold(true);
    std::vector<int> dots;
    grid.OnShortenString = [&](const QFontMetrics& metrics, PGridNode, TColumnIndex, const QString&,
                               int, bool, QString&,
                               bool&) { dots.push_back(metrics.horizontalAdvance("...")); };
    grid.names[grid["name"]] = QString(40, 'w');
    grid.resize(200, 100);
    grid.grab();
    ASSERT_EQ(dots.size(), 2U);
    EXPECT_EQ(dots[1], QFontMetrics(bold).horizontalAdvance("..."));

    grid.SetOption(toEditable);
    ASSERT_TRUE(grid.Editing().EditNode(grid.Walk().GetFirst(), 1));
    EXPECT_TRUE(grid.findChild<QLineEdit*>()->font().bold());
}

TEST(CellText, TheStaticTextIsAskedForUnlessCentredAndTheFullImageEventComesFirst) {
    TestGrid grid;
    grid.AddColumns({100});
    grid.Build("a");
    grid.SetOption(toShowStaticText);
    int statics = 0;
    grid.OnGetText = [&](PGridNode, TColumnIndex, TGridTextType type, QString& text) {
        statics += type == ttStatic;
        text = "x";
    };
    int plain = 0;
    int full = 0;
    grid.OnGetImageIndex = [&](PGridNode, TGridImageKind, TColumnIndex, bool&, int&) { ++plain; };
    grid.OnGetImageIndexEx = [&](PGridNode, TGridImageKind, TColumnIndex, bool&, int&,
                                 const ImageList*&) { ++full; };
    grid.resize(200, 100);
    grid.grab();
    EXPECT_GT(statics, 0);
    EXPECT_GT(full, 0);
    EXPECT_EQ(plain, 0);

    statics = 0;
    grid.Header().Columns()[0].SetAlignment(taCenter);
    grid.grab();
    EXPECT_EQ(statics, 0);
}

TEST(CellText, TheStaticTextFollowsTheTextOrStartsAtTheLeftEdgeIfTheTextIsAlignedRight) {
    TestGrid grid;
    grid.AddColumns({300});
    grid.SetOption(toShowStaticText);
    grid.Build("a");
    grid.OnGetText = [](PGridNode, TColumnIndex, TGridTextType type, QString& text) {
        text = type == ttStatic ? "WWW" : "a";
    };
    grid.OnPaintText = [](GridTextStyle& style, PGridNode, TColumnIndex, TGridTextType type) {
        style.color = type == ttStatic ? Qt::red : Qt::black;
    };
    grid.resize(320, 100);
    // Where the red pixels of the row begin and end.
    const auto staticSpan = [&] {
        const QImage image = grid.viewport()->grab().toImage();
        int first = image.width();
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < 18; ++y) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100) {
                    first = std::min(first, x);
                    last = x;
                }
            }
        }
        return std::pair{first, last};
    };
    const CellGeometry cell = grid.Cells().Geometry(grid.Walk().GetFirst(), 0);
    const int margin = grid.Appearance().TextMargin;
    const int text = QFontMetrics(grid.font()).horizontalAdvance("a");
    const int wide = QFontMetrics(grid.font()).horizontalAdvance("WWW");
    auto [first, last] = staticSpan();
    EXPECT_GE(first, cell.content.left() + text + 3 * margin);
    EXPECT_LE(last, cell.content.left() + text + 3 * margin + wide + 1);

    grid.Header().Columns()[0].SetAlignment(taRightJustify);
    std::tie(first, last) = staticSpan();
    EXPECT_GE(first, cell.content.left());
    EXPECT_LE(last, cell.content.left() + wide + 1);
}

TEST(CellText, IsMeasuredAsQtShapesIt) {
    TestGrid grid;
    QFont larger = grid.font();
    larger.setPointSize(20);
    const PGridNode node = grid.Add("");
    for (const QString text : {"AVATAR Today.jpg", "office waffle", "Grüße Жук", "שלום", "a\tb"}) {
        grid.SetText(node, NoColumn, text);
        for (const QFont& font : {QFont(), larger}) {
            grid.setFont(font);
            EXPECT_NEAR(grid.GetCellWidth(node, NoColumn),
                        QFontMetrics(font).horizontalAdvance(text) + 8, 1);
        }
    }
}

TEST(CellText, WrapsAnewWhenItsColumnIsResized) {
    TestGrid grid;
    grid.AddColumns({380});
    const PGridNode node = grid.Add("one two three four five six");
    node->States.Include(vsMultiline);
    grid.SetOption(toVariableNodeHeight);
    grid.OnMeasureItem = [&](PGridNode item, int& height) {
        height = grid.WrappedTextHeight(item, 0);
    };
    const int oneLine = grid.Rows().GetNodeHeight(node);
    grid.Header().Columns()[0].SetWidth(80);
    EXPECT_GE(grid.Rows().GetNodeHeight(node), 2 * oneLine);
}

}  // namespace
}  // namespace quillix::test
