// The shapes of a 3D effect's frames, drawn face by face by its renderer;
// the bounds are known only at the end and patched in.
#include <algorithm>

#include "format/swf/ExportSwf.h"

namespace {

void WriteFaceStyles(CExportSwf& w, unsigned fillColor, int fillTransparency, unsigned lineColor,
                     int lineTransparency, int lineWidth)
{
    w.WriteStyleCount(1);
    w.WriteSolidFillStyle(fillColor, fillTransparency);
    // Width 0 means no outline: the line style list is empty and line indexes take zero bits.
    // SelectFace drops its line flag on the same condition, which keeps the two in step.
    w.WriteStyleCount(lineWidth ? 1 : 0);
    if (lineWidth)
        w.WriteLineStyle(lineWidth * 20, lineColor, lineTransparency);
    w.WriteStyleIndexWidths(1, lineWidth ? 1 : 0);
}

void Widen(CExportSwf& w, int x, int y)
{
    // The running bounds start inverted, at 100000 and -100000, so the first point sets both ends.
    w.m_EffectMinX = std::min(w.m_EffectMinX, x);
    w.m_EffectMaxX = std::max(w.m_EffectMaxX, x);
    w.m_EffectMinY = std::min(w.m_EffectMinY, y);
    w.m_EffectMaxY = std::max(w.m_EffectMaxY, y);
}

void SelectFace(CExportSwf& w, int lineWidth, float x, float y, int x0, int y0, int& penX, int& penY)
{
    const int px = CExportSwf::EffectTwips(x, x0), py = CExportSwf::EffectTwips(y, y0);
    Widen(w, px, py);
    int flags = CExportSwf::kStyleFillStyle1 | CExportSwf::kStyleMoveTo;
    if (lineWidth)
        flags |= CExportSwf::kStyleLineStyle;
    w.WriteStyleChange(flags, px, py, 0, 1, 1);
    // Hands the writer's pen to the caller, who passes it back for the next edge.
    penX = w.m_PenX;
    penY = w.m_PenY;
}

}  // namespace

void CExportSwf::BeginEffectShape(int id)
{
    FlushBits();
    FlushBuffer(0);
    BeginTag(kSwfTagDefineShape3);
    WriteUI16(id);
    // Extremes for Widen to pull in; coordinates are in twips.
    m_EffectMinX = m_EffectMinY = 100000;
    m_EffectMaxX = m_EffectMaxY = -100000;
    m_bEffectStyles = false;
    // Marks where the bounds begin, right after the id, for EndEffectShape to find them. A later
    // MarkBodyStart before that would lose the place.
    MarkBodyStart();
    // 101 zero bits, overwritten by the real bounds at the end.
    WriteBits(0, 5);
    for (int i = 0; i < 4; ++i)
        WriteBits(0, 24);
}

void CExportSwf::BeginEffectFace(unsigned fillColor, int fillTransparency, unsigned lineColor, int lineTransparency,
                                 int lineWidth, float x, float y, int x0, int y0, int& penX, int& penY)
{
    // For the first face the styles are the shape's opening style lists, so no record announces
    // them. Later faces must use BeginEffectFaceNewStyles.
    m_bEffectStyles = true;
    WriteFaceStyles(*this, fillColor, fillTransparency, lineColor, lineTransparency, lineWidth);
    SelectFace(*this, lineWidth, x, y, x0, y0, penX, penY);
}

void CExportSwf::BeginEffectFaceNewStyles(unsigned fillColor, int fillTransparency, unsigned lineColor,
                                          int lineTransparency, int lineWidth, float x, float y, int x0, int y0,
                                          int& penX, int& penY)
{
    // A type bit of 0 and five flags with just the new-styles bit form a style change record,
    // after which fresh style lists are expected.
    WriteBits(0, 1);
    WriteBits(kStyleNewStyles, 5);
    BeginEffectFace(fillColor, fillTransparency, lineColor, lineTransparency, lineWidth, x, y, x0, y0, penX, penY);
}

void CExportSwf::MoveEffectPen(float x, float y, int x0, int y0, int& penX, int& penY)
{
    const int px = EffectTwips(x, x0), py = EffectTwips(y, y0);
    Widen(*this, px, py);
    WriteStyleChange(kStyleMoveTo, px, py);
    penX = m_PenX;
    penY = m_PenY;
}

void CExportSwf::LineToEffectPoint(float x, float y, int x0, int y0, int& penX, int& penY)
{
    const int px = EffectTwips(x, x0), py = EffectTwips(y, y0);
    Widen(*this, px, py);
    // Edges are stored as differences from the pen, so the writer's pen is set to the caller's
    // before the line is written.
    m_PenX = penX;
    m_PenY = penY;
    WriteLineTo(px, py);
    penX = px;
    penY = py;
}

void CExportSwf::CurveToEffectPoint(float anchorX, float anchorY, float controlX, float controlY, int x0, int y0,
                                    int& penX, int& penY)
{
    const int ax = EffectTwips(anchorX, x0), ay = EffectTwips(anchorY, y0);
    const int cx = EffectTwips(controlX, x0), cy = EffectTwips(controlY, y0);
    Widen(*this, ax, ay);
    // A quadratic curve stays within the triangle of its end points and control point, so
    // including the control point guarantees that the bounds hold the curve.
    Widen(*this, cx, cy);
    m_PenX = penX;
    m_PenY = penY;
    WriteCurveTo(cx, cy, ax, ay);
    penX = ax;
    penY = ay;
}

void CExportSwf::EndEffectShape()
{
    // A frame that drew nothing is still a whole shape: no styles, no edges.
    if (!m_bEffectStyles) {
        WriteStyleCount(0);
        WriteStyleCount(0);
        WriteStyleIndexWidths(0, 0);
    }
    WriteEndRecord();
    // Closing the tag can lengthen its header and shift the body; the returned count moves the
    // patch position along.
    const int inserted = EndTag();
    PushPosition(m_BodyStart + inserted);
    // Takes the same 101 bits as the placeholder, or it would run into the styles. The margin of
    // 50 twips is 2.5 pixels per side.
    WriteRect24(m_EffectMinX - 50, m_EffectMinY - 50, m_EffectMaxX + 50, m_EffectMaxY + 50);
    PopPosition();
}
