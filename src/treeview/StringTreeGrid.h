#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "treeview/BaseTreeGrid.h"
#include "treeview/paint/TextMeasurer.h"

namespace quillix {

// How a text is about to be drawn; OnPaintText may change it.
struct GridTextStyle {
    QFont font;
    QColor color;
    QColor background;  // invalid: the cell shows through
};

struct GridTextInfo {
    QFont font;
    QRect bounds;  // one line high, in viewport coordinates
    QString text;
};

// A tree whose cells are texts. It asks for them whenever it needs them and stores none.
class TStringTreeGrid : public TBaseTreeGrid {
    Q_OBJECT

public:
    explicit TStringTreeGrid(QWidget* parent = nullptr);
    ~TStringTreeGrid() override;

    Event<PGridNode, TColumnIndex, TGridTextType, QString&> OnGetText;
    Event<GridTextStyle&, PGridNode, TColumnIndex, TGridTextType> OnPaintText;
    Event<PGridNode, TColumnIndex, const QString&> OnNewText;
    Event<PGridNode, TColumnIndex, TGridTooltipLineBreakStyle&, QString&> OnGetHint;
    Event<const QFontMetrics&, PGridNode, TColumnIndex, const QString&, int /*space*/,
          bool /*rightToLeft*/, QString& /*result*/, bool& /*done*/>
        OnShortenString;

    // What a cell says when OnGetText leaves it alone.
    const QString& DefaultText() const { return defaultText_; }
    void SetDefaultText(const QString& text);

    QString Text(PGridNode node, TColumnIndex column);
    void SetText(PGridNode node, TColumnIndex column, const QString& text);
    // The tree's font and text colour, as OnPaintText leaves them for the cell.
    GridTextStyle TextStyle(PGridNode node, TColumnIndex column);
    int MeasureCellText(const QFont& font, const QString& text);
    // The handlers asked may delete the node, which then has no bounds: a caller that goes on with
    // it asks Gone inside its own WalkScope.
    GridTextInfo GetTextInfo(PGridNode node, TColumnIndex column);
    // The height of `text`, or of the cell's own text, when it is wrapped into the cell.
    int WrappedTextHeight(PGridNode node, TColumnIndex column, const QString& text = {});

    void InvalidateNode(PGridNode node) override;
    void ForgetCellWidths() override;
    int GetCellWidth(PGridNode node, TColumnIndex column) override;
    bool CellIsEmpty(PGridNode node, TColumnIndex column) override;
    bool SpansEmptyColumns() const override { return Has(toAutoSpanColumns); }
    void PaintCell(const TGridPaintInfo& info) override;
    int MatchSearchText(PGridNode node, const QString& text) override;
    std::shared_ptr<IGridEditLink> DoCreateEditor(PGridNode node, TColumnIndex column) override;

private:
    int TextWidthWithMargins(PGridNode node, TColumnIndex column);
    // The width of the main column's text; 0 until it is measured.
    std::int32_t& CachedWidthOf(PGridNode node) const;

    QString defaultText_ = QStringLiteral("Node");
    std::size_t widthOffset_;
    TextMeasurer measurer_{font()};
};

}  // namespace quillix
