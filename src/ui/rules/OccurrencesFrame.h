#pragma once

#include <QList>

#include "engine/rules/Occurrences.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

// What the editors of the Remove and Replace rules have in common.
class OccurrencesFrame : public RuleFrame {
protected:
    using RuleFrame::RuleFrame;

    // Starts another text in each edit, and puts the caret at the end of the first.
    QToolButton* SeparatorButton(const QList<TUniEdit*>& edits);
    void AddOccurrenceOptions(Occurrence& which, bool& caseSensitive, bool& skipExtension);
};

}  // namespace quillix
