#include "regex/Subject.h"

namespace quillix::regex {

void Subject::Reset(QStringView text) {
    units_ = text.utf16();
    end_ = static_cast<int>(text.size());
    stop_.reset();
}

int Subject::StopAfter(int from, std::int64_t& unitsRead) {
    if (!stop_ || from < readFrom_ || from > *stop_) {
        const qsizetype nul = QStringView(units_, end_).indexOf(u'\0', from);
        readFrom_ = from;
        stop_ = static_cast<int>(nul < 0 ? end_ : nul);
        unitsRead += *stop_ - from;
    }
    return *stop_;
}

bool Subject::IsLineStart(int position) const {
    if (position == 0 || PairStartsAt(position - 2))
        return true;
    return !PairStartsAt(position - 1) && IsLineSeparator(At(position - 1));
}

bool Subject::IsLineEnd(int position) const {
    if (At(position) == u'\0' || PairStartsAt(position))
        return true;
    return !PairStartsAt(position - 1) && IsLineSeparator(At(position));
}

bool Subject::IsInsideLine(int position) const {
    return At(position) != u'\0' && !PairStartsAt(position) && !IsLineSeparator(At(position));
}

bool Subject::IsWordBoundary(int position) const {
    const bool afterWord = position > 0 && IsWordCharacter(At(position - 1));
    return afterWord != IsWordCharacter(At(position));
}

bool Subject::PairStartsAt(int position) const {
    return pair_ && position >= 0 && At(position) == pair_->head && At(position + 1) == pair_->tail;
}

}  // namespace quillix::regex
