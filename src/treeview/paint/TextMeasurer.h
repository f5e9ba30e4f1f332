#pragma once

#include <QFont>
#include <QHash>
#include <QString>

namespace quillix {

// Measures single lines, quickly enough to fit a column to a million of them.
//
// Shaping a text takes microseconds. In alphabets where a letter's width depends on nothing but the
// letter before it, the width is the sum of what each pair adds, and those are shaped only once.
// Other texts, and texts in other fonts, are shaped whole.
class TextMeasurer {
public:
    explicit TextMeasurer(const QFont& font) : font_(font) {}

    int Width(const QFont& font, const QString& text);

private:
    // What `letter` adds behind `before`, which is null at the start.
    qreal Advance(QChar before, QChar letter);

    QFont font_;
    QHash<quint32, qreal> advances_;
};

}  // namespace quillix
