#pragma once

#include <QFrame>
#include <QString>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace quillix {

// The box that lies over a cell while it is edited: a line, or a page for a multi-line node.
class TGridEdit : public QFrame {
    Q_OBJECT

public:
    TGridEdit(QWidget* parent, bool multiline, const QString& text);

    QString Text() const;
    bool Modified() const { return modified_; }
    void SelectAll();
    // Makes the text stand where the cell showed it.
    void PlaceText(int margin, Qt::Alignment alignment);

signals:
    void Accepted();
    void Rejected();
    void FocusLost();
    void TextEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool HandleKey(const QKeyEvent& event);
    void NoteEdit();

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* page_ = nullptr;
    bool modified_ = false;
};

}  // namespace quillix
