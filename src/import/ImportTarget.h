// What every vector importer shares: the key frame it fills, the vector
// shapes it makes there, the import-time facts it keeps about them (never
// saved), bounded reading of the input file and the undo of a failed import.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CShapeBitmap;
class CShapeParent;
class CVKeyFrame;
class CZevDoc;
class NSidedByFrame;
class ShapeByFrame;

namespace vector_import {

// The most an input file may hold; larger files are refused unread.
inline constexpr std::size_t kMaxInputBytes = 64u << 20;
// The most shapes one import may add; a file that asks for more fails.
inline constexpr int kMaxImportedShapes = 20000;
// Coordinates beyond this (and values that are no finite number) are clamped
// before they reach a vertex.
inline constexpr float kMaxCoordinate = 1.0e7f;

// The bytes of a regular file of at most `limit` bytes. Devices, FIFOs,
// folders and larger files are refused with `problem` set.
bool ReadInputFile(const std::string& path, std::size_t limit, std::string& bytes, std::string& problem);

// A finite value within +-kMaxCoordinate (0 for NaN).
float FiniteCoordinate(double value);

// Facts the importers keep about a shape they made, by its record.
struct ImportedShape {
    std::string m_strSvgId;       // the SVG id attribute the shape was read with
    std::string m_strSvgGroupId;  // the id of the g element that directly enclosed it
    int m_bShown = 1;           // 0 for a shape read inside defs until a use shows it
    int m_nPathMark = 0;        // marked shapes are restyled by metafile path painting
    int m_bOneUnitPen = 0;      // its outline is a metafile pen one device unit wide at any mapping
    float m_ElementMatrix[6] = {0, 0, 1, 1, 0, 0};  // Tx, Ty, A, D, C, B
    int m_nReservedSlots = 0;   // the vertex slots the reader meant to fill
    int m_bVertexLimitReported = 0;   // the vertex limit was logged for this shape
};

class CImportTarget {
public:
    explicit CImportTarget(CZevDoc& doc);
    virtual ~CImportTarget() = default;
    CImportTarget(const CImportTarget&) = delete;
    CImportTarget& operator=(const CImportTarget&) = delete;

    CZevDoc& Doc() const { return m_Doc; }
    // The current key frame; null when the document has none.
    CVKeyFrame* KeyFrame() const;

    // A new N-sided shape (default name, top level) added to the current
    // movie and key frame and selected; null when the frame refuses it or the
    // import reached kMaxImportedShapes (then TooManyShapes() answers true).
    NSidedByFrame* NewVectorShape(int closed, uint32_t bodyColor, int borderWidth, uint32_t borderColor, int filled);
    bool TooManyShapes() const { return m_TooMany; }
    void SetShapeLimit(int limit) { m_Limit = limit; }
    int MadeCount() const { return m_Made; }

    static void AddLine(NSidedByFrame& shape, double x, double y, int restart = 0);
    static void AddCurve(NSidedByFrame& shape, double x, double y, double cx, double cy, int restart = 0);
    // Leading vertices before the first empty slot.
    static int FilledVertexCount(const NSidedByFrame& shape);

    // Takes the record out of the key frame and deletes it (its definition
    // stays in the movie's list, unused).
    void RemoveShape(ShapeByFrame* record);

    // The drawing's own frame in stage units (left, top, right, bottom), when
    // the file gives one.
    bool GetCanvas(float& left, float& top, float& right, float& bottom) const
    {
        if (!m_HasCanvas)
            return false;
        left = m_Canvas[0], top = m_Canvas[1], right = m_Canvas[2], bottom = m_Canvas[3];
        return true;
    }
    void SetCanvas(double left, double top, double right, double bottom);

    // Facts about a shape; Info() makes an entry with defaults on first use.
    ImportedShape& Info(const ShapeByFrame* record) { return m_Info[record]; }
    const ImportedShape* FindInfo(const ShapeByFrame* record) const;

    // Extent of the outline (curves included) with the record's translation.
    static bool OutlineBounds(const ShapeByFrame& record, float& left, float& top, float& right, float& bottom);

protected:
    CZevDoc& m_Doc;
    std::map<const ShapeByFrame*, ImportedShape> m_Info;
    bool m_HasCanvas = false;
    float m_Canvas[4] = {0, 0, 0, 0};
    int m_Made = 0;
    int m_Limit = kMaxImportedShapes;
    bool m_TooMany = false;
};

// Remembers the key frame's records and the movie's definitions; Rollback
// takes away everything added since, so a failed import leaves nothing.
class CImportSnapshot {
public:
    explicit CImportSnapshot(CZevDoc& doc);
    void Rollback();

private:
    CZevDoc& m_Doc;
    std::set<const ShapeByFrame*> m_Records;
    std::set<const CShapeParent*> m_Definitions;
    std::set<const CShapeBitmap*> m_Bitmaps;
};

}  // namespace vector_import
