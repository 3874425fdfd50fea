/*
 * Holds the in-between shapes of a key frame and draws them with their masks. Two lists run in
 * parallel, the tweens and the index of each one's mask tween, so whatever adds or removes entries
 * must touch both. A newly added tween counts as unmasked, which means PairMasks has to run after
 * the last addition and before Draw.
 */
#include "model/tween/FrameTweens.h"

#include "common/Mask.h"
#include "model/shape/FilterDraw.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/tween/TweenShape.h"
#include "render/surface/DibSurface.h"

CFrameTweens::CFrameTweens() = default;
CFrameTweens::~CFrameTweens()
{
    DeleteTweenShapes();
}
CFrameTweens::CFrameTweens(CFrameTweens&&) noexcept = default;
CFrameTweens& CFrameTweens::operator=(CFrameTweens&&) noexcept = default;

void CFrameTweens::AddTweenShape(CTweenShape* tween)
{
    m_Shapes.emplace_back(tween);
    m_MaskOf.push_back(-1);
}

void CFrameTweens::Reserve(std::size_t n)
{
    m_Shapes.reserve(n);
    m_MaskOf.reserve(n);
}

CTweenShape* CFrameTweens::FindFrom(const ShapeByFrame* start) const
{
    for (const auto& tween : m_Shapes)
        if (tween && tween->GetStartState() == start)
            return tween.get();
    return nullptr;
}

bool CFrameTweens::Shows(const ShapeByFrame* record) const
{
    if (FindFrom(record))
        return true;
    if (!record->IsGroup())
        return false;
    for (int i = 0; i < record->GetChildCount(); ++i)
        if (const ShapeByFrame* member = record->GetChildAt(i); member && Shows(member))
            return true;
    return false;
}

std::vector<std::unique_ptr<CTweenShape>> CFrameTweens::Release()
{
    m_MaskOf.clear();
    return std::exchange(m_Shapes, {});
}

void CFrameTweens::DeleteTweenShapes()
{
    // Popping from the back fixes the order of destruction; clear() would leave it to the library.
    while (!m_Shapes.empty())
        m_Shapes.pop_back();
    m_MaskOf.clear();
}

void CFrameTweens::PairMasks()
{
    for (size_t i = 0; i < m_Shapes.size(); ++i) {
        const ShapeByFrame* start = m_Shapes[i] ? m_Shapes[i]->GetStartState() : nullptr;
        m_MaskOf[i] = -1;
        if (!start || !start->m_MaskRecord)
            continue;
        // Searches the whole list, so a mask's tween may stand before or after the masked one. If
        // tween 0 starts at a record whose mask record starts tween 3, entry 0 becomes 3; without
        // such a tween it stays -1 and tween 0 is drawn unmasked.
        for (size_t k = 0; k < m_Shapes.size(); ++k)
            if (m_Shapes[k] && m_Shapes[k]->GetStartState() == start->m_MaskRecord) {
                m_MaskOf[i] = static_cast<int>(k);
                break;
            }
    }
}

void CFrameTweens::Draw(CDocumentHost* document, CDibSurface& surface, CMask& mask, IntPoint origin, float zoom,
                        int step, const std::vector<Rows>* rows) const
{
    mask.m_bUsed = 0;
    for (size_t i = 0; i < m_Shapes.size(); ++i) {
        CTweenShape* tween = m_Shapes[i].get();
        // Tweens of mask definitions are not drawn in their own right; they are rendered only
        // through the index of a tween they mask.
        if (!tween || (tween->GetDefinition() && tween->GetDefinition()->IsMask()))
            continue;
        // A tween off the band draws nothing there, nor does its mask, which
        // the next masked tween fills again.
        if (rows && i < rows->size() && (*rows)[i].top <= (*rows)[i].bottom &&
            !surface.MeetsBand((*rows)[i].top, (*rows)[i].bottom))
            continue;
        // Reset for each tween, so that a mask filled for an earlier one does not carry over to an
        // unmasked one.
        mask.m_bUsed = 0;
        if (const int m = m_MaskOf[i]; m >= 0)
            m_Shapes[static_cast<size_t>(m)]->RenderFrame(document, surface, &mask, 1, 1, origin, zoom, step);
        const ShapeByFrame* start = tween->GetStartState();
        const bool filtered = DrawWithFilters(tween->GetDefinition(), start ? start->m_EffectFrame : 0, surface, zoom,
                                              [&](CDibSurface& alone) {
                                                  tween->RenderFrame(document, alone, &mask, 1, 0, origin, zoom, step);
                                              });
        // Reached when DrawWithFilters reports false: the tween then goes straight onto the target
        // surface.
        if (!filtered)
            tween->RenderFrame(document, surface, &mask, 1, 0, origin, zoom, step);
    }
    mask.m_bUsed = 0;
}
