#pragma once

#include <algorithm>
#include <utility>

#include <QByteArray>
#include <QByteArrayView>

namespace quillix {

// Finds `upperText` in bytes that arrive block by block, ignoring ASCII case, and returns the
// offset of its first occurrence or -1. `nextBlock` returns the next block, or an empty one at the
// end. Only the tail in which an occurrence may have begun is kept between blocks, so the cost is
// one pass over the bytes and the memory one block.
template <typename NextBlock>
qint64 FindUpperCased(QByteArrayView upperText, NextBlock nextBlock) {
    QByteArray window;
    qint64 windowOffset = 0;
    for (QByteArray block; !(block = nextBlock()).isEmpty();) {
        window += std::move(block).toUpper();
        if (const qsizetype found = window.indexOf(upperText); found >= 0)
            return windowOffset + found;
        const qsizetype done = std::max<qsizetype>(window.size() - upperText.size() + 1, 0);
        window.remove(0, done);
        windowOffset += done;
    }
    return -1;
}

}  // namespace quillix
