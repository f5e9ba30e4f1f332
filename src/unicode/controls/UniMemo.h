#pragma once

#include <QPlainTextEdit>

#include "platform/Exception.h"
#include "unicode/controls/Hints.h"
#include "unicode/runtime/UniStrings.h"

namespace quillix {

struct EOutOfResources : Exception {
    using Exception::Exception;
};

// The lines of a memo. An empty line after the last line break does not count.
class TUniMemoStrings : public TUniStrings {
public:
    static constexpr int kMaxLineLength = 65535;

    explicit TUniMemoStrings(QPlainTextEdit& memo) : memo_(memo) {}

    int Count() const override;
    // Empty beyond the last line. Throws EOutOfResources for a line that is too long.
    QString Get(int index) const override;
    void Put(int index, const QString& text) override;
    void Insert(int index, const QString& text) override;
    void Delete(int index) override;
    void Clear() override { memo_.clear(); }

    // Lines are parted by CR LF. Setting an equal text changes nothing, not even the caret.
    QString Text() const override;
    void SetText(const QString& text) override;

private:
    QTextBlock Line(int index) const;

    QPlainTextEdit& memo_;
};

// A multi-line edit. Positions are 0-based UTF-16 units of Text, where a line break takes two.
class TUniMemo : public WithHint<QPlainTextEdit> {
    Q_OBJECT

public:
    explicit TUniMemo(QWidget* parent = nullptr);

    QString Text() const { return lines_.Text(); }
    void SetText(const QString& text) { lines_.SetText(text); }

    TUniStrings& Lines() { return lines_; }
    const TUniStrings& Lines() const { return lines_; }

    // The caret when nothing is selected.
    int GetSelStart() const;
    // Moves the caret and selects nothing.
    void SetSelStart(int position);
    int GetSelLength() const;
    void SetSelLength(int length);
    QString GetSelText() const { return Text().mid(GetSelStart(), GetSelLength()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int ToTextPosition(int documentPosition) const;
    int ToDocumentPosition(int textPosition) const;

    TUniMemoStrings lines_{*this};
};

}  // namespace quillix
