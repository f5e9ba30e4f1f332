#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "support/Printers.h"

namespace quillix::test {

// A stretch of a help page, from which a test takes the examples that it runs.
class Markup {
public:
    explicit Markup(QString html) : html_(std::move(html)) {}

    // From the heading with this anchor to the next heading of its rank.
    Markup Section(const QString& anchor) const;

    // The groups of each match of a pattern, in which the dot matches line breaks too.
    QList<QList<Markup>> Matches(const QString& pattern) const;

    // The table rows that are no headers. A cell is the text of its first <code>, or empty.
    QList<QStringList> Rows() const;

    // Without the tags, and with the entities read.
    QString Text() const;

private:
    Markup First(const QString& pattern) const;

    QString html_;
};

// Empty when there is no such page.
Markup HelpPage(const QString& fileName);

}  // namespace quillix::test
