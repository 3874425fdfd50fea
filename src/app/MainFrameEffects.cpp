// The Effects commands that open the effect choosers on the one selected
// object, after the checks every chooser shares.
#include "app/MainFrame.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ZevApp.h"
#include "app/dialogs/CssEffectsDlg.h"
#include "app/dialogs/FilterEffectsDlg.h"
#include "app/dialogs/FilterEffectsV10Dlg.h"
#include "app/dialogs/Html5Galleries.h"
#include "app/dialogs/MotionScriptDlg.h"
#include "app/dialogs/SpinRotateDlgs.h"
#include "app/dialogs/TextillateDlg.h"
#include "app/dialogs/ThreeDEffectDlgs.h"
#include "app/dialogs/TransitionDlgs.h"
#include "colordialogs.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "editing/tools/ToolPalette.h"
#include "effectdialogs.h"
#include "model/effect/Effect.h"
#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "effects/LibrarySets.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "publish/ScriptVersion.h"
#include "threedeffects.h"
#include "valuedialogs.h"

namespace effect_commands {

// Each id serves as the command mapped below and, for most, as the number handed to
// SingleEffectTarget, which passes it on to the tool palette. The motion script and CSS ids are
// also compared with the mark left by PostScoreEffect.
constexpr platform::UINT kFlash8FiltersCommand = 33227;
constexpr platform::UINT kFlash10FiltersCommand = 33261;
constexpr platform::UINT kFadeSizeCommand = 637;
constexpr platform::UINT kSpinRotateCommand = 730;
constexpr platform::UINT kMotionScriptCommand = 731;
constexpr platform::UINT kModifyMotionScriptCommand = 33120;
constexpr platform::UINT kTextMotionScriptCommand = 33119;
constexpr platform::UINT kCssAnimationCommand = 33306;
constexpr platform::UINT kTextillateCommand = 33333;
constexpr platform::UINT k3dCommand = 33223;
constexpr const char* kCssOtherEffectText =
    "CSS3 animation cannot be applied to the selected object because it already has an effect.";
constexpr const char* kNotInButtonStateText = "Effect cannot be applied to an object in a button state.";
constexpr const char* kGroupButtonText = "This cannot be applied to a group button.";

// The effect lists of the animation families, of which an object carries
// one at most: transitions, spin/rotate, motion scripts, 3D, CSS and
// Textillate (the filters, lists 4 and 5, go with any of them).
constexpr int kAnimationLists[] = {0, 1, 2, 3, 6, 7};
// These numbers must agree with the lists that EffectList returns. List 2, the motion scripts, has
// no name here because OpenMotionScript does its own test with the separate counts.
constexpr int kTransitionList = 0, kSpinRotateList = 1, k3dList = 3, kCssList = 6, kTextillateList = 7;

// True when the definition may take the family of `ownList`: it holds no
// other animation, or the user lets every animation of it go (`clear` is
// then set: they go inside the command's undo step, by ClearOthers).
bool ClearedForFamily(CShapeParent& definition, int ownList, const char* refusal, bool& clear)
{
    // Reset first, so that a caller never carries a stale yes into its undo step when there is
    // nothing to remove.
    clear = false;
    bool other = false;
    // The family's own list is skipped, so a chooser reopens on its own effects without a
    // question. An object with one spin and no other animation passes for spin/rotate, but raises
    // the question for fade/size.
    for (const int list : kAnimationLists)
        other = other || (list != ownList && definition.EffectList(list).GetSize() > 0);
    if (!other)
        return true;
    // The family's refusal becomes the first paragraph of the question; any answer but Yes leaves
    // the object untouched and makes the caller give up.
    const std::string question = std::string(refusal) + "\r\n\r\nWould you like the other effect removed?";
    if (platform::AfxMessageBox(question, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return false;
    // The removal is only noted here. Doing it now would put it ahead of the copy that
    // RunAsEffectStep takes, and undo could not bring the effects back.
    clear = true;
    return true;
}

// Call this inside the function given to RunAsEffectStep, before the dialog is built, so the
// dialog starts from the cleared object and the step still knows the old effects.
void ClearOthers(CShapeParent& definition, bool clear, CZevDoc* doc)
{
    if (!clear)
        return;
    definition.DeleteAllEffectsButFilters();
    if (doc)
        doc->SetModifiedFlag(1);
}

// A group made a button takes its effects through its members' own.
bool RefusedAsGroupButton(const ShapeByFrame& target)
{
    // Both conditions are needed: a plain group and a button that is no group pass this check.
    if (!target.IsButton() || !target.IsGroup())
        return false;
    platform::AfxMessageBox(kGroupButtonText, platform::MB_OK);
    return true;
}

// The HTML5 pages move pictures and texts only.
bool RefusedAsNotImageOrText(const CShapeParent& definition)
{
    // The definition is tested, not the placed object, so a picture is recognised by its bitmap
    // fill. True means that the message has been shown and the caller has only to return.
    if (definition.HasFillBitmap() || definition.IsText())
        return false;
    platform::AfxMessageBox("For Html5 export, motion scripts can only be applied to images or text.", platform::MB_OK);
    return true;
}

bool RefusedAsDiv(const ShapeByFrame& target, int style, const char* text)
{
    // Divs are refused in the HTML5 styles alone; in other styles the same object goes on to the
    // next check.
    if (!IsHtml5Style(style) || !target.IsDiv())
        return false;
    platform::AfxMessageBox(text, platform::MB_OK);
    return true;
}

// Before a CSS chooser, until the user asks not to see it again.
void ShowCssBrowserNotice(CZevApp* app, ui::CWnd* parent)
{
    // Without an application object there is nowhere to keep the user's choice, and the notice is
    // left out.
    if (!app || app->Settings().bDontShowCSS3Compat)
        return;
    CCSS3AnimationBrowsers notice(parent);
    notice.DoModal();
    // The tick is stored however the notice was closed, and the chooser opens afterwards in either
    // case.
    app->Settings().bDontShowCSS3Compat = notice.m_bDontShowAgain;
}

// What a CSS animation can go on: texts, text fields, pictures, media
// players and divs.
bool TakesCssAnimation(const ShapeByFrame& target)
{
    // The excluded kinds come first because the kinds overlap: a text that was made a button is
    // refused here, although the test for texts below would accept it. The definition may be null,
    // so each use of it is guarded.
    const CShapeParent* definition = target.GetShape();
    if (target.IsGroup() || target.IsButton() || (definition && definition->IsButton()) || target.IsSwf() ||
        target.IsFlvSprite() || target.IsGifSprite())
        return false;
    if (target.IsMediaPlayer() || target.IsDiv() || target.IsText() || target.IsTextField())
        return true;
    // What is left counts as a picture when its definition has a bitmap fill, unless it is a
    // component or a sprite that happens to have one.
    return definition && definition->HasFillBitmap() && !target.IsComponent() && !target.IsSprite();
}

// What a 3D effect can draw: a vector outline, or a symbol drawing one.
bool HasPoints(const ShapeByFrame& target)
{
    // An object with vertices of its own qualifies at once. A symbol without any still does if its
    // definition has a glyph holder; texts are left out here because Open3dEffects tests for them
    // itself.
    if (target.GetVertexCount() > 0)
        return true;
    const CShapeParent* definition = target.GetShape();
    return target.IsSymbol() && !target.IsText() && definition && definition->GetGlyphHolder();
}

// The definitions of the movie whose first 3D effect is an HTML5 one.
int CountHtml5Text3dObjects(const CZevMovie& movie)
{
    // The count is of definitions, not of placed objects: one text definition shown in five key
    // frames counts once, and a definition the movie no longer refers to doesn't count at all.
    int count = 0;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie.GetShapeParent(i);
            p && p->Get3dEffectCount() > 0 && dynamic_cast<const C3DHtml5Parameters*>(p->Get3dEffectAt(0)) &&
            movie.IsShapeReferenced(p))
            ++count;
    return count;
}

}  // namespace effect_commands

void CMainFrame::PostScoreEffect(platform::UINT id)
{
    // The mark lets the command's handler tell a request from the score's page from the same
    // command chosen elsewhere; FromScorePage reads it.
    m_ScoreEffectPending = id;
    PostCommand(id);
}

bool CMainFrame::FromScorePage(platform::UINT id)
{
    // The comparison must come before the reset. The mark goes even when the ids differ: with 731
    // pending, asking for 33306 gives false and leaves 0, so a mark can't linger and colour a
    // later command.
    const bool from = m_ScoreEffectPending == id;
    m_ScoreEffectPending = 0;
    return from;
}

// The shared gate of the choosers. Null tells the caller to stop, and any message due has already
// been shown. A target that is returned has a definition, and a document is open, which the
// callers count on when they use both without testing. A command of 0 leaves the tool palette as
// it is.
ShapeByFrame* CMainFrame::SingleEffectTarget(platform::UINT paletteCommand)
{
    // These states end the command without a message, before the operation in progress is touched.
    if (m_bPlaying || IsEditingSymbol() || IsBonesMode() || !GetZevDoc())
        return nullptr;
    EndCurrentOperation(true, true);
    // A click on the effects button repeats the last effect command.
    if (paletteCommand && m_pToolPalette)
        m_pToolPalette->ShowEffectCommand(static_cast<int>(paletteCommand));
    // The frame and its selection are read only after the current operation has ended, since
    // ending it may change them.
    CVKeyFrame* frame = editing::ShownKeyFrame(*this);
    if (!State().m_bShapesSelected || !frame) {
        platform::AfxMessageBox(platform::LoadString(IDS_FIRST_SELECT_SHAPE), platform::MB_OK);
        return nullptr;
    }
    // Nothing selected and too much selected have separate messages, so the empty case has to be
    // handled first.
    if (!frame->HasSingleSelection()) {
        platform::AfxMessageBox(platform::LoadString(IDS_EFFECTS_SINGLE_SELECTION), platform::MB_OK);
        return nullptr;
    }
    // One object can be selected and still not be editable, or have no definition; both give null
    // without a message.
    ShapeByFrame* record = FirstSelectedEditable();
    return record && record->GetShape() ? record : nullptr;
}

ShapeByFrame* CMainFrame::FirstSelectedEditable()
{
    CVKeyFrame* frame = GetZevDoc() ? editing::ShownKeyFrame(*this) : nullptr;
    if (!frame)
        return nullptr;
    // With several objects selected, the first editable one in the frame's record order wins. The
    // update handlers use it for their check marks, so it must cope with no document and no shown
    // frame.
    for (ShapeByFrame* record : editing::RecordsOf(*frame))
        if (record->IsSelected() && record->IsEditable())
            return record;
    return nullptr;
}

bool CMainFrame::EffectCommandUsable()
{
    // This doesn't ask for a single selection: with three objects selected the command stays
    // enabled, and SingleEffectTarget then explains the limit when it is chosen.
    return !m_bPlaying && !IsEditingSymbol() && !IsBonesMode() && GetZevDoc() && State().m_bShapesSelected;
}

// `holds` is a plain function pointer, so the lambdas passed in must capture nothing; they see
// just the definition they are given.
void CMainFrame::UpdateEffectCommand(ui::CCmdUI* cmd, bool usable, bool (*holds)(const CShapeParent&))
{
    cmd->Enable(usable);
    // No editable selection leaves the mark as it was.
    if (const ShapeByFrame* record = FirstSelectedEditable(); record && record->GetShape())
        cmd->SetCheck(holds(*record->GetShape()) ? 1 : 0);
}

// The choosers call this once their dialog has closed, without looking at its result, so it also
// runs after a cancel. It must therefore do no harm when nothing has changed.
void CMainFrame::EffectChosen()
{
    UpdateTitle();
    UpdatePropertiesPanel();
    TimelineChanged();
    RefreshScore();
    PostCommand(ID_SELECT_OBJECTS);
    InvalidateStage();
}

namespace {

// The effect lists the effect dialogs change in place, as copies.
struct DialogEffects {
    // Each pointer owns a clone, so a copy stays valid while a dialog deletes or replaces the
    // definition's own effects. A family missing from this struct would not be restored by undo.
    std::vector<std::unique_ptr<CEffect>> transitions, spins, motionScripts;
    std::vector<std::unique_ptr<CEffect>> held[CModifiedFrame::kHeldLists];
};

template <typename Count, typename At>
void CopyList(std::vector<std::unique_ptr<CEffect>>& out, Count count, At at)
{
    // Null entries and effects that give no clone are skipped, so the copy can be shorter than the
    // source and its indexes need not match.
    for (int i = 0; i < count(); ++i)
        if (const CEffect* effect = at(i))
            if (CEffect* copy = effect->Clone())
                out.emplace_back(copy);
}

// This reads the same families that PutEffects writes; a list added to one must be added to the
// other, or a restore would lose it or leave it as it was.
DialogEffects CopyEffects(const CShapeParent& d)
{
    DialogEffects e;
    CopyList(e.transitions, [&] { return d.GetTransitionCount(); }, [&](int i) { return d.GetTransitionAt(i); });
    CopyList(e.spins, [&] { return d.GetSpinRotateEffectCount(); }, [&](int i) { return d.GetSpinRotateEffectAt(i); });
    CopyList(e.motionScripts, [&] { return d.GetMotionScriptEffectCount(); },
             [&](int i) { return d.GetMotionScriptEffectAt(i); });
    for (int list = 0; list < CModifiedFrame::kHeldLists; ++list)
        CopyList(e.held[list], [&] { return CModifiedFrame::HeldCount(d, list); },
                 [&](int i) { return CModifiedFrame::HeldAt(d, list, i); });
    return e;
}

// The lists are emptied before they are filled, otherwise the old effects would stay beside the
// restored ones. The definition is given fresh clones, so `e` keeps its own and is not used up.
// Effect pointers taken from the definition earlier should not be used afterwards.
void PutEffects(CShapeParent& d, const DialogEffects& e)
{
    d.DeleteTransitions();
    d.DeleteSpinRotateEffects();
    d.DeleteMotionScriptEffects();
    for (const auto& effect : e.transitions)
        d.AddTransition(effect->Clone());
    for (const auto& effect : e.spins)
        d.AddSpinRotateEffect(effect->Clone());
    for (const auto& effect : e.motionScripts)
        d.AddMotionScriptEffect(effect->Clone());
    for (int list = 0; list < CModifiedFrame::kHeldLists; ++list) {
        CModifiedFrame::ClearHeld(d, list);
        for (const auto& effect : e.held[list])
            CModifiedFrame::AddHeld(d, list, effect->Clone());
    }
}

}  // namespace

// The work goes in this order: copy the effects, run the dialog, compare, put the old effects
// back, begin the modification, put the new effects in. BeginModification thus meets the frame as
// it was before the dialog, though the dialog has already changed the definition.
void CMainFrame::RunAsEffectStep(CShapeParent& definition, const char* label, const std::function<void()>& run)
{
    // The dialogs change the definition at once: what they changed becomes
    // one undo step of the key frame shown, kept with the effects of before.
    CZevDoc* doc = GetZevDoc();
    // The copy is what gets restored; the text below serves only to tell whether anything changed,
    // which clones can't show by their pointers.
    const DialogEffects before = CopyEffects(definition);
    const std::string text = CModifiedFrame::EffectsText(definition);
    // A fade may carry the object on into later key frames that lack it.
    CZevMovie* movie = doc ? &doc->CurrentMovie() : nullptr;
    // Key frames that don't show the definition before the run are remembered. If one shows it
    // afterwards, the effect put it there. Group frames are left out.
    std::vector<CVKeyFrame*> without;
    if (movie)
        for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k)
            if (CVKeyFrame* f = movie->m_KeyFrames.GetAt(k); f && !f->IsGroup() && !f->FindShapeByDefinition(&definition))
                without.push_back(f);
    // Taken before the run, so that JoinInsertedFrames can tell the frames inserted by the dialog
    // from earlier ones.
    const int insertions = HasEditCommands() ? EditCommands().InsertionCount() : 0;
    run();
    // The shown frame is asked for after the run, not before, because that is the one the step
    // goes on. If the effects read the same as before, no step is made, so a cancelled dialog adds
    // nothing to undo.
    CVKeyFrame* frame = doc ? editing::ShownKeyFrame(*this) : nullptr;
    if (!frame || CModifiedFrame::EffectsText(definition) == text)
        return;
    // Remembers where a carried record stood. From RemoveAt below until InsertAt the record is out
    // of its frame's list, so nothing in between may return early.
    struct Carried {
        CVKeyFrame* frame;
        int index;
        ShapeByFrame* record;
    };
    std::vector<Carried> carried;
    for (CVKeyFrame* f : without) {
        // The shown frame gets its own modification below. The pointers in `without` date from
        // before the run, so each is looked up in the movie's list before it is used; a frame that
        // has gone is passed over.
        if (f == frame || movie->m_KeyFrames.Find(f) < 0)
            continue;
        auto& list = f->Shapes();
        for (int i = 0; i < list.GetSize(); ++i)
            if (ShapeByFrame* record = list.GetAt(i); record && record->GetShape() == &definition) {
                // One record is taken from each frame, the first that shows the definition. The
                // break also ends the walk over a list that has just become shorter.
                carried.push_back({f, i, record});
                list.RemoveAt(i);
                break;
            }
    }
    // The new effects must be copied before the old ones are put back, since PutEffects empties
    // the lists.
    const DialogEffects after = CopyEffects(definition);
    PutEffects(definition, before);
    // The copies join the shown frame's step: one undo takes them all.
    const int stamp = carried.empty() ? 0 : doc->NewObjectId();
    // The shown frame and the carried frames share one stamp, a new object id, which is what ties
    // their modifications together. With nothing carried the stamp is 0 and the frame stands
    // alone.
    frame->BeginModification(carried.empty() ? 0 : 1, label, stamp);
    for (const Carried& c : carried) {
        // The modification begins while the record is still out, so the state kept for undo is the
        // frame without the object. Inserting first would make undo keep the carried copy.
        c.frame->BeginModification(1, label, stamp);
        // The index is held to the list's size: a record that stood at 5 goes to the end, at 4, if
        // the list now has four.
        c.frame->Shapes().InsertAt(std::min(c.index, c.frame->Shapes().GetSize()), c.record);
    }
    // From here the definition again has what the user chose, as the dialog left it.
    PutEffects(definition, after);
    // Frames the effect added to the movie go with the same step.
    if (HasEditCommands())
        EditCommands().JoinInsertedFrames(insertions);
}

void CMainFrame::OpenFilterEffects(bool shaders)
{
    using namespace effect_commands;
    // The palette is told which of the two filter commands was used; from here on `shaders`
    // decides the dialog and whether the player version matters.
    ShapeByFrame* target = SingleEffectTarget(shaders ? kFlash10FiltersCommand : kFlash8FiltersCommand);
    if (!target)
        return;
    CZevDoc* doc = GetZevDoc();
    // Filters go on sprites, buttons and text fields. The text field has to be recognised by its
    // class, the other two answer for themselves.
    if (!target->IsSprite() && !target->IsButton() && !dynamic_cast<CTextFieldByFrame*>(target)) {
        platform::AfxMessageBox(platform::LoadString(IDS_FILTERS_KINDS_ONLY), platform::MB_OK);
        return;
    }
    if (State().m_EditingButtonState) {
        platform::AfxMessageBox(effect_commands::kNotInButtonStateText, platform::MB_OK);
        return;
    }
    CShapeParent* definition = target->GetShape();
    // Motion scripts are refused outright here, with no offer to remove them, unlike the question
    // the animation choosers ask.
    if (definition->GetMotionScriptEffectCount() > 0) {
        platform::AfxMessageBox(platform::LoadString(IDS_NOT_WITH_MOTION_SCRIPTS), platform::MB_OK);
        return;
    }
    CZevApp* app = GetZevApp();
    const int previewAll = app ? app->Settings().bPreviewEntireMovie : 0;
    if (!shaders) {
        RunAsEffectStep(*definition, "Filters", [&] {
            CFilterEffectsDlg dialog(*definition, this, this, doc, previewAll, this);
            dialog.DoModal();
        });
    } else {
        // The held lists' third: the Flash 10 filters.
        constexpr int kShaderFilterList = 2;
        // Only the shader list is compared, so a change to another effect doesn't move the movie
        // to a newer player.
        const std::string before = CModifiedFrame::HeldText(*definition, kShaderFilterList);
        // Kept so that a version set during a preview can be undone when the filters end up
        // unchanged.
        const int version = doc ? doc->m_SwfVersion : 0;
        RunAsEffectStep(*definition, "Filters", [&] {
            CFilterEffectsV10Dlg dialog(*definition, this, this, doc, previewAll, this);
            dialog.DoModal();
        });
        // Shader filters play in ActionScript 3 movies for player 10 on: the
        // movie moves there once a filter is chosen, not when it is looked at
        // (a preview's export of a filter decides a player of its own).
        if (doc && CModifiedFrame::HeldText(*definition, kShaderFilterList) != before)
            MoveDocumentToShaderPlayer(*doc);
        else if (doc)
            doc->m_SwfVersion = version;
    }
    EffectChosen();
}

void CMainFrame::MoveDocumentToShaderPlayer(CZevDoc& doc)
{
    // A movie not yet in ActionScript 3 goes to version 9 first, and its scripts are converted,
    // before the step to 10. From version 8 it passes 8, 9, 10; one already in ActionScript 3 at 9
    // goes straight to 10, and one at 11 keeps its version.
    if (!doc.IsAS3()) {
        // The old version is saved before it is overwritten, because the script conversion needs
        // both ends of the change.
        const int old = doc.m_SwfVersion;
        doc.m_SwfVersion = 9;
        doc.OnSwfVersionChanged();
        publish::ShowRemovedAS1Code(publish::ConvertScriptsForVersionChange(doc, old, 9), this);
        doc.SetModifiedFlag();
        UpdatePropertiesPanel();
    }
    if (doc.m_SwfVersion < 10) {
        doc.m_SwfVersion = 10;
        doc.SetModifiedFlag();
    }
    // Called on each path, so the document is told even when neither branch changed the number.
    doc.OnSwfVersionChanged();
}

void CMainFrame::OpenFadeSize()
{
    using namespace effect_commands;
    ShapeByFrame* target = SingleEffectTarget(kFadeSizeCommand);
    // The null test must stand first, since the checks after it use the target. The chain stops at
    // the first refusal, so the user sees one message at most.
    if (!target || RefusedAsGroupButton(*target) ||
        RefusedAsDiv(*target, GetSkillLevel(), "Fade/size effects cannot be applied to Html Div objects."))
        return;
    CZevDoc* doc = GetZevDoc();
    bool clear = false;
    if (!ClearedForFamily(*target->GetShape(), kTransitionList,
                          "Fade/size effects cannot be applied to the selected object because it already has an effect.",
                          clear))
        return;
    // The lambda captures locals by reference, which holds because RunAsEffectStep runs it before
    // returning. Removing the other family and adding the fade are undone together.
    RunAsEffectStep(*target->GetShape(), "Fade/size", [&] {
        ClearOthers(*target->GetShape(), clear, doc);
        CFadeSizeTransitionsDlg dialog(*target->GetShape(), doc, &State(), this);
        dialog.DoModal();
    });
    EffectChosen();
}

void CMainFrame::OpenSpinRotate()
{
    using namespace effect_commands;
    ShapeByFrame* target = SingleEffectTarget(kSpinRotateCommand);
    if (!target || RefusedAsGroupButton(*target) ||
        RefusedAsDiv(*target, GetSkillLevel(), "Spin/rotate effects cannot be applied to Html Div objects."))
        return;
    CZevDoc* doc = GetZevDoc();
    bool clear = false;
    // Spins already on the object raise no question, while a fade, motion script, 3D, CSS or
    // Textillate effect does. Filters are not counted.
    if (!ClearedForFamily(*target->GetShape(), kSpinRotateList,
                          "Spin/rotate effects cannot be applied to the selected object because it already has an effect.",
                          clear))
        return;
    RunAsEffectStep(*target->GetShape(), "Spin/rotate", [&] {
        ClearOthers(*target->GetShape(), clear, doc);
        CRotateSpinEffectsDlg dialog(*target->GetShape(), doc, &State(), this);
        dialog.DoModal();
    });
    EffectChosen();
}

// True means that a message has been shown. The caller chooses whether jQuery widgets get their
// own message; ApplyMotionScriptToText passes false and skips that test.
bool CMainFrame::MotionScriptRefused(const ShapeByFrame& target, bool jQueryCheck)
{
    if (jQueryCheck && target.IsJQuery()) {
        platform::AfxMessageBox("Motion scripts can't be appled to jQuery Mobile widgets.", platform::MB_OK);
        return true;
    }
    // Placed SWF movies and text fields are recognised by class. Ordinary texts pass, although
    // text fields don't.
    if (target.IsGroup() || target.IsButton() || target.IsComponent() || dynamic_cast<const CSwfByFrame*>(&target) ||
        dynamic_cast<const CTextFieldByFrame*>(&target)) {
        platform::AfxMessageBox(platform::LoadString(IDS_MS_NOT_FOR_KIND), platform::MB_OK);
        return true;
    }
    return false;
}

// With `modify` set, the command goes straight to the dialog for the existing script: no palette
// change, no HTML5 gallery, no question about other effects and no return to the selection tool's
// command.
void CMainFrame::OpenMotionScript(bool modify)
{
    // The mark is taken before SingleEffectTarget can give up, so a refused command doesn't leave
    // it behind. For `modify` the call is skipped and the mark stays.
    const bool fromScore = !modify && FromScorePage(effect_commands::kMotionScriptCommand);
    ShapeByFrame* target = SingleEffectTarget(modify ? 0 : effect_commands::kMotionScriptCommand);
    if (!target)
        return;
    CShapeParent* definition = target->GetShape();
    const bool html5 = !modify && IsHtml5Style(GetSkillLevel());
    // A jQuery widget is told so first.
    if (html5 && !target->IsJQuery() && effect_commands::RefusedAsNotImageOrText(*definition))
        return;
    if (MotionScriptRefused(*target, true))
        return;
    CZevDoc* doc = GetZevDoc();
    // The score's page leaves a CSS animation alone rather than offer to
    // remove it.
    if (fromScore && definition->GetCssEffectCount() > 0) {
        platform::AfxMessageBox("A motion script effect cannot be applied to the selected object because CSS3 "
                                "animation has been applied.",
                                platform::MB_OK);
        return;
    }
    bool clear = false;
    if (!modify) {
        // Motion scripts already there are not counted, so another can be added without a
        // question.
        const bool other = definition->GetCssEffectCount() > 0 || definition->GetTextillateEffectCount() > 0 ||
                           definition->Get3dEffectCount() > 0 || definition->GetSpinRotateEffectCount() > 0 ||
                           definition->GetTransitionCount() > 0;
        if (other) {
            if (platform::AfxMessageBox("A motion script effect cannot be applied to the selected object because it "
                                        "already has an effect.\r\n\r\nWould you like the other effect removed?",
                                        platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
                return;
            // They go inside the motion script's undo step.
            clear = true;
        }
        // A movie clip is searched for ActionScript 3 motion scripts inside it. This refusal comes
        // after the user may have agreed to lose the other effects, which is why they haven't been
        // removed yet.
        if (const CZevMovie* own = !html5 && definition->IsSprite() ? definition->GetMovie() : nullptr;
            own && MovieHasAS3MotionScript(*own)) {
            platform::AfxMessageBox("A motion script effect cannot be applied to the movie clip because there is an "
                                    "AS3 motion script within the movie clip.",
                                    platform::MB_OK);
            return;
        }
    }
    CZevApp* app = GetZevApp();
    RunAsEffectStep(*definition, "Motion script", [&] {
        // Runs ahead of both the gallery and the dialog, so either one opens on an object without
        // the other families.
        effect_commands::ClearOthers(*definition, clear, doc);
        if (html5) {
            RunHtml5MotionScriptGallery(*definition);
        } else {
            // Without an application object the preview setting counts as 0.
            CMotionScriptDlg dialog(IDD_MOTION_SCRIPT, definition, this, this, doc,
                                    app ? app->Settings().bPreviewEntireMovie : 0, doc && doc->IsAS3(), this);
            dialog.DoModal();
        }
    });
    // Much the same refresh as EffectChosen, written out because the selection command must be
    // posted only for a new script, not after a modification.
    UpdateTitle();
    UpdatePropertiesPanel();
    TimelineChanged();
    RefreshScore();
    InvalidateStage();
    if (!modify)
        PostCommand(ID_SELECT_OBJECTS);
}

void CMainFrame::ApplyMotionScriptToText()
{
    // Called without a command, so the tool palette's effects button keeps the command it had.
    ShapeByFrame* target = SingleEffectTarget();
    if (!target)
        return;
    CShapeParent* definition = target->GetShape();
    const bool html5 = IsHtml5Style(GetSkillLevel());
    if (html5 && effect_commands::RefusedAsNotImageOrText(*definition))
        return;
    if (MotionScriptRefused(*target, false))
        return;
    // The HTML5 styles have their own gallery and finish here; the return keeps the script dialog
    // from opening after it.
    if (html5) {
        RunAsEffectStep(*definition, "Motion script", [&] { RunHtml5MotionScriptGallery(*definition); });
        UpdateTitle();
        TimelineChanged();
        UpdatePropertiesPanel();
        RefreshScore();
        InvalidateStage();
        return;
    }
    CZevDoc* doc = GetZevDoc();
    CZevApp* app = GetZevApp();
    RunAsEffectStep(*definition, "Motion script", [&] {
        CMotionScriptDlg dialog(IDD_MOTION_SCRIPT, definition, this, this, doc,
                                app ? app->Settings().bPreviewEntireMovie : 0, doc && doc->IsAS3(), this);
        dialog.DoModal();
    });
    UpdateTitle();
    TimelineChanged();
    UpdatePropertiesPanel();
    InvalidateStage();
}

void CMainFrame::RunHtml5MotionScriptGallery(CShapeParent& definition)
{
    CZevDoc* doc = GetZevDoc();
    // The galleries take the document by reference, so there must be one. Returning here changes
    // no effect, and RunAsEffectStep then makes no undo step.
    if (!doc)
        return;
    // Texts move letter by letter; pictures as a whole.
    if (definition.IsText()) {
        CMotionScriptsHtml5Text dialog(definition, this, this, *doc, GetZevApp(), this);
        dialog.DoModal();
    } else {
        CMotionScriptsHtml5 dialog(definition, this, this, *doc, GetZevApp(), this);
        dialog.DoModal();
    }
}

void CMainFrame::OpenCssEffects()
{
    using namespace effect_commands;
    // Read first, for the sake of the refusals below: the mark must be used up even if the command
    // goes no further.
    const bool fromScore = FromScorePage(kCssAnimationCommand);
    ShapeByFrame* target = SingleEffectTarget(kCssAnimationCommand);
    if (!target)
        return;
    // Widgets are tested before the general kinds, so they get the message meant for them.
    if (target->IsJQuery()) {
        platform::AfxMessageBox("CSS3 effects can't be appled to jQuery Mobile widgets at this time.", platform::MB_OK);
        return;
    }
    if (!TakesCssAnimation(*target)) {
        platform::AfxMessageBox("CSS3 animation cannot be applied to this object type.", platform::MB_OK);
        return;
    }
    const CShapeParent& definition = *target->GetShape();
    // From the score's page motion scripts, spins and fades are a plain refusal. A 3D or
    // Textillate effect isn't tested here and still leads to the question whether to remove it.
    if (fromScore && (definition.GetMotionScriptEffectCount() > 0 || definition.GetSpinRotateEffectCount() > 0 ||
                      definition.GetTransitionCount() > 0)) {
        platform::AfxMessageBox("CSS3 animation cannot be applied to the selected object because it has other effects.",
                                platform::MB_OK);
        return;
    }
    CZevDoc* doc = GetZevDoc();
    bool clear = false;
    if (!ClearedForFamily(*target->GetShape(), kCssList, kCssOtherEffectText, clear))
        return;
    CZevApp* app = GetZevApp();
    // The notice comes after every refusal, so it appears only when the chooser is about to open.
    ShowCssBrowserNotice(app, this);
    RunAsEffectStep(*target->GetShape(), "CSS3 animation", [&] {
        ClearOthers(*target->GetShape(), clear, doc);
        CCSSEffects dialog(*target->GetShape(), this, this, doc, app ? app->Settings().bPreviewEntireMovie : 0, this);
        dialog.DoModal();
    });
    EffectChosen();
}

void CMainFrame::OpenTextillate()
{
    using namespace effect_commands;
    ShapeByFrame* target = SingleEffectTarget(kTextillateCommand);
    if (!target)
        return;
    if (!target->IsText()) {
        platform::AfxMessageBox("CSS3 Textillate effects can only be appled to text.", platform::MB_OK);
        return;
    }
    CZevDoc* doc = GetZevDoc();
    bool clear = false;
    // CSS animations and Textillate are separate families that share one message: a text with a
    // CSS animation has to give it up before it gets letter animation.
    if (!ClearedForFamily(*target->GetShape(), kTextillateList, kCssOtherEffectText, clear))
        return;
    ShowCssBrowserNotice(GetZevApp(), this);
    RunAsEffectStep(*target->GetShape(), "Letter animation", [&] {
        ClearOthers(*target->GetShape(), clear, doc);
        CTextillate dialog(*target->GetShape(), doc, this, this);
        dialog.DoModal();
    });
    EffectChosen();
}

void CMainFrame::Open3dEffects()
{
    using namespace effect_commands;
    ShapeByFrame* target = SingleEffectTarget(k3dCommand);
    if (!target)
        return;
    CShapeParent* definition = target->GetShape();
    const bool html5 = IsHtml5Style(GetSkillLevel());
    if (html5) {
        // The line test needs the text class; a definition of another class passes it. Multi-line
        // text is tested before other kinds so that each gets its own message.
        const auto* text = dynamic_cast<const CShapeText*>(definition);
        if (target->IsText() && text && text->IsMultiLine()) {
            platform::AfxMessageBox("Html5 3D effects can only be applied at this time to single line text", platform::MB_OK);
            return;
        }
        if (!target->IsText()) {
            platform::AfxMessageBox("Html5 3D effects can only be applied at this time to text", platform::MB_OK);
            return;
        }
    } else if (!target->IsText() && !HasPoints(*target)) {
        platform::AfxMessageBox(platform::LoadString(IDS_3D_NOT_TEXT_OR_POINTS), platform::MB_OK);
        return;
    }
    // Applies in every style, after the test of kind. The gradient belongs to the placed object
    // and the bitmap to its definition, so both have to be asked.
    if (target->GetGradient() || definition->HasFillBitmap()) {
        platform::AfxMessageBox(platform::LoadString(IDS_3D_NOT_IMAGE_OR_GRADIENT), platform::MB_OK);
        return;
    }
    // SingleEffectTarget returns a target only with a document open, so the document is used below
    // without a test for null.
    CZevDoc* doc = GetZevDoc();
    bool clear = false;
    if (!ClearedForFamily(*definition, k3dList,
                          "A 3D effect cannot be applied to the selected object because it already has an effect.", clear))
        return;
    CZevApp* app = GetZevApp();
    const int previewAll = app ? app->Settings().bPreviewEntireMovie : 0;
    if (html5) {
        // With no application object the value is 1, as if the user had already asked not to see
        // the advice. Otherwise the setting is stored back once the dialog has closed.
        int dontShowAdvice = app ? app->Settings().bDont3dHtml5Again : 1;
        RunAsEffectStep(*definition, "3D", [&] {
            ClearOthers(*definition, clear, doc);
            C3DHtml5EffectsDlg dialog(*definition, this, this, *doc, previewAll, dontShowAdvice, this);
            dialog.DoModal();
        });
        if (app)
            app->Settings().bDont3dHtml5Again = dontShowAdvice;
        // Counted after the dialog, so the effect just added is included: one such text gives no
        // warning, two do. Cancelling in a movie that already has two warns as well.
        if (doc->GetMovie() && CountHtml5Text3dObjects(*doc->GetMovie()) > 1)
            platform::AfxMessageBox("At this time, there can be only one text object with a 3D Html5 effect in the "
                                    "movie; other 3D text objects will not appear.",
                                    platform::MB_OK);
    } else {
        RunAsEffectStep(*definition, "3D", [&] {
            ClearOthers(*definition, clear, doc);
            C3DEffectDlg dialog(*definition, this, this, doc, previewAll, doc->IsAS3(), this);
            dialog.DoModal();
        });
    }
    EffectChosen();
}

void CMainFrame::MapEffectDialogCommands()
{
    using namespace effect_commands;
    // Editing inside a symbol isn't tested here; SingleEffectTarget turns that case away.
    auto motionScriptsOffered = [this] {
        return !m_bPlaying && !IsBonesMode() && GetZevDoc() && State().m_bShapesSelected;
    };
    // When motion scripts aren't offered, FromScorePage is called only to drop the mark, otherwise
    // the next ordinary use of the command would pass for one from the score. The local lambda is
    // captured by value because the handler outlives this method.
    OnCommandId(kMotionScriptCommand, [this, motionScriptsOffered] {
        if (motionScriptsOffered())
            OpenMotionScript(false);
        else
            FromScorePage(kMotionScriptCommand);
    });
    OnUpdateId(kMotionScriptCommand, [this](ui::CCmdUI* cmd) {
        cmd->Enable(!m_bPlaying && !IsBonesMode() && GetZevDoc() && State().m_bShapesSelected);
    });
    OnCommandId(kModifyMotionScriptCommand, [this] {
        if (!m_bPlaying && !IsBonesMode() && GetZevDoc())
            OpenMotionScript(true);
    });
    OnCommandId(kTextMotionScriptCommand, [this] {
        if (!m_bPlaying && !IsBonesMode() && GetZevDoc())
            ApplyMotionScriptToText();
    });
    // No selection is asked for here, so the commands stay enabled with nothing selected and
    // SingleEffectTarget shows its message instead.
    for (const platform::UINT id : {kTextMotionScriptCommand, kModifyMotionScriptCommand})
        OnUpdateId(id, [this](ui::CCmdUI* cmd) {
            cmd->Enable(!m_bPlaying && !IsEditingSymbol() && !IsBonesMode() && GetZevDoc());
        });
    MapQuickEffectCommands();
    OnCommandId(kSpinRotateCommand, [this] { OpenSpinRotate(); });
    OnUpdateId(kSpinRotateCommand, [this](ui::CCmdUI* cmd) {
        UpdateEffectCommand(cmd, EffectCommandUsable(),
                            [](const CShapeParent& d) { return d.GetSpinRotateEffectCount() > 0; });
    });
    OnCommandId(kFadeSizeCommand, [this] { OpenFadeSize(); });
    OnUpdateId(kFadeSizeCommand, [this](ui::CCmdUI* cmd) {
        UpdateEffectCommand(cmd, EffectCommandUsable(), [](const CShapeParent& d) { return d.GetTransitionCount() > 0; });
    });
    OnCommandId(kCssAnimationCommand, [this] { OpenCssEffects(); });
    OnUpdateId(kCssAnimationCommand, [this](ui::CCmdUI* cmd) {
        UpdateEffectCommand(cmd, EffectCommandUsable(), [](const CShapeParent& d) { return d.GetCssEffectCount() > 0; });
    });
    OnCommandId(kTextillateCommand, [this] { OpenTextillate(); });
    OnUpdateId(kTextillateCommand, [this](ui::CCmdUI* cmd) {
        // Textillate works on text alone, so the command also looks at the first selected object,
        // which may be null.
        const ShapeByFrame* first = FirstSelectedEditable();
        UpdateEffectCommand(cmd, EffectCommandUsable() && first && first->IsText(),
                            [](const CShapeParent& d) { return d.GetTextillateEffectCount() > 0; });
    });
    OnCommandId(k3dCommand, [this] { Open3dEffects(); });
    OnUpdateId(k3dCommand, [this](ui::CCmdUI* cmd) {
        UpdateEffectCommand(cmd, EffectCommandUsable(), [](const CShapeParent& d) { return d.Get3dEffectCount() > 0; });
    });
    OnCommandId(kFlash10FiltersCommand, [this] { OpenFilterEffects(true); });
    OnUpdateId(kFlash10FiltersCommand, [this](ui::CCmdUI* cmd) {
        // Both filter commands are disabled in the HTML5 styles. The check mark is still updated
        // there, as UpdateEffectCommand sets it apart from the enabled state.
        UpdateEffectCommand(cmd, EffectCommandUsable() && !IsHtml5Style(GetSkillLevel()),
                            [](const CShapeParent& d) { return d.GetFilterEffectV10Count() > 0; });
    });
    OnCommandId(kFlash8FiltersCommand, [this] { OpenFilterEffects(); });
    OnUpdateId(kFlash8FiltersCommand, [this](ui::CCmdUI* cmd) {
        UpdateEffectCommand(cmd, EffectCommandUsable() && !IsHtml5Style(GetSkillLevel()),
                            [](const CShapeParent& d) { return d.GetFilterEffectV8Count() > 0; });
    });
}
