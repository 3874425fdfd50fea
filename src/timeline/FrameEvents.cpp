/*
 * Builds the menus of actions a key frame or a button can take, creates the action behind a chosen
 * command, and runs the dialog that lists and edits those actions beside a sound page. One set of
 * command ids links the steps: a menu function lists them, an Offers function decides which are
 * enabled, and a Create function turns the chosen one into an object. CFrameActionsPage works on
 * the context's button if there is one, else on its key frame, and changes that model directly.
 * Each change marks the document modified and sets a flag, which CFrameEvents collects when it
 * closes.
 */
#include "timeline/FrameEvents.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "document/ZevDoc.h"
#include "model/action/Action.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "buttonactions.h"
#include "resource.h"
#include "objectlist/TreeContentsDlg.h"
#include "timeline/FrameSoundPage.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"
#include "ui/Menu.h"

using namespace platform;

namespace {

// These ids are both the menu entries' ids and the cases of the two Create functions. An id
// without a case there creates nothing, and 0 is kept free because it marks a separator.
enum : UINT {
    ID_ACTION_STOP_MOVIE = 32955,
    ID_ACTION_PLAY_MOVIE = 32956,
    ID_ACTION_GET_URL = 32962,
    ID_ACTION_GO_TO_FRAME = 32972,
    ID_ACTION_LOAD_MOVIE = 32957,
    ID_ACTION_STOP_SOUNDS = 32958,
    ID_ACTION_UNLOAD_MOVIE = 32959,
    ID_ACTION_FS_COMMAND = 32992,
    ID_ACTION_JAVASCRIPT = 561,
    ID_ACTION_CUSTOM_JAVASCRIPT = 33302,
    ID_ACTION_SCRIPT = 587,
    ID_ACTION_SET_DYNAMIC_TEXT = 33064,
    ID_ACTION_LOAD_DYNAMIC_TEXT = 33068,
    ID_ACTION_SEND_FORM = 33065,
    ID_ACTION_EMAIL = 33245,
    ID_ACTION_CLICK_TAG = 33244,
    ID_ACTION_PRINT = 32994,
    ID_ACTION_PRINT_BITMAP = 32995,
    ID_ACTION_TELL_PLAY = 33038,
    ID_ACTION_TELL_STOP = 33037,
    ID_ACTION_TELL_STOP_SOUNDS = 33039,
    ID_ACTION_MOUSE_EVENT = 32963,
    ID_ACTION_OTHER = 33254,
    ID_ACTION_GO_TO_PAGE = 33313,
};
// Compared with the context's `style`. Any other value gets the basic menus at the end of the menu
// functions.
constexpr int kStyleHtml5 = 6196, kStyleJQuery = 6213, kStyleAdvanced = 33096, kStyleBones = 773;

std::string ListTextOf(const CAction& action)
{
    std::string text;
    action.GetListText(text);
    return text;
}

}  // namespace

// The entries depend on the style first, and `as3` matters only for the advanced and bones styles.
// An entry with id 0 is a separator.
std::vector<FrameActionMenuEntry> FrameActionMenu(int style, bool as3)
{
    if (style == kStyleHtml5 || style == kStyleJQuery)
        return {{ID_ACTION_GET_URL, "Go To URL (URL Link)..."}, {ID_ACTION_GO_TO_FRAME, "Go To Key Frame..."}, {0, ""},
                {ID_ACTION_PLAY_MOVIE, "Play Movie"}, {ID_ACTION_STOP_MOVIE, "Stop Movie"}, {0, ""},
                {ID_ACTION_LOAD_DYNAMIC_TEXT, "Load TextArea..."}, {ID_ACTION_CUSTOM_JAVASCRIPT, "Custom Javascript..."}};
    if ((style == kStyleAdvanced || style == kStyleBones) && as3)
        return {{ID_ACTION_SCRIPT, "Action Script (AS3)..."}, {0, ""}, {ID_ACTION_GET_URL, "Go To URL (URL Link)..."},
                {ID_ACTION_GO_TO_FRAME, "Go To Frame..."}, {0, ""}, {ID_ACTION_PLAY_MOVIE, "Play Movie"},
                {ID_ACTION_STOP_MOVIE, "Stop Movie"}, {ID_ACTION_STOP_SOUNDS, "Stop Sounds"}};
    // Only reached without ActionScript 3, since the branch above has taken that case.
    if (style == kStyleAdvanced || style == kStyleBones)
        return {{ID_ACTION_SCRIPT, "Action Script (AS1)..."}, {0, ""}, {ID_ACTION_GET_URL, "Go To URL (URL Link)..."},
                {ID_ACTION_GO_TO_FRAME, "Go To Frame..."}, {0, ""}, {ID_ACTION_LOAD_MOVIE, "Load Movie..."},
                {ID_ACTION_UNLOAD_MOVIE, "Unload Movie..."}, {0, ""}, {ID_ACTION_PLAY_MOVIE, "Play Movie"},
                {ID_ACTION_STOP_MOVIE, "Stop Movie"}, {ID_ACTION_STOP_SOUNDS, "Stop Sounds"}, {0, ""},
                {ID_ACTION_SET_DYNAMIC_TEXT, "Set Dynamic Text..."}, {ID_ACTION_LOAD_DYNAMIC_TEXT, "Load Dynamic Text..."},
                {0, ""}, {ID_ACTION_FS_COMMAND, "FS Command..."}, {ID_ACTION_JAVASCRIPT, "Javascript..."}};
    return {{ID_ACTION_GET_URL, "Go To URL (URL Link)..."}, {ID_ACTION_GO_TO_FRAME, "Go To Key Frame..."}, {0, ""},
            {ID_ACTION_PLAY_MOVIE, "Play Movie"}, {ID_ACTION_STOP_MOVIE, "Stop Movie"},
            {ID_ACTION_STOP_SOUNDS, "Stop Sounds"}};
}

std::vector<FrameActionMenuEntry> ScorePageEventMenu(int style, bool as3)
{
    // No action class stands behind this id: CreateFrameAction() returns null for it, so whoever
    // shows this menu has to handle it apart.
    constexpr UINT kStartSound = 1150;
    if (style == kStyleAdvanced || style == kStyleBones) {
        // Takes over the key frame menu entry by entry, so a command added there for these styles
        // appears here too.
        std::vector<FrameActionMenuEntry> menu = {{kStartSound, "Start Sound..."}, {0, ""}};
        // The page names two entries its own way.
        for (FrameActionMenuEntry e : FrameActionMenu(style, as3)) {
            if (e.id == ID_ACTION_GO_TO_FRAME)
                e.text = "Go To Key Frame...";
            else if (e.id == ID_ACTION_SCRIPT && !as3)
                e.text = "Action Script...";
            menu.push_back(e);
        }
        return menu;
    }
    // The HTML5 styles' pages start and stop no sound of a key frame.
    if (style == kStyleHtml5 || style == kStyleJQuery)
        return {{ID_ACTION_GET_URL, "Go To URL (URL Link)..."}, {ID_ACTION_GO_TO_FRAME, "Go To Key Frame..."}, {0, ""},
                {ID_ACTION_PLAY_MOVIE, "Play Movie"}, {ID_ACTION_STOP_MOVIE, "Stop Movie"}};
    return {{ID_ACTION_GET_URL, "Go To URL (URL Link)..."}, {ID_ACTION_GO_TO_FRAME, "Go To Key Frame..."}, {0, ""},
            {kStartSound, "Start Sound..."}, {ID_ACTION_PLAY_MOVIE, "Play Movie"}, {ID_ACTION_STOP_MOVIE, "Stop Movie"},
            {ID_ACTION_STOP_SOUNDS, "Stop Sounds"}};
}

// Entries written "Parent > Item" are put into a submenu by OnAddAction(). As in the key frame
// menu, id 0 is a separator.
std::vector<FrameActionMenuEntry> ButtonActionMenu(int style, bool as3)
{
    if (style == kStyleHtml5)
        return {{ID_ACTION_GET_URL, "Go to URL (URL Link)..."}, {ID_ACTION_GO_TO_FRAME, "Go to Key Frame..."}, {0, ""},
                {ID_ACTION_PLAY_MOVIE, "Play Movie..."}, {ID_ACTION_STOP_MOVIE, "Stop Movie..."}, {0, ""},
                {ID_ACTION_LOAD_DYNAMIC_TEXT, "Load TextArea..."}, {ID_ACTION_CUSTOM_JAVASCRIPT, "Custom Javascript..."}};
    if (style == kStyleJQuery)
        return {{ID_ACTION_GET_URL, "Go to URL (URL Link)..."}, {ID_ACTION_GO_TO_PAGE, "Go to Page..."}};
    // Shared by the basic menu and the advanced one. It ends in a separator, so more entries have
    // to follow it.
    const std::vector<FrameActionMenuEntry> mail = {{ID_ACTION_EMAIL, "Email To..."}, {0, ""},
                                                    {ID_ACTION_CLICK_TAG, "getURL(clickTAG)"}, {0, ""}};
    std::vector<FrameActionMenuEntry> menu;
    // One entry at a time: a range insert of a short list trips the
    // optimiser's bounds warning.
    const auto add = [&menu](std::initializer_list<FrameActionMenuEntry> entries) {
        for (const FrameActionMenuEntry& entry : entries)
            menu.push_back(entry);
    };
    if (style != kStyleAdvanced && style != kStyleBones) {
        add({{ID_ACTION_GET_URL, "Go to URL (URL Link)..."}, {ID_ACTION_GO_TO_FRAME, "Go to Key Frame..."}, {0, ""},
             {ID_ACTION_PLAY_MOVIE, "Play Movie..."}, {ID_ACTION_STOP_MOVIE, "Stop Movie..."},
             {ID_ACTION_STOP_SOUNDS, "Stop Sounds..."}, {0, ""}});
        menu.insert(menu.end(), mail.begin(), mail.end());
        add({{ID_ACTION_MOUSE_EVENT, "Mouse Effect Only..."}});
        return menu;
    }
    // ActionScript 3 loses the script, load and unload movie, set dynamic text and tell target
    // entries, and gets "Other..." at the end instead.
    if (!as3)
        add({{ID_ACTION_SCRIPT, "Action Script (AS1)..."}, {0, ""}});
    add({{ID_ACTION_GET_URL, "Go to URL (URL Link)..."}, {ID_ACTION_GO_TO_FRAME, "Go to Key Frame..."}, {0, ""}});
    if (!as3)
        add({{ID_ACTION_LOAD_MOVIE, "Load Movie..."}, {ID_ACTION_UNLOAD_MOVIE, "Unload Movie..."}, {0, ""}});
    add({{ID_ACTION_PLAY_MOVIE, "Play Movie..."}, {ID_ACTION_STOP_MOVIE, "Stop Movie..."},
         {ID_ACTION_STOP_SOUNDS, "Stop Sounds..."}, {0, ""}});
    if (!as3)
        add({{ID_ACTION_SET_DYNAMIC_TEXT, "Set Dynamic Text..."}});
    add({{ID_ACTION_LOAD_DYNAMIC_TEXT, "Load Dynamic Text..."}, {ID_ACTION_SEND_FORM, "Send Form Data..."}, {0, ""}});
    menu.insert(menu.end(), mail.begin(), mail.end());
    add({{ID_ACTION_PRINT, "Print..."}, {ID_ACTION_PRINT_BITMAP, "Print as Bitmap..."}, {0, ""},
         {ID_ACTION_FS_COMMAND, "FS Command..."}, {ID_ACTION_JAVASCRIPT, "Javascript..."}, {0, ""}});
    if (as3)
        add({{ID_ACTION_OTHER, "Other..."}});
    else
        add({{ID_ACTION_TELL_PLAY, "Tell Target > Play Movie..."}, {ID_ACTION_TELL_STOP, "Tell Target > Stop Movie..."},
             {ID_ACTION_TELL_STOP_SOUNDS, "Tell Target > Stop Sounds..."}, {ID_ACTION_MOUSE_EVENT, "Mouse Effect Only..."}});
    return menu;
}

namespace {

// The frames before the key frame, and whether it is the movie's first.
// Frame groups take no frames: the frames before this key frame are those
// of the key frames before it.
std::pair<int, bool> FramesBefore(const FrameEventsContext& context)
{
    // Without a document or movie the loop does not run and the result is {0, true}, which looks
    // like a first frame. The callers therefore check for a movie before they ask.
    const CZevMovie* movie = context.doc ? context.doc->GetCurrentMovie() : nullptr;
    int framesBefore = 0;
    bool first = true;
    for (int i = 0; movie && i < movie->GetKeyFrameCount() && i != context.keyFrameIndex; ++i)
        if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(i); frame && !frame->IsGroup()) {
            // Each key frame counts its tweens and itself: two earlier ones with 2 and 1 tweens
            // make 3 + 2 = 5 frames. Skipped groups do not clear `first`, so a key frame with only
            // groups before it is still the first.
            framesBefore += frame->GetTweens() + 1;
            first = false;
        }
    return {framesBefore, first};
}

}  // namespace

// Warns about the one action given, and in the HTML5 style only. The limit counts whole frames: 5
// frames before the key frame bring the message, while a single earlier key frame with 5 tweens
// makes 6 and does not.
void WarnOfStopTooSoon(const FrameEventsContext& context, const CAction& action)
{
    if (!context.doc || !context.doc->GetCurrentMovie() || !context.keyFrame)
        return;
    // The page's player needs a few frames before a stop holds.
    if (context.style == kStyleHtml5 && action.IsStopMovie() && FramesBefore(context).first < 6)
        MessageBox("This stop movie action is scheduled for less than 6 tweens from the start of the "
                   "movie. That might prove unreliable. Increase the number of tweens between this frame "
                   "and the start of the movie.",
                   "", MB_OK);
}

// Looks through all actions of the key frame, in any style, not just a new one. Adding another
// action to a first frame that already holds a stop therefore warns again.
void WarnOfStopInFirstFrame(const FrameEventsContext& context)
{
    if (!context.doc || !context.doc->GetCurrentMovie() || !context.keyFrame || !FramesBefore(context).second)
        return;
    for (int i = 0; i < context.keyFrame->GetActionCount(); ++i)
        if (const CAction* a = context.keyFrame->GetActionAt(i); a && a->IsStopMovie()) {
            MessageBox("It is unreliable to put a stop movie action in the first frame. ", "", MB_OK | MB_ICONINFORMATION);
            // One message is enough, however many stops the frame holds.
            break;
        }
}

// Both checks in a row, for callers with nothing to do between them. AddNewAction() calls them one
// by one because it updates its list in between.
void WarnOfEarlyStop(const FrameEventsContext& context, const CAction& action)
{
    WarnOfStopTooSoon(context, action);
    WarnOfStopInFirstFrame(context);
}

// The caller owns the new action, which belongs to no key frame yet. Null means that the command
// makes no key frame action.
CAction* CreateFrameAction(unsigned command, int style)
{
    switch (command) {
    case ID_ACTION_STOP_MOVIE: return new CStopMovie;
    case ID_ACTION_PLAY_MOVIE: return new CPlayMovie;
    case ID_ACTION_STOP_SOUNDS: return new CStopSounds;
    case ID_ACTION_GET_URL: return new CGetURL;
    case ID_ACTION_GO_TO_FRAME: return new CGoToFrame;
    case ID_ACTION_LOAD_MOVIE: return new CLoadMovie;
    case ID_ACTION_UNLOAD_MOVIE: return new CUnloadMovie;
    case ID_ACTION_FS_COMMAND: return new CFSCommand;
    case ID_ACTION_SET_DYNAMIC_TEXT: return new CSetDynamicText;
    // One command, two classes: the HTML5 and jQuery styles load a text area, the others load
    // variables.
    case ID_ACTION_LOAD_DYNAMIC_TEXT:
        if (style == kStyleHtml5 || style == kStyleJQuery)
            return new CLoadTextAreaHtml5;
        return new CLoadVariables;
    case ID_ACTION_SCRIPT: return new CActionScripting;
    case ID_ACTION_JAVASCRIPT: return new CJavascript;
    case ID_ACTION_CUSTOM_JAVASCRIPT: return new CJavascriptHtml5;
    default: return nullptr;
    }
}

namespace {

bool HasTextField(const CZevDoc* doc)
{
    // CurrentMovie() gives a reference, so it is asked only after the holder is known to exist.
    if (!doc || !doc->GetCurrentMovieHolder())
        return false;
    const CZevMovie& movie = doc->CurrentMovie();
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (movie.GetShapeParent(i) && movie.GetShapeParent(i)->IsTextField())
            return true;
    return false;
}

}  // namespace

bool OffersFrameAction(unsigned command, int style, const CZevDoc* doc)
{
    // Both need a text field to write into.
    if ((command == ID_ACTION_SET_DYNAMIC_TEXT || command == ID_ACTION_LOAD_DYNAMIC_TEXT) && !HasTextField(doc))
        return false;
    // Creates the action just to see whether there is one, and deletes it on return. This way the
    // menu cannot offer a command that the factory does not know.
    std::unique_ptr<CAction> probe(CreateFrameAction(command, style));
    return probe != nullptr;
}

// The button counterpart of CreateFrameAction(), with the same ownership and the same null for an
// unknown command. ID_ACTION_OTHER has no case here; OnAddAction() answers it with a message.
CAction* CreateButtonAction(unsigned command, int style)
{
    switch (command) {
    case ID_ACTION_SCRIPT: return new CBtnActionScripting;
    case ID_ACTION_GET_URL: return new CBtnGetURL;
    case ID_ACTION_GO_TO_FRAME: return new CBtnGoToFrame;
    case ID_ACTION_LOAD_MOVIE: return new CBtnLoadMovie;
    case ID_ACTION_UNLOAD_MOVIE: return new CBtnUnloadMovie;
    case ID_ACTION_PLAY_MOVIE: return new CBtnPlayMovie;
    case ID_ACTION_STOP_MOVIE: return new CBtnStopMovie;
    case ID_ACTION_STOP_SOUNDS: return new CBtnStopSounds;
    case ID_ACTION_SET_DYNAMIC_TEXT: return new CBtnSetDynamicText;
    case ID_ACTION_LOAD_DYNAMIC_TEXT:
        if (style == kStyleHtml5 || style == kStyleJQuery)
            return new CBtnLoadTextAreaHtml5;
        return new CBtnLoadVariables;
    case ID_ACTION_SEND_FORM: return new CBtnSendVariables;
    case ID_ACTION_EMAIL: return new CBtnEmail;
    case ID_ACTION_CLICK_TAG: return new CClickTagAction;
    case ID_ACTION_PRINT: return new CBtnPrint;
    case ID_ACTION_PRINT_BITMAP: return new CBtnPrintAsBmp;
    case ID_ACTION_FS_COMMAND: return new CBtnFSCommand;
    case ID_ACTION_JAVASCRIPT: return new CBtnJavascript;
    case ID_ACTION_CUSTOM_JAVASCRIPT: return new CBtnJavascriptHtml5;
    case ID_ACTION_TELL_PLAY: return new CBtnPlayMovieTellTarget;
    case ID_ACTION_TELL_STOP: return new CBtnStopMovieTellTarget;
    case ID_ACTION_TELL_STOP_SOUNDS: return new CBtnStopSoundsTellTarget;
    case ID_ACTION_MOUSE_EVENT: return new CBtnMouseEvent;
    case ID_ACTION_GO_TO_PAGE: return new CJQueryGoToPage;
    default: return nullptr;
    }
}

bool OffersButtonAction(unsigned command, const CZevDoc* doc, bool buttonDialog)
{
    // Has no class to probe for, yet must stay enabled so that choosing it can show its message.
    if (command == ID_ACTION_OTHER)
        return true;
    // Offered for a button on the page but not from the button dialog.
    if (command == ID_ACTION_GO_TO_PAGE)
        return !buttonDialog;
    // These three depend on a text field in the current movie, so without one they are greyed.
    if (command == ID_ACTION_SET_DYNAMIC_TEXT || command == ID_ACTION_LOAD_DYNAMIC_TEXT ||
        command == ID_ACTION_SEND_FORM)
        return HasTextField(doc);
    // The style can be left out: it only selects which class CreateButtonAction() makes, not
    // whether it makes one.
    std::unique_ptr<CAction> probe(CreateButtonAction(command));
    return probe != nullptr;
}

// ---- the actions page

CFrameActionsPage::CFrameActionsPage(FrameEventsContext& context, ui::CWnd* parent)
    : TStackedPage(IDD_FRAME_ACTIONS, parent), m_Context(context)
{
}

CFrameActionsPage::~CFrameActionsPage()
{
    // Both strips are handed to SetUpItemButtons() in OnInitDialog() and belong to the page from
    // then on.
    ui::DeleteBitmap(m_hStrip);
    ui::DeleteBitmap(m_hDisabledStrip);
}

// This and the next four methods hide whether the page edits a button or a key frame; a button
// takes precedence. With neither the count is 0, and the handlers that edit, delete or move return
// early on that.
int CFrameActionsPage::ActionCount() const
{
    if (m_Context.button)
        return m_Context.button->GetActionCount();
    return m_Context.keyFrame ? m_Context.keyFrame->GetActionCount() : 0;
}

CAction* CFrameActionsPage::ActionAt(int index) const
{
    if (m_Context.button)
        return m_Context.button->GetActionAt(index);
    return m_Context.keyFrame ? m_Context.keyFrame->GetActionAt(index) : nullptr;
}

// False means that the action was not taken and still belongs to the caller.
bool CFrameActionsPage::AppendAction(CAction* action)
{
    if (m_Context.button)
        return m_Context.button->AddAction(action);
    return m_Context.keyFrame && m_Context.keyFrame->AddAction(action);
}

// Needs a valid index and a button or key frame. OnDeleteAction() makes sure of both by returning
// when there are no actions and clamping the selection.
void CFrameActionsPage::RemoveAction(int index)
{
    if (m_Context.button)
        m_Context.button->RemoveActionAt(index);
    else
        m_Context.keyFrame->RemoveActionAt(index);
}

void CFrameActionsPage::SwapActions(int i, int j)
{
    if (m_Context.button)
        m_Context.button->SwapActions(i, j);
    else
        m_Context.keyFrame->SwapActions(i, j);
}

CAction* CFrameActionsPage::CreateAction(unsigned command) const
{
    // A key frame's command is checked once more against what is offered, so null can come back
    // even for a known id.
    if (m_Context.button)
        return CreateButtonAction(command, m_Context.style);
    return OffersFrameAction(command, m_Context.style, m_Context.doc) ? CreateFrameAction(command, m_Context.style)
                                                                      : nullptr;
}

bool CFrameActionsPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    m_AddButton.SubclassDlgItem(IDC_FRAME_ACTION_ADD, this);
    m_EditButton.SubclassDlgItem(IDC_FRAME_ACTION_EDIT, this);
    m_DeleteButton.SubclassDlgItem(IDC_FRAME_ACTION_DELETE, this);
    m_UpButton.SubclassDlgItem(IDC_FRAME_ACTION_UP, this);
    m_DownButton.SubclassDlgItem(IDC_FRAME_ACTION_DOWN, this);
    constexpr unsigned kAddTip = 4250, kEditTip = 4251, kDeleteTip = 4252, kUpTip = 4253, kDownTip = 4254;
    // Buttons and tip ids are matched by position, so the two lists must keep the same order.
    ui::SetUpItemButtons(this, {&m_AddButton, &m_EditButton, &m_DeleteButton, &m_UpButton, &m_DownButton},
                         {kAddTip, kEditTip, kDeleteTip, kUpTip, kDownTip}, m_ToolTips, m_hStrip, m_hDisabledStrip);
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_HELP), ui::Glyph::Help);
    constexpr unsigned kHelpTip = 2793;
    if (ui::CWnd* help = GetDlgItem(IDC_FRAME_ACTION_HELP))
        m_ToolTips.AddTool(help, platform::LoadString(kHelpTip));
    // Only a button's list gets its own font. The font is a member because the list box goes on
    // using it after this call; the final 1 asks for a redraw.
    if (m_Context.button && ui::CreateListFont(m_ListFont))
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_LIST), WM_SETFONT,
                              reinterpret_cast<WPARAM>(m_ListFont.GetSafeHandle()), 1);
    if (ActionCount() > 0)
        m_nSelection = 0;
    FillActionList();
    return true;
}

// Rebuilds the list from the model after every change. Rows are added in action order, because
// m_nSelection serves both as the list row and as the action index.
void CFrameActionsPage::FillActionList()
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_LIST);
    platform::SendMessage(list, LB_RESETCONTENT);
    for (int i = 0; i < ActionCount(); ++i)
        if (const CAction* action = ActionAt(i))
            platform::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ListTextOf(*action).c_str()));
    // A selection of -1 leaves no row selected.
    platform::SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(m_nSelection));
    UpdateButtons();
}

void CFrameActionsPage::UpdateButtons()
{
    const int n = ActionCount();
    // The index is clamped to the last action, since the selection may lie beyond a list that has
    // become shorter.
    const CAction* selected = n > 0 && m_nSelection != -1 ? ActionAt(std::min(m_nSelection, n - 1)) : nullptr;
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_EDIT), selected && selected->HasParameters());
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_DELETE), m_nSelection != -1);
    // Up needs a row above and Down one below: with three actions, row 0 can only go down, row 2
    // only up, and a single action can do neither.
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_UP), m_nSelection > 0);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_DOWN), m_nSelection != -1 && m_nSelection < n - 1);
}

// Every handler that has changed the model ends here. Pass false when the score needs no rebuild
// or when the caller rebuilds it later itself.
void CFrameActionsPage::AfterChange(bool refreshScore)
{
    if (m_Context.doc)
        m_Context.doc->SetModifiedFlag(1);
    m_bChanged = true;
    // The callback is optional, and calling an empty std::function would throw.
    if (refreshScore && m_Context.refreshScore)
        m_Context.refreshScore();
}

// Takes ownership of the action: it ends up in the button or key frame, or it is deleted here.
// Null, from a command that creates nothing, is ignored.
void CFrameActionsPage::AddNewAction(CAction* action)
{
    if (!action)
        return;
    // A jQuery Mobile button runs one action.
    if (m_Context.button && !m_Context.buttonDialog && m_Context.style == kStyleJQuery && ActionCount() > 0) {
        MessageBox("The button can have only a single action.", "", MB_OK);
        delete action;
        return;
    }
    // A new action asks for its parameters; Cancel leaves it out.
    if (!action->EditParameters(true) || !AppendAction(action)) {
        // Reached on Cancel and when the target refuses the action. In both cases nobody else owns
        // it.
        delete action;
        return;
    }
    // The stop that comes too soon is warned of before it is listed; the
    // one in the first frame after.
    if (!m_Context.button)
        WarnOfStopTooSoon(m_Context, *action);
    // New actions go to the end, so the last index is the new one: after adding to a list of two,
    // row 2 is selected.
    m_nSelection = ActionCount() - 1;
    FillActionList();
    // False because the score is rebuilt at the end of this method, once the second warning has
    // been answered.
    AfterChange(false);
    if (!m_Context.button)
        WarnOfStopInFirstFrame(m_Context);
    if (m_Context.refreshScore)
        m_Context.refreshScore();
}

void CFrameActionsPage::OnAddAction()
{
    RECT r;
    // The menu opens under the Add button, at its lower left corner.
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_ADD), &r);
    const bool as3 = m_Context.doc && m_Context.doc->IsAS3();
    ui::CMenu menu;
    const auto entries = m_Context.button ? ButtonActionMenu(m_Context.style, as3) : FrameActionMenu(m_Context.style, as3);
    for (const FrameActionMenuEntry& e : entries) {
        if (e.id == 0) {
            menu.AppendMenu(ui::MF_SEPARATOR);
            continue;
        }
        // Commands that are not available stay visible but grey, so the menu keeps its layout.
        const bool offered = m_Context.button ? OffersButtonAction(e.id, m_Context.doc, m_Context.buttonDialog)
                                              : OffersFrameAction(e.id, m_Context.style, m_Context.doc);
        // "Parent > Item": the item goes into the submenu of that name.
        const std::string text = e.text;
        ui::CMenu* into = &menu;
        std::string item = text;
        // "Tell Target > Play Movie..." is cut at 11 into the submenu "Tell Target" and the item
        // "Play Movie...", which starts 3 characters after the cut. The first such entry creates
        // the submenu and the later ones find it by name.
        if (const auto cut = text.find(" > "); cut != std::string::npos) {
            const std::string parent = text.substr(0, cut);
            into = menu.FindPopup(parent);
            if (!into)
                into = &menu.AppendPopup(parent);
            item = text.substr(cut + 3);
        }
        into->AppendMenu(offered ? ui::MF_ENABLED : ui::MF_GRAYED, e.id, item);
    }
    // With TPM_RETURNCMD the chosen id comes back as the result instead of as a command message.
    // Closing the menu without a choice gives 0, which adds nothing.
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, POINT{r.left, r.bottom}, m_hWnd);
    if (chosen == static_cast<int>(ID_ACTION_OTHER))
        MessageBox(platform::LoadString(244), "", MB_OK);
    else if (chosen > 0)
        AddNewAction(CreateAction(static_cast<unsigned>(chosen)));
}

// The Edit button passes true and so respects HasParameters(); a double click passes false.
void CFrameActionsPage::OnEditAction(bool askHasParameters)
{
    const int n = ActionCount();
    if (m_nSelection < 0 || n == 0)
        return;
    m_nSelection = std::min(m_nSelection, n - 1);
    CAction* action = ActionAt(m_nSelection);
    if (!action || (askHasParameters && !action->HasParameters()))
        return;
    // Taken before the dialog opens because EditParameters() works on the action in place, and
    // only a comparison can tell whether a cancelled dialog left something changed.
    const std::string before = ListTextOf(*action);
    if (!action->EditParameters(false)) {
        // A cancelled dialog may still have settled the events (an
        // ActionScript 3 press becomes a click): the row shows what is kept.
        if (ListTextOf(*action) != before) {
            FillActionList();
            AfterChange(true);
        }
        return;
    }
    FillActionList();
    AfterChange(true);
}

void CFrameActionsPage::OnDeleteAction()
{
    const int n = ActionCount();
    if (m_nSelection < 0 || n == 0)
        return;
    m_nSelection = std::min(m_nSelection, n - 1);
    RemoveAction(m_nSelection);
    // The selection goes to the row above: deleting row 2 selects row 1. Deleting row 0 gives -1,
    // so nothing is selected and UpdateButtons() disables Edit, Delete, Up and Down until a row is
    // chosen.
    --m_nSelection;
    FillActionList();
    AfterChange(true);
}

void CFrameActionsPage::OnMoveActionUp()
{
    const int n = ActionCount();
    if (m_nSelection < 0 || n == 0)
        return;
    m_nSelection = std::min(m_nSelection, n - 1);
    if (m_nSelection == 0)
        return;
    // The selection moves along with the action, so pressing Up repeatedly carries the same action
    // to the top. Row 2 swaps with row 1, then row 1 with row 0, where the check above stops it.
    SwapActions(m_nSelection, m_nSelection - 1);
    --m_nSelection;
    FillActionList();
    AfterChange(false);
}

void CFrameActionsPage::OnMoveActionDown()
{
    const int n = ActionCount();
    if (m_nSelection < 0 || n == 0)
        return;
    m_nSelection = std::min(m_nSelection, n - 1);
    if (m_nSelection >= n - 1)
        return;
    // The mirror of moving up: the check above guarantees that the index below exists.
    SwapActions(m_nSelection, m_nSelection + 1);
    ++m_nSelection;
    FillActionList();
    AfterChange(false);
}

void CFrameActionsPage::OnCancel()
{
    // A page is not closed by itself. The cancel is passed on to the dialog around it, whose
    // OnCancel() collects the changes; it is posted, so it is handled after this call has
    // returned.
    if (const HWND dialog = platform::GetParent(m_hWnd))
        platform::PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
}

bool CFrameActionsPage::PreTranslateMessage(MSG* msg)
{
    m_ToolTips.RelayEvent(msg);
    return TStackedPage::PreTranslateMessage(msg);
}

bool CFrameActionsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned id = LOWORD(wParam), code = HIWORD(wParam);
    switch (id) {
    case IDC_FRAME_ACTION_ADD: OnAddAction(); return true;
    case IDC_FRAME_ACTION_DELETE: OnDeleteAction(); return true;
    case IDC_FRAME_ACTION_UP: OnMoveActionUp(); return true;
    case IDC_FRAME_ACTION_DOWN: OnMoveActionDown(); return true;
    case IDC_FRAME_ACTION_EDIT: OnEditAction(true); return true;
    case IDC_FRAME_ACTION_HELP: ui::UiHost().ShowContextHelp(IDS_BTN_ACTIONS_HELP); return true;
    case IDC_FRAME_ACTION_LIST:
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
            // The list box reports -1 when no row is selected, the same value the page uses for no
            // selection.
            m_nSelection = static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_LIST), LB_GETCURSEL));
            UpdateButtons();
            // A double click edits even a kind that says it has no parameters.
            if (code == LBN_DBLCLK)
                OnEditAction(false);
            return true;
        }
        // Other notices of the list go on to the base class.
        break;
    default: break;
    }
    return TStackedPage::OnCommand(wParam, lParam);
}

// ---- the dialog

CFrameEvents::CFrameEvents(FrameEventsContext context, ui::CWnd* parent)
    : TStackedDialog(IDC_FRAME_EVENTS_PLACEHOLDER, IDD_FRAME_EVENTS, parent), m_Context(std::move(context))
{
}

TStackedPage* CFrameEvents::CreatePage(UINT pageId)
{
    if (pageId == IDD_FRAME_SOUND) {
        // The page is also remembered in a member, so that OnCancel() can ask it for changes.
        m_pSoundPage = new CFrameSoundPage(m_Context, this);
        return m_pSoundPage;
    }
    if (pageId != IDD_FRAME_ACTIONS)
        return nullptr;
    m_pActionsPage = new CFrameActionsPage(m_Context, this);
    return m_pActionsPage;
}

bool CFrameEvents::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    // The order of the selector entries counts: OnCommand() takes row 0 for the actions and row 1
    // for the sound.
    AddPage(IDD_FRAME_ACTIONS);
    const HWND selector = platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES);
    platform::SendMessage(selector, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Actions"));
    AddPage(IDD_FRAME_SOUND);
    platform::SendMessage(selector, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Sound"));
    // The page and the selector's row are set separately and have to agree.
    SetPage(m_bSoundFirst ? IDD_FRAME_SOUND : IDD_FRAME_ACTIONS);
    platform::SendMessage(selector, LB_SETCURSEL, m_bSoundFirst ? 1 : 0);
    return true;
}

bool CFrameEvents::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_FRAME_EVENTS_PAGES && HIWORD(wParam) == LBN_SELCHANGE) {
        const auto chosen = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES), LB_GETCURSEL);
        // With no row selected the result is -1, and the current page stays.
        if (chosen == 0)
            SetPage(IDD_FRAME_ACTIONS);
        else if (chosen == 1)
            SetPage(IDD_FRAME_SOUND);
        return true;
    }
    return TStackedDialog::OnCommand(wParam, lParam);
}

void CFrameEvents::OnCancel()
{
    // Cancelling takes back no action edits, since they went straight into the model; it only
    // reports them. The flags are read before the base class closes the dialog, and a page that
    // was never created counts as unchanged.
    m_bChanged = (m_pActionsPage && m_pActionsPage->Changed()) || (m_pSoundPage && m_pSoundPage->Changed());
    TStackedDialog::OnCancel();
}
