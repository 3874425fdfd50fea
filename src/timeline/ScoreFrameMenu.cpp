// The ruler's frame menu: a right click on the current frame's cell offers
// the main window's frame commands (each enabled by the main window's own
// rule) and renaming the key frame.
#include <array>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/ui/Window.h"
#include "timeline/KeyFrameCommands.h"
#include "timeline/SceneDialogs.h"
#include "timeline/ScoreDlg.h"
#include "ui/Menu.h"

using namespace platform;

namespace {

// Each value except kAlways stands for one flag of KeyFrameCommandState, matched up in Allowed. A
// new value needs a case there too, or its entries stay grayed.
enum Rule { kAlways, kDelete, kCut, kCopy, kPaste, kReverse, kEarlier, kLater, kToFile };

struct FrameMenuEntry {
    unsigned id;  // the menu's own id
    const char* text;
    unsigned posts;  // the main window's command, 0 when the score runs it
    Rule rule;
};

constexpr unsigned kSoundsAndActions = 32907, kRename = 33182, kRenumber = 33167, kPasteToFile = 33168;
constexpr unsigned kRenumberCommand = 560;

// Zero ids are separators.
constexpr std::array<FrameMenuEntry, 17> kFrameMenu{{
    // The main window's Actions and Sounds Overview.
    {kSoundsAndActions, "Sounds and Actions...", kSoundsAndActions, kAlways},
    {0, "", 0, kAlways},
    {33052, "Delete", 4143, kDelete},
    {33163, "Cut", 32936, kCut},
    {33164, "Cop&y", 32937, kCopy},
    {33165, "Paste Before Selection", 32938, kPaste},
    {0, "", 0, kAlways},
    {33058, "Add Copy of Frame", 32825, kAlways},
    {33059, "Add Copy of Frame to End", 142, kAlways},
    {33056, "Add Blank Frame", 32826, kAlways},
    {33057, "Add Blank Frame to End", 4001, kAlways},
    {33166, "Reverse Frames", 32864, kReverse},
    {33054, "Swap with Frame to &Left", 550, kEarlier},
    {33055, "Swap with Frame to Ri&ght", 551, kLater},
    {kPasteToFile, "Paste to &File...", 0, kToFile},
    {0, "", 0, kAlways},
    {kRename, "Re&name...", 0, kAlways},
}};

// Looks at the command state alone. The host's blocked flag is not part of it, so both callers
// test ScoreFrameCommandsBlocked themselves.
bool Allowed(Rule rule, const KeyFrameCommandState& state)
{
    switch (rule) {
    case kAlways:
        return true;
    case kDelete:
        return state.canDelete;
    case kCut:
        return state.canCut;
    case kCopy:
        return state.canCopy;
    case kPaste:
        return state.canPaste;
    case kReverse:
        return state.canReverse;
    case kEarlier:
        return state.canMoveUp;
    case kLater:
        return state.canMoveDown;
    case kToFile:
        return state.canPasteToFile;
    }
    return false;
}

}  // namespace

void CScoreDlg::ShowFrameMenu(POINT point)
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    // Hit testing needs the client coordinate, so it comes before ClientToScreen changes the point
    // in place further down.
    const int frame = RulerFrameAt(point.x);
    if (!doc || frame < 0 || frame != CurrentSceneFrame())
        return;
    // The frame the menu is about is one the commands act on.
    CZevMovie& movie = doc->CurrentMovie();
    // The ruler counts from the scene's first key frame, the movie from its own: with SceneStart()
    // at 12, ruler frame 3 is key frame 15.
    const int index = SceneStart() + frame;
    // A key frame that is already selected keeps the whole selection, so a command can act on
    // several frames. The selection has to be settled before the command state is read, since the
    // entries are enabled from that state.
    if (CVKeyFrame* key = movie.m_KeyFrames.GetAt(index); key && !key->IsSelected())
        SelectOnlyKeyFrame(movie, index);
    const KeyFrameCommandState state = GetKeyFrameCommandState(*doc);
    const bool blocked = m_Host.ScoreFrameCommandsBlocked();
    ui::CMenu menu;
    for (const FrameMenuEntry& entry : kFrameMenu) {
        if (entry.id == 0) {
            menu.AppendMenu(ui::MF_SEPARATOR);
            continue;
        }
        // Rename stays enabled even while the host blocks frame commands; RunFrameMenuCommand
        // likewise handles it ahead of its blocked test.
        const bool enabled = entry.id == kRename || (!blocked && Allowed(entry.rule, state));
        menu.AppendMenu(enabled ? ui::MF_ENABLED : ui::MF_GRAYED, entry.id, entry.text);
    }
    ClientToScreen(&point);
    // With TPM_RETURNCMD the call returns the chosen entry's id, or 0 when the menu is dismissed,
    // so nothing runs then.
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, point, m_hWnd);
    if (chosen > 0)
        RunFrameMenuCommand(static_cast<unsigned>(chosen));
}

// Fetches the document, the blocked flag and the command state afresh instead of relying on what
// the menu showed, so an id passed in by another route meets the same rules.
void CScoreDlg::RunFrameMenuCommand(unsigned id)
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc)
        return;
    if (id == kRename) {
        RenameCurrentKeyFrame();
        return;
    }
    if (m_Host.ScoreFrameCommandsBlocked())
        return;
    if (id == kRenumber) {
        m_Host.ScoreCommand(kRenumberCommand);
        return;
    }
    if (id == kPasteToFile) {
        if (doc->CurrentMovie().CanPasteFramesToFile())
            PasteFramesToFile(doc->CurrentMovie(), m_hWnd);
        return;
    }
    // Turns the menu's id into the main window's command: Cut arrives as 33163 and is sent on as
    // 32936. Entries with posts 0 send nothing from here, which is why rename and paste to file
    // are handled above.
    const KeyFrameCommandState state = GetKeyFrameCommandState(*doc);
    for (const FrameMenuEntry& entry : kFrameMenu)
        if (entry.id == id && entry.posts != 0 && Allowed(entry.rule, state))
            m_Host.ScoreCommand(entry.posts);
}

void CScoreDlg::RenameCurrentKeyFrame()
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc)
        return;
    CZevMovie& movie = doc->CurrentMovie();
    // The frame comes from the main frame state, not from a parameter, and the index is checked
    // against the key frame count before it is used.
    const int index = m_Host.GetScoreFrameState().m_CurrentFrame;
    CVKeyFrame* key = index >= 0 && index < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(index) : nullptr;
    if (!key)
        return;
    // The old name must be read before RenameKeyFrame changes it, because KeyFrameRenamed is
    // handed both the key frame and its former name.
    std::string before;
    key->GetName(before);
    CRenameFrameDlg dialog(*key, this);
    // A cancelled dialog or a refused name leaves here, before the document is marked modified or
    // the host is told anything.
    if (dialog.DoModal() != ui::IDOK || !RenameKeyFrame(*key, dialog.m_strName))
        return;
    movie.LabelKeyFrames();
    doc->SetModifiedFlag(1);
    m_Host.KeyFrameRenamed(*key, before);
    RefreshAll();
    // The navigation bar and the other lists name the frame anew.
    m_Host.FrameNamesChanged();
    m_Host.ScoreSelectionChanged();
}
