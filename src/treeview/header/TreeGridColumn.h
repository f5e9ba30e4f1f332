#pragma once

#include <utility>

#include <QColor>
#include <QRect>
#include <QString>

#include "treeview/header/ColumnTypes.h"

namespace quillix {

class TTreeGridColumn;

// Everything about a column that is copied, compared and stored, apart from its position.
struct ColumnSettings {
    QString text;
    QString hint;
    int width = 50;
    int minWidth = 10;
    int maxWidth = 10000;
    TTreeGridColumnStyle style = vsText;
    int imageIndex = -1;
    TGridHeaderColumnLayout layout = blGlyphLeft;
    int margin = 4;
    int spacing = 4;
    Qt::LayoutDirection biDiMode = Qt::LeftToRight;
    TGridColumnOptions options{coAllowClick,  coDraggable, coEnabled,      coParentBidiMode,
                               coParentColor, coResizable, coShowDropMark, coVisible};
    int tag = 0;
    TAlignment alignment = taLeftJustify;
    QColor color;  // invalid stands for the tree's colour

    bool operator==(const ColumnSettings&) const = default;
};

// Where a column stands among the others. Its collection keeps this current.
struct ColumnPlacement {
    TColumnIndex index = NoColumn;
    TColumnPosition position = 0;
    int left = 0;
};

// A column's view of its collection.
class ColumnOwner {
public:
    virtual void ColumnChanged() = 0;
    virtual void ColumnWidthChanged(TColumnIndex column) = 0;
    virtual void MoveColumn(TColumnIndex column, TColumnPosition position) = 0;
    virtual void AnimatedResize(TColumnIndex column, int newWidth) = 0;
    // Whether the column takes up the free width, and so cannot be given one.
    virtual bool IsAutoSized(TColumnIndex column) const = 0;
    virtual int ScrollOffset() const = 0;
    virtual int HeaderHeight() const = 0;
    virtual Qt::LayoutDirection TreeBiDiMode() const = 0;

protected:
    ~ColumnOwner() = default;
};

// One column of a tree. Values out of range are clamped, never refused.
class TTreeGridColumn {
public:
    TTreeGridColumn(ColumnOwner& owner, const ColumnPlacement& placement,
                    const ColumnSettings& settings);
    TTreeGridColumn(const TTreeGridColumn&) = delete;
    TTreeGridColumn& operator=(const TTreeGridColumn&) = delete;

    TColumnIndex Index() const { return placement_.index; }
    TColumnPosition Position() const { return placement_.position; }
    void SetPosition(TColumnPosition position);

    // The left edge with nothing scrolled, and as it is on the screen.
    int Left() const { return placement_.left; }
    int GetLeft() const;
    std::pair<int, int> GetAbsoluteBounds() const { return {Left(), Left() + Width()}; }
    // The column's part of the header strip, with nothing scrolled.
    QRect GetRect() const;

    int Width() const { return settings_.width; }
    void SetWidth(int width);
    // Stores a width that the collection worked out itself, and tells nobody.
    void ImposeWidth(int width) { settings_.width = width; }
    int MinWidth() const { return settings_.minWidth; }
    void SetMinWidth(int width);
    int MaxWidth() const { return settings_.maxWidth; }
    void SetMaxWidth(int width);
    int ClampedWidth(int width) const;
    int LastWidth() const { return lastWidth_; }
    void RestoreLastWidth();
    // Grows or shrinks by the whole pixels of `share`, and carries the rest to the next call.
    void Spring(float share, bool grow);

    TGridColumnOptions Options() const { return settings_.options; }
    void SetOptions(TGridColumnOptions options);
    bool Has(TGridColumnOption option) const { return Options().Has(option); }
    void SetOption(TGridColumnOption option, bool on);

    const QString& Text() const { return settings_.text; }
    void SetText(const QString& text);
    const QString& Hint() const { return settings_.hint; }
    void SetHint(const QString& hint) { settings_.hint = hint; }
    int Tag() const { return settings_.tag; }
    void SetTag(int tag) { settings_.tag = tag; }
    TAlignment Alignment() const { return settings_.alignment; }
    void SetAlignment(TAlignment alignment);
    Qt::LayoutDirection BiDiMode() const;
    void SetBiDiMode(Qt::LayoutDirection mode);
    bool UseRightToLeftReading() const { return BiDiMode() == Qt::RightToLeft; }
    // Invalid stands for the tree's colour.
    QColor Color() const;
    void SetColor(const QColor& color);
    int ImageIndex() const { return settings_.imageIndex; }
    void SetImageIndex(int index);
    TGridHeaderColumnLayout Layout() const { return settings_.layout; }
    void SetLayout(TGridHeaderColumnLayout layout);
    int Margin() const { return settings_.margin; }
    void SetMargin(int margin);
    int Spacing() const { return settings_.spacing; }
    void SetSpacing(int spacing);
    TTreeGridColumnStyle Style() const { return settings_.style; }
    void SetStyle(TTreeGridColumnStyle style);

    ColumnSettings Settings() const;
    void Assign(const TTreeGridColumn& source);
    bool Equals(const TTreeGridColumn& other) const;
    QString GetDisplayName() const;

private:
    template <class T>
    void Change(T& field, const T& value);

    ColumnOwner& owner_;
    const ColumnPlacement& placement_;
    ColumnSettings settings_;
    int lastWidth_ = ColumnSettings().width;
    float springRest_ = 0;
};

}  // namespace quillix
