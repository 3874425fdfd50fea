// Bones: their definitions and per-frame records in the document, and the
// kites a bone's segments draw as.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/Mask.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "render/polygon/Polygon.h"
#include "render/polygon/TransparentPolygon.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

constexpr int kMaxBoneVertices = 1 << 16;

}  // namespace

int CBonesShape::Save(CRecordWriter& writer, int /*wholeDocument*/)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CBonesShape pointer");
        return 0;
    }
    writer.Tag("$bop$");
    writer.Text("$n$", m_Name);
    writer.Int("$l$", m_Level);
    SaveVertexParentCount(writer);
    return SaveVertexParents(writer);
}

int CBonesShape::Load(CRecordReader& reader)
{
    reader.SetClass("CBonesShape");
    if (!reader.Text(m_Name, "$n$"))
        return 0;
    int level = 0;
    if (!reader.Int(level, "$l$"))
        return 0;
    m_Level = level + reader.State().m_BonesParentBase;
    if (reader.Version() >= 35) {
        int count = 0;
        if (!reader.Int(count, "$nvp$"))
            return 0;
        if (count > kMaxBoneVertices)
            return reader.BadValue("$nvp$");
        if (count > 0)
            m_VertexParents.SetSize(count);
    }
    return 1;
}

int CBonesByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CBonesByFrame pointer");
        return 0;
    }
    const CZevMovie* movie = writer.CurrentMovie();
    int index = -1;
    if (movie && m_Shape)
        index = wholeDocument ? movie->FindBonesParent(m_Shape) : movie->FindSelectedBonesParent(m_Shape);
    if (index < 0) {
        writer.ReportProblem(wholeDocument
                                 ? "CBonesByFrame: bAllParent = TRUE, finding index for m_pShapeParent, Index < 0"
                                 : "CBonesByFrame: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
        return 0;
    }
    writer.Tag("$bs$");
    writer.Int("$p$", index);
    writer.Real("$x$", m_X);
    writer.Real("$y$", m_Y);
    return SaveVertices(writer);
}

int CBonesByFrame::Load(CRecordReader& reader)
{
    reader.SetClass("CBonesByFrame");
    int index = 0;
    if (!reader.Int(index, "$p$"))
        return 0;
    const CZevMovie* movie = reader.CurrentMovie();
    const long long at = static_cast<long long>(index) + reader.State().m_BonesParentBase;
    if (movie && index >= 0 && at < movie->GetBonesParentCount())
        if (CShapeParent* definition = movie->GetBonesParent(static_cast<int>(at)))
            SetShape(definition);
    if (!reader.Float(m_X, "$x$") || !reader.Float(m_Y, "$y$"))
        return 0;
    if (reader.Version() >= 35) {
        int count = 0;
        if (!reader.Int(count, "$nv$"))
            return 0;
        if (count > kMaxBoneVertices)
            return reader.BadValue("$nv$");
        if (count > 0)
            m_Vertices.SetSize(count);
    }
    return 1;
}

void CBonesByFrame::KiteCorners(float sx, float sy, float ex, float ey, float zoom, IntPoint& side1, IntPoint& side2)
{
    const float dx = ex - sx, dy = ey - sy;
    const float length = std::sqrt(dx * dx + dy * dy);
    float t = length > 0 ? 8.0f * zoom / length : 0.5f;
    if (t > 1.0f)
        t = 0.5f;
    const float qx = sx + t * dx, qy = sy + t * dy;
    const float hx = 0.5f * t * dx, hy = 0.5f * t * dy;
    side1 = {static_cast<int>(qx + hy + 0.5f), static_cast<int>(qy - hx + 0.5f)};
    side2 = {static_cast<int>(qx - hy + 0.5f), static_cast<int>(qy + hx + 0.5f)};
}

void CBonesByFrame::Draw(const ShapeDrawRequest& request)
{
    if (request.bonesCreation) {
        ShapeWVByFrame::Draw(request);
        return;
    }
    if (!m_Shape || !request.surface || !(m_HasFill || m_BorderThickness) || !m_Shape->m_Visible)
        return;
    const int fade = request.rotationJoints ? request.fade : BoneFade(request.fade);
    if (m_Shape->IsMask() && request.mask) {
        request.mask->Clear();
        if (m_Shape->m_MaskShown && !request.maskPass)
            return;
    }
    const int n = m_Vertices.GetSize();
    if (n < 2)
        return;
    int body = m_BodyTransparency, border = m_BorderTransparency;
    if (request.bodyTransparency != ShapeDrawRequest::kUnsetInt)
        body = request.bodyTransparency;
    if (request.borderTransparency != ShapeDrawRequest::kUnsetInt)
        border = request.borderTransparency;
    if (fade > 0) {
        body = FadeTransparency(body, fade);
        border = FadeTransparency(border, fade);
    }
    CDibSurface& surface = *request.surface;
    const float zoom = request.zoom;
    auto screen = [&](const CVertexByFrame& v, float& x, float& y) {
        x = (v.GetX() + m_X) * zoom + static_cast<float>(request.origin.x);
        y = (v.GetY() + m_Y) * zoom + static_cast<float>(request.origin.y);
    };
    for (int k = 0; k + 1 < n; ++k) {
        const CVertexByFrame* a = m_Vertices.GetAt(k);
        const CVertexByFrame* b = m_Vertices.GetAt(k + 1);
        if (!a || !b)
            continue;
        float sx = 0, sy = 0, ex = 0, ey = 0;
        screen(*a, sx, sy);
        screen(*b, ex, ey);
        // A zero-length segment has no direction to draw a kite along.
        if (sx == ex && sy == ey)
            continue;
        if (a->GetParent() && a->GetParent()->GetReverseNormal()) {
            std::swap(sx, ex);
            std::swap(sy, ey);
        }
        IntPoint side1, side2;
        KiteCorners(sx, sy, ex, ey, zoom, side1, side2);
        const IntPoint s{static_cast<int>(sx + 0.5f), static_cast<int>(sy + 0.5f)};
        const IntPoint e{static_cast<int>(ex + 0.5f), static_cast<int>(ey + 0.5f)};
        const int antiAlias = m_BorderThickness == 0 ? request.antiAlias : 0;
        auto fill = [&](IntPoint p, IntPoint q, IntPoint r, uint32_t color) {
            const PolygonPoint points[4] = {{p.x, p.y, 0}, {q.x, q.y, 0}, {r.x, r.y, 0}, {p.x, p.y, 0}};
            CTransparentPolygon polygon(&surface, nullptr, 0, antiAlias, 1, 0, color, std::clamp(body, 0, 255), 0,
                                        0);
            polygon.Fill(PolygonPointList{4, points});
        };
        fill(s, side1, side2, render::MakeColorRef(235, 255, 245));
        fill(side1, e, side2, render::MakeColorRef(235, 235, 255));
        const uint32_t line = request.rotationJoints && a->IsSelected() ? render::MakeColorRef(204, 51, 204)
                                                                         : render::MakeColorRef(53, 53, 102);
        const int t = std::clamp(border, 0, 255);
        // Triangle 1 closed, triangle 2 open so their shared edge draws once.
        surface.DrawThickLineAA(s.x, s.y, side1.x, side1.y, line, 1, t);
        surface.DrawThickLineAA(side1.x, side1.y, side2.x, side2.y, line, 1, t);
        surface.DrawThickLineAA(side2.x, side2.y, s.x, s.y, line, 1, t);
        surface.DrawThickLineAA(side1.x, side1.y, e.x, e.y, line, 1, t);
        surface.DrawThickLineAA(e.x, e.y, side2.x, side2.y, line, 1, t);
    }
}

namespace {

// The triangle over the handle square around (x, y): base on its bottom
// edge, apex at the middle of its top edge.
void DrawTriangleMark(CDibSurface& surface, int x, int y, int half)
{
    surface.DrawTriangleFrame(x - half, y - half, x + half, y + half);
}

}  // namespace

void CBonesByFrame::DrawHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color,
                                uint32_t pointColor, IntPoint origin, float zoom) const
{
    const CDocumentHost& host = GetDocumentHost();
    if (!m_Shape || !m_Shape->m_Visible || host.m_BonesOrientStep || m_Vertices.GetSize() == 0 || skip)
        return;
    surface.SetPenWidth(host.m_BonesDrawStep ? 1 : 2);
    surface.SetPenColor(color);
    const int offX = static_cast<int>(m_X * zoom), offY = static_cast<int>(m_Y * zoom);
    const int h = GetHandleSize();
    const bool whole = IsSelected();
    const bool dots = showUnselected && m_PointEditing;
    for (int i = 0; i < m_Vertices.GetSize(); ++i) {
        const CVertexByFrame* v = m_Vertices.GetAt(i);
        if (!v)
            continue;
        const int x = static_cast<int>(v->GetX() * zoom) + origin.x + offX;
        const int y = static_cast<int>(v->GetY() * zoom) + origin.y + offY;
        if (whole || v->IsSelected()) {
            DrawTriangleMark(surface, x, y, h);
        } else if (dots) {
            const int pixels[6][2] = {{0, -2}, {1, 0}, {-1, 0}, {2, 2}, {0, 2}, {-2, 2}};
            for (const auto& p : pixels)
                surface.SetPixelRGB(x + p[0], y + p[1], pointColor);
        }
    }
    surface.SetPenWidth(1);
}

void CBonesByFrame::DrawBindingMarkers(CDibSurface& surface, IntPoint origin, float zoom) const
{
    if (GetDocumentHost().m_BonesOrientStep || m_Vertices.GetSize() == 0)
        return;
    surface.SetPenWidth(1);
    const int offX = static_cast<int>(m_X * zoom), offY = static_cast<int>(m_Y * zoom);
    const int h = GetHandleSize();
    for (int i = 0; i < m_Vertices.GetSize(); ++i) {
        const CVertexByFrame* v = m_Vertices.GetAt(i);
        if (!v || !(v->m_bFirstBound || v->m_bSecondBound))
            continue;
        uint32_t color = render::MakeColorRef(60, 122, 40);
        if (!v->m_bSecondBound)
            color = render::MakeColorRef(122, 60, 40);
        else if (!v->m_bFirstBound)
            color = render::MakeColorRef(40, 60, 122);
        surface.SetPenColor(color);
        DrawTriangleMark(surface, static_cast<int>(v->GetX() * zoom) + origin.x + offX,
                         static_cast<int>(v->GetY() * zoom) + origin.y + offY, h);
    }
}

// ---- Copies and partial writes ----

void CBonesShape::AssignTopLevel(const CZevMovie& movie)
{
    int highest = -1;
    for (int i = 0; i < movie.GetBonesParentCount(); ++i)
        if (const CShapeParent* p = movie.GetBonesParent(i))
            highest = std::max(highest, p->m_Level);
    m_Level = highest + 1;
}

void CBonesShape::AssignTopLevelInMovie()
{
    if (const CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        AssignTopLevel(*movie);
}

CShapeParent* CBonesShape::Duplicate() const
{
    auto* copy = new CBonesShape;
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CBonesShape::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

ShapeByFrame* CBonesByFrame::DuplicateWithNewDefinition() const
{
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!m_Shape || !movie)
        return nullptr;
    std::string name;
    movie->ProposeBonesName(name);
    CShapeParent* definition = m_Shape->DuplicateWithName(name);
    ShapeByFrame* copy = definition ? CloneForShape(definition) : nullptr;
    if (!copy) {
        delete definition;
        return nullptr;
    }
    definition->AssignTopLevel(*movie);
    movie->AddBonesParent(definition);
    return copy;
}

void CBonesByFrame::CollectDefinition(CZevMovie& movie) const
{
    if (m_Shape && movie.FindBonesParent(m_Shape) >= 0)
        movie.AddSelectedBonesParent(m_Shape);
}

void CBonesByFrame::CollectDefinitionOnce(CZevMovie& movie) const
{
    if (movie.FindSelectedBonesParent(m_Shape) < 0)
        CollectDefinition(movie);
}
