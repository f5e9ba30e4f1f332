#include "treeview/StringTreeGrid.h"

#include "treeview/GridError.h"
#include "treeview/header/GridHeader.h"
#include "treeview/input/CellEditing.h"
#include "treeview/input/StringEditLink.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/paint/TextPainter.h"
#include "treeview/view/CellLayout.h"
#include "treeview/view/Scroller.h"

namespace quillix {

TStringTreeGrid::TStringTreeGrid(QWidget* parent)
    : TBaseTreeGrid(parent), widthOffset_(Nodes().AllocateInternalDataArea(sizeof(std::int32_t))) {}

// The editor works on a string tree, so it cannot wait for the base class to close it.
TStringTreeGrid::~TStringTreeGrid() {
    SilenceEvents();
    Editing().Abandon();
}

void TStringTreeGrid::SetDefaultText(const QString& text) {
    defaultText_ = text;
    ForgetCellWidths();
    Updates().LayoutChanged();
}

QString TStringTreeGrid::Text(PGridNode node, TColumnIndex column) {
    GridAssert(node, "Node must not be nil.");
    QString text = defaultText_;
    if (const PGridNode ready = Initializer().Ready(node))
        OnGetText.Tell(WalkScope(), ready, column, ttNormal, text);
    return text;
}

void TStringTreeGrid::SetText(PGridNode node, TColumnIndex column, const QString& text) {
    const NodeRef changed(Nodes(), node);
    OnNewText.Tell(WalkScope(), node, column, text);
    InvalidateNode(changed);
    if (!Updates().Updating())
        Scroll().UpdateScrollBars();
}

GridTextStyle TStringTreeGrid::TextStyle(PGridNode node, TColumnIndex column) {
    GridTextStyle style{.font = font(), .color = palette().color(QPalette::Text)};
    OnPaintText.Tell(WalkScope(), style, node, column, ttNormal);
    return style;
}

int TStringTreeGrid::MeasureCellText(const QFont& font, const QString& text) {
    return measurer_.Width(font, text);
}

GridTextInfo TStringTreeGrid::GetTextInfo(PGridNode node, TColumnIndex column) {
    const WalkScope walk;
    GridTextInfo info{.text = Text(node, column)};
    if (!NodeStore::Gone(node))
        info.font = TextStyle(node, column).font;
    if (NodeStore::Gone(node))
        return info;
    info.bounds = Cells().GetDisplayRect(node, column, true, !node->Has(vsMultiline));
    if (Has(toShowHorzGridLines))
        info.bounds.adjust(0, 0, 0, -1);
    const int growth = (QFontMetrics(info.font).height() - info.bounds.height()) / 2;
    info.bounds.adjust(0, -growth, 0, growth);
    return info;
}

int TStringTreeGrid::WrappedTextHeight(PGridNode node, TColumnIndex column, const QString& text) {
    const int cellWidth =
        column > NoColumn ? Cells().SpanEmptyColumns(node, column).width : Cells().RowWidth();
    const QRect content = Cells().Geometry(node, column, {0, 0, cellWidth, 0}).content;
    const QRect space(0, 0, content.width() - 2 * Appearance().TextMargin, 0);
    return QFontMetrics(TextStyle(node, column).font)
        .boundingRect(space, Qt::TextWordWrap, text.isEmpty() ? Text(node, column) : text)
        .height();
}

void TStringTreeGrid::InvalidateNode(PGridNode node) {
    if (!UnlessRoot(node))
        return;
    CachedWidthOf(node) = 0;
    node->States.Exclude(vsHeightMeasured);
    TBaseTreeGrid::InvalidateNode(node);
}

void TStringTreeGrid::ForgetCellWidths() {
    measurer_ = TextMeasurer(font());
    for (PGridNode node = Nodes().Root()->FirstChild; node; node = NextInPreOrder(node))
        CachedWidthOf(node) = 0;
}

int TStringTreeGrid::GetCellWidth(PGridNode node, TColumnIndex column) {
    if (node->Has(vsMultiline) && column > NoColumn)
        return Header().Columns()[column].Width();
    if (column != Header().MainColumn() || node->IsRoot())
        return TextWidthWithMargins(node, column);
    const WalkScope walk;
    if (CachedWidthOf(node) != 0)
        return CachedWidthOf(node);
    const int width = TextWidthWithMargins(node, column);
    return NodeStore::Gone(node) ? width : CachedWidthOf(node) = width;
}

bool TStringTreeGrid::CellIsEmpty(PGridNode node, TColumnIndex column) {
    const WalkScope walk;
    return Text(node, column).isEmpty() && !NodeStore::Gone(node) &&
           TBaseTreeGrid::CellIsEmpty(node, column);
}

void TStringTreeGrid::PaintCell(const TGridPaintInfo& info) {
    PaintCellTexts(*this, info);
}

int TStringTreeGrid::MatchSearchText(PGridNode node, const QString& text) {
    if (OnIncrementalSearch)
        return TBaseTreeGrid::MatchSearchText(node, text);
    return Text(node, Focus().ColumnOrMain()).startsWith(text) ? 0 : 1;
}

std::shared_ptr<IGridEditLink> TStringTreeGrid::DoCreateEditor(PGridNode node,
                                                               TColumnIndex column) {
    const std::shared_ptr<IGridEditLink> link = TBaseTreeGrid::DoCreateEditor(node, column);
    return link ? link : std::make_shared<TStringEditLink>();
}

int TStringTreeGrid::TextWidthWithMargins(PGridNode node, TColumnIndex column) {
    const WalkScope walk;
    const QString text = Text(node, column);
    const int margins = 2 * Appearance().TextMargin;
    if (text.isEmpty() || NodeStore::Gone(node))
        return margins;
    return margins + MeasureCellText(TextStyle(node, column).font, text);
}

std::int32_t& TStringTreeGrid::CachedWidthOf(PGridNode node) const {
    return *reinterpret_cast<std::int32_t*>(reinterpret_cast<std::byte*>(node) + widthOffset_);
}

}  // namespace quillix
