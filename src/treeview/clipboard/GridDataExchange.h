#pragma once

#include <cstdint>

#include <QByteArray>

#include "treeview/Event.h"
#include "treeview/GridTypes.h"
#include "treeview/clipboard/ClipboardFormats.h"

class QMimeData;

namespace quillix {

// What the clipboard and drags have in common: turning nodes into data, and data into nodes.
class GridDataExchange {
public:
    explicit GridDataExchange(TBaseTreeGrid& tree);

    // Adds MIME types to those that the tree offers.
    Event<QStringList&> OnGetUserClipboardFormats;
    // Renders a type that the tree does not know. Data left empty is a refusal.
    Event<const QString& /*mimeType*/, bool /*forClipboard*/, QByteArray&> OnRenderOLEData;

    TClipboardFormatList& Registry() { return registry_; }
    TClipboardFormats& ClipboardFormats() { return formats_; }
    QStringList GetNativeClipboardFormats() const;
    // What tells this tree from all others, of any process.
    QByteArray Reference() const;

    // Renders the nodes marked by a cut or a copy, or for a drag the selection. Empty when there
    // is nothing to give.
    QByteArray RenderOLEData(const QString& mimeType, bool forClipboard) const;
    // Makes nodes from the data at `target`, or if `optimized` moves the very nodes of `source`
    // there. False when the data holds no nodes. Damaged data raises ETreeGridError.
    bool ProcessOLEData(TBaseTreeGrid* source, const QMimeData& data, PGridNode target,
                        TGridNodeAttachMode mode, bool optimized);

private:
    QByteArray RenderNodes(bool forClipboard) const;
    void MoveNodes(TBaseTreeGrid& source, PGridNode target, TGridNodeAttachMode mode);
    // Answers whether none was refused.
    bool CopyNodes(const QByteArray& payload, PGridNode target, TGridNodeAttachMode mode,
                   TChangeReason reason);

    TBaseTreeGrid& tree_;
    TClipboardFormatList registry_;
    TClipboardFormats formats_;
    std::uint32_t token_;
};

}  // namespace quillix
