#pragma once

#include <memory>
#include <type_traits>

#include <QAbstractScrollArea>

#include "treeview/GridEvents.h"
#include "treeview/GridOptions.h"
#include "treeview/GridSettings.h"

namespace quillix {

class AutoScroller;
class CellEditing;
class CellLayout;
class ChangeNotifier;
class GridChecks;
class GridClipboard;
class GridDataExchange;
class GridDragSource;
class GridDropSite;
class GridExpansion;
class GridFocus;
class GridHints;
class GridMenus;
class GridSelection;
class GridStreams;
class GridStructure;
class HeaderLink;
class IncrementalSearch;
class KeyboardInput;
class MouseInput;
class NodeInitializer;
class NodeSorter;
class NodeStore;
class NodeWalker;
class Repainter;
class RowIndex;
class RubberBand;
class Scroller;
class TGridHeader;
class ToggleAnimation;
class TreePainter;
class WheelPanning;
struct DropMark;
struct TGridPaintInfo;

// A tree and grid control that stores no content: it keeps a small record for each node and asks
// its owner for the rest through events.
//
// This class holds the settings and the state flags, and hands Qt's events to the collaborators
// that do the work. Callers reach those through the accessors; TreeGrid.h includes them all.
// A descendant supplies the content of the cells.
class TBaseTreeGrid : public QAbstractScrollArea, public GridEvents {
    Q_OBJECT

public:
    explicit TBaseTreeGrid(QWidget* parent = nullptr);
    // Frees the nodes. OnFreeNode still fires; no other event does.
    ~TBaseTreeGrid() override;

    NodeStore& Nodes() const { return *nodes_; }
    NodeInitializer& Initializer() const { return *initializer_; }
    NodeWalker& Walk() const { return *walker_; }
    GridStructure& Structure() const { return *structure_; }
    NodeSorter& Sorter() const { return *sorter_; }
    GridExpansion& Expansion() const { return *expansion_; }
    GridSelection& Selection() const { return *selection_; }
    GridFocus& Focus() const { return *focus_; }
    GridChecks& Checks() const { return *checks_; }
    ChangeNotifier& Updates() const { return *updates_; }

    TGridHeader& Header() const { return *header_; }
    RowIndex& Rows() const { return *rows_; }
    CellLayout& Cells() const { return *cells_; }
    Scroller& Scroll() const { return *scroller_; }
    Repainter& Repaints() const { return *repainter_; }
    TreePainter& Painter() const { return *painter_; }
    ToggleAnimation& Animation() const { return *animation_; }
    DropMark& DropTarget() const { return *dropTarget_; }

    MouseInput& Mouse() const { return *mouse_; }
    RubberBand& Band() const { return *band_; }
    IncrementalSearch& Search() const { return *search_; }
    GridMenus& Menus() const { return *menus_; }
    CellEditing& Editing() const { return *editing_; }

    GridStreams& Streams() const { return *streams_; }
    GridDataExchange& Exchange() const { return *exchange_; }
    GridClipboard& Clipboard() const { return *clipboard_; }
    AutoScroller& AutoScroll() const { return *autoScroller_; }
    GridDropSite& DropSite() const { return *dropSite_; }
    GridDragSource& DragSource() const { return *dragSource_; }
    WheelPanning& Panning() const { return *panning_; }
    GridHints& Hints() const { return *hints_; }

    const TTreeGridOptions& TreeOptions() const { return options_; }
    void SetTreeOptions(const TTreeGridOptions& options);
    template <typename Option>
    bool Has(Option option) const {
        return options_.Has(option);
    }
    template <typename Option>
    void SetOption(Option option, bool on = true) {
        TTreeGridOptions options = options_;
        options.Set(option, on);
        SetTreeOptions(options);
    }

    const GridAppearance& Appearance() const { return appearance_; }
    void SetAppearance(const GridAppearance& appearance);
    const GridBehaviour& Behaviour() const { return behaviour_; }
    void SetBehaviour(const GridBehaviour& behaviour);
    // The background, which is the palette's base colour.
    QColor Color() const;
    QColor Color(TGridColor color) const;
    // Copies the settings and the number of top-level nodes, but no node.
    void Assign(const TBaseTreeGrid& source);
    // Follows a change of the screen's resolution, if toAutoChangeScale asks for that.
    void ChangeScale(int multiplier, int divisor);

    TTreeGridStates TreeStates() const { return states_; }
    bool Has(TTreeGridState state) const { return states_.Has(state); }
    void DoStateChange(TTreeGridStates enter, TTreeGridStates leave = {});
    bool PaintsFocused() const { return hasFocus() || Has(toPopupMode); }

    // The node's content changed: what was measured of it is forgotten and its row is repainted.
    virtual void InvalidateNode(PGridNode node);
    // The font or the main column changed.
    virtual void ForgetCellWidths() {}
    // The width of a cell's content, without indentation and images.
    virtual int GetCellWidth(PGridNode node, TColumnIndex column);
    virtual bool CellIsEmpty(PGridNode node, TColumnIndex column);
    // Whether a cell takes over the empty cells that follow it.
    virtual bool SpansEmptyColumns() const { return false; }
    virtual void PaintCell(const TGridPaintInfo& info);
    // 0 is a match.
    virtual int MatchSearchText(PGridNode node, const QString& text);
    virtual std::shared_ptr<IGridEditLink> DoCreateEditor(PGridNode node, TColumnIndex column);

    void ReserveHeaderSpace(int height) { setViewportMargins(0, height, 0, 0); }

protected:
    // For destructors: the owner may be half gone, and hears of nothing but its freed nodes.
    void SilenceEvents();

    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    TTreeGridOptions options_;
    GridAppearance appearance_;
    GridBehaviour behaviour_;
    TTreeGridStates states_{tsUseThemes};
    TTreeGridStates leftMeanwhile_;  // what the changes made inside OnStateChange have ended

    // The store comes first: the others hold references into it.
    std::unique_ptr<NodeStore> nodes_;
    std::unique_ptr<NodeInitializer> initializer_;
    std::unique_ptr<NodeWalker> walker_;
    std::unique_ptr<GridStructure> structure_;
    std::unique_ptr<NodeSorter> sorter_;
    std::unique_ptr<GridExpansion> expansion_;
    std::unique_ptr<GridSelection> selection_;
    std::unique_ptr<GridFocus> focus_;
    std::unique_ptr<GridChecks> checks_;
    std::unique_ptr<ChangeNotifier> updates_;
    std::unique_ptr<RowIndex> rows_;
    std::unique_ptr<CellLayout> cells_;
    std::unique_ptr<Scroller> scroller_;
    std::unique_ptr<Repainter> repainter_;
    std::unique_ptr<TreePainter> painter_;
    std::unique_ptr<ToggleAnimation> animation_;
    std::unique_ptr<DropMark> dropTarget_;
    std::unique_ptr<MouseInput> mouse_;
    std::unique_ptr<RubberBand> band_;
    std::unique_ptr<KeyboardInput> keyboard_;
    std::unique_ptr<IncrementalSearch> search_;
    std::unique_ptr<GridMenus> menus_;
    std::unique_ptr<CellEditing> editing_;
    std::unique_ptr<HeaderLink> headerLink_;
    std::unique_ptr<TGridHeader> header_;
    std::unique_ptr<GridStreams> streams_;
    std::unique_ptr<GridDataExchange> exchange_;
    std::unique_ptr<GridClipboard> clipboard_;
    std::unique_ptr<AutoScroller> autoScroller_;
    std::unique_ptr<GridDropSite> dropSite_;
    std::unique_ptr<GridDragSource> dragSource_;
    std::unique_ptr<WheelPanning> panning_;
    std::unique_ptr<GridHints> hints_;
};

// Runs `body` with the tree in a state, which it leaves afterwards, also when `body` throws.
// Nested runs for the same state leave it to the outermost. The end is told to OnStateChange
// outside any destructor, so that whatever that handler raises, such as a refusal, leaves the call
// as an exception; a handler that raises while another exception is on its way replaces it.
template <typename Body>
auto InState(TBaseTreeGrid& tree, TTreeGridState state, Body&& body) {
    const TTreeGridStates entered = TTreeGridStates{state} - tree.TreeStates();
    tree.DoStateChange(entered);
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
            body();
            tree.DoStateChange({}, entered);
        } else {
            auto result = body();
            tree.DoStateChange({}, entered);
            return result;
        }
    } catch (...) {
        // The state is left before it is told, so this tells nothing twice.
        tree.DoStateChange({}, entered);
        throw;
    }
}

}  // namespace quillix
