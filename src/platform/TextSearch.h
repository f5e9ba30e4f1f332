#pragma once

// Finds a text in another, from a 0-based position on: the position of the first match, -1 for
// none. An empty part matches at `from` when that lies within the text. The time is linear in the
// text, whatever the two hold: a short part is looked for directly, and a longer one with the
// table of its own repeats, so that a part of many repeats in a text of as many costs no more
// than others.

#include <QByteArrayView>
#include <QStringView>

namespace quillix {

qsizetype FindText(QStringView text, QStringView part, qsizetype from = 0);
qsizetype FindText(QByteArrayView text, QByteArrayView part, qsizetype from = 0);

// The steps that a search of the table may take, each slower than reading a unit: none for a part
// that is found directly.
qsizetype SearchSteps(qsizetype textLength, qsizetype partLength);

}  // namespace quillix
