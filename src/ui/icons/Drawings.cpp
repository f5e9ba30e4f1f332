#include "ui/icons/Drawings.h"

#include "ui/icons/IconCanvas.h"

namespace quillix {
namespace {

using enum Ink;

constexpr qreal kBold = 1.8;
constexpr qreal kMedium = 1.4;

// A quill that has just written a line.
void DrawProgram(IconCanvas& c) {
    c.Fill(Blue, Box(0.5, 0.5, 15.5, 15.5, 3.4));
    QPainterPath vane({5.2, 10.6});
    vane.cubicTo({4.8, 5.8}, {8.6, 3}, {13.2, 2.6});
    vane.quadTo({13, 5}, {11.9, 6.9});
    vane.lineTo(10.2, 7.3);
    vane.lineTo(11.2, 8);
    vane.quadTo({9, 10.7}, {5.2, 10.6});
    c.Fill(Paper, vane);
    QPainterPath shaft({5.6, 10.1});
    shaft.quadTo({7.4, 7.2}, {10.4, 5});
    c.Stroke(Blue, shaft, 0.45);
    c.Stroke(Paper, Line({{3.4, 13}, {5.4, 10.3}}), 0.8);
    c.Stroke(Paper, Line({{6, 13}, {12.6, 13}}), 0.8);
}

void DrawFile(IconCanvas& c) {
    c.Stroke(Text, Polygon({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}}));
    c.Stroke(Text, Line({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
}

void DrawFolder(IconCanvas& c) {
    c.Shade(Blue,
            Polygon({{1.5, 2.5}, {6, 2.5}, {8, 4.5}, {14.5, 4.5}, {14.5, 13.5}, {1.5, 13.5}}));
    c.Stroke(Blue, Line({{1.5, 6.5}, {6, 6.5}, {8, 4.5}}));
}

void DrawOpenFolder(IconCanvas& c) {
    c.Stroke(Blue, Line({{1.5, 13.5}, {1.5, 2.5}, {6, 2.5}, {8, 4.5}, {13.5, 4.5}, {13.5, 7.5}}));
    c.Shade(Blue, Polygon({{1.5, 13.5}, {4, 7.5}, {15.5, 7.5}, {13, 13.5}}));
}

void DrawDrive(IconCanvas& c) {
    c.Stroke(Text, Line({{1.5, 9.5}, {3.5, 3.5}, {12.5, 3.5}, {14.5, 9.5}}));
    c.Shade(Text, Box(1.5, 8.5, 14.5, 13.5));
    c.Fill(Green, Circle(12, 11, 1));
}

void DrawWithPlus(IconCanvas& c, void (*drawBase)(IconCanvas&)) {
    c.Mask(Box(8, 8, 16, 16, 0));
    drawBase(c);
    c.Unmask();
    c.Stroke(Green, Line({{12, 9.5}, {12, 14.5}}), kBold);
    c.Stroke(Green, Line({{9.5, 12}, {14.5, 12}}), kBold);
}

void DrawPreview(IconCanvas& c) {
    QPainterPath eye({1, 8});
    eye.cubicTo({4.5, 2}, {11.5, 2}, {15, 8});
    eye.cubicTo({11.5, 14}, {4.5, 14}, {1, 8});
    c.Stroke(Text, eye);
    c.Fill(Blue, Circle(8, 8, 2.8));
}

void DrawRename(IconCanvas& c) {
    c.Stroke(Text, Line({{8.5, 4.5}, {1.5, 4.5}, {1.5, 11.5}, {8.5, 11.5}}));
    c.Stroke(Text, Line({{12.5, 4.5}, {14.5, 4.5}, {14.5, 11.5}, {12.5, 11.5}}));
    c.Fill(Green, Box(3, 7, 9, 9, 0.5));
    c.Stroke(Green, Line({{10.5, 2}, {10.5, 14}}));
    for (const qreal y : {1.5, 14.5})
        c.Stroke(Green, Line({{8.5, y}, {12.5, y}}));
}

void DrawUndo(IconCanvas& c) {
    QPainterPath turn({2.5, 5.5});
    turn.arcTo(QRectF(5.5, 5.5, 8, 8), 90, -180);
    turn.lineTo(5.5, 13.5);
    c.Stroke(Text, turn, kMedium);
    c.Stroke(Text, Line({{5.5, 2.5}, {2.5, 5.5}, {5.5, 8.5}}), kMedium);
}

void DrawValidate(IconCanvas& c) {
    for (const qreal y : {4.5, 11.5}) {
        c.Stroke(Green, Line({{1.5, y}, {3.2, y + 1.7}, {6.5, y - 2}}), kMedium);
        c.Stroke(Text, Line({{9, y}, {14.5, y}}));
    }
}

void DrawAnalyze(IconCanvas& c) {
    c.Shade(Blue, Circle(6.5, 6.5, 4.8));
    c.Stroke(Text, Line({{10.4, 10.4}, {14, 14}}), kBold);
}

void DrawPresets(IconCanvas& c) {
    c.Shade(Amber, Polygon({{3.5, 1.5}, {12.5, 1.5}, {12.5, 14.5}, {8, 10.8}, {3.5, 14.5}}));
}

void DrawSettings(IconCanvas& c) {
    for (const QPointF knob : {QPointF(10.5, 3.5), QPointF(5, 8.5), QPointF(9, 13.5)}) {
        c.Stroke(Text, Line({{1.5, knob.y()}, {14.5, knob.y()}}));
        c.Fill(Blue, Circle(knob.x(), knob.y(), 2));
    }
}

void DrawQuestionMark(IconCanvas& c, Ink ink) {
    QPainterPath hook({5.9, 6.3});
    hook.cubicTo({5.9, 3.4}, {10.1, 3.4}, {10.1, 6.1});
    hook.cubicTo({10.1, 7.7}, {8, 7.6}, {8, 9.3});
    c.Stroke(ink, hook, kMedium);
    c.Fill(ink, Circle(8, 11.7, 0.95));
}

void DrawHelp(IconCanvas& c) {
    c.Stroke(Text, Circle(8, 8, 6.7));
    DrawQuestionMark(c, Blue);
}

void DrawAbout(IconCanvas& c) {
    c.Stroke(Text, Circle(8, 8, 6.7));
    c.Fill(Blue, Circle(8, 4.9, 1.1));
    c.Stroke(Blue, Line({{8, 7.8}, {8, 11.4}}), kBold);
}

void DrawBar(IconCanvas& c, Ink ink) {
    c.Stroke(ink, Line({{3, 8}, {13, 8}}), kBold);
}

void DrawAdd(IconCanvas& c) {
    DrawBar(c, Green);
    c.Stroke(Green, Line({{8, 3}, {8, 13}}), kBold);
}

void DrawArrow(IconCanvas& c, qreal tail, qreal barb, qreal tip) {
    c.Stroke(Text, Line({{8, tail}, {8, tip}}), kMedium);
    c.Stroke(Text, Line({{3.5, barb}, {8, tip}, {12.5, barb}}), kMedium);
}

void DrawEdit(IconCanvas& c) {
    c.Shade(Text, Polygon({{2, 14}, {2.8, 10.4}, {11.4, 1.8}, {14.2, 4.6}, {5.6, 13.2}}));
    c.Stroke(Text, Line({{9.6, 3.6}, {12.4, 6.4}}));
}

void DrawDuplicate(IconCanvas& c) {
    c.Stroke(Text, Line({{3.5, 10.5}, {1.5, 10.5}, {1.5, 1.5}, {10.5, 1.5}, {10.5, 3.5}}));
    c.Shade(Text, Box(5.5, 5.5, 14.5, 14.5));
}

void DrawDelete(IconCanvas& c) {
    c.Shade(Red, Polygon({{3.5, 4.5}, {12.5, 4.5}, {11.7, 14.5}, {4.3, 14.5}}));
    c.Stroke(Red, Line({{2, 4.5}, {14, 4.5}}));
    c.Stroke(Red, Line({{5.5, 4.5}, {6, 1.5}, {10, 1.5}, {10.5, 4.5}}));
}

// An arrow that leaves a tray, or enters it.
void DrawTray(IconCanvas& c, qreal tail, qreal barb, qreal tip) {
    c.Stroke(Text, Line({{1.5, 10.5}, {1.5, 14.5}, {14.5, 14.5}, {14.5, 10.5}}));
    c.Stroke(Blue, Line({{8, tail}, {8, tip}}), kMedium);
    c.Stroke(Blue, Line({{4.5, barb}, {8, tip}, {11.5, barb}}), kMedium);
}

void DrawMetaTag(IconCanvas& c) {
    c.Shade(Amber, Polygon({{1.5, 1.5}, {8, 1.5}, {14.6, 8.1}, {8.1, 14.6}, {1.5, 8}}));
    c.Fill(Amber, Circle(5, 5, 1.3));
}

void DrawSeparator(IconCanvas& c) {
    c.Stroke(Text, Line({{8, 2.5}, {8, 13.5}}), kMedium);
    for (const qreal x : {3.3, 12.7}) {
        for (const QPointF ray : {QPointF(0, 2.5), QPointF(2.2, 1.25), QPointF(2.2, -1.25)})
            c.Stroke(Blue, Line({QPointF(x, 8) - ray, QPointF(x, 8) + ray}));
    }
}

void DrawMenu(IconCanvas& c) {
    for (const qreal y : {3.5, 7.5, 11.5})
        c.Stroke(Text, Line({{2.5, y}, {13.5, y}}));
}

void DrawRenamed(IconCanvas& c) {
    c.Fill(Green, Circle(8, 8, 7));
    c.Stroke(Paper, Line({{4.7, 8.3}, {7, 10.6}, {11.3, 5.7}}), kBold);
}

void DrawFailed(IconCanvas& c) {
    c.Fill(Red, Box(1.5, 1.5, 14.5, 14.5, 2));
    c.Stroke(Paper, Line({{5.3, 5.3}, {10.7, 10.7}}), kBold);
    c.Stroke(Paper, Line({{10.7, 5.3}, {5.3, 10.7}}), kBold);
}

void DrawValid(IconCanvas& c) {
    c.Stroke(Blue, Line({{2.5, 8}, {13, 8}}), kBold);
    c.Stroke(Blue, Line({{8.8, 3.8}, {13, 8}, {8.8, 12.2}}), kBold);
}

void DrawInvalid(IconCanvas& c) {
    const QPainterPath sign = Polygon({{8, 1.8}, {14.7, 13.8}, {1.3, 13.8}});
    c.Fill(Amber, sign);
    c.Stroke(Amber, sign, kMedium);
    c.Stroke(Paper, Line({{8, 5.8}, {8, 9.2}}), kBold);
    c.Fill(Paper, Circle(8, 12, 1.05));
}

}  // namespace

void DrawIcon(Icon icon, IconCanvas& c) {
    switch (icon) {
    case Icon::Program: return DrawProgram(c);
    case Icon::AddFiles: return DrawWithPlus(c, DrawFile);
    case Icon::AddFolders: return DrawWithPlus(c, DrawFolder);
    case Icon::Preview: return DrawPreview(c);
    case Icon::Rename: return DrawRename(c);
    case Icon::Undo: return DrawUndo(c);
    case Icon::Validate: return DrawValidate(c);
    case Icon::Analyze: return DrawAnalyze(c);
    case Icon::Presets: return DrawPresets(c);
    case Icon::Settings: return DrawSettings(c);
    case Icon::Help: return DrawHelp(c);
    case Icon::About: return DrawAbout(c);
    case Icon::Add: return DrawAdd(c);
    case Icon::Remove: return DrawBar(c, Red);
    case Icon::Up: return DrawArrow(c, 13.5, 7, 2.5);
    case Icon::Down: return DrawArrow(c, 2.5, 9, 13.5);
    case Icon::Edit: return DrawEdit(c);
    case Icon::Duplicate: return DrawDuplicate(c);
    case Icon::Delete: return DrawDelete(c);
    case Icon::Load: return DrawTray(c, 11, 5, 1.5);
    case Icon::Save: return DrawTray(c, 1.5, 7.5, 11);
    case Icon::MetaTag: return DrawMetaTag(c);
    case Icon::Separator: return DrawSeparator(c);
    case Icon::Compile: return c.Shade(Green, Polygon({{3.5, 2}, {13.5, 8}, {3.5, 14}}));
    case Icon::Menu: return DrawMenu(c);
    case Icon::File: return DrawFile(c);
    case Icon::Folder: return DrawFolder(c);
    case Icon::OpenFolder: return DrawOpenFolder(c);
    case Icon::Drive: return DrawDrive(c);
    case Icon::StateUnknown: return DrawQuestionMark(c, Text);
    case Icon::StateRenamed: return DrawRenamed(c);
    case Icon::StateFailed: return DrawFailed(c);
    case Icon::StateValid: return DrawValid(c);
    case Icon::StateInvalid: return DrawInvalid(c);
    }
}

}  // namespace quillix
