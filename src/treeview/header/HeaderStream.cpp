#include "treeview/header/HeaderStream.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <QFontInfo>

#include "platform/Exception.h"
#include "platform/Stream.h"
#include "platform/Utf16.h"
#include "platform/Utf8.h"

namespace quillix {
namespace {

constexpr int kVersioned = -1;
constexpr int kUnversioned = -1;
constexpr int kVersion = 3;

// Together these keep every sum of widths and margins within an int.
constexpr int kMaxColumns = 4096;
constexpr int kMaxExtent = 1 << 18;
// For the strip and its font: a style may draw a button into a picture of its full size.
constexpr int kMaxHeight = 1024;

// A colour is 0x00BBGGRR, or with the top bit set the number of one of the desktop's colours.
constexpr std::uint32_t kSystemColor = 0x80000000;
enum class SystemColor : std::uint32_t { Window = 5, WindowText = 8, ButtonFace = 15 };

enum class FontPitch { Default, Variable, Fixed };
enum class FontStyle { Bold, Italic, Underline, StrikeOut };

struct StoredFont {
    int height = 0;  // in pixels, and negative when it leaves out the leading
    QByteArray name;
    FontPitch pitch = FontPitch::Default;
    EnumSet<FontStyle> style;

    bool operator==(const StoredFont&) const = default;
};

StoredFont Stored(const QFont& font) {
    StoredFont stored;
    stored.height = -(font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize());
    stored.name = Narrow(font.family());
    stored.pitch = font.fixedPitch() ? FontPitch::Fixed : FontPitch::Default;
    stored.style.Set(FontStyle::Bold, font.bold());
    stored.style.Set(FontStyle::Italic, font.italic());
    stored.style.Set(FontStyle::Underline, font.underline());
    stored.style.Set(FontStyle::StrikeOut, font.strikeOut());
    return stored;
}

QFont Restored(const StoredFont& stored) {
    QFont font(Widen(stored.name));
    if (stored.height != 0)
        font.setPixelSize(std::abs(std::clamp(stored.height, -kMaxHeight, kMaxHeight)));
    font.setFixedPitch(stored.pitch == FontPitch::Fixed);
    font.setBold(stored.style.Has(FontStyle::Bold));
    font.setItalic(stored.style.Has(FontStyle::Italic));
    font.setUnderline(stored.style.Has(FontStyle::Underline));
    font.setStrikeOut(stored.style.Has(FontStyle::StrikeOut));
    return font;
}

class HeaderWriter {
public:
    explicit HeaderWriter(TStream& stream) : stream_(stream) {}

    void Write(const HeaderState& state) {
        Numbers(kVersioned, kVersion, state.columns.columns.size());
        for (const ColumnSettings& column : state.columns.columns)
            Column(column);
        for (const TColumnIndex index : state.columns.positionToIndex)
            Numbers(index);
        Numbers(state.autoSizeIndex, Color(state.background, SystemColor::ButtonFace), state.height,
                state.options.Bits(), state.style);

        const StoredFont font = Stored(state.font);
        Numbers(Color(state.fontColor, SystemColor::WindowText), font.height, font.name.size());
        stream_.Write(font.name);
        Numbers(font.pitch, font.style.Bits());

        const HeaderState::Order order = state.order.value_or(HeaderState::Order());
        Numbers(order.mainColumn, order.sortColumn, order.sortDirection);
    }

private:
    void Numbers(auto... values) { (stream_.WriteValue(static_cast<std::int32_t>(values)), ...); }

    static std::uint32_t Color(const QColor& color, SystemColor otherwise) {
        if (!color.isValid())
            return kSystemColor | static_cast<std::uint32_t>(otherwise);
        return color.red() | color.green() << 8 | color.blue() << 16;
    }

    void Text(const QString& text) {
        Numbers(text.size());
        stream_.Write(Utf16Bytes(text));
    }

    void Column(const ColumnSettings& column) {
        Text(column.text);
        Text(column.hint);
        Numbers(column.width, column.minWidth, column.maxWidth, column.style, column.imageIndex,
                column.layout, column.margin, column.spacing, column.biDiMode == Qt::RightToLeft,
                column.options.Bits(), column.tag, column.alignment,
                Color(column.color, SystemColor::Window));
    }

    TStream& stream_;
};

class HeaderReader {
public:
    explicit HeaderReader(TStream& stream) : stream_(stream) {}

    HeaderState Read() {
        int count = Number();
        if (count < 0) {
            version_ = Number();
            count = Number();
        }
        Require(count <= kMaxColumns);

        HeaderState state;
        for (int index = 0; index < count; ++index)
            state.columns.columns.push_back(Column());
        for (int position = 0; position < count; ++position)
            state.columns.positionToIndex.push_back(Number());
        state.autoSizeIndex = Number();
        state.background = Color();
        state.height = std::min(Extent(0), kMaxHeight);
        state.options = TGridHeaderOptions::FromBits(Number());
        state.style = Code(hsXPStyle);
        state.fontColor = Color();
        state.font = Font();
        if (version_ > 0)
            state.order = HeaderState::Order{Number(), Number(), Code(sdDescending)};
        return state;
    }

private:
    static void Require(bool sound) {
        if (!sound)
            throw EReadError(QStringLiteral("Stream read error"));
    }

    int Number() { return stream_.ReadValue<std::int32_t>(); }
    int Extent(int least) { return std::clamp(Number(), least, kMaxExtent); }

    template <class Enum>
    Enum Code(Enum last) {
        const int code = Number();
        Require(code >= 0 && code <= static_cast<int>(last));
        return static_cast<Enum>(code);
    }

    QByteArray Counted(std::int64_t unitSize) {
        const int length = Number();
        Require(length >= 0);
        return stream_.ReadBytes(length * unitSize);
    }

    QColor Color() {
        const auto value = static_cast<std::uint32_t>(Number());
        if (value & kSystemColor)
            return {};
        return QColor::fromRgb(qBlue(value), qGreen(value), qRed(value));
    }

    QFont Font() {
        return Restored({.height = Number(),
                         .name = Counted(1),
                         .pitch = Code(FontPitch::Fixed),
                         .style = EnumSet<FontStyle>::FromBits(Number())});
    }

    TGridColumnOptions Options() {
        constexpr unsigned kFirstEight = 0xFF;
        constexpr unsigned kBeforeParentColor = 0x0F;
        // These stood one place lower while that option was missing.
        constexpr unsigned kAfterParentColor = 0x70;
        auto bits = static_cast<unsigned>(Number());
        if (version_ == 2)
            bits &= kFirstEight;
        else if (version_ < 2)
            bits = (bits & kBeforeParentColor) | (bits & kAfterParentColor) << 1;
        return TGridColumnOptions::FromBits(bits);
    }

    ColumnSettings Column() {
        ColumnSettings column;
        column.text = FromUtf16Bytes(Counted(sizeof(QChar)));
        column.hint = FromUtf16Bytes(Counted(sizeof(QChar)));
        const int width = Number();
        column.minWidth = Extent(0);
        column.maxWidth = Extent(column.minWidth);
        column.width = std::clamp(width, column.minWidth, column.maxWidth);
        column.style = Code(vsOwnerDraw);
        column.imageIndex = Number();
        column.layout = Code(blGlyphBottom);
        if (const int margin = Extent(-1); margin >= 0)
            column.margin = margin;
        column.spacing = Extent(-kMaxExtent);
        column.biDiMode = Number() == 0 ? Qt::LeftToRight : Qt::RightToLeft;
        column.options = Options();
        if (version_ > 0) {
            column.tag = Number();
            column.alignment = Code(taCenter);
        }
        if (version_ > 1)
            column.color = Color();
        return column;
    }

    TStream& stream_;
    int version_ = kUnversioned;
};

}  // namespace

void WriteHeaderState(TStream& stream, const HeaderState& state) {
    HeaderWriter(stream).Write(state);
}

HeaderState ReadHeaderState(TStream& stream) {
    return HeaderReader(stream).Read();
}

bool SameStoredFont(const QFont& first, const QFont& second) {
    return Stored(first) == Stored(second);
}

}  // namespace quillix
