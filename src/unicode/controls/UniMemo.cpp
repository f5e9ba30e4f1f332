#include "unicode/controls/UniMemo.h"

#include <QKeyEvent>
#include <QTextBlock>

#include "unicode/runtime/WideStrings.h"

namespace quillix {

QTextBlock TUniMemoStrings::Line(int index) const {
    return memo_.document()->findBlockByNumber(index);
}

int TUniMemoStrings::Count() const {
    const bool endsWithBreak = memo_.document()->lastBlock().text().isEmpty();
    return memo_.blockCount() - (endsWithBreak ? 1 : 0);
}

QString TUniMemoStrings::Get(int index) const {
    QString line = Line(index).text();
    if (line.size() > kMaxLineLength)
        throw EOutOfResources("Line too long");
    return line;
}

void TUniMemoStrings::Put(int index, const QString& text) {
    if (const QTextBlock line = Line(index); line.isValid()) {
        QTextCursor cursor(line);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }
}

void TUniMemoStrings::Insert(int index, const QString& text) {
    if (const QTextBlock line = Line(index); line.isValid()) {
        QTextCursor(line).insertText(text + u'\n');
    } else if (index >= 0) {
        QTextCursor end(memo_.document());
        end.movePosition(QTextCursor::End);
        end.insertText(u'\n' + text);
    }
}

void TUniMemoStrings::Delete(int index) {
    if (const QTextBlock line = Line(index); line.isValid()) {
        QTextCursor cursor(line);
        cursor.movePosition(line.next().isValid() ? QTextCursor::NextBlock : QTextCursor::End,
                            QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

// Not toPlainText, which would turn the no-break spaces of a file name into ordinary ones.
QString TUniMemoStrings::Text() const {
    return memo_.document()->toRawText().replace(QChar::ParagraphSeparator, "\r\n");
}

void TUniMemoStrings::SetText(const QString& text) {
    const QString adjusted = WideAdjustLineBreaks(text, LineBreakStyle::CrLf);
    if (adjusted != Text())
        memo_.setPlainText(adjusted);
}

TUniMemo::TUniMemo(QWidget* parent) : WithHint(parent) {
    setTabChangesFocus(true);
}

int TUniMemo::GetSelStart() const {
    return ToTextPosition(textCursor().selectionStart());
}

void TUniMemo::SetSelStart(int position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(ToDocumentPosition(position));
    setTextCursor(cursor);
}

int TUniMemo::GetSelLength() const {
    return ToTextPosition(textCursor().selectionEnd()) - GetSelStart();
}

void TUniMemo::SetSelLength(int length) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionStart());
    cursor.setPosition(ToDocumentPosition(GetSelStart() + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// Qt's Shift+Enter makes a break that looks like a new line but is none.
void TUniMemo::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::InsertLineSeparator) && !isReadOnly())
        insertPlainText("\n");
    else
        WithHint::keyPressEvent(event);
}

int TUniMemo::ToTextPosition(int documentPosition) const {
    return documentPosition + document()->findBlock(documentPosition).blockNumber();
}

int TUniMemo::ToDocumentPosition(int textPosition) const {
    const QString before = Text().left(qMax(textPosition, 0));
    return static_cast<int>(before.size() - before.count(u'\r'));
}

}  // namespace quillix
