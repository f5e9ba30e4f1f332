#include "treeview/BaseTreeGrid.h"

#include <utility>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "treeview/TreeGrid.h"
#include "treeview/drag/AutoScroller.h"
#include "treeview/drag/WheelPanning.h"
#include "treeview/input/IncrementalSearch.h"
#include "treeview/input/KeyboardInput.h"
#include "treeview/input/RubberBand.h"
#include "treeview/nodes/TreeBoundary.h"
#include "treeview/view/GridAccessibility.h"
#include "treeview/view/HeaderLink.h"
#include "treeview/view/ToggleAnimation.h"

namespace quillix {
namespace {

constexpr QSize kInitialSize(200, 100);
constexpr int kHelpNoEditLink = 2000;

}  // namespace

TBaseTreeGrid::TBaseTreeGrid(QWidget* parent)
    : QAbstractScrollArea(parent),
      nodes_(std::make_unique<NodeStore>(*this)),
      initializer_(std::make_unique<NodeInitializer>(*this)),
      walker_(std::make_unique<NodeWalker>(*this)),
      structure_(std::make_unique<GridStructure>(*this)),
      sorter_(std::make_unique<NodeSorter>(*this)),
      expansion_(std::make_unique<GridExpansion>(*this)),
      selection_(std::make_unique<GridSelection>(*this)),
      focus_(std::make_unique<GridFocus>(*this)),
      checks_(std::make_unique<GridChecks>(*this)),
      updates_(std::make_unique<ChangeNotifier>(*this)),
      rows_(std::make_unique<RowIndex>(*this)),
      cells_(std::make_unique<CellLayout>(*this)),
      scroller_(std::make_unique<Scroller>(*this)),
      repainter_(std::make_unique<Repainter>(*this)),
      painter_(std::make_unique<TreePainter>(*this)),
      animation_(std::make_unique<ToggleAnimation>(*this)),
      dropTarget_(std::make_unique<DropMark>(*nodes_)),
      mouse_(std::make_unique<MouseInput>(*this)),
      band_(std::make_unique<RubberBand>(*this)),
      keyboard_(std::make_unique<KeyboardInput>(*this)),
      search_(std::make_unique<IncrementalSearch>(*this)),
      menus_(std::make_unique<GridMenus>(*this)),
      editing_(std::make_unique<CellEditing>(*this)),
      headerLink_(std::make_unique<HeaderLink>(*this)),
      header_(std::make_unique<TGridHeader>(*this, *headerLink_)),
      streams_(std::make_unique<GridStreams>(*this)),
      exchange_(std::make_unique<GridDataExchange>(*this)),
      clipboard_(std::make_unique<GridClipboard>(*this)),
      autoScroller_(std::make_unique<AutoScroller>(*this)),
      dropSite_(std::make_unique<GridDropSite>(*this)),
      dragSource_(std::make_unique<GridDragSource>(*this)),
      panning_(std::make_unique<WheelPanning>(*this)),
      hints_(std::make_unique<GridHints>(*this)) {
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(kInitialSize);
    InstallGridAccessibility();
}

TBaseTreeGrid::~TBaseTreeGrid() {
    SilenceEvents();
    options_.Set(toReadOnly, false);
    options_.Set(toAutoSort, false);
    structure_->Clear();
}

void TBaseTreeGrid::SilenceEvents() {
    static_cast<GridEvents&>(*this) = GridEvents{.OnFreeNode = OnFreeNode};
}

void TBaseTreeGrid::SetTreeOptions(const TTreeGridOptions& options) {
    if (options == options_)
        return;
    const TGridSelectionOptions before = options_.SelectionOptions;
    const TGridSelectionOptions after = options.SelectionOptions;
    options_ = options;
    if ((before ^ after).Has(toMultiSelect) ||
        (after - before).HasAny({toLevelSelectConstraint, toSiblingSelectConstraint}))
        selection_->ClearSelection();
    focus_->ColumnsChanged();
    Has(toThemeAware) ? DoStateChange({tsUseThemes}) : DoStateChange({}, {tsUseThemes});
    viewport()->setAttribute(Qt::WA_StaticContents, !Has(toFullRepaintOnResize));
    header_->Invalidate();
    dropSite_->OptionsChanged();
    updates_->LayoutChanged();
}

void TBaseTreeGrid::SetAppearance(const GridAppearance& appearance) {
    const bool remeasure = appearance.TextMargin != appearance_.TextMargin;
    appearance_ = appearance;
    if (remeasure)
        ForgetCellWidths();
    updates_->LayoutChanged();
    if (!updates_->Updating())
        update();  // the border and the header have colours too
}

void TBaseTreeGrid::SetBehaviour(const GridBehaviour& behaviour) {
    if (behaviour.AnimationDuration != behaviour_.AnimationDuration)
        SetOption(toAnimatedToggle, behaviour.AnimationDuration != 0);
    behaviour_ = behaviour;
    if (behaviour.IncrementalSearch == isNone)
        search_->End();
}

QColor TBaseTreeGrid::Color() const {
    return viewport()->palette().color(QPalette::Base);
}

QColor TBaseTreeGrid::Color(TGridColor color) const {
    return appearance_.Colors.Resolve(color, viewport()->palette());
}

void TBaseTreeGrid::Assign(const TBaseTreeGrid& source) {
    if (Has(toReadOnly) || &source == this)
        return;
    setFrameStyle(source.frameStyle());
    setLineWidth(source.lineWidth());
    setMinimumSize(source.minimumSize());
    setMaximumSize(source.maximumSize());
    setSizePolicy(source.sizePolicy());
    setFocusPolicy(source.focusPolicy());
    setLayoutDirection(source.layoutDirection());
    setEnabled(source.isEnabled());
    setPalette(source.palette());
    setFont(source.font());
    if (source.testAttribute(Qt::WA_WState_ExplicitShowHide))
        setVisible(!source.isHidden());

    GridBehaviour behaviour = source.behaviour_;
    behaviour.AnimationDuration = behaviour_.AnimationDuration;
    SetBehaviour(behaviour);
    SetAppearance(source.appearance_);
    header_->Assign(source.Header());
    scroller_->SetScrollBarOptions(source.Scroll().ScrollBarOptions());
    menus_->SetPopupMenu(source.Menus().PopupMenu());
    rows_->SetDefaultNodeHeight(source.Nodes().DefaultNodeHeight());
    structure_->SetNodeDataSize(source.Nodes().NodeDataSize());
    structure_->SetRootNodeCount(source.Nodes().RootNodeCount());
    SetTreeOptions(source.options_);  // last, as they may make this tree read-only
}

void TBaseTreeGrid::ChangeScale(int multiplier, int divisor) {
    if (multiplier == divisor || !Has(toAutoChangeScale))
        return;
    rows_->SetDefaultNodeHeight(qRound(1.0 * nodes_->DefaultNodeHeight() * multiplier / divisor));
    header_->ChangeScale(multiplier, divisor);
}

// A state that ends is over before the handler hears of its end, so that the handler may do what
// the state forbids, such as deleting nodes once an iteration is over. One that begins starts once
// the handler has had its say, unless what the handler did has ended it already (an edit that the
// handler cancels ends before its state begins).
void TBaseTreeGrid::DoStateChange(TTreeGridStates enter, TTreeGridStates leave) {
    const TTreeGridStates entered = enter - states_;
    const TTreeGridStates left = leave & states_;
    states_ = states_ - leave;
    leftMeanwhile_ += leave;
    if (entered.Empty() && left.Empty())
        return;
    const TTreeGridStates outer = std::exchange(leftMeanwhile_, {});
    try {
        OnStateChange(entered, left);
    } catch (...) {
        leftMeanwhile_ += outer;
        throw;
    }
    const TTreeGridStates ended = std::exchange(leftMeanwhile_, outer + leftMeanwhile_);
    states_ = states_ + (enter - leave - ended);
}

void TBaseTreeGrid::InvalidateNode(PGridNode node) {
    repainter_->InvalidateRow(node);
}

int TBaseTreeGrid::GetCellWidth(PGridNode, TColumnIndex) {
    return 0;
}

bool TBaseTreeGrid::CellIsEmpty(PGridNode node, TColumnIndex column) {
    // The cell of a node that the handler deletes is not there to span.
    bool empty = true;
    return OnGetCellIsEmpty(WalkScope(), node, column, empty) && empty;
}

void TBaseTreeGrid::PaintCell(const TGridPaintInfo&) {}

int TBaseTreeGrid::MatchSearchText(PGridNode node, const QString& text) {
    int result = 0;
    OnIncrementalSearch.Tell(WalkScope(), node, text, result);
    return result;
}

std::shared_ptr<IGridEditLink> TBaseTreeGrid::DoCreateEditor(PGridNode node, TColumnIndex column) {
    std::shared_ptr<IGridEditLink> link;
    OnCreateEditor.Tell(WalkScope(), node, column, link);
    if (OnCreateEditor && !link)
        RaiseGridError(QStringLiteral("Edit link must not be nil."), kHelpNoEditLink);
    return link;
}

// A raised or sunken frame is the style's to draw; a plain one takes the border colour. Every Qt
// event of the tree runs inside the tree boundary, since what it reaches may delete any node.
bool TBaseTreeGrid::event(QEvent* event) {
    const TreeBoundary inside;
    const bool handled = QAbstractScrollArea::event(event);
    if (event->type() == QEvent::Paint && frameShadow() == Plain && frameWidth() > 0) {
        QPainter painter(this);
        qDrawPlainRect(&painter, frameRect(), Color(TGridColor::BorderColor), frameWidth());
    }
    return handled;
}

bool TBaseTreeGrid::viewportEvent(QEvent* event) {
    const TreeBoundary inside;
    if (event->type() == QEvent::Leave)
        mouse_->Leave();
    return QAbstractScrollArea::viewportEvent(event);
}

void TBaseTreeGrid::paintEvent(QPaintEvent* event) {
    repainter_->Painted();
    QPainter painter(viewport());
    painter_->PaintViewport(painter, event->rect());
    animation_->Paint(painter);
}

void TBaseTreeGrid::resizeEvent(QResizeEvent*) {
    InState(*this, tsSizing, [&] {
        animation_->Stop();
        scroller_->UpdateScrollBars();
        editing_->UpdateEditBounds();
    });
}

void TBaseTreeGrid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        ForgetCellWidths();
        rows_->ForgetWrappedHeights();
        updates_->LayoutChanged();
    }
}

void TBaseTreeGrid::scrollContentsBy(int, int) {
    scroller_->FollowScrollBars();
}

void TBaseTreeGrid::wheelEvent(QWheelEvent* event) {
    scroller_->Wheel(*event);
    event->accept();
}

void TBaseTreeGrid::mousePressEvent(QMouseEvent* event) {
    mouse_->Press(*event);
}

void TBaseTreeGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mouse_->DoubleClick(*event);
}

void TBaseTreeGrid::mouseMoveEvent(QMouseEvent* event) {
    mouse_->Move(*event);
}

void TBaseTreeGrid::mouseReleaseEvent(QMouseEvent* event) {
    mouse_->Release(*event);
}

void TBaseTreeGrid::contextMenuEvent(QContextMenuEvent* event) {
    mouse_->Cancel();
    event->setAccepted(event->reason() == QContextMenuEvent::Keyboard
                           ? menus_->PopupAtFocus()
                           : menus_->PopupAt(viewport()->mapFromGlobal(event->globalPos())));
}

void TBaseTreeGrid::keyPressEvent(QKeyEvent* event) {
    event->setAccepted(keyboard_->KeyDown(*event));
}

void TBaseTreeGrid::keyReleaseEvent(QKeyEvent* event) {
    event->setAccepted(keyboard_->KeyUp(*event));
}

void TBaseTreeGrid::focusInEvent(QFocusEvent*) {
    repainter_->Invalidate();
}

void TBaseTreeGrid::focusOutEvent(QFocusEvent*) {
    mouse_->Cancel();
    search_->End();
    repainter_->Invalidate();
}

bool TBaseTreeGrid::focusNextPrevChild(bool next) {
    return !behaviour_.WantTabs && QAbstractScrollArea::focusNextPrevChild(next);
}

}  // namespace quillix
