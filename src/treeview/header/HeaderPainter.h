#pragma once

#include "treeview/header/HeaderEvents.h"

namespace quillix {

class HeaderHost;
class TGridHeader;

// One pass of painting over the header strip.
class HeaderPainter {
public:
    HeaderPainter(const TGridHeader& header, const HeaderHost& host, QPainter& painter);

    // Paints the columns that reach into `area`, as they are scrolled now.
    void PaintHeader(const QRect& area) const;
    // Paints one column's button whole, at `rect`.
    void PaintButton(const TTreeGridColumn& column, const QRect& rect) const;

private:
    bool UsesAdvancedOwnerDraw() const;
    THeaderPaintElements ClaimedElements(THeaderPaintInfo& info) const;
    void LetOwnerDraw(THeaderPaintInfo& info, THeaderPaintElements elements) const;
    THeaderPaintInfo Describe(const TTreeGridColumn& column, const QRect& rect) const;
    void LayOut(THeaderPaintInfo& info) const;
    void PaintFace(const THeaderPaintInfo& info) const;
    void PaintImage(const THeaderPaintInfo& info) const;
    void DrawButtonText(const THeaderPaintInfo& info) const;
    QColor TextColor() const;

    const TGridHeader& header_;
    const HeaderHost& host_;
    QPainter& painter_;
};

}  // namespace quillix
