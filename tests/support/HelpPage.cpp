#include "support/HelpPage.h"

#include <QFile>
#include <QRegularExpression>

#include "support/Sandbox.h"

namespace quillix::test {

Markup HelpPage(const QString& fileName) {
    QFile file(FixturePath("../resources/help/" + fileName));
    return Markup(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
}

Markup Markup::Section(const QString& anchor) const {
    return First("<h2><a name=\"" + anchor + "\">(.*?)(?:<h2>|</body>)");
}

QList<QList<Markup>> Markup::Matches(const QString& pattern) const {
    QList<QList<Markup>> matches;
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : expression.globalMatch(html_)) {
        QList<Markup>& groups = matches.emplace_back();
        for (int group = 1; group <= expression.captureCount(); ++group)
            groups.emplace_back(match.captured(group));
    }
    return matches;
}

QList<QStringList> Markup::Rows() const {
    QList<QStringList> rows;
    for (const auto& row : Matches("<tr>(<td>.*?)</tr>")) {
        QStringList& cells = rows.emplace_back();
        for (const auto& cell : row[0].Matches("<td>(.*?)</td>"))
            cells += cell[0].First("<code>(.*?)</code>").Text();
    }
    return rows;
}

QString Markup::Text() const {
    return QString(html_)
        .remove(QRegularExpression("<[^>]*>"))
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&amp;", "&");
}

Markup Markup::First(const QString& pattern) const {
    const auto matches = Matches(pattern);
    return matches.isEmpty() ? Markup({}) : matches[0][0];
}

}  // namespace quillix::test
