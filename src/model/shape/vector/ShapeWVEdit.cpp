// Building and editing the points of a vector shape, and the point
// transforms of the transform overlays.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bones/Skeleton.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexParent.h"

namespace {

float ToStage(int pixel, int origin, float zoom)
{
    return static_cast<float>(pixel - origin) / zoom;
}

float ToStageF(float pixel, int origin, float zoom)
{
    return (pixel - static_cast<float>(origin)) / zoom;
}

// Snaps a pixel coordinate to the main window's grid; a step below one pixel
// leaves it alone.
float SnapToGrid(float v, int gridOrigin)
{
    const CMainFrameState& main = GetMainFrameState();
    const int step = static_cast<int>(main.m_GridSize * main.m_Zoom);
    if (step <= 0)
        return v;
    const int d = static_cast<int>(v) - gridOrigin;
    const float r = d < 1 ? -0.5f : 0.5f;
    return static_cast<float>(gridOrigin + step * static_cast<int>(static_cast<float>(d) / static_cast<float>(step) + r));
}

}  // namespace

void ShapeWVByFrame::AddCurveVertex(float x, float y, float cx, float cy, int restart)
{
    auto* parent = new CSplineVertexParent(restart);
    if (m_Shape)
        m_Shape->AddVertexParent(parent);
    AddVertex(new CSplineVertexByFrame(parent, x, y, cx, cy));
    ++m_nAddedPoints;
}

void ShapeWVByFrame::AddLineVertex(float x, float y, int restart)
{
    auto* parent = new CLineVertexParent(restart);
    if (m_Shape)
        m_Shape->AddVertexParent(parent);
    AddVertex(new CLineVertexByFrame(parent, x, y));
    ++m_nAddedPoints;
}

void ShapeWVByFrame::AddCurveVertexAtScreenF(float x, float y, float cx, float cy, IntPoint origin, float zoom,
                                             int restart)
{
    AddCurveVertex(ToStageF(x, origin.x, zoom), ToStageF(y, origin.y, zoom), ToStageF(cx, origin.x, zoom),
                   ToStageF(cy, origin.y, zoom), restart);
}

void ShapeWVByFrame::AddCurveVertexAtScreenFC(IntPoint point, float cx, float cy, IntPoint origin, float zoom,
                                              int restart)
{
    AddCurveVertex(ToStage(point.x, origin.x, zoom), ToStage(point.y, origin.y, zoom), ToStageF(cx, origin.x, zoom),
                   ToStageF(cy, origin.y, zoom), restart);
}

void ShapeWVByFrame::AddCurveVertexAtScreen(IntPoint point, IntPoint control, IntPoint origin, float zoom, int restart)
{
    AddCurveVertex(ToStage(point.x, origin.x, zoom), ToStage(point.y, origin.y, zoom),
                   ToStage(control.x, origin.x, zoom), ToStage(control.y, origin.y, zoom), restart);
}

void ShapeWVByFrame::AddLineVertexAtScreenF(float x, float y, IntPoint origin, float zoom, int restart)
{
    AddLineVertex(ToStageF(x, origin.x, zoom), ToStageF(y, origin.y, zoom), restart);
}

void ShapeWVByFrame::AddLineVertexAtScreen(IntPoint point, IntPoint origin, float zoom, int restart)
{
    AddLineVertex(ToStage(point.x, origin.x, zoom), ToStage(point.y, origin.y, zoom), restart);
}

void ShapeWVByFrame::AddVertexForParent(CVertexParent* parent)
{
    const int n = m_Vertices.GetSize();
    if (!m_Shape || !parent || n == 0)
        return;
    const int c = m_Shape->FindVertexParent(parent);
    const int d = m_Shape->GetVertexParentCount();
    const int threshold = d == c + 1 ? -1 : c;
    int i = -1;
    for (int k = 0; k < n; ++k) {
        const CVertexByFrame* v = m_Vertices.GetAt(k);
        if (v && m_Shape->FindVertexParent(v->GetParent()) > threshold) {
            i = k;
            break;
        }
    }
    if (i < 0)
        return;
    CVertexByFrame* prev = m_Vertices.GetAt(i == 0 ? n - 1 : i - 1);
    CVertexByFrame* cur = m_Vertices.GetAt(i);
    if (!prev || !cur)
        return;
    const float px = prev->GetX() + m_X, py = prev->GetY() + m_Y;
    const float qx = cur->GetX() + m_X, qy = cur->GetY() + m_Y;
    float nx = (px + qx) / 2, ny = (py + qy) / 2;
    if (cur->IsCurve()) {
        cur->SetControlX((nx + qx) / 2 - m_X);
        cur->SetControlY((ny + qy) / 2 - m_Y);
    } else if (py == qy) {
        ny = py;
    } else if (px != qx) {
        const int dx = std::abs(static_cast<int>(qx - px)), dy = std::abs(static_cast<int>(qy - py));
        if (dy < dx)
            ny = py + (qy - py) * (nx - px) / (qx - px);
        else
            nx = px + (qx - px) * (ny - py) / (qy - py);
    } else {
        nx = px;
    }
    CVertexByFrame* vertex = nullptr;
    if (cur->IsCurve() && prev->IsCurve())
        vertex = new CSplineVertexByFrame(parent, nx - m_X, ny - m_Y, (nx + px) / 2 - m_X, (ny + py) / 2 - m_Y);
    else
        vertex = new CLineVertexByFrame(parent, nx - m_X, ny - m_Y);
    m_Vertices.InsertAt(i, vertex);
}

void ShapeWVByFrame::InsertPointOnSegment(int a, IntPoint click, IntPoint origin, float z, float gx, float gy)
{
    const int n = m_Vertices.GetSize();
    if (!m_Shape || a < 0 || a >= n)
        return;
    CVertexByFrame* prev = m_Vertices.GetAt(a == 0 ? n - 1 : a - 1);
    CVertexByFrame* cur = m_Vertices.GetAt(a);
    if (!prev || !cur)
        return;
    auto pixelX = [&](float v) { return v * z + static_cast<float>(origin.x) + m_X * z; };
    auto pixelY = [&](float v) { return v * z + static_cast<float>(origin.y) + m_Y * z; };
    auto stageX = [&](float p) { return (p - static_cast<float>(origin.x)) / z - m_X; };
    auto stageY = [&](float p) { return (p - static_cast<float>(origin.y)) / z - m_Y; };
    const float cx = pixelX(prev->GetX()), cy = pixelY(prev->GetY());
    const float ex = pixelX(cur->GetX()), ey = pixelY(cur->GetY());
    float nx = static_cast<float>(click.x), ny = static_cast<float>(click.y);
    if (cur->IsCurve()) {
        cur->SetControlX(stageX((nx + ex) / 2));
        cur->SetControlY(stageY((ny + ey) / 2));
    } else if (cy == ey) {
        ny = cy;
    } else if (cx == ex) {
        nx = cx;
    } else {
        const int dx = std::abs(static_cast<int>(ex - cx)), dy = std::abs(static_cast<int>(ey - cy));
        if (dy < dx)
            ny = cy + (ey - cy) * (nx - cx) / (ex - cx);
        else
            nx = cx + (ex - cx) * (ny - cy) / (ey - cy);
    }
    const CMainFrameState& main = GetMainFrameState();
    if (main.m_SnapToGrid && main.m_GridSize > 0.0f) {
        const float shiftX = static_cast<float>(main.m_GlyphOriginX) + gx * z;
        const float shiftY = static_cast<float>(main.m_GlyphOriginY) + gy * z;
        int gridX = 0, gridY = 0;
        GridOrigin(gridX, gridY);
        nx = SnapToGrid(nx + shiftX, gridX) - shiftX;
        ny = SnapToGrid(ny + shiftY, gridY) - shiftY;
    }
    CVertexParent* parent = nullptr;
    CVertexByFrame* vertex = nullptr;
    if (cur->IsCurve() && prev->IsCurve()) {
        parent = new CSplineVertexParent(0);
        vertex = new CSplineVertexByFrame(parent, stageX(nx), stageY(ny), stageX((nx + cx) / 2), stageY((ny + cy) / 2));
    } else {
        parent = new CLineVertexParent(0);
        vertex = new CLineVertexByFrame(parent, stageX(nx), stageY(ny));
    }
    if (m_Shape->FindVertexParent(cur->GetParent()) >= 0)
        m_Shape->InsertVertexParentBefore(parent, cur->GetParent());
    else
        m_Shape->AddVertexParent(parent);
    m_Vertices.InsertAt(a, vertex);
}

void ShapeWVByFrame::AddEndCurveVertex(int atEnd, IntPoint click, IntPoint origin, float z)
{
    if (!m_Shape)
        return;
    Deselect();
    CMainFrameState& main = GetMainFrameState();
    main.m_PointHit = 0;
    auto* parent = new CSplineVertexParent(0);
    if (atEnd)
        m_Shape->InsertVertexParentAt(parent, m_Shape->GetVertexParentCount());
    else
        m_Shape->InsertVertexParentAt(parent, 0);
    auto stageX = [&](float p) { return (p - static_cast<float>(origin.x)) / z - m_X; };
    auto stageY = [&](float p) { return (p - static_cast<float>(origin.y)) / z - m_Y; };
    auto* vertex = new CSplineVertexByFrame(parent, stageX(static_cast<float>(click.x)), stageY(static_cast<float>(click.y)));
    main.m_EditSelectedPointsOnly = 1;
    vertex->Select();
    const int n = m_Vertices.GetSize();
    if (n > 0) {
        CVertexByFrame* first = m_Vertices.GetAt(0);
        CVertexByFrame* last = m_Vertices.GetAt(n - 1);
        auto pixelX = [&](float v) { return v * z + static_cast<float>(origin.x) + m_X * z; };
        auto pixelY = [&](float v) { return v * z + static_cast<float>(origin.y) + m_Y * z; };
        vertex->m_fControlX = stageX((static_cast<float>(click.x) + pixelX(last->GetX())) / 2);
        vertex->m_fControlY = stageY((static_cast<float>(click.y) + pixelY(last->GetY())) / 2);
        first->SetControlX(stageX((static_cast<float>(click.x) + pixelX(first->GetX())) / 2));
        first->SetControlY(stageY((static_cast<float>(click.y) + pixelY(first->GetY())) / 2));
        first->Deselect();
        last->Deselect();
    }
    if (atEnd)
        m_Vertices.Add(vertex);
    else
        m_Vertices.InsertAt(0, vertex);
}

void ShapeWVByFrame::DeletePointAndBindings(int index)
{
    const CVertexByFrame* vertex = m_Vertices.IsValidIndex(index) ? m_Vertices.GetAt(index) : nullptr;
    if (!vertex)
        return;
    // A bone binding must not outlive the point it names.
    RemoveOwnBindingsOfPoint(vertex);
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
            if (CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k))
                for (ShapeByFrame* record : frame->CurrentShapes())
                    if (record)
                        record->RemoveOwnBindingsOfPoint(vertex);
    DeleteVertexAt(index);
}

void ShapeWVByFrame::DeleteVertexAt(int index)
{
    if (!m_Vertices.IsValidIndex(index))
        return;
    CVertexByFrame* vertex = m_Vertices.GetAt(index);
    m_Vertices.RemoveAt(index);
    delete vertex;
    --m_nAddedPoints;
}

void ShapeWVByFrame::CopyVertexPosition(const ShapeWVByFrame& source, int index, int dx, int dy, float zoom)
{
    CVertexByFrame* target = GetVertexAt(index);
    const CVertexByFrame* from = source.GetVertexAt(index);
    if (!target || !from)
        return;
    target->SetX(from->GetX() + static_cast<float>(dx) / zoom);
    target->SetY(from->GetY() + static_cast<float>(dy) / zoom);
}

void ShapeWVByFrame::CopyControlPointPosition(const ShapeWVByFrame& source, int index, int dx, int dy, float zoom)
{
    CVertexByFrame* target = GetVertexAt(index);
    const CVertexByFrame* from = source.GetVertexAt(index);
    if (!target || !from || !from->IsCurve())
        return;
    target->SetControlX(from->GetControlX() + static_cast<float>(dx) / zoom);
    target->SetControlY(from->GetControlY() + static_cast<float>(dy) / zoom);
}

void ShapeWVByFrame::RemoveLastVertex()
{
    const int n = m_Vertices.GetSize();
    if (n == 0)
        return;
    if (CVertexByFrame* first = m_Vertices.GetAt(0); first && first->GetParent())
        first->GetParent()->SetRestart(0);
    DeleteVertexAt(n - 1);
    if (auto* vector = dynamic_cast<ShapeWV*>(m_Shape.Get()))
        vector->DeleteVertexParentAt(n - 1);
}

void ShapeWVByFrame::ReplaceVertexParentInFrame(CVertexParent* old, CVertexParent* replacement)
{
    const int n = m_Vertices.GetSize();
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* vertex = m_Vertices.GetAt(i);
        if (!vertex || vertex->GetParent() != old)
            continue;
        const CVertexByFrame* prev = m_Vertices.GetAt(i == 0 ? n - 1 : i - 1);
        const float cx = prev ? (prev->GetX() + vertex->GetX()) / 2 : vertex->GetX();
        const float cy = prev ? (prev->GetY() + vertex->GetY()) / 2 : vertex->GetY();
        CVertexByFrame* converted = vertex->ConvertKind(replacement, cx, cy);
        m_Vertices.SetAt(i, converted);
        // Bones bound to the point stay bound to it in its new kind.
        ReplaceOwnBoundPoint(vertex, converted);
        if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
            for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
                if (CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k))
                    frame->ReplaceMappedVertex(vertex, converted);
        delete vertex;
        return;
    }
}

namespace {

// Every per-frame record of a key frame, groups walked into.
template <class Visit>
void ForEachRecord(ShapeByFrame* record, Visit& visit, int depth = 0)
{
    if (!record || depth > 64)
        return;
    visit(*record);
    for (int i = 0; i < record->GetChildCount(); ++i)
        ForEachRecord(record->GetChildAt(i), visit, depth + 1);
}

}  // namespace

void ShapeWVByFrame::ConvertVertexKind(CVertexParent* parent)
{
    auto* definition = dynamic_cast<ShapeWV*>(m_Shape.Get());
    if (!definition || !parent || definition->IndexOfVertexParent(parent) < 0)
        return;
    // Held editing states, copies on the clipboards and the frames' other
    // states share the vertex definition replaced below: they go first.
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie()) {
        movie->TrimGlyphHolderHistories();
        movie->DeleteBufferObjects();
        for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
            if (CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k))
                frame->DeleteOtherModifiedFrames();
    }
    CVertexParent* converted = parent->CreateConverted();
    // Each re-pointed vertex adds its own use.
    converted->ResetUseCount();
    bool doneHere = false;
    auto visit = [&](ShapeByFrame& record) {
        if (record.GetShape() != definition)
            return;
        if (auto* vector = dynamic_cast<ShapeWVByFrame*>(&record)) {
            vector->ReplaceVertexParentInFrame(parent, converted);
            doneHere = doneHere || vector == this;
        }
    };
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
            if (CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k))
                for (ShapeByFrame* record : frame->CurrentShapes())
                    ForEachRecord(record, visit);
    if (!doneHere)
        ReplaceVertexParentInFrame(parent, converted);
    definition->ReplaceVertexParent(parent, converted);
}

void ShapeWVByFrame::RemoveIfEmpty(CVKeyFrame& keyFrame)
{
    if (m_Vertices.GetSize() == 0)
        keyFrame.RemoveShape(this);
}

// ---- Point transforms ----

bool ShapeWVByFrame::PointCounts(int index) const
{
    const CVertexByFrame* v = m_Vertices.GetAt(index);
    return v && (IsSelected() || v->IsSelected());
}

bool ShapeWVByFrame::ControlCounts(int index) const
{
    const CVertexByFrame* v = m_Vertices.GetAt(index);
    return v && v->IsCurve() && (IsSelected() || v->IsControlSelected());
}

template <class Map>
void ShapeWVByFrame::TransformSelected(const ShapeWVByFrame& reference, Map map)
{
    if (!IsEditable())
        return;
    const int n = std::min(m_Vertices.GetSize(), reference.m_Vertices.GetSize());
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = m_Vertices.GetAt(i);
        const CVertexByFrame* r = reference.m_Vertices.GetAt(i);
        if (!v || !r)
            continue;
        if (PointCounts(i)) {
            float x = 0, y = 0;
            map(r->GetX() + m_X, r->GetY() + m_Y, x, y);
            v->SetX(x - m_X);
            v->SetY(y - m_Y);
        }
        if (ControlCounts(i) && r->IsCurve()) {
            float x = 0, y = 0;
            map(r->GetControlX() + m_X, r->GetControlY() + m_Y, x, y);
            v->SetControlX(x - m_X);
            v->SetControlY(y - m_Y);
        }
    }
    // The skeleton of a shape transformed as a whole goes with it.
    CSkeleton* skeleton = GetSkeleton();
    if (IsSelected() && skeleton && reference.GetSkeleton())
        skeleton->MapBonesFrom(*reference.GetSkeleton(), map);
}

void ShapeWVByFrame::FlipSelectedHorizontally(float axis)
{
    if (!IsEditable())
        return;
    for (int i = 0; i < m_Vertices.GetSize(); ++i) {
        if (!PointCounts(i))
            continue;
        CVertexByFrame* v = m_Vertices.GetAt(i);
        v->SetX(axis + (axis - (v->GetX() + m_X)) - m_X);
        if (v->IsCurve())
            v->SetControlX(axis + (axis - (v->GetControlX() + m_X)) - m_X);
    }
    if (CSkeleton* skeleton = GetSkeleton(); skeleton && IsSelected())
        skeleton->MirrorBones(axis, true);
}

void ShapeWVByFrame::FlipSelectedVertically(float axis)
{
    if (!IsEditable())
        return;
    for (int i = 0; i < m_Vertices.GetSize(); ++i) {
        if (!PointCounts(i))
            continue;
        CVertexByFrame* v = m_Vertices.GetAt(i);
        v->SetY(axis + (axis - (v->GetY() + m_Y)) - m_Y);
        if (v->IsCurve())
            v->SetControlY(axis + (axis - (v->GetControlY() + m_Y)) - m_Y);
    }
    if (CSkeleton* skeleton = GetSkeleton(); skeleton && IsSelected())
        skeleton->MirrorBones(axis, false);
}

void ShapeWVByFrame::ScaleAbout(float factor, float x, float y)
{
    for (int i = 0; i < m_Vertices.GetSize(); ++i)
        if (CVertexByFrame* v = m_Vertices.GetAt(i))
            v->ScaleAbout(factor, x - m_X, y - m_Y);
}

void ShapeWVByFrame::ScaleYAbout(float factor, float y)
{
    for (int i = 0; i < m_Vertices.GetSize(); ++i)
        if (CVertexByFrame* v = m_Vertices.GetAt(i))
            v->ScaleYAbout(factor, y - m_Y);
}

void ShapeWVByFrame::StretchSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float e,
                                     float f, float g, float h)
{
    TransformSelected(reference, [=](float ox, float oy, float& x, float& y) {
        x = ox + (ox - a) * f + (b - ox) * e;
        y = oy + (oy - c) * h + (d - oy) * g;
    });
}

void ShapeWVByFrame::ScaleSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float e,
                                   float f, float g, float h)
{
    StretchSelected(reference, a, b, c, d, e, f, g, h);
}

void ShapeWVByFrame::SkewSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float e,
                                  float f, float g, float h)
{
    TransformSelected(reference, [=](float ox, float oy, float& x, float& y) {
        x = ox + (oy - c) * h + (d - oy) * g;
        y = oy + (ox - a) * f + (b - ox) * e;
    });
}

void ShapeWVByFrame::RotateSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float s,
                                    float k, float g, float h)
{
    const float cx = a + (b - a) * g, cy = c + (d - c) * h;
    TransformSelected(reference, [=](float ox, float oy, float& x, float& y) {
        const float p = ox - cx, q = cy - oy;
        x = cx + p * k - q * s;
        y = cy - (p * s + q * k);
    });
}

void ShapeWVByFrame::DistortSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float e,
                                     float f, float g, float h, float l, float m)
{
    if (e != 0.0f || f != 0.0f) {
        const float lx = a + (b - a) * l, ty0 = (c + d) / 2;
        const float width = b - a;
        TransformSelected(reference, [=](float ox, float oy, float& x, float& y) {
            x = ox + (ox - lx) * f + (lx - ox) * e;
            // A box without width keeps that axis as it was.
            y = width == 0.0f ? oy
                              : oy + (oy - ty0) * f * (ox - lx) / width - (oy - ty0) * e * (lx - ox) / width;
        });
        return;
    }
    const float my = c + (d - c) * m, tx0 = (a + b) / 2;
    const float height = d - c;
    TransformSelected(reference, [=](float ox, float oy, float& x, float& y) {
        x = height == 0.0f ? ox
                           : ox + (ox - tx0) * h * (oy - my) / height - (ox - tx0) * g * (my - oy) / height;
        y = oy + (oy - my) * h + (my - oy) * g;
    });
}

void ShapeWVByFrame::ScaleAboutPoint(const ShapeByFrame& twin, const CDragValues& v)
{
    if (const auto* reference = dynamic_cast<const ShapeWVByFrame*>(&twin))
        ScaleSelected(*reference, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void ShapeWVByFrame::Squish(const ShapeByFrame& twin, const CDragValues& v)
{
    if (const auto* reference = dynamic_cast<const ShapeWVByFrame*>(&twin))
        StretchSelected(*reference, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void ShapeWVByFrame::Slant(const ShapeByFrame& twin, const CDragValues& v)
{
    if (const auto* reference = dynamic_cast<const ShapeWVByFrame*>(&twin))
        SkewSelected(*reference, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void ShapeWVByFrame::RotateVertices(const ShapeByFrame& twin, float left, float right, float top, float bottom,
    double sine, double cosine, float relX, float relY)
{
    if (const auto* reference = dynamic_cast<const ShapeWVByFrame*>(&twin))
        RotateSelected(*reference, left, right, top, bottom, static_cast<float>(sine), static_cast<float>(cosine),
            relX, relY);
}

int ShapeWVByFrame::Perspective(const ShapeByFrame& twin, const CPerspectiveValues& v)
{
    const auto* reference = dynamic_cast<const ShapeWVByFrame*>(&twin);
    if (!reference)
        return 0;
    // A box without width or height gives no finite taper: nothing moves.
    if (v[1] == v[0] || v[3] == v[2])
        return 0;
    DistortSelected(*reference, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    return 1;
}

void ShapeWVByFrame::ScaleAndMoveMarked(int all, float factor, float cx, float cy, float dx, float dy)
{
    if (!all && !(m_Shape && m_Shape->m_DefinitionMark))
        return;
    ScaleAbout(factor, cx, cy);
    MoveByScaled(dx, dy, 1.0f);
}

void ShapeWVByFrame::ReplaceDefinition(const CShapeParent* old, CShapeParent* replacement)
{
    const int n = m_Vertices.GetSize();
    if (m_Shape != old || !replacement || replacement->GetVertexParentCount() < n)
        return;
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* vertex = m_Vertices.GetAt(i);
        CVertexParent* parent = replacement->GetVertexParentAt(i);
        if (!vertex || !parent || vertex->GetParent() == parent)
            continue;
        if (CVertexParent* previous = vertex->GetParent(); previous && previous->IsCurve() != parent->IsCurve()) {
            // Of the other kind: a new vertex, a new curve starting straight.
            const CVertexByFrame* prev = m_Vertices.GetAt(i == 0 ? n - 1 : i - 1);
            const float cx = prev ? (prev->GetX() + vertex->GetX()) / 2 : vertex->GetX();
            const float cy = prev ? (prev->GetY() + vertex->GetY()) / 2 : vertex->GetY();
            CVertexByFrame* converted = vertex->ConvertKind(parent, cx, cy);
            m_Vertices.SetAt(i, converted);
            ReplaceOwnBoundPoint(vertex, converted);
            if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
                if (CVKeyFrame* frame = movie->GetCurrentKeyFrame())
                    frame->ReplaceMappedVertex(vertex, converted);
            delete vertex;
            continue;
        }
        vertex->SetParent(parent);
    }
    ShapeByFrame::ReplaceDefinition(old, replacement);
}

// ---- Point-list hooks ----

namespace {

// The new point goes into the definition's list at the same place, so that
// the record's points and the definition's vertex definitions stay in step.
void InsertPoint(ShapeWVByFrame& record, int index, CVertexParent* parent, CVertexByFrame* vertex)
{
    const int n = record.m_Vertices.GetSize();
    index = index < 0 ? 0 : (index > n ? n : index);
    if (CShapeParent* definition = record.GetShape())
        definition->InsertVertexParentAt(parent, index);
    record.m_Vertices.InsertAt(index, vertex);
    ++record.m_nAddedPoints;
}

}  // namespace

void ShapeWVByFrame::InsertLineVertex(int index, float x, float y)
{
    auto* parent = new CLineVertexParent(0);
    InsertPoint(*this, index, parent, new CLineVertexByFrame(parent, x, y));
}

void ShapeWVByFrame::InsertCurveVertex(int index, float x, float y, float cx, float cy)
{
    auto* parent = new CSplineVertexParent(0);
    InsertPoint(*this, index, parent, new CSplineVertexByFrame(parent, x, y, cx, cy));
}

void ShapeWVByFrame::TruncateVertices(int count)
{
    for (int i = m_Vertices.GetSize() - 1; i >= count && i >= 0; --i)
        DeletePointAndBindings(i);
}

void ShapeWVByFrame::TransformVertices(float a, float b, float c, float d, float tx, float ty)
{
    // Points are kept relative to the record's translation.
    const auto map = [&](float& x, float& y) {
        const float sx = x + m_X, sy = y + m_Y;
        x = a * sx + c * sy + tx - m_X;
        y = b * sx + d * sy + ty - m_Y;
    };
    for (int i = 0; i < m_Vertices.GetSize(); ++i) {
        CVertexByFrame* v = m_Vertices.GetAt(i);
        if (!v)
            continue;
        float x = v->GetX(), y = v->GetY();
        map(x, y);
        v->SetX(x);
        v->SetY(y);
        if (v->IsCurve()) {
            float cx = v->GetControlX(), cy = v->GetControlY();
            map(cx, cy);
            v->SetControlX(cx);
            v->SetControlY(cy);
        }
    }
}

void ShapeWVByFrame::InterpolateVertices(const ShapeByFrame& from, const ShapeByFrame& to, float t)
{
    const auto* a = dynamic_cast<const ShapeWVByFrame*>(&from);
    const auto* b = dynamic_cast<const ShapeWVByFrame*>(&to);
    if (!a || !b)
        return;
    // In stage units: the two records may stand at different translations.
    const auto mix = [&](float p, float pOffset, float q, float qOffset, float own) {
        const float sp = p + pOffset, sq = q + qOffset;
        return sp + (sq - sp) * t - own;
    };
    const int n = std::min({m_Vertices.GetSize(), a->m_Vertices.GetSize(), b->m_Vertices.GetSize()});
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = m_Vertices.GetAt(i);
        const CVertexByFrame* p = a->m_Vertices.GetAt(i);
        const CVertexByFrame* q = b->m_Vertices.GetAt(i);
        if (!v || !p || !q)
            continue;
        v->SetX(mix(p->GetX(), a->m_X, q->GetX(), b->m_X, m_X));
        v->SetY(mix(p->GetY(), a->m_Y, q->GetY(), b->m_Y, m_Y));
        if (v->IsCurve() && p->IsCurve() && q->IsCurve()) {
            v->SetControlX(mix(p->GetControlX(), a->m_X, q->GetControlX(), b->m_X, m_X));
            v->SetControlY(mix(p->GetControlY(), a->m_Y, q->GetControlY(), b->m_Y, m_Y));
        }
    }
}
