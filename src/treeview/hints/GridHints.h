#pragma once

#include <memory>

#include <QObject>
#include <QPoint>

#include "treeview/GridSettings.h"
#include "treeview/GridTypes.h"

namespace quillix {

class TTreeGridHintWindow;
struct TGridHintData;

// Shows the hints of a tree and of its header, and takes them away again. The tree's own hint is
// its toolTip property. Column hints and the tool tips of cut-off cells appear at once, the others
// when the mouse rests; each stays until the mouse leaves what it is about.
class GridHints final : public QObject {
public:
    explicit GridHints(TBaseTreeGrid& tree);
    ~GridHints() override;

    void CancelHint();
    // HintAnimation, with hatSystemDefault resolved from the desktop's settings.
    THintAnimationType DoGetAnimationType() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the mouse is over. Hints belong to these, not to points.
    struct Subject {
        bool header = false;
        PGridNode node = nullptr;
        TColumnIndex column = NoColumn;

        bool operator==(const Subject&) const = default;
    };

    void PointAt(const QWidget& widget, QPoint point, bool rested);
    Subject SubjectAt(bool header, QPoint point) const;
    bool Possible(const Subject& subject) const;
    void Show(const TGridHintData& hint);

    TBaseTreeGrid& tree_;
    std::unique_ptr<TTreeGridHintWindow> window_;  // made when first needed
    Subject shown_;
};

}  // namespace quillix
