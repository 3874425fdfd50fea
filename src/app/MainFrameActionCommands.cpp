// The main window's commands for what a button does (its actions and
// sounds, a jQuery Mobile button's action), when a clip's documentation
// and parameters can be edited, Add to Symbol Library, File > Import...
// and two notices of bar buttons.
#include <array>
#include <string>

#include "app/MainFrame.h"
#include "app/SymbolLibrary.h"
#include "app/ZevApp.h"
#include "app/dialogs/ImportChooserDlg.h"
#include "app/dialogs/LibraryDialogs.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "library.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "platform/Resources.h"
#include "timeline/ButtonEvents.h"

namespace {

constexpr platform::UINT kCmdButtonEvents = 767;
constexpr platform::UINT kCmdJQueryButtonEvents = 6221;
constexpr platform::UINT kCmdClipDocumentation = 754;
constexpr platform::UINT kCmdClipParameters = 755;
constexpr platform::UINT kCmdAddToSymbolLibrary = 33205;
constexpr platform::UINT kCmdImportSoundNotice = 33190;
constexpr platform::UINT kCmdSlideOverlays = 6269;
constexpr platform::UINT kCmdImportChooser = 33196;

constexpr const char* kTwoButtonsSelected =
    "Button sounds can only be viewed or edit for a single button. Reduce the selections to one.";

// The one selected, editable button of the key frame; a group that is not a
// button itself asks its members. Null with none; `twice` set when a
// second one claims too.
CShapeParent* CaptureSelectedButton(const CVKeyFrame& key, bool& twice)
{
    // The candidate lives in the main frame state, not in a local. It is cleared first because a
    // pointer left over from earlier would make the first selected button look like the second.
    CMainFrameState& state = GetMainFrameState();
    state.m_RememberedDefinition = nullptr;
    twice = false;
    for (const ShapeByFrame* r : key.CurrentShapes()) {
        if (!r)
            continue;
        bool claimed = true;
        // With buttons A and B both selected, A fills the empty slot, B finds it taken, so claimed
        // turns false, twice is set and the scan stops.
        if (r->IsSelectedButton()) {
            if (state.m_RememberedDefinition)
                claimed = false;
            else
                state.m_RememberedDefinition = r->GetShape();
        } else {
            claimed = r->RememberSelectedButton();
        }
        if (!claimed) {
            twice = true;
            break;
        }
    }
    // On a second claim the slot still holds the first button, yet null is returned, so a caller
    // tells "none" from "too many" by twice alone.
    CShapeParent* found = twice ? nullptr : state.m_RememberedDefinition;
    // Emptied again so that no pointer to a definition outlives this call.
    state.m_RememberedDefinition = nullptr;
    return found;
}

// The button whose states the current timeline is: the definition of the
// parent timeline that holds it.
CShapeParent* ButtonOfStates(const CZevDoc& doc)
{
    const CZevMovieHolder* states = doc.m_CurrentHolder;
    const CZevMovieHolder* parent = states ? states->GetParentHolder() : nullptr;
    const CZevMovie* movie = parent ? parent->GetMovie() : nullptr;
    // The movie test sits in the loop condition, so a missing holder, parent or movie simply ends
    // in null. The match is by holder identity, and IsButton keeps a clip that owns the timeline
    // from being returned.
    for (int i = 0; movie && i < movie->GetShapeParentCount(); ++i)
        if (CShapeParent* d = movie->GetShapeParent(i); d && d->GetMovieHolder() == states && d->IsButton())
            return d;
    return nullptr;
}

// Every selected, editable object of the key frame (groups answer for
// their members) is a movie clip or button.
bool OnlyClipsSelected(const CVKeyFrame& key)
{
    // A key frame with no shapes passes, so this test alone does not prove that anything is
    // selected; the parameters command pairs it with clipRule, which does.
    for (const ShapeByFrame* r : key.CurrentShapes())
        if (r && !r->AreSelectedAllSprites())
            return false;
    return true;
}

// Being a sprite is not enough: SWF, FLV, GIF and imported 3D records are turned away, and
// AddSelectionToSymbolLibrary then shows its message.
bool IsLibrarySymbolKind(const ShapeByFrame& r)
{
    return r.IsSprite() && !r.IsSwf() && !r.IsFlvSprite() && !r.IsGifSprite() && !r.IsImported3DSprite();
}

}  // namespace

void CMainFrame::MapActionCommands()
{
    OnCommandId(kCmdButtonEvents, [this] { EditSelectedButtonEvents(); });
    OnUpdateId(kCmdButtonEvents, [this](ui::CCmdUI* ui) { ui->Enable(!m_bPlaying); });
    OnCommandId(kCmdJQueryButtonEvents, [this] { EditJQueryButtonEvents(); });
    // Documentation and parameters: a selection, not playing, no symbol
    // edited, bones mode off; parameters also want only clips selected.
    auto clipRule = [this] {
        const CZevDoc* doc = GetZevDoc();
        return doc && !m_bPlaying && !IsEditingSymbol() && !IsBonesMode() && editing::TopmostSelected(*this);
    };
    // clipRule is captured by value here and below because the handlers run after this method has
    // returned, when a reference to the local would dangle.
    OnUpdateId(kCmdClipDocumentation, [clipRule](ui::CCmdUI* ui) { ui->Enable(clipRule()); });
    OnUpdateId(kCmdClipParameters, [this, clipRule](ui::CCmdUI* ui) {
        const CVKeyFrame* key = editing::ShownKeyFrame(*this);
        ui->Enable(clipRule() && key && OnlyClipsSelected(*key));
    });
    OnCommandId(kCmdAddToSymbolLibrary, [this] { AddSelectionToSymbolLibrary(); });
    OnUpdateId(kCmdAddToSymbolLibrary, [this](ui::CCmdUI* ui) {
        // Bones style and bones mode are different conditions: under ID_STYLE_BONES the command is
        // enabled while the mode is off and disabled once it is on.
        const int style = GetSkillLevel();
        ui->Enable(GetZevDoc() && !m_bPlaying && !IsBonesMode() &&
                   (style == ID_STYLE_ADVANCED || style == ID_STYLE_BONES));
    });
    // Function key codes are consecutive, so VK_F1 + 10 is F11 and the shortcut is Ctrl+F11.
    m_Accelerators.Add(ui::Accelerator::FCONTROL, platform::VK_F1 + 10, kCmdAddToSymbolLibrary);
    OnCommandId(kCmdImportSoundNotice, [this] {
        platform::MessageBox("For button sounds, double-click on the button to access its properties.\r\n\r\nOtherwise, use "
                   "menu bar Views > Actions and Sounds or the Actions and Sounds tabbed page of the Timeline.",
                   "", platform::MB_OK | platform::MB_ICONINFORMATION);
    });
    // File > Import...: the kind chosen runs its own import command.
    OnCommandId(kCmdImportChooser, [this] {
        if (m_bPlaying || IsBonesMode())
            return;
        // A button's states take pictures only, as the File menu's own
        // imports there say, whether or not the button was made this run.
        CMenuImportDlg dialog(this, IsEditingSymbol() || IsEditingButtonStates());
        // The dialog asks each import command's own update rule whether it is enabled, so those
        // conditions are not repeated here.
        dialog.m_Takes = [this](platform::UINT id) { return QueryCommand(id).m_bEnabled; };
        // The kind indexes kCommands, so anything outside 0 to 5 is dropped before the lookup.
        if (dialog.DoModal() == platform::IDOK && dialog.m_nKind >= 0 && dialog.m_nKind < 6)
            PostCommand(static_cast<int>(CMenuImportDlg::kCommands[dialog.m_nKind]));
    });
    OnUpdateId(kCmdImportChooser, [this](ui::CCmdUI* ui) { ui->Enable(GetZevDoc() && !m_bPlaying && !IsBonesMode()); });
    // The slide-show bar's overlays button has nothing behind it yet.
    OnCommandId(kCmdSlideOverlays, [this] {
        RunIdleUpdatesNow();
        // The message box blocks until it is closed, so the button looks pressed for as long as
        // the notice is up.
        ShowSliderSectionPressed(kCmdSlideOverlays, true);
        platform::MessageBox("Animated text and image overlays will be added in the future.", "", platform::MB_OK);
        ShowSliderSectionPressed(kCmdSlideOverlays, false);
    });
    OnUpdateId(kCmdSlideOverlays, [](ui::CCmdUI* ui) { ui->Enable(true); });
}

// Takes a snapshot of the button's actions and sounds, runs the dialog on the live button and
// compares afterwards. DoModal's result is ignored because the actions page has already written
// its changes by then; only the comparison decides whether an undo step is made.
void CMainFrame::RunButtonEvents(CShapeParent& button)
{
    FrameEventsContext context;
    context.doc = GetZevDoc();
    context.button = &button;
    context.style = GetSkillLevel();
    context.refreshScore = [this] { RefreshScore(); };
    // The actions page changes the button at once, the sound pages at the
    // close: what they changed becomes one undo step of the key frame shown,
    // kept with the actions of before; the state keeps both sounds.
    const std::vector<std::shared_ptr<const CAction>> before = CModifiedFrame::CopyActions(button);
    // The text serves only to detect a change; the copied list is what gets put back.
    const std::string text = CModifiedFrame::ActionsText(button);
    std::array<CModifiedFrame::SoundSlot, 2> soundsBefore = CModifiedFrame::TakeButtonSounds(button);
    CButtonEvents dialog(std::move(context), this);
    dialog.DoModal();
    std::array<CModifiedFrame::SoundSlot, 2> soundsAfter = CModifiedFrame::TakeButtonSounds(button);
    const bool actions = CModifiedFrame::ActionsText(button) != text, sounds = soundsAfter != soundsBefore;
    // Without a shown key frame there is nothing to attach an undo step to, so the changes stay on
    // the button unrecorded.
    if (CVKeyFrame* frame = editing::ShownKeyFrame(*this); frame && (actions || sounds)) {
        const std::vector<std::shared_ptr<const CAction>> after = CModifiedFrame::CopyActions(button);
        // The old actions must be back on the button while BeginModification runs, and the new
        // ones return right after. If the dialog turned action A into B, the button carries A
        // during that call and B from then on.
        CModifiedFrame::PutActions(button, before);
        CModifiedFrame* state = frame->BeginModification(0, "Button actions", 0);
        CModifiedFrame::PutActions(button, after);
        // Sounds are not swapped back like the actions, so the state is given both sets
        // explicitly, along with the button they belong to.
        if (state && sounds) {
            state->m_SoundButton = &button;
            state->m_ButtonSoundsBefore = std::move(soundsBefore);
            state->m_ButtonSoundsAfter = std::move(soundsAfter);
        }
        UpdateTitle();
    }
    if (dialog.Changed())
        InvalidateStage();
}

void CMainFrame::EditSelectedButtonEvents()
{
    CZevDoc* doc = GetZevDoc();
    if (m_bPlaying || !doc)
        return;
    if (IsEditingSymbol()) {
        // In a button's states only Over and Down carry sounds of their own.
        const int state = State().m_CurrentFrame;
        // Frame 1 is Over and frame 2 is Down. On another frame, such as 0, the button is null and
        // no dialog opens, but the refresh at the end still runs.
        if (CShapeParent* button = state == 1 || state == 2 ? ButtonOfStates(*doc) : nullptr)
            RunButtonEvents(*button);
    } else {
        const CVKeyFrame* key = editing::ShownKeyFrame(*this);
        if (!key || key->CurrentShapes().empty())
            return;
        bool twice = false;
        CShapeParent* button = CaptureSelectedButton(*key, twice);
        // When twice is set the button is null as well, so the method leaves right after the
        // message.
        if (twice)
            platform::MessageBox(kTwoButtonsSelected, "", platform::MB_OK);
        if (!button)
            return;
        RunButtonEvents(*button);
    }
    UpdatePropertiesPanel();
    RefreshAfterFrameChange();
}

// Works on the topmost selected object only, so a selection of several is not refused as it is for
// ordinary buttons.
void CMainFrame::EditJQueryButtonEvents()
{
    if (m_bPlaying || GetSkillLevel() != ID_STYLE_JQUERY || !GetZevDoc())
        return;
    const ShapeByFrame* topmost = editing::TopmostSelected(*this);
    if (!topmost || !topmost->GetShape())
        return;
    auto* button = dynamic_cast<CShapeJQueryButton*>(topmost->GetShape());
    if (!button) {
        platform::MessageBox("Selected object is not a JQuery widget button", "", platform::MB_OK);
        return;
    }
    FrameEventsContext context;
    context.doc = GetZevDoc();
    context.button = button;
    context.style = GetSkillLevel();
    context.refreshScore = [this] { RefreshScore(); };
    // The dialog runs inside RunAsDefinitionStep, which takes the place of the snapshot and
    // comparison in RunButtonEvents; the title is updated only when it returns true.
    CJQueryButtonEvents dialog(std::move(context), this);
    // What the actions page changed is one undo step.
    if (RunAsDefinitionStep(*button, "Button actions", [&dialog] { dialog.DoModal(); }))
        UpdateTitle();
    UpdatePropertiesPanel();
    RefreshAfterFrameChange();
    InvalidateStage();
}

// Checks the selection and explains a refusal, then leaves the work to AddSymbolToLibrary, which
// SymbolCreated shares.
void CMainFrame::AddSelectionToSymbolLibrary()
{
    CZevDoc* doc = GetZevDoc();
    if (!doc || m_bPlaying || IsBonesMode())
        return;
    const ShapeByFrame* topmost = editing::TopmostSelected(*this);
    if (!topmost) {
        platform::MessageBox("First select a shape.", "", platform::MB_OK);
        return;
    }
    CShapeParent* definition = topmost->GetShape();
    CZevMovieHolder* holder = definition ? definition->GetMovieHolder() : nullptr;
    CZevMovie* timeline = holder ? holder->GetMovie() : nullptr;
    // A non-null timeline implies a non-null definition, which makes the dereference in the final
    // call valid.
    if (!IsLibrarySymbolKind(*topmost) || !timeline) {
        platform::MessageBox("At this time, only movie clip and button symbols can be added to the Symbol Library.", "",
                   platform::MB_OK);
        return;
    }
    AddSymbolToLibrary(*definition);
}

// Offers a new symbol to the library only when the application setting asks for it; otherwise
// nothing is shown.
void CMainFrame::SymbolCreated(CShapeParent& symbol)
{
    CZevApp* app = GetZevApp();
    if (app && app->Settings().bAddToSymbolLibrary)
        AddSymbolToLibrary(symbol);
}

// Refuses a duplicate, asks for a name, adds the entry and, if wanted, asks for class settings.
// Nothing in the document changes until the name is confirmed.
void CMainFrame::AddSymbolToLibrary(CShapeParent& definition)
{
    CZevDoc* doc = GetZevDoc();
    // Checked again because SymbolCreated passes its symbol without looking at the timeline.
    CZevMovieHolder* holder = definition.GetMovieHolder();
    CZevMovie* timeline = holder ? holder->GetMovie() : nullptr;
    if (!doc || !timeline)
        return;
    int timelines = 0;
    for (int i = 0; i < doc->GetLibMovieClipCount(); ++i) {
        const CLibMovieClip* entry = doc->GetLibMovieClip(i);
        if (!entry)
            continue;
        // Two entries may not share a timeline, so the pointer, not the name, identifies a
        // duplicate.
        if (entry->GetMovie() == timeline) {
            platform::MessageBox("Symbol is already in the library.", "", platform::MB_OK);
            return;
        }
        // Components are left out of the count behind the suggested name, whether the entry or its
        // timeline carries the mark. With five entries, one of them null and one a component, the
        // count is 3 and the suggestion ends in 4.
        if (!entry->m_IsComponent && !(entry->GetMovie() && entry->GetMovie()->m_IsComponentTimeline))
            ++timelines;
    }
    CNameSymbolLibrary naming(platform::LoadString(IDS_LIB_SYMBOL) + " " + std::to_string(timelines + 1),
                              doc->IsAS3(), this);
    if (naming.DoModal() != platform::IDOK || naming.m_strName.empty())
        return;
    auto* entry = new CLibMovieClip(timeline);
    entry->m_IsButton = definition.IsButton() ? 1 : 0;
    // The entry is deleted here only if the document refuses it; once added it must not be, and it
    // is still read below.
    if (!doc->AddLibMovieClip(entry)) {
        delete entry;
        return;
    }
    // The chosen name is stored on the timeline, not on the library entry, and is set before the
    // library pages refresh.
    timeline->m_Description = naming.m_strName;
    if (m_pSymbolLibrary)
        m_pSymbolLibrary->RefreshPages();
    UpdatePropertiesPanel();
    doc->SetModifiedFlag(1);
    UpdateTitle();
    // The symbol is already in the library at this point, so cancelling the class dialog leaves it
    // there and only skips the class settings.
    if (!naming.m_bAssignClass)
        return;
    std::string linkage, className, baseClass;
    int order = 0, exported = 1;
    timeline->GetLinkageSettings(linkage, className, baseClass, order, exported);
    std::unique_ptr<CSymbolClassDetailsDlg> details;
    if (entry->m_IsButton)
        details = std::make_unique<CButtonClassDetailsDlg>(linkage, className, baseClass, order, exported, doc, this);
    else
        details = std::make_unique<CMovieClassDetailsDlg>(linkage, className, baseClass, order, exported, doc, this);
    if (details->DoModal() != platform::IDOK)
        return;
    // The linkage string was read for the dialog only; it is not among the values written back.
    timeline->SetClassSettings(details->m_strClassName, details->m_strBaseClass, details->m_nExportOrder,
                               details->m_bExport);
}
