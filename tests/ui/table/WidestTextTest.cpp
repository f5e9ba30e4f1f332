#include <gtest/gtest.h>

#include <random>

#include <QStringList>

#include "ui/table/WidestText.h"

namespace quillix {
namespace {

TEST(WidestText, EqualsMeasuringEveryText) {
    // Kerning, ligatures, marks, joining letters, characters of other fonts and of two units.
    const QStringList pieces = {"A", "V",  "T",    "o", "ffi", "f",          "i",
                                ".", " ",  "1",    "7", "W",   "é",          "e\u0301",
                                "Я", "日", "سلام", "💩", "\t",  QChar(0xDAE9)};
    std::mt19937 random(7);
    for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
        const QFont font(family, 11);
        const QFontMetrics metrics(font);
        for (int round = 0; round < 60; ++round) {
            WidestText widest(font);
            int expected = 0;
            const auto kinds = 2 + random() % (pieces.size() - 1);
            for (int count = 0; count < 100; ++count) {
                QString text;
                for (int length = 0; length < 12; ++length)
                    text += pieces[random() % kinds];
                widest.Add(text);
                expected = std::max(expected, metrics.horizontalAdvance(text));
            }
            ASSERT_EQ(widest.Width(), expected) << family << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace quillix
