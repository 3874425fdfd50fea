/*
 * Chooses and shows the stage's pop-up menu. CurrentEntries decides in a fixed order: stepping
 * commands first, then nothing during a drag or an unfinished shape, then point commands, then a
 * list for a selection of one kind, and last a default for the skill level. StageMenuCommands
 * returns the ids of that choice, while ShowStageMenu ends the current operation first and then
 * tracks the menu built from it. Both share the same function, so the rules are kept in one place.
 */
#include "app/StageMenu.h"

#include <string>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "editing/tools/DrawTool.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "ui/Menu.h"

namespace {

enum : platform::UINT {
    kProperties = 32952,
    kRename = 33116,
    kEditText = 32905,
    kEditButtonStates = 960,
    kEditMovieClipFrames = 33192,
    kConvertToButton = 33222,
    kFrameActions = 752,
    kFrameScript = 33243,
    kButtonEvents = 767,
    kScale = 4147,
    kGetPosition = 32900,
    kSetPosition = 32899,
    kAddPoint = 32904,
    kDeletePoint = 32786,
    kPan = 4133,
    kNoPan = 32839,
};

struct StageEntry {
    platform::UINT id;
    // Points at a string literal in the entries built here, so it needs no owner.
    const char* text;
};

// What every selected record of the current key frame is; all true when
// none is selected.
struct SelectionKinds {
    bool any = false, buttons = true, clips = true, groups = true, texts = true, shapes = true, special = true;
};

SelectionKinds KindsOf(const CVKeyFrame& frame)
{
    SelectionKinds k;
    for (const ShapeByFrame* r : frame.CurrentShapes()) {
        // Unselected records are passed over and do not spoil a kind.
        if (!r || !r->IsSelected())
            continue;
        k.any = true;
        k.buttons = k.buttons && r->IsButton();
        k.clips = k.clips && r->IsSprite();
        // A record without a shape cannot be a group, so a single one of them makes groups false.
        k.groups = k.groups && r->GetShape() && r->GetShape()->IsGroupParent();
        k.texts = k.texts && (r->IsText() || r->IsTextField());
        k.shapes = k.shapes && r->IsVectorShape();
        k.special = k.special && (r->IsGifSprite() || r->IsImported3DSprite() || r->IsComponent() || r->IsFlvSprite());
    }
    return k;
}

bool IsPointTool(int id)
{
    // Two of these ids, 32904 and 32786, are also the menu's kAddPoint and kDeletePoint.
    switch (id) {
    case 32881: case 32895: case 32915: case 32914: case 32787: case 32904: case 32788: case 32786: return true;
    default: return false;
    }
}

std::vector<StageEntry> EntriesFor(CMainFrame& frame, const CVKeyFrame& key)
{
    const CMainFrameState& state = frame.State();
    const int style = frame.GetSkillLevel();
    const bool html5 = style == ID_STYLE_HTML5 || style == ID_STYLE_JQUERY;
    const bool simple = style == ID_STYLE_WIZARDS || style == ID_STYLE_BASIC;
    // Points win over selected records: with a point tool active or points selected, the record
    // kinds are not looked at.
    if (IsPointTool(state.m_nCurrentTool) || state.m_bPointsSelected)
        return {{kGetPosition, "Get Position..."}, {kSetPosition, "Set Position..."}, {kAddPoint, "Add Point"},
                {kDeletePoint, "Delete Point"}};
    const SelectionKinds k = KindsOf(key);
    // The kinds start out true, so without this test an empty selection would pass for buttons. A
    // mixed selection, such as a button and a text, makes every kind false and falls through to
    // the defaults below. Where a record answers to two kinds, the earlier test decides.
    if (k.any) {
        if (k.buttons)
            return {{kProperties, "Show Properties..."}, {kEditButtonStates, "Edit Button States..."},
                    {kRename, "Rename Button..."},
                    {kButtonEvents, html5 ? "Edit Button Actions..." : "Edit Button Actions/Sounds..."}};
        if (k.texts)
            return {{kProperties, "Show Properties..."}, {kEditText, "Edit Text..."}, {kRename, "Rename Text Object..."}};
        if (k.shapes)
            return {{kProperties, "Show Properties..."}, {kRename, "Rename Shape..."},
                    {kConvertToButton, "Convert to Button"}};
        if (k.special)
            return {{kProperties, "Show Properties..."}, {kRename, "Rename Object..."}, {kPan, "Pan"}, {kNoPan, "No Pan"}};
        if (k.clips)
            return {{kProperties, "Show Properties..."}, {kEditMovieClipFrames, "Edit Movie Clip Frames"},
                    {kRename, "Rename Movie Clip..."}};
        if (k.groups)
            return {{kProperties, "Show Properties..."}, {kRename, "Rename Group..."},
                    {kConvertToButton, "Convert to Button"}};
    }
    if (simple)
        return {{kProperties, "Show Properties..."}, {kRename, "Rename Shape..."}, {kScale, "Resize/Scale..."},
                {kEditText, "Edit Text..."}};
    if (html5)
        return {{kProperties, "Show Properties..."}, {kRename, "Rename Shape..."}, {kFrameActions, "Edit Frame Actions..."},
                {kPan, "Pan"}};
    return {{kProperties, "Show Properties..."}, {kRename, "Rename Shape..."},
            {kFrameScript, "Edit Frame Action Script..."}};
}

bool MenuAllowed(CMainFrame& frame)
{
    tools::CToolRegistry* registry = frame.GetTools();
    // Without a tool registry there is no session to wait for, so the menu is allowed.
    return !registry || (!registry->Session().m_bDragging && !registry->Session().m_pShapeInProgress);
}

std::vector<StageEntry> CurrentEntries(CMainFrame& frame)
{
    // While stepping nothing can be edited: the menu offers the stepping
    // commands of the play bar instead of none.
    if (frame.IsSingleStep())
        return {{ID_PLAY_STEP_FORWARD, "Step Forward\t>"}, {ID_PLAY_STEP_BACKWARD, "Step Backward\t<"},
                {ID_CONVERT_TO_KEY, "Convert to Key"}, {ID_PLAY_ESC_STOP, "Esc Stop\tEsc"}};
    const CZevDoc* doc = frame.GetZevDoc();
    const CVKeyFrame* key = doc ? doc->GetKeyFrame(frame.State().m_CurrentFrame) : nullptr;
    if (!key || !MenuAllowed(frame))
        return {};
    std::vector<StageEntry> entries = EntriesFor(frame, *key);
    // The jQuery Mobile pages have no frame actions.
    if (frame.GetSkillLevel() == ID_STYLE_JQUERY)
        std::erase_if(entries, [](const StageEntry& e) { return e.id == kFrameActions || e.id == kFrameScript; });
    return entries;
}

}  // namespace

// Does not end the current operation, so during a drag the result is empty unless the player is
// single-stepping.
std::vector<platform::UINT> StageMenuCommands(CMainFrame& frame)
{
    std::vector<platform::UINT> ids;
    for (const StageEntry& e : CurrentEntries(frame))
        ids.push_back(e.id);
    return ids;
}

void ShowStageMenu(CMainFrame& frame, platform::POINT screen)
{
    // Ending the operation comes before the entries are gathered, so that they fit the state it
    // leaves behind.
    frame.EndCurrentOperation(false, false);
    const std::vector<StageEntry> entries = CurrentEntries(frame);
    if (entries.empty())
        return;
    ui::CMenu menu;
    // Commands that cannot run now stay in the menu but greyed, as the main window reports them.
    for (const StageEntry& e : entries)
        menu.AppendMenu(frame.QueryCommand(e.id).m_bEnabled ? ui::MF_ENABLED : ui::MF_GRAYED, e.id, e.text);
    ui::TrackPopupMenu(menu, 0, screen, frame.GetSafeHwnd());
}
