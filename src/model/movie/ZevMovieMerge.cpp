#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "common/TextUtils.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/MergeableFont.h"
#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"

namespace {

CMergeableFont* FontAt(const CZevMovie& movie, int i)
{
    return dynamic_cast<CMergeableFont*>(movie.m_ShapeFonts.RawAt(i));
}

// Every definition that may name a font or fill with a bitmap.
template <class F>
void ForEachUser(const CZevMovie& movie, F&& visit)
{
    for (const auto* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents})
        for (int i = 0; i < list->GetSize(); ++i)
            if (CShapeParent* p = list->GetAt(i))
                visit(*p);
}

// Deletes, from the last, the entries nobody uses.
template <class T, class Uses>
void DeleteUnused(CTypedPtrArray<T>& list, Uses&& uses)
{
    for (int i = list.GetSize(); i-- > 0;) {
        CObject* item = list.RawAt(i);
        if (item && uses(item) == 0) {
            list.RemoveAt(i);
            delete item;
        }
    }
}

// Every slot of the frame holding `old` gets `replacement`, one use moved per
// slot.
void ReplaceFrameSound(CVKeyFrame& frame, CSwfSound* old, CSwfSound* replacement)
{
    for (int i = 0; i < frame.GetSoundList().GetSize(); ++i)
        if (frame.GetSoundList().GetAt(i) == old)
            frame.Sounds().SetAt(i, replacement);
}

// Moves the users of each later entry with an entry's file (compared
// exactly) to that entry, then deletes the entries nobody uses.
template <class T, class Replace, class Uses>
void MergeByFile(CTypedPtrArray<T>& list, Replace&& replace, Uses&& uses)
{
    const int count = list.GetSize();
    for (int i = 0; i < count; ++i) {
        T* first = list.GetAt(i);
        for (int j = i + 1; first && j < count; ++j) {
            T* duplicate = list.GetAt(j);
            if (duplicate && duplicate != first && duplicate->GetFileName() == first->GetFileName())
                replace(duplicate, first);
        }
    }
    DeleteUnused(list, [&uses](CObject* item) { return uses(*static_cast<T*>(item)); });
}

template <class T, class Replace>
void MergeByFile(CTypedPtrArray<T>& list, Replace&& replace)
{
    MergeByFile(list, replace, [](const T& item) { return item.GetUseCount(); });
}

// An image a state of some key frame's history kept: Undo may put it back.
bool KeptByHistory(const CZevMovie& movie, const CShapeBitmap* bitmap)
{
    for (int k = 0; k < movie.m_KeyFrames.GetSize(); ++k)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k))
            for (int s = 0; s < frame->m_ModifiedFrames.GetSize(); ++s)
                if (const CModifiedFrame* state = frame->m_ModifiedFrames.GetAt(s); state && state->KeepsFillImage(bitmap))
                    return true;
    return false;
}

}  // namespace

void CZevMovie::MergeDuplicateFonts()
{
    const int count = m_ShapeFonts.GetSize();
    for (int i = 0; i < count; ++i) {
        CMergeableFont* a = FontAt(*this, i);
        if (!a)
            continue;
        for (int j = i + 1; j < count; ++j) {
            CMergeableFont* b = FontAt(*this, j);
            if (!b || b == a || b->KeepsIdentity() || !(b->GetMergeKey() == a->GetMergeKey()))
                continue;
            for (int g = 0; g < b->GetGlyphCount(); ++g)
                if (!a->HasGlyph(b->GetGlyphCode(g)))
                    a->AddGlyphFrom(*b, g);
            CShapeFont* from = b->AsShapeFont();
            CShapeFont* to = a->AsShapeFont();
            ForEachUser(*this, [&](CShapeParent& p) {
                if (p.GetFont() == from)
                    p.ReplaceFont(from, to);
            });
        }
    }

    // Keep only the outlines of characters that some text shows.
    for (int i = 0; i < count; ++i)
        if (CMergeableFont* font = FontAt(*this, i))
            for (int g = 0; g < font->GetGlyphCount(); ++g)
                font->SetGlyphUsed(g, false);
    ForEachUser(*this, [&](CShapeParent& p) {
        CShapeFont* named = p.GetFont();
        if (!named)
            return;
        std::string text;
        p.GetText(text);
        std::vector<std::uint16_t> codes = GetCharCodes(text);
        std::set<int> shown(codes.begin(), codes.end());
        for (int i = 0; i < count; ++i) {
            CMergeableFont* font = FontAt(*this, i);
            if (!font || font->AsShapeFont() != named)
                continue;
            for (int g = 0; g < font->GetGlyphCount(); ++g)
                if (shown.count(font->GetGlyphCode(g)))
                    font->SetGlyphUsed(g, true);
        }
    });
    for (int i = 0; i < count; ++i)
        if (CMergeableFont* font = FontAt(*this, i))
            for (int g = font->GetGlyphCount(); g-- > 0;)
                if (!font->IsGlyphUsed(g))
                    font->DeleteGlyph(g);

    DeleteUnused(m_ShapeFonts, [](CObject* item) {
        auto* font = dynamic_cast<CMergeableFont*>(item);
        return font ? font->GetUseCount() : 1;
    });
}

void CZevMovie::MergeDuplicateSounds()
{
    MergeByFile(m_Sounds, [&](CSwfSound* duplicate, CSwfSound* first) {
        for (const auto* frames : {&m_KeyFrames, &m_BufferKeyFrames})
            for (int k = 0; k < frames->GetSize(); ++k)
                if (CVKeyFrame* frame = frames->GetAt(k))
                    ReplaceFrameSound(*frame, duplicate, first);
    });
}

void CZevMovie::AdoptFillBitmaps()
{
    ForEachUser(*this, [&](CShapeParent& p) {
        CShapeBitmap* bitmap = p.GetFillBitmap();
        if (!bitmap || m_ShapeBitmaps.FindRaw(bitmap) >= 0)
            return;
        CShapeBitmap* own = FindBitmapByFile(bitmap->GetFileName());
        p.ReplaceFillBitmap(bitmap, own ? own : bitmap->CloneIntoMovie(*this));
    });
}

int CZevMovie::MergeDuplicateBitmaps()
{
    MergeByFile(
        m_ShapeBitmaps,
        [&](CShapeBitmap* duplicate, CShapeBitmap* first) {
            ForEachUser(*this, [&](CShapeParent& p) {
                if (p.GetFillBitmap() == duplicate)
                    p.ReplaceFillBitmap(duplicate, first);
            });
        },
        [this](const CShapeBitmap& bitmap) {
            return bitmap.GetUseCount() > 0 || KeptByHistory(*this, &bitmap) ? 1 : 0;
        });
    return 0;
}
