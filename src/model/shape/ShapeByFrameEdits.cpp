#include <algorithm>
#include <unordered_set>
#include <utility>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/bones/Skeleton.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"
#include "model/vertex/VertexByFrame.h"

void ShapeByFrame::ScaleAndMoveMarked(int all, float /*factor*/, float /*cx*/, float /*cy*/, float dx, float dy)
{
    // A record without points has nothing to scale; the kinds with points
    // scale them before they move. A bitmap fill is placed on the stage, so
    // it moves with the record.
    if (all || (m_Shape && m_Shape->m_DefinitionMark))
        MoveByScaled(dx, dy, 1.0f);
}

namespace {

// The record's integer bounding rectangle on the stage.
CRect StageBox(const ShapeByFrame& record)
{
    CRect box;
    record.GetBoundingRect(box, CPoint{}, 1.0f);
    return box;
}

}  // namespace

int ShapeByFrame::AlignLeft(float x)
{
    return MoveByIfEditable(x - static_cast<float>(StageBox(*this).left), 0.0f);
}

int ShapeByFrame::AlignRight(float x)
{
    return MoveByIfEditable(x - static_cast<float>(StageBox(*this).right), 0.0f);
}

int ShapeByFrame::AlignTop(float y)
{
    return MoveByIfEditable(0.0f, y - static_cast<float>(StageBox(*this).top));
}

int ShapeByFrame::AlignBottom(float y)
{
    return MoveByIfEditable(0.0f, y - static_cast<float>(StageBox(*this).bottom));
}

int ShapeByFrame::AlignHorizCenter(float x)
{
    const CRect box = StageBox(*this);
    return MoveByIfEditable(x - static_cast<float>((box.left + box.right) / 2), 0.0f);
}

int ShapeByFrame::AlignVertCenter(float y)
{
    const CRect box = StageBox(*this);
    return MoveByIfEditable(0.0f, y - static_cast<float>((box.top + box.bottom) / 2));
}

int ShapeByFrame::MoveByIfEditable(float dx, float dy)
{
    if (!IsSelected() || !IsEditable())
        return 0;
    MoveWithBones(dx, dy);
    return 1;
}

void ShapeByFrame::SetDropShadow(int on, int dx, int dy, uint32_t color, int transparency)
{
    if (!IsSelectedAndEditable() || !m_Shape)
        return;
    m_Shape->SetShadow((on & 0xFF) != 0);
    m_Shape->SetShadowOffsetX(dx);
    m_Shape->SetShadowOffsetY(dy);
    m_Shape->SetShadowColor(color);
    m_Shape->SetShadowTransparency(transparency);
}

void ShapeByFrame::MarkForBodyColor(int& /*flag*/)
{
    if (m_Shape)
        m_Shape->m_DefinitionMark = 0;
}

void ShapeByFrame::ApplyBodyColor(int& /*flag*/)
{
    if (!IsSelectedAndEditable())
        return;
    const CMainFrameState& main = GetMainFrameState();
    SetBodyColor(main.m_FillColor);
    SetBodyTransparency(main.m_Transparency);
}

void ShapeByFrame::SetEasingIfEditable(int easing)
{
    if (IsSelectedAndEditable())
        SetEasing(easing);
}

void ShapeByFrame::SetMarkFromSelection(int all)
{
    if (m_Shape)
        m_Shape->m_DefinitionMark = all || IsSelectedAndEditable() ? 1 : 0;
}

void ShapeByFrame::SelectIfDefinitionMarked()
{
    if (m_Shape && m_Shape->m_DefinitionMark)
        Select();
}

namespace {

thread_local CMaskLinkBatch* t_MaskLinks = nullptr;
// The masks drawn in this thread's current pass, made on first use. A
// record leaves it when destroyed, so a later record at its address starts
// undrawn; after the thread's end (static destruction) the set is gone.
struct MasksDrawn {
    std::unordered_set<const ShapeByFrame*>* set = nullptr;
    ~MasksDrawn()
    {
        delete set;
        set = nullptr;
    }
};
thread_local MasksDrawn t_MasksDrawn;

}  // namespace

CMaskLinkBatch::CMaskLinkBatch() : m_Outer(std::exchange(t_MaskLinks, this)) {}

CMaskLinkBatch::~CMaskLinkBatch()
{
    t_MaskLinks = m_Outer;
    for (const auto& [record, mask] : m_Links)
        if (record->m_MaskRecord != mask)
            record->m_MaskRecord = mask;
}

CMaskLinkBatch* CMaskLinkBatch::Current()
{
    return t_MaskLinks;
}

void ShapeByFrame::LinkMask(ShapeByFrame* mask)
{
    // A key frame clears every link before it makes any: a record without
    // a mask has nothing to clear, and a frame without masks nothing to keep.
    if (!mask && !m_MaskRecord)
        return;
    if (CMaskLinkBatch* batch = CMaskLinkBatch::Current())
        batch->Add(this, mask);
    else
        m_MaskRecord = mask;
}

bool ShapeByFrame::IsMaskDrawn() const
{
    return t_MasksDrawn.set && t_MasksDrawn.set->count(this) != 0;
}

void ShapeByFrame::SetMaskDrawn(bool drawn) const
{
    if (drawn) {
        if (!t_MasksDrawn.set)
            t_MasksDrawn.set = new std::unordered_set<const ShapeByFrame*>;
        t_MasksDrawn.set->insert(this);
    } else if (t_MasksDrawn.set) {
        t_MasksDrawn.set->erase(this);
    }
}

ShapeByFrame* ShapeByFrame::ClearMask()
{
    LinkMask(nullptr);
    return this;
}

void ShapeByFrame::SetMaskIfInRange(ShapeByFrame* mask, int top, int bottom)
{
    const int level = GetLevel();
    if (level >= top || level < bottom || !m_Shape)
        return;
    LinkMask(mask);
    // Written only when they differ: the definition is read by drawings on
    // other threads.
    CShapeParent& d = *m_Shape;
    if (d.IsMask())
        d.SetIsMask(0);
    if (d.GetMaskDepth() != -1)
        d.SetMaskDepth(-1);
    // Masked, it draws no shadow; the setting stays the document's.
    d.SetShadowUnderMask(true);
}

void ShapeByFrame::CountMaskLayer(int depth, int& count, int& level) const
{
    if (count < depth) {
        ++count;
        level = GetLevel();
    }
}

void ShapeByFrame::AssignMaskToLayers(CVKeyFrame& keyFrame)
{
    SetMaskDrawn(false);
    if (!IsMask() || !m_Shape)
        return;
    const int top = m_Shape->m_Level;
    const int depth = m_Shape->GetMaskDepth();
    // The lowest level the mask reaches in any frame that holds it.
    int bottom = -1;
    const auto reach = [&](const CVKeyFrame& frame) {
        int count = 0;
        int level = 0;
        bool passed = false;
        const auto records = frame.CurrentShapes();
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (!*it)
                continue;
            if (passed)
                (*it)->CountMaskLayer(depth, count, level);
            else if ((*it)->GetShape() == m_Shape)
                passed = true;
        }
        bottom = std::max(bottom, level);
    };
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
            if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k))
                reach(*frame);
    // This frame counts too: while a document opens no movie is current
    // yet, and without it every layer below would be masked.
    reach(keyFrame);
    for (ShapeByFrame* record : keyFrame.CurrentShapes())
        if (record && record != this && record->GetLevel() <= top)
            record->SetMaskIfInRange(this, top, bottom);
}

void ShapeByFrame::ReplaceDefinition(const CShapeParent* old, CShapeParent* replacement)
{
    if (m_Shape == old && replacement)
        SetShape(replacement);
}

namespace {

// The bones of the record's own skeleton, each once.
template <class Visit>
void ForEachBone(const ShapeByFrame& record, Visit visit)
{
    if (const CSkeleton* skeleton = record.GetSkeleton())
        for (int b = 0; b < skeleton->GetBoneCount(); ++b)
            if (const ShapeByFrame* bone = skeleton->GetBoneAt(b))
                visit(*bone);
}

// Points of `record` whose parent is `vertexParent`.
int PointsOf(const ShapeByFrame& record, const CVertexParent* vertexParent)
{
    int count = 0;
    for (int i = 0; i < record.GetVertexCount(); ++i)
        if (const CVertexByFrame* point = record.GetVertexAt(i); point && point->GetParent() == vertexParent)
            ++count;
    return count;
}

}  // namespace

// A group counts its children first; bones count as uses of their own
// definitions, so a bones definition still on a skeleton is never dropped.
void ShapeByFrame::CountDefinitionUses(const CShapeParent* definition, int& count) const
{
    for (int k = 0; k < GetChildCount(); ++k)
        if (const ShapeByFrame* child = GetChildAt(k))
            child->CountDefinitionUses(definition, count);
    if (m_Shape == definition)
        ++count;
    ForEachBone(*this, [&](const ShapeByFrame& bone) {
        if (bone.GetShape() == definition)
            ++count;
    });
}

void ShapeByFrame::CountVertexParentUses(const CVertexParent* vertexParent, int& count) const
{
    for (int k = 0; k < GetChildCount(); ++k)
        if (const ShapeByFrame* child = GetChildAt(k))
            child->CountVertexParentUses(vertexParent, count);
    count += PointsOf(*this, vertexParent);
    ForEachBone(*this, [&](const ShapeByFrame& bone) { count += PointsOf(bone, vertexParent); });
}

namespace {

// The record's own answer and every child's.
template <class Check> bool AllListed(const ShapeByFrame& record, Check own)
{
    for (int k = 0; k < record.GetChildCount(); ++k)
        if (const ShapeByFrame* child = record.GetChildAt(k); child && !own(*child))
            return false;
    return true;
}

}  // namespace

bool ShapeByFrame::CheckDefinitionListed(const CZevMovie& movie) const
{
    if (!AllListed(*this, [&movie](const ShapeByFrame& child) { return child.CheckDefinitionListed(movie); }))
        return false;
    if (m_Shape && movie.FindShapeParent(m_Shape) < 0 && movie.FindBonesParent(m_Shape) < 0 &&
        movie.FindSymbolGlyphParent(m_Shape) < 0 && movie.FindCharGlyphParent(m_Shape) < 0)
        return false;
    bool listed = true;
    ForEachBone(*this, [&](const ShapeByFrame& bone) { listed = listed && bone.CheckDefinitionListed(movie); });
    return listed;
}

bool ShapeByFrame::CheckVertexParentsListed() const
{
    if (!AllListed(*this, [](const ShapeByFrame& child) { return child.CheckVertexParentsListed(); }))
        return false;
    for (int i = 0; i < GetVertexCount(); ++i)
        if (const CVertexByFrame* point = GetVertexAt(i); point && point->GetParent() &&
                                                          (!m_Shape || m_Shape->FindVertexParent(point->GetParent()) < 0))
            return false;
    bool listed = true;
    ForEachBone(*this, [&](const ShapeByFrame& bone) { listed = listed && bone.CheckVertexParentsListed(); });
    return listed;
}

bool ShapeByFrame::CheckFillBitmapListed(const CZevMovie& movie) const
{
    if (!AllListed(*this, [&movie](const ShapeByFrame& child) { return child.CheckFillBitmapListed(movie); }))
        return false;
    const CShapeBitmap* bitmap = m_Shape ? m_Shape->GetFillBitmap() : nullptr;
    return !bitmap || movie.FindShapeBitmap(bitmap) >= 0;
}

bool ShapeByFrame::CheckSoundsListed(const CZevMovie& movie) const
{
    if (!AllListed(*this, [&movie](const ShapeByFrame& child) { return child.CheckSoundsListed(movie); }))
        return false;
    if (!m_Shape)
        return true;
    for (const CSwfSound* sound : {m_Shape->GetUpSound(), m_Shape->GetOverSound(), m_Shape->GetDownSound()})
        if (sound && movie.FindSound(sound) < 0)
            return false;
    return true;
}

bool ShapeByFrame::CheckFontListed(const CZevMovie& movie) const
{
    if (!AllListed(*this, [&movie](const ShapeByFrame& child) { return child.CheckFontListed(movie); }))
        return false;
    const CShapeFont* font = m_Shape ? m_Shape->GetFont() : nullptr;
    return !font || movie.FindShapeFont(font) >= 0;
}

bool ShapeByFrame::CheckPoints() const
{
    if (!AllListed(*this, [](const ShapeByFrame& child) { return child.CheckPoints(); }))
        return false;
    for (int i = 0; i < GetVertexCount(); ++i)
        if (const CVertexByFrame* point = GetVertexAt(i); !point || !point->GetParent())
            return false;
    return true;
}

void ShapeByFrame::WriteDefinitionExtras(CDocumentHost& document, const CVKeyFrame* keyFrame)
{
    if (m_Shape)
        m_Shape->ApplyMotionPathUpTo(document, keyFrame);
}

int ShapeByFrame::ResetBitmapFill()
{
    // Placed media, clips and components have no fill of their own.
    if (IsSwf() || IsFlvSprite() || IsGifSprite() || IsImported3DSprite() || IsSprite() || IsComponent())
        return 1;
    if (IsNonText())
        return 0;
    const CRect box = StageBox(*this);
    SetBsx(1.0f);
    SetBsy(1.0f);
    SetBco(0.0f);
    SetBsi(0.0f);
    SetFillBitmapX(static_cast<float>(box.left));
    SetFillBitmapY(static_cast<float>(box.top));
    return 0;
}

int ShapeByFrame::ResetBitmapFillOf(const CShapeParent* definition)
{
    return definition == m_Shape ? ResetBitmapFill() : 0;
}
