// A per-frame kind for the key-frame tests: an outline of points whose
// bounds are the points' extremes plus the translation, which turns and
// flips its points the way the drawing kinds do, and writes the operations
// a key frame calls on it into a shared log.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/Geometry.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexByFrame.h"

// The shape owns its points, while m_Log and m_CopiedFrom are borrowed and must outlive its use of
// them. Points are held in local coordinates; the translation m_X, m_Y is added only where a stage
// position is needed.
class CRecordingShape : public ShapeByFrame {
public:
    PELLWICK_BYFRAME_KIND(CRecordingShape)
    CRecordingShape() = default;
    ~CRecordingShape() override
    {
        // Frees the points, which works only because CopyTo makes new ones for each copy instead
        // of sharing pointers.
        for (CVertexByFrame* p : m_Points)
            delete p;
    }

    // A rectangle from its stage corners, as four points at translation 0.
    static CRecordingShape* Box(CShapeParent* definition, float left, float top, float right, float bottom,
        std::vector<std::string>* log = nullptr)
    {
        // The caller owns the new shape until it hands it on.
        auto* r = new CRecordingShape;
        r->SetShape(definition);
        r->m_Log = log;
        r->AddPoint(left, top);
        r->AddPoint(right, top);
        r->AddPoint(right, bottom);
        r->AddPoint(left, bottom);
        return r;
    }
    CVertexByFrame* AddPoint(float x, float y)
    {
        auto* p = new CVertexByFrame;
        p->SetX(x);
        p->SetY(y);
        m_Points.push_back(p);
        return p;
    }

    // The target must already be a CRecordingShape, as the cast is unchecked. Points are appended,
    // so a target that already holds four would end with eight.
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override
    {
        ShapeByFrame::CopyTo(target);
        auto& copy = static_cast<CRecordingShape&>(target);
        copy.m_Log = m_Log;
        copy.m_OkToDelete = m_OkToDelete;
        // This link back to the source is what lets GetPointOfSameParent match points by index
        // later.
        copy.m_CopiedFrom = this;
        for (const CVertexByFrame* p : m_Points)
            copy.AddPoint(p->GetX(), p->GetY());
        return &target;
    }
    int GetVertexCount() const override { return static_cast<int>(m_Points.size()); }
    CVertexByFrame* GetVertexAt(int i) const override { return m_Points[static_cast<size_t>(i)]; }
    // A copy's points stand for the source's points of the same index.
    CVertexByFrame* GetPointOfSameParent(const CVertexByFrame* vertex) const override
    {
        // A shape that was not made by CopyTo has no source to compare with, so it answers null.
        if (!m_CopiedFrom)
            return nullptr;
        const auto& from = m_CopiedFrom->m_Points;
        for (size_t i = 0; i < from.size() && i < m_Points.size(); ++i)
            if (from[i] == vertex)
                return m_Points[i];
        return nullptr;
    }

    void GetBounds(float& left, float& top, float& right, float& bottom, CPoint origin, float zoom) const override
    {
        // The extremes start inverted so that the first point replaces them; a shape without
        // points leaves them inverted.
        left = top = 1e30f;
        right = bottom = -1e30f;
        for (const CVertexByFrame* p : m_Points) {
            // For example, a point at 10 with translation 5, zoom 2 and origin 3 lands at (10 + 5)
            // * 2 + 3 = 33.
            left = std::min(left, (p->GetX() + m_X) * zoom + static_cast<float>(origin.x));
            right = std::max(right, (p->GetX() + m_X) * zoom + static_cast<float>(origin.x));
            top = std::min(top, (p->GetY() + m_Y) * zoom + static_cast<float>(origin.y));
            bottom = std::max(bottom, (p->GetY() + m_Y) * zoom + static_cast<float>(origin.y));
        }
    }
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override
    {
        float l = 0, t = 0, r = 0, b = 0;
        GetBounds(l, t, r, b, origin, zoom);
        rect = CRect{static_cast<int>(std::lround(l)), static_cast<int>(std::lround(t)),
            static_cast<int>(std::lround(r)), static_cast<int>(std::lround(b))};
    }
    void GetPointBoundingRect(CRect& rect, CPoint origin, float zoom) const override
    {
        GetBoundingRect(rect, origin, zoom);
    }

    // Reads the twin's points and writes its own, so repeated calls with a growing angle do not
    // add up rounding errors. The twin must be a CRecordingShape with at least as many points.
    void RotateVertices(const ShapeByFrame& twin, float left, float right, float top, float bottom, double sine,
        double cosine, float relX, float relY) override
    {
        // Logged before the selection test, so the log also shows calls that change nothing.
        Log("rotate");
        if (!IsSelectedAndEditable())
            return;
        const auto& from = static_cast<const CRecordingShape&>(twin);
        // The pivot is a fraction of the stage box, brought back to local coordinates: left 10,
        // right 30, relX 0.5 and m_X 5 give 20 - 5 = 15.
        const double px = left + (right - left) * relX - m_X;
        const double py = top + (bottom - top) * relY - m_Y;
        for (size_t i = 0; i < m_Points.size(); ++i) {
            const double x = from.m_Points[i]->GetX() - px;
            const double y = from.m_Points[i]->GetY() - py;
            // Stage y grows downwards, so sine 1 and cosine 0 take a point 10 right of the pivot
            // to 10 above it.
            m_Points[i]->SetX(static_cast<float>(px + x * cosine + y * sine));
            m_Points[i]->SetY(static_cast<float>(py + y * cosine - x * sine));
        }
    }
    void FlipHorizontal(float x) override
    {
        if (!IsSelectedAndEditable())
            return;
        // Mirrors about the stage line x: with x 50 and m_X 10, a local 30 becomes 50, so stage 40
        // moves to 60.
        for (CVertexByFrame* p : m_Points)
            p->SetX(2.0f * (x - m_X) - p->GetX());
    }
    void ClearHolderStyleMark() override { Log("clear"); }
    int FillOn() override
    {
        Log("fill");
        return ShapeByFrame::FillOn();
    }
    void DeleteSelectedPoints(int& ok) override
    {
        // The flag is only ever cleared here, so a refusal by an earlier shape is kept.
        Log("points");
        if (!m_OkToDelete)
            ok = 0;
    }

    std::vector<CVertexByFrame*> m_Points;
    std::vector<std::string>* m_Log = nullptr;
    int m_OkToDelete = 1;
    const CRecordingShape* m_CopiedFrom = nullptr;

private:
    void Log(const char* what) const
    {
        if (m_Log)
            m_Log->push_back(what);
    }
};
