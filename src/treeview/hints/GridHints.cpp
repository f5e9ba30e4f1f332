#include "treeview/hints/GridHints.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>

#include "treeview/BaseTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/hints/HintComposer.h"
#include "treeview/input/CellEditing.h"
#include "treeview/nodes/TreeBoundary.h"
#include "treeview/view/CellLayout.h"

namespace quillix {
namespace {

constexpr TTreeGridStates kBusyStates{tsLeftButtonDown, tsMiddleButtonDown, tsRightButtonDown,
                                      tsDrawSelecting,  tsLocalDragging,    tsOLEDragging,
                                      tsWheelPanning};

}  // namespace

GridHints::GridHints(TBaseTreeGrid& tree) : tree_(tree) {
    for (QWidget* widget : {static_cast<QWidget*>(&tree), tree.viewport(), &tree.Header().Widget()})
        widget->installEventFilter(this);
}

GridHints::~GridHints() = default;

void GridHints::CancelHint() {
    if (!tree_.Has(tsHint))
        return;
    window_->hide();
    tree_.DoStateChange({}, {tsHint, tsInAnimation});
}

THintAnimationType GridHints::DoGetAnimationType() const {
    const THintAnimationType chosen = tree_.Behaviour().HintAnimation;
    if (chosen != hatSystemDefault)
        return chosen;
    if (QApplication::isEffectEnabled(Qt::UI_FadeTooltip))
        return hatFade;
    return QApplication::isEffectEnabled(Qt::UI_AnimateTooltip) ? hatSlide : hatNone;
}

bool GridHints::eventFilter(QObject* watched, QEvent* event) {
    const TreeBoundary inside;
    const auto& widget = static_cast<QWidget&>(*watched);
    switch (event->type()) {
    case QEvent::ToolTip:
        if (watched != &tree_)
            PointAt(widget, static_cast<QHelpEvent*>(event)->pos(), true);
        return true;
    case QEvent::MouseMove:
        if (watched != &tree_)
            PointAt(widget, static_cast<QMouseEvent*>(event)->pos(), false);
        return false;
    case QEvent::Leave:
        // The hint itself may be what has come between the pointer and the tree.
        if (tree_.Has(tsHint) && !window_->HintData().bounds.contains(QCursor::pos()))
            CancelHint();
        return false;
    case QEvent::Hide:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: CancelHint(); return false;
    default: return false;
    }
}

void GridHints::PointAt(const QWidget& widget, QPoint point, bool rested) {
    const bool header = &widget != tree_.viewport();
    const bool due = rested || header || tree_.Behaviour().HintMode == hmTooltip;
    if (!due && !tree_.Has(tsHint))
        return;
    const Subject subject = SubjectAt(header, point);
    if (tree_.Has(tsHint) && subject == shown_)
        return;
    CancelHint();
    if (!due || !Possible(subject))
        return;

    const HintComposer composer(tree_, widget.mapToGlobal(point));
    shown_ = subject;
    Show(header ? composer.ForColumn(subject.column)
                : composer.ForCell(subject.node, subject.column));
}

GridHints::Subject GridHints::SubjectAt(bool header, QPoint point) const {
    if (header)
        return {.header = true, .column = tree_.Header().Columns().ColumnFromPosition(point)};
    if (tree_.Behaviour().HintMode == hmDefault)
        return {};
    if (!tree_.viewport()->rect().contains(point))
        return {};
    const THitInfo hit = tree_.Cells().GetHitTestInfoAt(point);
    const bool inCell = hit.HitNode && (hit.HitColumn > NoColumn || !tree_.Header().UseColumns());
    return inCell ? Subject{.node = hit.HitNode, .column = hit.HitColumn} : Subject();
}

bool GridHints::Possible(const Subject& subject) const {
    if (!tree_.Behaviour().ShowHint || tree_.TreeStates().HasAny(kBusyStates) ||
        tree_.Header().IsBusy() || QWidget::mouseGrabber())
        return false;
    if (subject.header)
        return tree_.Header().Has(hoShowHint) && subject.column > NoColumn;
    return !subject.node || subject.node != tree_.Editing().EditedNode();
}

void GridHints::Show(const TGridHintData& hint) {
    if (hint.bounds.isEmpty())
        return;
    if (!window_) {
        window_ = std::make_unique<TTreeGridHintWindow>(*tree_.viewport());
        connect(&window_->Animation(), &QAbstractAnimation::finished, this,
                [this] { tree_.DoStateChange({}, {tsInAnimation}); });
    }
    window_->ActivateHint(hint, DoGetAnimationType(), tree_.Behaviour().AnimationDuration);
    TTreeGridStates entered{tsHint};
    entered.Set(tsInAnimation, window_->Animation().state() == QAbstractAnimation::Running);
    tree_.DoStateChange(entered);
}

}  // namespace quillix
