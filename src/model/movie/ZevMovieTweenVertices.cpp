// A key frame's outline with one point per vertex of its shape's definition:
// vertices added to a shape after some of its key frames were made are
// missing from those frames, and the page writers need every key frame of a
// shape to list the same points in the same order.
#include <vector>

#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

namespace {

void CopyPoint(const CVertexByFrame& from, CVertexByFrame& to)
{
    to.SetX(from.GetX());
    to.SetY(from.GetY());
    if (to.IsCurve()) {
        to.SetControlX(from.GetControlX());
        to.SetControlY(from.GetControlY());
    }
}

// A curve's control point halfway along the straight line from `before`.
void StraightenCurve(CVertexByFrame& v, const CVertexByFrame& before)
{
    if (!v.IsCurve())
        return;
    v.SetControlX((v.GetX() + before.GetX()) / 2.0f);
    v.SetControlY((v.GetY() + before.GetY()) / 2.0f);
}

}  // namespace

void CZevMovie::ClearTweenVertices()
{
    while (!m_TweenVertices.empty())
        m_TweenVertices.pop_back();
}

void CZevMovie::PrepareTweenVertices(const ShapeByFrame& frameState)
{
    ClearTweenVertices();
    const CShapeParent* definition = frameState.GetShape();
    const int n = definition ? definition->GetVertexParentCount() : 0;
    const int m = frameState.GetVertexCount();
    // 1: not taken from the frame.
    std::vector<char> missing(static_cast<size_t>(n), 1);
    for (int i = 0; i < n; ++i) {
        CVertexParent* parent = definition->GetVertexParentAt(i);
        CVertexByFrame* fresh = parent ? parent->CreateVertexByFrame() : nullptr;
        if (!fresh)
            fresh = new CVertexByFrame(parent);
        m_TweenVertices.emplace_back(fresh);
    }
    if (m == n) {
        for (int i = 0; i < n; ++i)
            if (const CVertexByFrame* own = frameState.GetVertexAt(i))
                CopyPoint(*own, *m_TweenVertices[static_cast<size_t>(i)]);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const CVertexParent* parent = definition->GetVertexParentAt(i);
        for (int j = 0; j < m; ++j) {
            const CVertexByFrame* own = frameState.GetVertexAt(j);
            if (own && own->GetParent() == parent) {
                CopyPoint(*own, *m_TweenVertices[static_cast<size_t>(i)]);
                missing[static_cast<size_t>(i)] = 0;
                break;
            }
        }
    }
    auto found = [&](int i, int direction) {
        for (int step = 1; step <= n - 2; ++step) {
            const int at = ((i + direction * step) % n + n) % n;
            if (!missing[static_cast<size_t>(at)])
                return at;
        }
        return 0;
    };
    // Distance forward around the outline.
    auto forward = [n](int from, int to) { return to - from < 0 ? to - from + n : to - from; };
    for (int i = 0; i < n; ++i) {
        if (!missing[static_cast<size_t>(i)])
            continue;
        const int a = found(i, -1), b = found(i, 1);
        const CVertexByFrame& va = *m_TweenVertices[static_cast<size_t>(a)];
        const CVertexByFrame& vb = *m_TweenVertices[static_cast<size_t>(b)];
        CVertexByFrame& v = *m_TweenVertices[static_cast<size_t>(i)];
        const int f = forward(a, b), h = forward(a, i), l = forward(i, b);
        if (f == 0) {
            // One point found (or none): the others stand on it.
            v.SetX(va.GetX());
            v.SetY(va.GetY());
        } else {
            v.SetX((va.GetX() * static_cast<float>(l) + vb.GetX() * static_cast<float>(h)) / static_cast<float>(f));
            v.SetY((va.GetY() * static_cast<float>(l) + vb.GetY() * static_cast<float>(h)) / static_cast<float>(f));
        }
        StraightenCurve(v, *m_TweenVertices[static_cast<size_t>((i + n - 1) % n)]);
    }
    // A found curve point after a placed one bends no longer: its control
    // point belonged to another neighbour.
    for (int j = 0; j < n; ++j)
        if (!missing[static_cast<size_t>(j)] && missing[static_cast<size_t>((j + n - 1) % n)])
            StraightenCurve(*m_TweenVertices[static_cast<size_t>(j)],
                            *m_TweenVertices[static_cast<size_t>((j + n - 1) % n)]);
}
