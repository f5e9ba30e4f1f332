#include "ui/table/WidestText.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace quillix {
namespace {

constexpr float kUnknown = -1e9F;
constexpr std::size_t kAsciiCount = 0x80;
constexpr std::size_t kUnitCount = 0x10000;
constexpr std::size_t kHashFactor = 0x100000001B3;

}  // namespace

WidestText::WidestText(const QFont& font)
    : metrics_(font),
      exactMetrics_(font),
      tolerance_(metrics_.height()),
      advances_(kUnitCount, kUnknown),
      kernedSteps_(kAsciiCount * kAsciiCount, kUnknown) {}

void WidestText::Add(const QString& text) {
    float estimate = 0;
    std::size_t shape = 1;
    bool predictable = true;
    char16_t previous = kAsciiCount;
    for (const QChar unit : text) {
        const float step = Step(previous, unit.unicode());
        previous = unit.unicode();
        estimate += step;
        shape = (shape ^ std::bit_cast<std::uint32_t>(step)) * kHashFactor;
        // Half a character has no width of its own, and that of a tab depends on its place.
        predictable = predictable && unit >= u' ' && !unit.isSurrogate();
    }
    if (!predictable || (estimate + tolerance_ > width_ && measuredShapes_.insert(shape).second))
        width_ = std::max(width_, metrics_.horizontalAdvance(text));
}

float WidestText::Advance(char16_t unit) {
    float& advance = advances_[unit];
    if (advance == kUnknown)
        advance = static_cast<float>(exactMetrics_.horizontalAdvance(QString(QChar(unit))));
    return advance;
}

float WidestText::Step(char16_t previous, char16_t unit) {
    if (previous >= kAsciiCount || unit >= kAsciiCount)
        return Advance(unit);
    float& step = kernedSteps_[previous * kAsciiCount + unit];
    if (step == kUnknown) {
        const QString pair = QString(QChar(previous)) + QChar(unit);
        step = static_cast<float>(exactMetrics_.horizontalAdvance(pair)) - Advance(previous);
    }
    return step;
}

}  // namespace quillix
