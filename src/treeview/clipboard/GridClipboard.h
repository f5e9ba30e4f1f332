#pragma once

#include <QMimeData>
#include <QPointer>

#include "treeview/GridTypes.h"

namespace quillix {

// Copy, cut and paste of nodes. Copying and cutting only mark the selected nodes, which are
// rendered when somebody pastes; the marks go when the clipboard gets other content. A cut is
// completed by a paste into a tree of this process, which moves the nodes.
class GridClipboard {
public:
    explicit GridClipboard(TBaseTreeGrid& tree) : tree_(tree) {}
    ~GridClipboard() { LetGo(); }
    Q_DISABLE_COPY_MOVE(GridClipboard)

    void CopyToClipboard();
    void CutToClipboard();
    // Puts the nodes at the focused one, by DefaultPasteMode. False when there were none.
    bool PasteFromClipboard();

    void CancelCutOrCopy();
    // Deletes the nodes of a pending cut.
    void FinishCutOrCopy();
    // Takes a pending cut or copy off the clipboard, because its nodes are going.
    void Withdraw();

private:
    void Offer(TTreeGridState pending);
    bool Pending() const;
    void LetGo();

    TBaseTreeGrid& tree_;
    QPointer<QMimeData> offered_;
    QMetaObject::Connection replaced_;
};

}  // namespace quillix
