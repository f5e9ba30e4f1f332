#pragma once

#include <QByteArray>

namespace quillix {

class TUniTreeView;

// The "Utf8Data" form of a tree's nodes. All numbers are 32 bits, little-endian.
//
//   tree:  count of top-level nodes, then the nodes
//   node:  size of what follows up to the end of the text, ImageIndex, SelectedIndex, StateIndex,
//          OverlayIndex, Data, count of children, length byte, text, then the children
//
// A text is UTF-8 behind a byte-order mark, cut to fit its length byte. One without the mark is
// read as 8-bit text.
QByteArray WriteUtf8Data(const TUniTreeView& tree);
// Replaces the nodes. Throws EReadError for damaged data.
void ReadUtf8Data(TUniTreeView& tree, const QByteArray& data);

}  // namespace quillix
