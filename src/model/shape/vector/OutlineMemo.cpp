/*
 * Describes an outline as a run of 32-bit words and keeps the flattened points made for each
 * description. The order of calls is Begin, then Add for each vertex, then Find, and Store after a
 * miss; Find and Store both work on the words and key the calls before them left behind. The key
 * covers only the owner and the transform block, so the word comparison in Find has the last say
 * on whether kept points still fit.
 */
#include "model/shape/vector/OutlineMemo.h"

#include <cstring>
#include <typeinfo>

#include "common/HashFinish.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// 1 for the kinds that emit their point alone, 2 for those that emit a curve
// through their control point, 0 for any other (its points are not known
// from what the memo reads). The kinds' descriptions are compared by address
// (one per kind in the program; a copy elsewhere only goes unrecognised).
int KindOf(const CVertexByFrame& v)
{
    static const std::type_info* const kCurves[] = {&typeid(CSplineVertexByFrame), &typeid(CSplineVertexByFrame2),
                                                    &typeid(CT1SplineVertexByFrame), &typeid(CT2SplineVertexByFrame)};
    static const std::type_info* const kLines[] = {&typeid(CLineVertexByFrame), &typeid(CLineVertexByFrame2),
                                                   &typeid(CT1LineVertexByFrame), &typeid(CT2LineVertexByFrame)};
    const std::type_info* kind = &typeid(v);
    for (const std::type_info* curve : kCurves)
        if (kind == curve)
            return 2;
    for (const std::type_info* line : kLines)
        if (kind == line)
            return 1;
    return 0;
}

}  // namespace

COutlineMemo& COutlineMemo::ForThisThread()
{
    static thread_local COutlineMemo memo;
    return memo;
}

// Takes the raw bits, so the later comparison is exact: 0.0 and -0.0 count as different, and a NaN
// matches itself.
void COutlineMemo::Bits(float f)
{
    std::uint32_t w = 0;
    std::memcpy(&w, &f, sizeof w);
    Word(w);
}

void COutlineMemo::Bits(double d)
{
    std::uint64_t w = 0;
    std::memcpy(&w, &d, sizeof w);
    Word(static_cast<std::uint32_t>(w));
    Word(static_cast<std::uint32_t>(w >> 32));
}

void COutlineMemo::Begin(const void* owner, const EmitTransform& t, int vertices)
{
    m_Words.clear();
    m_Known = true;
    m_Curved = false;
    Word(static_cast<std::uint32_t>(t.depth));
    for (const float f : {t.scale, t.a11, t.a22, t.a21, t.a12, t.ox, t.oy})
        Bits(f);
    Bits(t.px);
    Bits(t.py);
    Word(static_cast<std::uint32_t>(t.qx));
    Word(static_cast<std::uint32_t>(t.qy));
    Word(t.factor);
    Word(static_cast<std::uint32_t>(vertices));
    // The owner and the transform find the entry; the words decide it.
    std::uint64_t h = FinishHash(reinterpret_cast<std::uintptr_t>(owner));
    // The key is fixed before any vertex is added. A shape edited in place therefore lands on its
    // old entry, and Store overwrites that entry rather than adding a second.
    for (const std::uint32_t w : m_Words)
        h = FinishHash(h ^ w);
    m_Key = h;
}

void COutlineMemo::Add(const CVertexByFrame* vertex)
{
    if (!vertex) {
        Word(0);
        return;
    }
    const int kind = KindOf(*vertex);
    // One unrecognised vertex makes Keeps false until the next Begin, so the words left incomplete
    // here are never looked up or stored.
    if (kind == 0) {
        m_Known = false;
        return;
    }
    // The word is 1 or 2, or 5 or 6 with a restart, and 0 for a null vertex. It also settles how
    // many coordinate words follow, so two different vertex lists cannot give the same words.
    Word(static_cast<std::uint32_t>(kind) | (vertex->IsRestart() ? 4u : 0u));
    Bits(vertex->GetX());
    Bits(vertex->GetY());
    if (kind == 2) {
        m_Curved = true;
        Bits(vertex->GetControlX());
        Bits(vertex->GetControlY());
    }
}

const COutlineMemo::Kept* COutlineMemo::Find() const
{
    if (!Keeps())
        return nullptr;
    const auto it = m_Kept.find(m_Key);
    return it != m_Kept.end() && it->second.words == m_Words ? &it->second : nullptr;
}

void COutlineMemo::Store(const OutlinePointF* points, int count, int openCount)
{
    if (!Keeps() || count <= 0)
        return;
    const auto it = m_Kept.find(m_Key);
    const std::size_t replaced = it != m_Kept.end() ? it->second.points.size() : 0;
    // Replacing an entry adds none, so the entry limit matters only for a new key, while the point
    // limit counts the total after the swap: 1000 points with an entry of 300 replaced by 500
    // gives 1200. Clear already sets the total to 0, so the replaced points are taken off only in
    // the other branch.
    if ((it == m_Kept.end() && m_Kept.size() >= kMostKept) ||
        m_Points - replaced + static_cast<std::size_t>(count) > kMostPoints)
        Clear();
    else
        m_Points -= replaced;
    m_Points += static_cast<std::size_t>(count);
    Kept& kept = m_Kept[m_Key];
    kept.words = m_Words;
    kept.points.assign(points, points + count);
    kept.openCount = openCount;
}
