// What the EMF and WMF importers share: the pen and brush table, and the
// shape builders that turn drawing records into N-sided vector shapes
// (rectangles, ellipses of eight quadratic arcs, lines, polylines, polygons
// with optional point reduction by curve fitting, Bezier runs).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "import/ImportTarget.h"

class NSidedByFrame;

// The enhanced-metafile records the importer knows.
enum EmfRecord : uint32_t {
    EMR_HEADER = 1, EMR_POLYBEZIER = 2, EMR_POLYGON = 3, EMR_POLYLINE = 4, EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6, EMR_POLYPOLYLINE = 7, EMR_POLYPOLYGON = 8, EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10, EMR_SETVIEWPORTEXTEX = 11, EMR_SETVIEWPORTORGEX = 12, EMR_EOF = 14,
    EMR_SETPIXELV = 15, EMR_SETMAPMODE = 17, EMR_MOVETOEX = 27, EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39, EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43, EMR_LINETO = 54,
    EMR_POLYDRAW = 56, EMR_BEGINPATH = 59, EMR_CLOSEFIGURE = 61, EMR_FILLPATH = 62, EMR_STROKEANDFILLPATH = 63,
    EMR_STROKEPATH = 64, EMR_PAINTRGN = 74, EMR_BITBLT = 76, EMR_STRETCHBLT = 77, EMR_MASKBLT = 78,
    EMR_PLGBLT = 79, EMR_SETDIBITSTODEVICE = 80, EMR_STRETCHDIBITS = 81, EMR_POLYBEZIER16 = 85,
    EMR_POLYGON16 = 86, EMR_POLYLINE16 = 87, EMR_POLYBEZIERTO16 = 88, EMR_POLYLINETO16 = 89,
    EMR_POLYPOLYLINE16 = 90, EMR_POLYPOLYGON16 = 91, EMR_POLYDRAW16 = 92, EMR_EXTCREATEPEN = 95,
};

// The Windows-metafile functions the importer knows.
enum WmfFunction : uint16_t {
    META_SETMAPMODE = 0x103, META_SETPOLYFILLMODE = 0x106, META_SELECTOBJECT = 0x12D,
    META_DIBCREATEPATTERNBRUSH = 0x142, META_CREATEPALETTE = 0xF7, META_DELETEOBJECT = 0x1F0,
    META_SETWINDOWORG = 0x20B, META_SETWINDOWEXT = 0x20C, META_SETVIEWPORTORG = 0x20D, META_SETVIEWPORTEXT = 0x20E,
    META_LINETO = 0x213, META_MOVETO = 0x214, META_CREATEPENINDIRECT = 0x2FA, META_CREATEFONTINDIRECT = 0x2FB,
    META_CREATEBRUSHINDIRECT = 0x2FC, META_POLYGON = 0x324, META_POLYLINE = 0x325, META_ELLIPSE = 0x418,
    META_FLOODFILL = 0x419, META_RECTANGLE = 0x41B, META_POLYPOLYGON = 0x538, META_EXTFLOODFILL = 0x548,
    META_CREATEREGION = 0x6FF,
};

struct MetafilePoint {
    double x = 0;
    double y = 0;
};

// One pen or brush of the object table.
struct EmfObject {
    int red = 255, green = 255, blue = 255;
    int width = 0;
    int fill = 1;  // the brush fills
    int kind = 0;  // 0 free, 1 pen, 2 brush, 5 palette, 6 font, 8 region
};

class CMetafileImport : public vector_import::CImportTarget {
public:
    static constexpr int kObjectCount = 2048;
    // Stock pens have an entry past the records' indices: sharing entry 0
    // with the stock brushes, a stock pen chosen after a stock brush would
    // take the fill away from the shapes that follow.
    static constexpr int kStockPenEntry = kObjectCount;

    // `enhanced`: EMF rules (path marks, fill decision, line pens of width
    // 1); otherwise WMF rules.
    CMetafileImport(CZevDoc& doc, int level, bool enhanced);

    // Record coordinates to stage units.
    virtual double ScaleX(double v) const = 0;
    virtual double ScaleY(double v) const = 0;
    // A pen's width as the table keeps it, in stage units.
    virtual int PenUnits(int width) const { return width; }
    // A pen drawn one unit wide whatever the mapping (a cosmetic or thin one).
    virtual bool IsOneUnitPen(int /*width*/) const { return false; }

    void AddRectangle(double left, double top, double right, double bottom);
    void AddEllipse(double left, double top, double right, double bottom);
    void AddLineTo(double x, double y);
    // Record points (unscaled).
    void AddPolyline(const std::vector<MetafilePoint>& points, bool to);
    void AddPolyBezier(const std::vector<MetafilePoint>& points, bool to);
    void AddPolygon(const std::vector<MetafilePoint>& points);
    void AddPolyPolygon(const std::vector<MetafilePoint>& points, const std::vector<uint32_t>& counts);
    // Vertices of a polygon's scaled points, reduced by the level.
    void BuildPolygonVertices(NSidedByFrame& shape, const std::vector<MetafilePoint>& scaled, bool member) const;

    const std::string& Messages() const { return m_Messages; }

    std::array<EmfObject, kObjectCount + 1> m_Objects{};
    int m_SelectedBrush = -1;
    int m_SelectedPen = -1;
    int m_LastSelected = -1;
    int m_FillFlag = 1;
    int m_FillRed = 255, m_FillGreen = 255, m_FillBlue = 255;
    int m_PenRed = 0, m_PenGreen = 0, m_PenBlue = 0, m_PenWidth = 1;
    int m_Level = 1;
    int m_SampleStep = 5;
    int m_GroupSize = 3;
    double m_CurX = 0, m_CurY = 0;  // scaled
    NSidedByFrame* m_CurrentShape = nullptr;
    // The WMF ellipse is laid out in record units, then mapped.
    bool m_EllipseInRecordUnits = false;

protected:
    void SelectObject(int index);
    static bool InTable(int index) { return index >= 0 && index <= kStockPenEntry; }
    bool HasBrush() const;
    uint32_t BrushColor() const;
    uint32_t PenColor() const;
    int PenWidth(int defaultWidth) const;
    bool SelectedPenIsOneUnit() const;
    NSidedByFrame* NewShape(int closed, bool mark, uint32_t body, int width, uint32_t borderColor, int fill);
    void ApplyFillDecision(NSidedByFrame& shape) const;
    void AddMessage(const std::string& message);

    bool m_Enhanced;
    std::string m_Messages;
};

inline uint32_t PackColor(int r, int g, int b)
{
    return static_cast<uint32_t>(r & 0xff) | static_cast<uint32_t>(g & 0xff) << 8 | static_cast<uint32_t>(b & 0xff) << 16;
}
