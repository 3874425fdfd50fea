/*
 * Folds duplicate fonts, sounds and bitmaps of a movie into the earliest entry with the same merge
 * key or file name, then deletes entries nothing uses. Users are moved first, because the use
 * counts decide afterwards what goes. Fonts also lose the outlines of characters no text shows.
 * The undo history counts as a user of fonts and bitmaps, so a state that is put back finds what
 * it needs. TakeOutUndoOnlyFonts and PutBackUndoOnlyFonts form a pair that lifts such fonts out
 * for a time and restores them at the same indexes.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/TextUtils.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/ShapeFont.h"
#include "model/movie/MergeableFont.h"
#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/sound/SwfSound.h"

namespace {

// Null for an entry that is not mergeable as well as for an empty one; the loops here skip both.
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
    // Going from the end keeps the remaining indexes right. `uses` is asked once per entry, just
    // before the deletion, and MergeDuplicateFonts relies on that to note a font's outlines while
    // the font still exists.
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
    // Nothing is removed inside the loops, so the count stays right. With entries 0, 1 and 2 on
    // one file, the users of 1 and 2 move to 0 in the first round; the later round that pairs 1
    // with 2 finds no users left to move.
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
    // The states are all asked, the current one included, whereas HistoryTextCodes leaves the
    // current one out.
    for (int k = 0; k < movie.m_KeyFrames.GetSize(); ++k)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k))
            for (int s = 0; s < frame->m_ModifiedFrames.GetSize(); ++s)
                if (const CModifiedFrame* state = frame->m_ModifiedFrames.GetAt(s); state && state->KeepsFillImage(bitmap))
                    return true;
    return false;
}

}  // namespace

// Collects, per font, the codes of the characters that the listed definitions show. A font whose
// texts are all empty gets no entry, so callers look it up with find and take a missing entry as
// nothing shown.
std::map<const CShapeFont*, std::set<int>> CZevMovie::ShownCharacterCodes() const
{
    std::map<const CShapeFont*, std::set<int>> shown;
    ForEachUser(*this, [&](CShapeParent& p) {
        const CShapeFont* named = p.GetFont();
        if (!named)
            return;
        std::string text;
        p.GetText(text);
        // A field's embedded characters are drawn by the movie whenever it
        // types them: their outlines stay with the font.
        if (const auto* field = dynamic_cast<const CTextField*>(&p)) {
            std::string embedded;
            if (field->GetEmbedFlags() != 0)
                field->GetEmbedCharacters(embedded);
            text += embedded;
        }
        for (std::uint16_t code : GetCharCodes(text))
            shown[named].insert(code);
    });
    return shown;
}

// The current state is skipped here because ShownCharacterCodes covers the present texts through
// their definitions.
CZevMovie::HistoryTexts CZevMovie::HistoryTextCodes() const
{
    HistoryTexts texts;
    for (int k = 0; k < m_KeyFrames.GetSize(); ++k)
        if (const CVKeyFrame* frame = m_KeyFrames.GetAt(k))
            for (int s = 0; s < frame->m_ModifiedFrames.GetSize(); ++s)
                if (const CModifiedFrame* state = frame->m_ModifiedFrames.GetAt(s);
                    state && state != frame->GetCurrentModifiedFrame())
                    state->AddKeptTexts(texts);
    return texts;
}

namespace {

// The codes the history shows in the font `key` names, null when it names
// none.
const std::set<int>* HistoryCodesOf(const CZevMovie::HistoryTexts& texts, const CFontKey& key)
{
    // The result points into `texts`, so the caller has to keep that object alive while using it.
    for (const auto& [font, codes] : texts)
        if (font == key)
            return &codes;
    return nullptr;
}

}  // namespace

// Of several fonts with one key only the first is kept, the same rule MergeDuplicateFonts follows,
// so both agree on which font Undo will find.
std::set<const CShapeFont*> CZevMovie::FontsKeptForUndo() const
{
    std::set<const CShapeFont*> kept;
    const HistoryTexts history = HistoryTextCodes();
    if (history.empty())
        return kept;
    std::vector<CFontKey> keys;
    for (int i = 0; i < m_ShapeFonts.GetSize(); ++i) {
        const auto* font = dynamic_cast<const CShapeFont*>(m_ShapeFonts.RawAt(i));
        if (!font)
            continue;
        const CFontKey key = font->GetMergeKey();
        if (HistoryCodesOf(history, key) && std::find(keys.begin(), keys.end(), key) == keys.end()) {
            kept.insert(font);
            keys.push_back(key);
        }
    }
    return kept;
}

bool CZevMovie::FontOnlyForUndo(const CShapeFont* font) const
{
    // The use count is tested first, as it is cheap and spares the walk over the history for fonts
    // in use.
    return font && font->GetUseCount() == 0 && FontsKeptForUndo().count(font) > 0;
}

// Works in passes: fold later fonts into earlier ones, mark the outlines still needed, delete the
// others, delete unused fonts, and last the outline definitions nobody uses any more. Without
// keepForUndo the history's texts do not count.
void CZevMovie::MergeDuplicateFonts(bool keepForUndo)
{
    const int count = m_ShapeFonts.GetSize();
    for (int i = 0; i < count; ++i) {
        CMergeableFont* a = FontAt(*this, i);
        if (!a)
            continue;
        for (int j = i + 1; j < count; ++j) {
            CMergeableFont* b = FontAt(*this, j);
            // Only the later font is asked about KeepsIdentity: one that keeps its identity is not
            // folded away, but may still take in others.
            if (!b || b == a || b->KeepsIdentity() || !(b->GetMergeKey() == a->GetMergeKey()))
                continue;
            // Missing outlines are added before the users move, so their texts find each character
            // in the font they get. If a has A and B and b has B and C, only C is added.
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

    // Keep only the outlines of characters that some text shows (or, for
    // Undo, showed).
    const std::map<const CShapeFont*, std::set<int>> shown = ShownCharacterCodes();
    // The history is a walk over every key frame: only fonts need it.
    const HistoryTexts history = keepForUndo && count > 0 ? HistoryTextCodes() : HistoryTexts();
    // Undo takes the first font of the key it kept: a later one folded into
    // it is not kept.
    std::set<const CMergeableFont*> keptForUndo;
    std::vector<CFontKey> keptKeys;
    for (int i = 0; i < count; ++i) {
        CMergeableFont* font = FontAt(*this, i);
        if (!font)
            continue;
        std::set<int> codes;
        if (const auto it = shown.find(font->AsShapeFont()); it != shown.end())
            codes = it->second;
        const CFontKey key = font->GetMergeKey();
        const std::set<int>* undone = history.empty() ? nullptr : HistoryCodesOf(history, key);
        // If two fonts share a key the history names, the first takes the history's codes; the
        // second keeps only what present texts show and goes if it has no users.
        if (undone && std::find(keptKeys.begin(), keptKeys.end(), key) == keptKeys.end()) {
            codes.insert(undone->begin(), undone->end());
            keptForUndo.insert(font);
            keptKeys.push_back(key);
        }
        for (int g = 0; g < font->GetGlyphCount(); ++g)
            font->SetGlyphUsed(g, codes.count(font->GetGlyphCode(g)) > 0);
    }
    // The outline definitions of the outlines deleted: each leaves the movie
    // with its last user (another font's outline may share it).
    std::set<CShapeParent*> released;
    auto release = [&](const CMergeableFont& font, int g) {
        if (CShapeParent* definition = font.GetGlyphDefinition(g))
            released.insert(definition);
    };
    for (int i = 0; i < count; ++i)
        if (CMergeableFont* font = FontAt(*this, i))
            for (int g = font->GetGlyphCount(); g-- > 0;)
                if (!font->IsGlyphUsed(g)) {
                    // The definition has to be noted first, since index g no longer leads to it
                    // once the outline is deleted.
                    release(*font, g);
                    font->DeleteGlyph(g);
                }

    DeleteUnused(m_ShapeFonts, [&](CObject* item) {
        auto* font = dynamic_cast<CMergeableFont*>(item);
        if (!font)
            return 1;
        // Being kept for Undo counts as one extra use. An entry that is not a mergeable font
        // reported one use above and so is left alone.
        const int uses = font->GetUseCount() + (keptForUndo.count(font) ? 1 : 0);
        if (uses == 0)
            for (int g = 0; g < font->GetGlyphCount(); ++g)
                release(*font, g);
        return uses;
    });
    // `released` is a set, so a definition shared by several deleted outlines is handled once, and
    // it stays while any other outline uses it.
    for (CShapeParent* definition : released) {
        const int at = m_CharGlyphParents.Find(definition);
        if (at >= 0 && definition->GetUseCount() <= 0) {
            m_CharGlyphParents.RemoveAt(at);
            delete definition;
        }
    }
}

// Lifts out the fonts and outlines that only the undo history needs, treating the uses by the
// `undone` definitions as gone. The result holds the removed objects with their old indexes until
// PutBackUndoOnlyFonts returns them; nothing is deleted. The definitions in `undone` must not be
// null.
CZevMovie::UndoOnlyFonts CZevMovie::TakeOutUndoOnlyFonts(const std::vector<std::pair<int, CShapeParent*>>& undone)
{
    UndoOnlyFonts taken;
    // Without fonts nothing is undo-only, and the walk over the history is skipped.
    if (m_ShapeFonts.GetSize() == 0)
        return taken;
    const HistoryTexts history = HistoryTextCodes();
    if (history.empty())
        return taken;
    const std::map<const CShapeFont*, std::set<int>> shown = ShownCharacterCodes();
    std::map<const CShapeParent*, int> uses;
    for (int i = 0; i < m_ShapeFonts.GetSize(); ++i) {
        auto* font = dynamic_cast<CShapeFont*>(m_ShapeFonts.RawAt(i));
        const std::set<int>* found = font ? HistoryCodesOf(history, font->GetMergeKey()) : nullptr;
        if (!found)
            continue;
        const std::set<int>& kept = *found;
        const auto now = shown.find(font);
        int undoneUses = 0;
        for (const auto& [index, definition] : undone)
            undoneUses += definition->GetFont() == font ? 1 : 0;
        // A font with a use count of 2 that two undone definitions name has no other user and
        // leaves whole; with a count of 3 it stays and may lose only single outlines.
        const bool unused = font->GetUseCount() == undoneUses;
        for (int g = 0; g < font->GetGlyphCount(); ++g) {
            const CCharGlyph* glyph = font->GetGlyphAt(g);
            const int code = font->GetGlyphCode(g);
            // In a font that stays, an outline goes when the history shows its character and no
            // present text does: with A and B in the history and B still shown, only A is taken.
            if (!glyph || !(unused || (kept.count(code) && (now == shown.end() || !now->second.count(code)))))
                continue;
            if (glyph->GetShape())
                ++uses[glyph->GetShape()];
            if (!unused)
                taken.outlines.push_back({font, g, nullptr});
        }
        if (unused)
            taken.fonts.emplace_back(i, font);
    }
    // The indexes were recorded in ascending order before anything moved, so removal runs
    // backwards: taking 3 and then 1 leaves both numbers valid.
    for (auto it = taken.outlines.rbegin(); it != taken.outlines.rend(); ++it)
        it->glyph = it->font->TakeGlyphAt(it->index);
    for (auto it = taken.fonts.rbegin(); it != taken.fonts.rend(); ++it)
        m_ShapeFonts.RemoveAt(it->first);
    // A definition leaves when every use it has is an outline taken out.
    for (int i = 0; i < m_CharGlyphParents.GetSize(); ++i) {
        CShapeParent* definition = m_CharGlyphParents.GetAt(i);
        const auto found = definition ? uses.find(definition) : uses.end();
        // A definition with three uses, two of them by outlines taken out, stays in the list.
        if (found != uses.end() && found->second == definition->GetUseCount())
            taken.definitions.emplace_back(i, definition);
    }
    for (auto it = taken.definitions.rbegin(); it != taken.definitions.rend(); ++it)
        m_CharGlyphParents.RemoveAt(it->first);
    return taken;
}

// Inserts in ascending order, the reverse of the removal, so each index is right again when its
// turn comes. The lists must be as TakeOutUndoOnlyFonts left them.
void CZevMovie::PutBackUndoOnlyFonts(const UndoOnlyFonts& taken)
{
    for (const auto& [index, definition] : taken.definitions)
        m_CharGlyphParents.InsertAt(index, definition);
    for (const auto& [index, font] : taken.fonts)
        m_ShapeFonts.InsertAt(index, font);
    for (const UndoOnlyFonts::Outline& outline : taken.outlines)
        outline.font->InsertGlyphAt(outline.index, outline.glyph);
}

void CZevMovie::MergeDuplicateSounds()
{
    MergeByFile(m_Sounds, [&](CSwfSound* duplicate, CSwfSound* first) {
        // Copied key frames in the buffer use sounds of the same list, so they are redirected too.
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
        // A bitmap that is not in this movie's list came from elsewhere. The definition then gets
        // the movie's own bitmap of the same file, or a clone when there is none.
        if (!bitmap || m_ShapeBitmaps.FindRaw(bitmap) >= 0)
            return;
        CShapeBitmap* own = FindBitmapByFile(bitmap->GetFileName());
        p.ReplaceFillBitmap(bitmap, own ? own : bitmap->CloneIntoMovie(*this));
    });
}

// Moves fills to the first bitmap of each file. A duplicate left without users still stays listed
// if a history state keeps its image. The result is always 0.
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
