/*
 * Turns imported vector drawings into shapes on the document's current key frame, and can take
 * them back out. NewVectorShape registers a definition with the document and places a record of it
 * on the frame; AddLine and AddCurve then fill that record's outline with coordinates forced into
 * range. CImportSnapshot remembers which objects existed when it was built, so it must be
 * constructed before the import adds its first shape. Rollback then deletes whatever the snapshot
 * does not list. Nothing but pointer identity tells old objects from new ones.
 */
#include "import/ImportTarget.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "document/ZevDoc.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace vector_import {

// Leaves `bytes` untouched on failure and puts the reason into `problem`. The size is checked
// against `limit` before any memory is taken for the content.
bool ReadInputFile(const std::string& path, std::size_t limit, std::string& bytes, std::string& problem)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        problem = path + ": " + std::strerror(errno);
        return false;
    }
    // A device or a FIFO could block or never end; only plain files are read.
    if (!S_ISREG(info.st_mode)) {
        problem = path + ": not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        // The shift turns bytes into whole units of 1048576, rounding down: a limit of 67108864
        // reads as 64 MB.
        problem = path + ": larger than " + std::to_string(limit >> 20) + " MB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = path + ": " + std::strerror(errno);
        return false;
    }
    bytes.assign(static_cast<std::size_t>(info.st_size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The file may have shrunk since stat, so only the bytes really read are kept; growth past the
    // stat size is ignored.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

// NaN needs its own test because it compares false with both bounds and would pass through clamp.
// Infinities end up at plus or minus kMaxCoordinate. Clamping happens in double, before the cast,
// since converting a double outside float's range is undefined.
float FiniteCoordinate(double value)
{
    if (std::isnan(value))
        return 0.0f;
    return static_cast<float>(std::clamp(value, -static_cast<double>(kMaxCoordinate),
                                         static_cast<double>(kMaxCoordinate)));
}

CImportTarget::CImportTarget(CZevDoc& doc) : m_Doc(doc) {}

CVKeyFrame* CImportTarget::KeyFrame() const { return m_Doc.GetCurrentKeyFrame(); }

NSidedByFrame* CImportTarget::NewVectorShape(int closed, uint32_t bodyColor, int borderWidth, uint32_t borderColor,
                                             int filled)
{
    CVKeyFrame* frame = KeyFrame();
    if (!frame)
        return nullptr;
    // Tested before a name or definition is made, so a refused shape leaves the document as it
    // was. m_TooMany tells this null result from the one for a missing key frame.
    if (m_Made >= m_Limit) {
        m_TooMany = true;
        return nullptr;
    }
    std::string name;
    m_Doc.MakeUniqueSymbolName(name);
    auto* definition = new NSidedShape(name, closed);
    definition->AssignTopLevelInMovie();
    m_Doc.AddShapeParent(definition);
    auto* record = new NSidedByFrame(definition, bodyColor, borderWidth, borderColor, filled);
    if (!frame->AddShape(record)) {
        delete record;
        return nullptr;
    }
    record->Select();
    ++m_Made;
    return record;
}

// Accepts corners in either order: left 100 and right 20 are stored as 20 and 100. A canvas
// without width or height after clamping does not count as one.
void CImportTarget::SetCanvas(double left, double top, double right, double bottom)
{
    m_Canvas[0] = FiniteCoordinate(std::min(left, right)), m_Canvas[2] = FiniteCoordinate(std::max(left, right));
    m_Canvas[1] = FiniteCoordinate(std::min(top, bottom)), m_Canvas[3] = FiniteCoordinate(std::max(top, bottom));
    m_HasCanvas = m_Canvas[2] > m_Canvas[0] && m_Canvas[3] > m_Canvas[1];
}

void CImportTarget::AddLine(NSidedByFrame& shape, double x, double y, int restart)
{
    shape.AddLineVertex(FiniteCoordinate(x), FiniteCoordinate(y), restart);
}

void CImportTarget::AddCurve(NSidedByFrame& shape, double x, double y, double cx, double cy, int restart)
{
    shape.AddCurveVertex(FiniteCoordinate(x), FiniteCoordinate(y), FiniteCoordinate(cx), FiniteCoordinate(cy),
                         restart);
}

// Counts up to the first empty slot; vertices behind a gap are not included.
int CImportTarget::FilledVertexCount(const NSidedByFrame& shape)
{
    int k = 0;
    while (k < shape.GetVertexCount() && shape.GetVertexAt(k))
        ++k;
    return k;
}

void CImportTarget::RemoveShape(ShapeByFrame* record)
{
    if (!record)
        return;
    if (CVKeyFrame* frame = KeyFrame())
        frame->RemoveShape(record);
    // m_Info is keyed by address, so a stale entry could be taken for that of a later record
    // allocated at the same place.
    m_Info.erase(record);
    delete record;
}

// The result points into m_Info and must not be used after RemoveShape has erased that record's
// entry.
const ImportedShape* CImportTarget::FindInfo(const ShapeByFrame* record) const
{
    auto it = m_Info.find(record);
    return it == m_Info.end() ? nullptr : &it->second;
}

namespace {

void Extend(float& left, float& top, float& right, float& bottom, double x, double y)
{
    left = std::min(left, static_cast<float>(x));
    right = std::max(right, static_cast<float>(x));
    top = std::min(top, static_cast<float>(y));
    bottom = std::max(bottom, static_cast<float>(y));
}

// The extreme of one coordinate of a quadratic segment, when inside it.
void QuadraticExtreme(double p0, double c, double p1, double& t)
{
    // The derivative is zero at t = (p0 - c) / (p0 - 2c + p1): for 0, 10, 0 that is -10 / -20 =
    // 0.5. A zero denominator means there is no single turning point, and -1 fails the caller's
    // test for 0 < t < 1.
    const double denominator = p0 - 2 * c + p1;
    t = denominator != 0 ? (p0 - c) / denominator : -1;
}

}  // namespace

bool CImportTarget::OutlineBounds(const ShapeByFrame& record, float& left, float& top, float& right, float& bottom)
{
    const auto* shape = dynamic_cast<const ShapeWVByFrame*>(&record);
    if (!shape)
        return false;
    // The box starts inside out, so the first point sets all four sides. It stays that way when
    // false is returned for a shape without vertices.
    left = top = 3.0e38f;
    right = bottom = -3.0e38f;
    bool any = false;
    double px = 0, py = 0;
    const double tx = record.GetXTranslate(), ty = record.GetYTranslate();
    for (int i = 0; i < shape->GetVertexCount(); ++i) {
        const CVertexByFrame* v = shape->GetVertexAt(i);
        if (!v)
            continue;
        const double x = v->GetX() + tx, y = v->GetY() + ty;
        // A curve starts at the previous vertex, so the first one found adds only its end point.
        // Control points are not added themselves: from (0,0) over (10,20) to (20,0), y turns at t
        // = 0.5 and reaches 10, not 20.
        if (any && v->IsCurve()) {
            const double cx = v->GetControlX() + tx, cy = v->GetControlY() + ty;
            double t = -1;
            QuadraticExtreme(px, cx, x, t);
            if (t > 0 && t < 1) {
                const double u = 1 - t;
                Extend(left, top, right, bottom, u * u * px + 2 * u * t * cx + t * t * x,
                       u * u * py + 2 * u * t * cy + t * t * y);
            }
            QuadraticExtreme(py, cy, y, t);
            if (t > 0 && t < 1) {
                const double u = 1 - t;
                Extend(left, top, right, bottom, u * u * px + 2 * u * t * cx + t * t * x,
                       u * u * py + 2 * u * t * cy + t * t * y);
            }
        }
        Extend(left, top, right, bottom, x, y);
        px = x;
        py = y;
        any = true;
    }
    return any;
}

CImportSnapshot::CImportSnapshot(CZevDoc& doc) : m_Doc(doc)
{
    if (CVKeyFrame* frame = doc.GetCurrentKeyFrame())
        for (const ShapeByFrame* r : frame->CurrentShapes())
            m_Records.insert(r);
    if (const CZevMovie* movie = doc.GetCurrentMovie())
    {
        for (int i = 0; i < movie->m_ShapeParents.GetSize(); ++i)
            m_Definitions.insert(movie->m_ShapeParents.GetAt(i));
        for (int i = 0; i < movie->m_ShapeBitmaps.GetSize(); ++i)
            m_Bitmaps.insert(movie->m_ShapeBitmaps.GetAt(i));
    }
}

// Works on the key frame and movie current now, which must be those the snapshot was taken from;
// otherwise their older contents would count as added and be deleted.
void CImportSnapshot::Rollback()
{
    if (CVKeyFrame* frame = m_Doc.GetCurrentKeyFrame()) {
        for (ShapeByFrame* r : frame->CurrentShapes()) {
            if (r && !m_Records.count(r)) {
                frame->RemoveShape(r);
                delete r;
            }
        }
    }
    if (CZevMovie* movie = m_Doc.GetCurrentMovie()) {
        // Gathered first, so the index loop does not walk a list that is being shortened. Records
        // went before, as they are built on these definitions.
        std::vector<CShapeParent*> added;
        for (int i = 0; i < movie->m_ShapeParents.GetSize(); ++i)
            if (CShapeParent* d = movie->m_ShapeParents.GetAt(i); d && !m_Definitions.count(d))
                added.push_back(d);
        for (CShapeParent* d : added) {
            movie->RemoveShapeParent(d);
            delete d;
        }
        // Pictures the import extracted; their slots stay as gaps.
        for (int i = 0; i < movie->m_ShapeBitmaps.GetSize(); ++i) {
            if (CShapeBitmap* b = movie->m_ShapeBitmaps.GetAt(i); b && !m_Bitmaps.count(b)) {
                // Emptying the slot rather than removing it keeps the index of every other picture
                // unchanged.
                movie->m_ShapeBitmaps.SetAt(i, nullptr);
                delete b;
            }
        }
    }
}

}  // namespace vector_import
