/*
 * Runs whole-movie passes over definitions, key frames, bitmaps, sounds and fonts, to reload
 * media, prepare an export, list the files a movie needs and refresh text glyphs. The passes pass
 * results to each other through marks kept on the objects, such as the failed or missing flags,
 * the used marks and the export ids, where -1 stands for none. Order therefore matters: failures
 * are flagged before references to them are dropped, and definitions are marked used before the
 * bitmaps and sounds that depend on them. Some passes treat one movie, while others walk the
 * nested clips through ForEachMovie.
 */
#include <algorithm>
#include <cctype>
#include <climits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextUtils.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "format/swf/ExportSwf.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/Effect.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/InitClipScript.h"
#include "model/movie/MergeableFont.h"
#include "model/movie/MovieTree.h"
#include "model/movie/UrlAction.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/text/ShapeText.h"
#include "model/sound/SwfSound.h"

namespace {

// Skips null entries, so visitors can take a reference and need no test. A `return` inside a
// visitor ends the work for that definition only, and the loop goes on.
template <class F>
void ForEachDefinition(const CTypedPtrArray<CShapeParent>& list, F&& visit)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (CShapeParent* p = list.GetAt(i))
            visit(*p);
}

}  // namespace

// Covers the media players and slide shows of this movie alone, without going into nested clips.
void CZevMovie::CheckReferencedFiles(CDocumentHost& document)
{
    ForEachDefinition(m_ShapeParents, [&](CShapeParent& p) {
        if (auto* player = dynamic_cast<CShapeMediaPlayer*>(&p)) {
            for (const auto& item : player->m_Items)
                item->CheckFile(document);
        } else if (auto* show = dynamic_cast<CShapeSlideShow*>(&p)) {
            for (const auto& slide : show->m_Slides)
                slide->CheckImageFile(document);
        }
    });
}

// Loads what is still absent: bitmaps first, then slide shows and media players, then sounds
// unless `skipSounds` is set.
void CZevMovie::ReloadMedia(int skipSounds, int loadMode)
{
    CDocumentHost& document = GetDocumentHost();
    for (int i = 0; i < m_ShapeBitmaps.GetSize(); ++i) {
        CShapeBitmap* bitmap = m_ShapeBitmaps.GetAt(i);
        // A bitmap that failed once is not looked for again while its flag stays set, so a later
        // reload passes it by.
        if (!bitmap || bitmap->HasImageData() || bitmap->m_LoadFailed)
            continue;
        if (!bitmap->LocateFile(document))
            bitmap->m_LoadFailed = 1;
        else
            bitmap->LoadImage(document, loadMode, 1, 0);
    }
    // Has to follow the bitmap loop, which sets the flags this call reads.
    DropFailedFills();
    ForEachDefinition(m_ShapeParents, [&](CShapeParent& p) {
        if (p.IsSlideShow())
            p.ReloadSlideImages(document);
        else if (p.IsMediaPlayer())
            p.ReloadMediaItems(document);
    });
    if (!skipSounds)
        LocateSounds(document, true);
}

// Only the link from definition to bitmap is cut; the failed bitmap itself stays in
// m_ShapeBitmaps.
void CZevMovie::DropFailedFills()
{
    auto drop = [](CShapeParent& p) {
        if (CShapeBitmap* fill = p.GetFillBitmap(); fill && fill->m_LoadFailed)
            p.SetFillBitmap(nullptr);
    };
    ForEachDefinition(m_ShapeParents, drop);
    ForEachDefinition(m_SymbolGlyphParents, drop);
}

// Flags the sounds that cannot be found, then takes them out of the key frames and off the
// definitions. With `measure` set, a sound that is found but does not play counts as missing too.
void CZevMovie::LocateSounds(CDocumentHost& document, bool measure)
{
    for (int i = 0; i < m_Sounds.GetSize(); ++i) {
        CSwfSound* sound = m_Sounds.GetAt(i);
        if (!sound || sound->m_bMissing)
            continue;
        if (!sound->LocateFile(document) || (measure && !sound->Play(document, 1)))
            sound->m_bMissing = 1;
    }
    for (int k = 0; k < m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(k);
        // Runs from the end because RemoveAt shifts the entries behind it; a forward loop would
        // skip the one after each removal. A null frame gives a size of 0, so the body is not
        // entered for it.
        for (int i = frame ? frame->GetSoundList().GetSize() : 0; i-- > 0;) {
            CSwfSound* sound = frame->GetSoundList().GetAt(i);
            if (!sound || !sound->m_bMissing)
                continue;
            // Gives back the frame's use.
            frame->Sounds().RemoveAt(i);
            // Removing a frame's entry lowers the use count, so the sound is deleted with its last
            // use. It must leave m_Sounds first, or the list would keep a dangling pointer.
            if (sound->GetUseCount() <= 0)
                if (int listed = m_Sounds.Find(sound); listed >= 0) {
                    m_Sounds.RemoveAt(listed);
                    delete sound;
                }
        }
    }
    ForEachDefinition(m_ShapeParents, [](CShapeParent& p) {
        if (p.GetUpSound() && p.GetUpSound()->m_bMissing)
            p.SetUpSound(nullptr);
        if (p.GetOverSound() && p.GetOverSound()->m_bMissing)
            p.SetOverSound(nullptr);
        if (p.GetDownSound() && p.GetDownSound()->m_bMissing)
            p.SetDownSound(nullptr);
    });
}

void CZevMovie::ReloadMediaTree(int skipSounds, int loadMode)
{
    movie_tree::ForEachMovie(*this, [&](CZevMovie& movie) { movie.ReloadMedia(skipSounds, loadMode); });
}

// Turns window coordinates into stage coordinates: with origin 100 and zoom 2, a point at 300
// becomes (300 - 100) / 2 = 100. Nothing records that the conversion was done, so a second call
// would convert the points again.
void CZevMovie::ConvertReferencePoints()
{
    const CMainFrameState& window = GetMainFrameState();
    // A zoom of 0 would divide by zero below, so the points are left as they are.
    if (window.m_Zoom == 0.0f)
        return;
    ForEachDefinition(m_ShapeParents, [&](CShapeParent& p) {
        // Both values at -1 mean that no point is set. A point with just one coordinate at -1 is
        // still converted.
        if (p.m_Rx == -1.0f && p.m_Ry == -1.0f)
            return;
        p.m_Rx = (p.m_Rx - static_cast<float>(window.m_StageOriginX)) / window.m_Zoom;
        p.m_Ry = (p.m_Ry - static_cast<float>(window.m_StageOriginY)) / window.m_Zoom;
    });
}

// Puts the ids back to -1, the state in which the two ByFile setters below accept a new one.
// Without this, ids from an earlier export would be kept.
void CZevMovie::ResetExportIds()
{
    for (int i = 0; i < m_ShapeBitmaps.GetSize(); ++i)
        if (CShapeBitmap* bitmap = m_ShapeBitmaps.GetAt(i))
            bitmap->m_ExportId = -1;
    for (int i = 0; i < m_Sounds.GetSize(); ++i)
        if (CSwfSound* sound = m_Sounds.GetAt(i))
            sound->m_nExportId = -1;
    for (int i = 0; i < m_ShapeFonts.GetSize(); ++i)
        if (auto* font = dynamic_cast<CMergeableFont*>(m_ShapeFonts.RawAt(i)))
            font->SetExportId(-1);
}

// Gives the id to all sounds of the same file that have none yet, so they share it. An id of 0 or
// more is left alone, which makes the first call for a file win until the next reset.
void CZevMovie::SetSoundExportIdByFile(const std::string& path, int id)
{
    for (int i = 0; i < m_Sounds.GetSize(); ++i)
        if (CSwfSound* sound = m_Sounds.GetAt(i); sound && sound->GetFileName() == path && sound->m_nExportId < 0)
            sound->m_nExportId = id;
}

// Follows the same rule as the sounds; the path must match the stored file name exactly.
void CZevMovie::SetBitmapExportIdByFile(const std::string& path, int id)
{
    for (int i = 0; i < m_ShapeBitmaps.GetSize(); ++i)
        if (CShapeBitmap* bitmap = m_ShapeBitmaps.GetAt(i); bitmap && bitmap->GetFileName() == path && bitmap->m_ExportId < 0)
            bitmap->m_ExportId = id;
}

// Works out over how many frames a definition with filters extends, from its first key frame to
// its last. A definition without filters, without uses or without a range keeps the span it had.
void CZevMovie::ComputeFilterFrameSpans()
{
    ForEachDefinition(m_ShapeParents, [&](CShapeParent& p) {
        if (p.GetFilterEffectV8Count() == 0 || p.GetUseCount() <= 0)
            return;
        int count = 0, first = -1, last = -1;
        if (!FindShapeFrameRange(&p, count, first, last, false))
            return;
        // Wide: many key frames of many in-between frames pass any int.
        long long total = 0;
        // Each key frame counts for itself plus its in-between frames. With in-between counts of
        // 4, 0 and 9 and a shape present in all three, this gives 5 + 1 + 10 = 16.
        for (int k = first; k <= last; ++k)
            if (CVKeyFrame* frame = m_KeyFrames.GetAt(k))
                total += frame->GetTweens() + 1LL;
        // No key frame follows the movie's last one, so its in-between frames are taken off again.
        // In the example above, 16 - 9 = 7.
        if (last == m_KeyFrames.GetSize() - 1)
            if (CVKeyFrame* frame = m_KeyFrames.GetAt(last))
                total -= frame->GetTweens();
        // The span is at least 1 when nothing was counted, and a sum beyond the int range is held
        // at its limit.
        p.m_FilterFrameSpan = total == 0 ? 1 : static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
    });
}

// Adds to `counter`, so the caller has to set the starting value.
void CZevMovie::CountSlideFiles(int& counter) const
{
    movie_tree::ForEachMovie(*this, [&](CZevMovie& movie) {
        ForEachDefinition(movie.m_ShapeParents, [&](CShapeParent& p) {
            if (p.IsSlideShow())
                counter += p.GetSlideImageFileCount() + p.GetSlideSoundFileCount();
        });
    }, false);
}

// Adds the files this movie refers to, as web-relative paths, to what `list` already holds. Nested
// clips are not walked, apart from the state frames of buttons. HTML5 output needs more than the
// other formats: fills, sounds and the page background are collected for it alone.
void CZevMovie::CollectReferencedFiles(std::vector<std::string>& list) const
{
    const CDocumentHost& document = GetDocumentHost();
    const bool html5 = document.IsHtml5Style();
    auto add = [&](const std::string& path) {
        if (!path.empty())
            AddUniquePath(list, document.MakeWebRelativePath(path));
    };
    auto addSound = [&](const CSwfSound* sound) {
        if (sound)
            add(sound->GetFileName());
    };
    auto addFill = [&](const CShapeParent& p) {
        if (const CShapeBitmap* fill = p.GetFillBitmap())
            add(fill->GetFileName());
    };
    // Addresses are left out; the files an action opens go with the page.
    auto addActions = [&](const std::vector<CObject*>& actions) {
        std::string target;
        for (const CObject* action : actions)
            if (const auto* url = dynamic_cast<const CUrlAction*>(action);
                url && url->GetUrlOrFile(target) && !target.empty() &&
                !IsWebAddress(document.MakeWebRelativePath(target)))
                add(target);
    };
    // The background belongs to the document, so only the main movie reports it.
    if (html5 && document.GetMainMovie() == this)
        add(document.GetBackgroundImageFile());
    std::string file, second;
    ForEachDefinition(m_ShapeParents, [&](CShapeParent& p) {
        if (p.IsMediaPlayer()) {
            for (int i = 0; i < p.GetMediaItemCount(); ++i) {
                p.GetMediaItemFile(i, file);
                add(file);
            }
        } else if (p.IsSlideShow()) {
            for (int i = 0; i < p.GetSlideCount(); ++i) {
                int imageFlag = 0, secondFlag = 0;
                p.GetSlideFlags(i, imageFlag, secondFlag);
                p.GetSlideFiles(i, file, second);
                // HTML5 takes the image file of each slide whatever its flag says; other output
                // takes it only when the flag is 1.
                if (imageFlag == 1 || html5)
                    add(file);
                if (secondFlag == 1)
                    add(second);
            }
        } else if (p.IsScrollPane()) {
            // Pages of kinds 2 to 4 contribute a file; other kinds are passed over.
            for (int i = 0; i < p.GetPageCount(); ++i)
                if (const int kind = p.GetPageKind(i); kind >= 2 && kind <= 4) {
                    p.GetPageFile(i, file);
                    add(file);
                }
        } else if ((p.IsSwf() && !p.GetSwfEm()) || p.IsGifSprite() || p.IsImported3DSprite() || p.IsFlvSprite()) {
            p.GetFilePath(file);
            add(file);
        } else if (p.IsButton()) {
            if (html5) {
                addSound(p.GetOverSound());
                addSound(p.GetDownSound());
                // The button's first three key frames are searched for bitmap fills. A button with
                // fewer frames, or with no movie, is handled by the tests.
                if (const CZevMovie* states = p.GetMovie())
                    for (int k = 0; k < 3 && k < states->m_KeyFrames.GetSize(); ++k)
                        if (const CVKeyFrame* frame = states->m_KeyFrames.GetAt(k))
                            for (const ShapeByFrame* record : frame->CurrentShapes())
                                if (const CShapeParent* shown = record ? record->GetShape() : nullptr)
                                    addFill(*shown);
            }
            // Button actions are collected for all output styles, unlike the sounds and fills
            // above.
            std::vector<CObject*> actions;
            p.CollectActions(actions);
            addActions(actions);
        } else if (html5) {
            addFill(p);
        }
    });
    // Key frames bring in the files their actions open and, for HTML5, their sounds.
    for (int k = 0; k < m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(k);
        if (!frame)
            continue;
        std::vector<CObject*> actions;
        for (int i = 0; i < frame->GetActionCount(); ++i)
            actions.push_back(frame->GetActionAt<CObject>(i));
        addActions(actions);
        if (html5)
            for (int i = 0; i < frame->GetSoundList().GetSize(); ++i)
                addSound(frame->GetSoundList().GetAt(i));
    }
    // Web addresses are not files; each file is copied once.
    std::vector<std::string> clean;
    // Filters the whole list, including entries the caller passed in, and keeps the first
    // occurrence in order: a.png, a web address, b.png, a.png becomes a.png, b.png.
    for (const std::string& entry : list)
        if (!IsWebAddress(entry) && std::find(clean.begin(), clean.end(), entry) == clean.end())
            clean.push_back(entry);
    list = std::move(clean);
}

// Marks the definitions that lie under a mask. For each mask, the key frames showing it yield a
// level down to which it reaches, and definitions from that level up to just below the mask's own
// are marked.
void CZevMovie::MarkMaskedLayers()
{
    // Clearing needs a pass of its own: two masks may cover different definitions, and clearing
    // inside the loop below would wipe the marks of an earlier mask.
    ForEachDefinition(m_ShapeParents, [](CShapeParent& p) { p.m_MaskedMark = 0; });
    ForEachDefinition(m_ShapeParents, [&](CShapeParent& mask) {
        if (!mask.IsMask())
            return;
        const int level = mask.GetLevel(), depth = mask.GetMaskDepth();
        int lowest = -1;
        for (int k = 0; k < m_KeyFrames.GetSize(); ++k) {
            CVKeyFrame* frame = m_KeyFrames.GetAt(k);
            if (!frame || !frame->FindShapeByDefinition(&mask))
                continue;
            std::vector<ShapeByFrame*> records = frame->CurrentShapes();
            bool passed = false;
            int counted = 0, remembered = -1;
            // Walks from the last record to the first and, once past the mask, counts up to
            // `depth` records. With levels 1, 2, 3, 4, 5, the mask at 4 and a depth of 2, it
            // counts 3 and 2 and remembers 2.
            for (size_t i = records.size(); i-- > 0;) {
                ShapeByFrame* record = records[i];
                if (!record || !record->GetShape())
                    continue;
                // Tested before `passed` is set below, so the mask itself is not counted as one of
                // its own layers.
                if (passed && counted < depth) {
                    ++counted;
                    remembered = record->GetShape()->GetLevel();
                }
                if (record->GetShape() == &mask)
                    passed = true;
            }
            // Takes the highest of the levels found per key frame: reaches of 2 and 3 give 3.
            // Frames where nothing lies under the mask leave -1, which does not affect the
            // maximum.
            lowest = std::max(lowest, remembered);
        }
        // Still -1 when the mask is not shown or has nothing counted beneath it, so there is
        // nothing to mark.
        if (lowest == -1)
            return;
        // Goes by level alone over all key frames, including those that do not show the mask.
        for (int k = 0; k < m_KeyFrames.GetSize(); ++k)
            if (CVKeyFrame* frame = m_KeyFrames.GetAt(k))
                for (ShapeByFrame* record : frame->CurrentShapes())
                    if (CShapeParent* p = record ? record->GetShape() : nullptr;
                        p && p->GetLevel() < level && p->GetLevel() >= lowest)
                        p->m_MaskedMark = 1;
    });
}

namespace {

// The states of the holder whose outline is a record of `definition`, or
// (with a bitmap) whose outline's definition fills with it.
int CountHolderStates(const CGlyphHolder* holder, const CShapeParent* definition, const CShapeBitmap* bitmap)
{
    int count = 0;
    // The holder is tested in the loop condition, so a null holder counts 0 and callers can pass
    // one on directly.
    for (int i = 0; holder && i < holder->GetStateCount(); ++i) {
        const CModifiedGlyph* state = holder->GetStateAt(i);
        const ShapeByFrame* outline = state ? state->GetShape() : nullptr;
        const CShapeParent* shown = outline ? outline->GetShape() : nullptr;
        // When a bitmap is given, `definition` is ignored and may be null.
        if (shown && (bitmap ? shown->GetFillBitmap() == bitmap : shown == definition))
            ++count;
    }
    return count;
}

}  // namespace

// Sets m_UsedMark on definitions, bitmaps and sounds according to what the key frames show. The
// loops depend on their order, since bitmaps and sounds only count definitions already marked as
// used.
void CZevMovie::MarkUsedResources()
{
    // The marks would change under a playing movie.
    if (!GetDocumentHost().IsBeingOpened() &&
        (GetMainFrameState().m_PlaybackState == 1 || GetMainFrameState().m_PlaybackState == 2))
        return;
    auto usesIn = [&](const CShapeParent* p) {
        int uses = 0;
        for (int k = 0; k < m_KeyFrames.GetSize(); ++k)
            if (CVKeyFrame* frame = m_KeyFrames.GetAt(k); frame && frame->UsesDefinition(p))
                ++uses;
        return uses;
    };
    for (int i = m_ShapeParents.GetSize(); i-- > 0;)
        if (CShapeParent* p = m_ShapeParents.GetAt(i))
            p->m_UsedMark = usesIn(p) > 0 ? 1 : 0;
    // This loop can only clear a mark: a glyph definition that some holder state shows keeps the
    // value it had.
    for (int i = m_SymbolGlyphParents.GetSize(); i-- > 0;) {
        CShapeParent* p = m_SymbolGlyphParents.GetAt(i);
        if (!p)
            continue;
        int uses = 0;
        for (int h = 0; h < m_GlyphHolders.GetSize(); ++h)
            uses += CountHolderStates(m_GlyphHolders.GetAt(h), p, nullptr);
        if (uses == 0)
            p->m_UsedMark = 0;
    }
    for (int i = m_ShapeBitmaps.GetSize(); i-- > 0;) {
        CShapeBitmap* bitmap = m_ShapeBitmaps.GetAt(i);
        if (!bitmap)
            continue;
        int uses = 0;
        // A fill on an unused definition does not keep its bitmap in use. The glyph, over and down
        // holders are searched as well, because a bitmap may appear in those drawings alone.
        ForEachDefinition(m_ShapeParents, [&](CShapeParent& p) {
            if (!p.m_UsedMark)
                return;
            uses += p.GetFillBitmap() == bitmap;
            for (const CGlyphHolder* holder : {p.GetGlyphHolder(), p.GetOverStateHolder(), p.GetDownStateHolder()})
                uses += CountHolderStates(holder, nullptr, bitmap);
        });
        bitmap->m_UsedMark = uses > 0 ? 1 : 0;
    }
    for (int i = m_Sounds.GetSize(); i-- > 0;) {
        CSwfSound* sound = m_Sounds.GetAt(i);
        if (!sound)
            continue;
        int uses = 0;
        for (int k = 0; k < m_KeyFrames.GetSize(); ++k)
            if (CVKeyFrame* frame = m_KeyFrames.GetAt(k))
                frame->CountSoundUses(sound, uses);
        // Sounds attached to used definitions count along with the key frames' own, so a sound
        // heard only from a button still counts as used.
        for (const auto* list : {&m_ShapeParents, &m_SymbolGlyphParents})
            ForEachDefinition(*list, [&](CShapeParent& p) {
                if (p.m_UsedMark)
                    uses += (p.GetUpSound() == sound) + (p.GetOverSound() == sound) + (p.GetDownSound() == sound);
            });
        sound->m_UsedMark = uses > 0 ? 1 : 0;
    }
}

// Finds the first init clip script of the first key frame and stores the order it compiles to.
void CZevMovie::ReadInitClipOrder()
{
    CDocumentHost& document = GetDocumentHost();
    if (document.IsAS3() || m_InitClipChecked)
        return;
    // Set before the search, so a movie without such a script is not searched again on the next
    // call. An AS3 document returns earlier and leaves the flag untouched.
    m_InitClipChecked = 1;
    CVKeyFrame* first = m_KeyFrames.IsEmpty() ? nullptr : m_KeyFrames.GetAt(0);
    for (int i = 0; first && i < first->GetActionCount(); ++i)
        if (auto* script = dynamic_cast<CInitClipScript*>(first->GetActionAt<CObject>(i))) {
            m_InitClipOrder = script->CompileForInitClipOrder();
            // The order is stored in any case, but a value below -1 keeps the movie out of the
            // document's list.
            if (m_InitClipOrder >= -1)
                document.AddInitClipMovie(this);
            return;
        }
}

// Writes the first init clip script of the first key frame as a DoInitAction tag, which begins
// with the id of the sprite it belongs to. The movie must therefore have its character id by now;
// without one, no tag is written.
void CZevMovie::WriteInitClipAction(CExportSwf& writer)
{
    if (GetDocumentHost().IsAS3())
        return;
    writer.m_InitActionMode = 1;
    CVKeyFrame* first = m_KeyFrames.IsEmpty() ? nullptr : m_KeyFrames.GetAt(0);
    for (int i = 0; first && i < first->GetActionCount(); ++i)
        if (auto* script = dynamic_cast<CInitClipScript*>(first->GetActionAt<CObject>(i))) {
            if (m_SwfCharacterId > 0) {
                writer.BeginDoInitAction();
                writer.WriteUI16(m_SwfCharacterId);
                script->WriteSwfActions(writer);
                writer.EndActionTag();
            }
            // Leaves the loop rather than the method, because the writer's mode still has to go
            // back to 0 below.
            break;
        }
    writer.m_InitActionMode = 0;
}

namespace {

// Builds the glyphs for the text of each definition that has a font. With `onlyLacking`, text
// fields are left out, and so is text whose characters all draw nothing or have a glyph already;
// empty text falls under that too.
void RebuildGlyphsOf(const CTypedPtrArray<CShapeParent>& list, bool onlyLacking)
{
    ForEachDefinition(list, [&](CShapeParent& p) {
        CShapeFont* font = p.GetFont();
        if (!font)
            return;
        // A text field's font holds the characters chosen for embedding,
        // saved with it; the field's text must not widen that set.
        if (onlyLacking && dynamic_cast<const CTextField*>(&p))
            return;
        std::string text;
        p.GetText(text);
        if (onlyLacking) {
            const std::vector<std::uint16_t> codes = GetCharCodes(text);
            // CR, LF, tab, bell, backspace, form feed and vertical tab draw nothing.
            constexpr std::string_view kControls = "\r\n\t\a\b\f\v";
            if (std::all_of(codes.begin(), codes.end(), [&](std::uint16_t c) {
                    // The range test must come before the cast: code 0x010A cut to a char would be
                    // 0x0A, a line feed, and a missing glyph would go unnoticed.
                    return (c < 128 && kControls.find(static_cast<char>(c)) != std::string_view::npos) ||
                           font->HasGlyph(c);
                }))
                return;
        }
        // One missing character is enough to hand over the whole text, not just that character.
        platform::LOGFONT face = DescribeForOutlines(*font);
        BuildGlyphs(face, *font, text, 0);
    });
}

}  // namespace

void CZevMovie::RebuildTextGlyphs()
{
    RebuildGlyphsOf(m_ShapeParents, false);
    RebuildGlyphsOf(m_SymbolGlyphParents, false);
}

void CZevMovie::RefreshTextGlyphs()
{
    RebuildGlyphsOf(m_ShapeParents, true);
    RebuildGlyphsOf(m_SymbolGlyphParents, true);
}

// Copies body colour and transparency from a definition's record to the drawing in its glyph
// holder, so both show the same.
void CZevMovie::CopyGlyphColours()
{
    ForEachDefinition(m_ShapeParents, [&](CShapeParent& p) {
        if (!p.IsNonText())
            return;
        for (int k = 0; k < m_KeyFrames.GetSize(); ++k) {
            CVKeyFrame* frame = m_KeyFrames.GetAt(k);
            const ShapeByFrame* record = frame ? frame->FindShapeByDefinition(&p) : nullptr;
            if (!record)
                continue;
            CGlyphHolder* holder = p.GetGlyphHolder();
            if (ShapeByFrame* drawing = holder ? holder->GetCurrentShape() : nullptr) {
                drawing->SetBodyColor(record->GetBodyColor());
                drawing->SetBodyTransparency(record->GetBodyTransparency());
            }
            // The first key frame showing the definition decides, even if it has no holder
            // drawing; later records with other colours are not consulted.
            return;
        }
    });
}

// Sets `found` to 1 on a match and otherwise leaves it alone, so the caller must clear it
// beforehand.
void CZevMovie::FindMediaPlayerText(const std::string& text, int& found) const
{
    movie_tree::ForEachMovie(*this, [&](CZevMovie& movie) {
        ForEachDefinition(movie.m_ShapeParents, [&](CShapeParent& p) {
            std::string shown;
            p.GetMediaPlayerString(shown);
            if (p.IsMediaPlayer() && shown == text)
                found = 1;
        });
    }, false);
}

namespace {

// Calls `visit` with each slide show of the movie and of the clips nested
// in it.
template <class F>
void ForEachSlideShow(const CZevMovie& movie, F&& visit)
{
    movie_tree::ForEachMovie(movie, [&](CZevMovie& m) {
        ForEachDefinition(m.m_ShapeParents, [&](CShapeParent& p) {
            if (p.IsSlideShow())
                visit(p);
        });
    }, false);
}

}  // namespace

// Particle effects name the clip they emit instead of placing it in a key frame, so these clips
// are marked by name through the document.
void CZevMovie::MarkParticleClipsUsed()
{
    CDocumentHost& document = GetDocumentHost();
    movie_tree::ForEachMovie(*this, [&](CZevMovie& movie) {
        ForEachDefinition(movie.m_ShapeParents, [&](CShapeParent& p) {
            for (int i = 0; i < p.GetMotionScriptEffectCount(); ++i) {
                const CEffect* effect = p.GetMotionScriptEffectAt(i);
                // A fresh string for each effect keeps the name from an earlier one from being
                // marked again; effects that are not particles leave it empty.
                std::string name;
                if (effect && effect->IsParticles())
                    effect->GetEmittedClipName(name);
                if (!name.empty())
                    document.MarkLibraryClipsNamed(name);
            }
        });
    }, false);
}

void CZevMovie::WriteSlideImageAssets(int a, int b)
{
    ForEachSlideShow(*this, [&](CShapeParent& p) { p.WriteSlideImageAssets(GetDocumentHost(), a, b); });
}

void CZevMovie::WriteSlideSoundAssets(int a, int b)
{
    ForEachSlideShow(*this, [&](CShapeParent& p) { p.WriteSlideSoundAssets(GetDocumentHost(), a, b); });
}

// The same writer and string pass through all slide shows in the order of the walk.
void CZevMovie::WriteSlideAssetList(CExportSwf& writer, std::string& out)
{
    ForEachSlideShow(*this, [&](CShapeParent& p) { p.WriteSlideAssetList(writer, out); });
}

void CZevMovie::NeedsTransitionImages(int& flag) const
{
    // All slide shows share the one flag, and it is not reset here, so the caller provides its
    // starting value.
    ForEachSlideShow(*this, [&](CShapeParent& p) { p.NeedsTransitionImages(flag); });
}

// Fills three parallel lists: entry i of each describes the same component. The definitions are
// plain pointers to objects in this movie's list and must not outlive them.
void CZevMovie::CollectComponentSkins(std::vector<std::string>& types, std::vector<std::string>& skins,
    std::vector<CShapeComponent*>& definitions) const
{
    ForEachDefinition(m_ShapeParents, [&](CShapeParent& p) {
        auto* component = dynamic_cast<CShapeComponent*>(&p);
        if (!component || !component->IsComponentAS3())
            return;
        std::string type = component->AS3ComponentName(), skin;
        component->GetSkinName(skin);
        // Tested before any of the three lists grows, so a component lacking a type or skin leaves
        // no gap and the indexes stay matched.
        if (type.empty() || skin.empty())
            return;
        types.push_back(std::move(type));
        skins.push_back(std::move(skin));
        definitions.push_back(component);
    });
}

// Visits the records of all key frames and makes no test for selection itself; `changed` is handed
// from record to record.
void CZevMovie::StripEffectsFromSelection(int& changed)
{
    for (int k = 0; k < m_KeyFrames.GetSize(); ++k)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(k))
            for (ShapeByFrame* record : frame->CurrentShapes())
                if (record)
                    record->RemoveAllEffects(changed);
}

// Limited to the current key frame; without one, nothing happens. The call goes to each record
// there, with no selection test at this level.
void CZevMovie::RefreshSelectedComponents()
{
    if (CVKeyFrame* frame = GetCurrentKeyFrame())
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record)
                record->ResetJQueryOnSelected();
}
