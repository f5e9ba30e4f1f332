#pragma once

#include <QMimeData>
#include <QPointer>

#include "treeview/BaseTreeGrid.h"

namespace quillix {

// What a tree puts on the clipboard or into a drag. It holds no content: the tree renders a format
// when someone asks for it. Data given with setData is offered as well, and takes precedence.
class TGridDataObject final : public QMimeData {
public:
    // The clipboard gets the nodes marked by a cut or a copy, a drag gets the selection.
    TGridDataObject(TBaseTreeGrid& owner, bool forClipboard);

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override;

private:
    QPointer<TBaseTreeGrid> owner_;
    bool forClipboard_;
    QStringList offered_;
};

// The living tree of this process that the data came from, if any.
TBaseTreeGrid* GetTreeFromDataObject(const QMimeData* data);

}  // namespace quillix
