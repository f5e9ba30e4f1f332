#include "treeview/clipboard/GridDataObject.h"

#include <QApplication>

#include "platform/Exception.h"
#include "treeview/clipboard/GridDataExchange.h"

namespace quillix {

TGridDataObject::TGridDataObject(TBaseTreeGrid& owner, bool forClipboard)
    : owner_(&owner),
      forClipboard_(forClipboard),
      offered_(owner.Exchange().GetNativeClipboardFormats() << mime::kReference) {}

QStringList TGridDataObject::formats() const {
    QStringList all = (owner_ ? offered_ : QStringList()) + QMimeData::formats();
    all.removeDuplicates();
    return all;
}

QVariant TGridDataObject::retrieveData(const QString& format, QMetaType type) const {
    if (QVariant stored = QMimeData::retrieveData(format, type); stored.isValid())
        return stored;
    if (!owner_ || !offered_.contains(format))
        return {};
    try {
        const QByteArray rendered = owner_->Exchange().RenderOLEData(format, forClipboard_);
        return rendered.isEmpty() ? QVariant() : rendered;
    } catch (const Exception&) {
        return {};  // the one who asks may be another program, which can only be told "no data"
    }
}

TBaseTreeGrid* GetTreeFromDataObject(const QMimeData* data) {
    if (!data || !data->hasFormat(mime::kReference))
        return nullptr;
    // The reference is outside input, so it is only ever compared.
    const QByteArray reference = data->data(mime::kReference);
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* tree = qobject_cast<TBaseTreeGrid*>(widget);
        if (tree && tree->Exchange().Reference() == reference)
            return tree;
    }
    return nullptr;
}

}  // namespace quillix
