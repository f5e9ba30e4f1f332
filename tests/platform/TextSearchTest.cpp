#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <QByteArray>
#include <QString>

#include "platform/TextSearch.h"

namespace quillix {
namespace {

qsizetype Plainly(const QByteArray& text, const QByteArray& part, qsizetype from) {
    if (from < 0 || from > text.size())
        return -1;
    const auto found = std::search(text.begin() + from, text.end(), part.begin(), part.end());
    return found == text.end() && !part.isEmpty() ? -1 : found - text.begin();
}

// Texts of few letters repeat themselves, which is where searches go wrong; the parts are long
// enough for the table, and short enough for the library's own search.
TEST(TextSearch, FindsWhatAPlainSearchFinds) {
    std::mt19937 random(7);
    for (int round = 0; round < 20'000; ++round) {
        const auto make = [&](int longest) {
            QByteArray text(std::uniform_int_distribution(0, longest)(random), 'a');
            for (char& unit : text)
                unit = "aab"[random() % 3];
            return text;
        };
        const QByteArray text = make(120);
        QByteArray part = make(60);
        if (round % 3 == 0 && text.size() > 40)
            part = text.mid(random() % (text.size() - 40), 33 + random() % 8);
        const qsizetype from = std::uniform_int_distribution<qsizetype>(-1, 5)(random);
        const qsizetype expected = Plainly(text, part, from);
        ASSERT_EQ(FindText(text, part, from), expected) << text.data() << " " << part.data();
        ASSERT_EQ(FindText(QString(text), QString(part), from), expected);
    }
}

}  // namespace
}  // namespace quillix
