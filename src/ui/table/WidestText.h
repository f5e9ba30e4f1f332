#pragma once

#include <unordered_set>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

namespace quillix {

// Finds the width of the widest of many texts, and lays out only a few of them.
//
// A text's width is estimated from remembered steps: the advance of each character, with the
// kerning between ASCII neighbours. Ligatures and other shaping make that slightly wrong, so a
// text is measured for real when its estimate comes within a line's height of the best so far,
// unless one with the very same steps has been. Numbered names all take the same steps.
class WidestText {
public:
    explicit WidestText(const QFont& font);

    void Add(const QString& text);
    int Width() const { return width_; }

private:
    float Advance(char16_t unit);
    float Step(char16_t previous, char16_t unit);

    QFontMetrics metrics_;
    QFontMetricsF exactMetrics_;
    int tolerance_;
    std::vector<float> advances_;
    std::vector<float> kernedSteps_;
    std::unordered_set<std::size_t> measuredShapes_;
    int width_ = 0;
};

}  // namespace quillix
