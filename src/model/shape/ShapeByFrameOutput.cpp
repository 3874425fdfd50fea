/*
 * Draws a record together with its mask, writes its placement to the exported movie, collects
 * definitions for writing and strips effects. DrawInContext settles the fade and hands over to
 * DrawWithMask. DrawWithMask and CountPlacements share the drawn mark on the mask record, so
 * records under one mask draw or count it once while the mark stands. The write list methods
 * follow skeletons from bone to bone.
 */
#include "format/swf/ExportSwf.h"
#include "model/DocumentHost.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

// The fade that dims the records of other definitions while one is edited.
constexpr int kContextFade = 210;

int Channel(uint32_t color, int shift)
{
    return static_cast<int>((color >> shift) & 0xFFu);
}

}  // namespace

void ShapeByFrame::DrawWithMask(const ShapeDrawRequest& request)
{
    // The mark must be false again before a new pass, or the mask is left out.
    if (m_MaskRecord && m_MaskRecord->IsMaskShown() && !m_MaskRecord->IsMaskDrawn()) {
        m_MaskRecord->SetMaskDrawn(true);
        // The mask works on its own copy, so its full opacity and mask pass do not leak into the
        // record's own drawing.
        ShapeDrawRequest mask = request;
        mask.maskPass = 1;
        mask.antiAlias = 1;
        mask.outlineOnly = 0;
        mask.fade = 0;
        m_MaskRecord->Draw(mask);
    }
    ShapeDrawRequest own = request;
    own.maskPass = 0;
    Draw(own);
}

void ShapeByFrame::DrawInContext(const CShapeParent* edited, const ShapeDrawRequest& request)
{
    ShapeDrawRequest own = request;
    // -1 means that the caller chose no fade. Any other value, 0 included, is kept.
    if (own.fade == -1)
        own.fade = m_Shape == edited ? 0 : kContextFade;
    DrawWithMask(own);
}

// Adds to the caller's running total. Two records under one unmarked mask, starting from 0, give 2
// and then 3.
int ShapeByFrame::CountPlacements(int& count)
{
    if (m_MaskRecord && !m_MaskRecord->IsMaskDrawn()) {
        m_MaskRecord->SetMaskDrawn(true);
        ++count;
    }
    return ++count;
}

void ShapeByFrame::WritePlacement(CExportSwf& writer, int flags)
{
    if (!m_Shape)
        return;
    const CShapeParent& definition = *m_Shape;
    // Only symbols place their drawing through a matrix of their own.
    float scaleX = 1.0f, scaleY = 1.0f, skew0 = 0.0f, skew1 = 0.0f, x = 0.0f, y = 0.0f;
    if (IsSymbol()) {
        scaleX = GetSymbolScaleX();
        scaleY = GetSymbolScaleY();
        skew0 = GetSymbolSkew0();
        skew1 = GetSymbolSkew1();
        x = m_X;
        y = m_Y;
    }
    // The shadow takes the depth just below the drawing so that it appears behind it; that depth
    // has to be free.
    if (HasDropShadow()) {
        float shadowX = x, shadowY = y;
        if (IsSymbol()) {
            shadowX += static_cast<float>(definition.GetShadowOffsetX());
            shadowY += static_cast<float>(definition.GetShadowOffsetY());
        }
        writer.WriteButtonRecord(flags, definition.m_ShadowCharacterId, definition.m_SwfDepth - 1, scaleX, scaleY,
            skew0, skew1, shadowX, shadowY, 0, 0, 0, 0);
    }
    int id = m_ExportId;
    int red = 0, green = 0, blue = 0, alpha = 0;
    if (definition.GetMovie()) {
        id = definition.GetCharacterId();
    } else if (IsNonText()) {
        // The shared drawing was written once; each instance tints it by
        // the difference of its own colour.
        const ShapeByFrame* drawing = GetSymbolDrawing();
        // Without a shared drawing the record is still written, with id 0 and no tint.
        id = drawing ? drawing->m_ExportId : 0;
        if (drawing) {
            // Differences can be negative: red 150 against a shared 200 gives -50. Alpha is
            // subtracted the other way round because the fields hold transparency: an instance at
            // 100 over a drawing at 0 gives -100.
            red = Channel(m_BodyColor, 0) - Channel(drawing->m_BodyColor, 0);
            green = Channel(m_BodyColor, 8) - Channel(drawing->m_BodyColor, 8);
            blue = Channel(m_BodyColor, 16) - Channel(drawing->m_BodyColor, 16);
            alpha = drawing->m_BodyTransparency - m_BodyTransparency;
        }
    }
    writer.WriteButtonRecord(flags, id, definition.m_SwfDepth, scaleX, scaleY, skew0, skew1, x, y, red, green, blue,
        alpha);
}

// A definition the movie does not list ends the walk here, bones included. The definition is added
// without a check for duplicates.
void ShapeByFrame::AddToWriteList()
{
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!movie || !m_Shape || movie->m_ShapeParents.Find(m_Shape) < 0)
        return;
    movie->AddSelectedShapeParent(m_Shape);
    if (const CSkeleton* skeleton = GetSkeleton())
        for (int i = 0; i < skeleton->GetBoneCount(); ++i)
            if (ShapeByFrame* bone = skeleton->GetBoneAt(i))
                bone->AddToWriteList();
}

void ShapeByFrame::AddToWriteListOnce()
{
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!movie || !m_Shape || movie->m_ShapeParents.Find(m_Shape) < 0)
        return;
    // A definition already in the list is not added again, but its bones are still visited, as
    // they may be new.
    if (movie->FindSelectedShapeParent(m_Shape) < 0)
        movie->AddSelectedShapeParent(m_Shape);
    if (const CSkeleton* skeleton = GetSkeleton())
        for (int i = 0; i < skeleton->GetBoneCount(); ++i)
            if (ShapeByFrame* bone = skeleton->GetBoneAt(i))
                bone->AddToWriteListOnce();
}

int ShapeByFrame::RemoveAllEffects(int& changed)
{
    if (!IsSelectedAndEditable() || !m_Shape)
        return 0;
    CShapeParent& d = *m_Shape;
    // Tested before the deletions, which would empty the counts. `changed` is only ever set to 1,
    // so the caller must clear it first and can then gather the answer over several records. The
    // return value says only that the record could be edited.
    if (d.HasShadow() || d.GetTransitionCount() || d.GetSpinRotateEffectCount() || d.GetMotionScriptEffectCount()
        || d.Get3dEffectCount() || d.GetFilterEffectV8Count() || d.GetFilterEffectV10Count() || d.GetCssEffectCount())
        changed = 1;
    d.Delete3dEffects();
    d.DeleteFilterEffectsV8();
    d.DeleteFilterEffectsV10();
    d.DeleteCssEffects();
    d.DeleteTextillateEffects();
    d.DeleteMotionScriptEffects();
    d.DeleteTransitions();
    d.DeleteAllActions();
    d.DeleteSpinRotateEffects();
    d.m_HasShadow = false;
    d.SetIsMask(0);
    return 1;
}
