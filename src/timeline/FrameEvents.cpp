#include "timeline/FrameEvents.h"

#include <algorithm>
#include <memory>

#include "document/ZevDoc.h"
#include "model/action/Action.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/FrameSoundPage.h"
#include "ui/Menu.h"

using namespace platform;

namespace {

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
};
constexpr int kStyleHtml5 = 6196, kStyleJQuery = 6213, kStyleAdvanced = 33096, kStyleBones = 773;

std::string ListTextOf(const CAction& action)
{
    std::string text;
    action.GetListText(text);
    return text;
}

}  // namespace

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

void WarnOfEarlyStop(const FrameEventsContext& context, const CAction& action)
{
    if (!context.doc || !context.keyFrame)
        return;
    if (context.style == kStyleHtml5 && action.IsStopMovie()) {
        const CZevMovie& movie = context.doc->CurrentMovie();
        // The page's player needs a few frames before a stop holds.
        int count = 0;
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
            if (i == context.keyFrameIndex) {
                if (count < 6)
                    MessageBox("This stop movie action is scheduled for less than 6 tweens from the start of the "
                               "movie. That might prove unreliable. Increase the number of tweens between this frame "
                               "and the start of the movie.",
                               "", MB_OK);
                break;
            }
            if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i))
                count += frame->GetTweens() + 1;
        }
    }
    if (context.keyFrameIndex != 0)
        return;
    for (int i = 0; i < context.keyFrame->GetActionCount(); ++i)
        if (const CAction* a = context.keyFrame->GetActionAt(i); a && a->IsStopMovie()) {
            MessageBox("It is unreliable to put a stop movie action in the first frame. ", "", MB_OK | MB_ICONINFORMATION);
            break;
        }
}

CAction* CreateFrameAction(unsigned command)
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
    case ID_ACTION_LOAD_DYNAMIC_TEXT: return new CLoadVariables;
    default: return nullptr;  // the script and JavaScript kinds need editors this program lacks
    }
}

bool OffersFrameAction(unsigned command, int style, const CZevDoc* doc)
{
    if (command == ID_ACTION_SET_DYNAMIC_TEXT || command == ID_ACTION_LOAD_DYNAMIC_TEXT) {
        // The HTML5 styles load a text area, whose editor this program lacks.
        if (command == ID_ACTION_LOAD_DYNAMIC_TEXT && (style == kStyleHtml5 || style == kStyleJQuery))
            return false;
        // Both need a text field to write into.
        if (!doc || !doc->GetCurrentMovieHolder())
            return false;
        const CZevMovie& movie = doc->CurrentMovie();
        bool textField = false;
        for (int i = 0; i < movie.GetShapeParentCount() && !textField; ++i)
            textField = movie.GetShapeParent(i) && movie.GetShapeParent(i)->IsTextField();
        if (!textField)
            return false;
    }
    std::unique_ptr<CAction> probe(CreateFrameAction(command));
    return probe != nullptr;
}

CAction* CreateButtonAction(unsigned command)
{
    switch (command) {
    case ID_ACTION_STOP_MOVIE: return new CBtnStopMovie;
    case ID_ACTION_PLAY_MOVIE: return new CBtnPlayMovie;
    case ID_ACTION_STOP_SOUNDS: return new CBtnStopSounds;
    default: return nullptr;
    }
}

// ---- the actions page

CFrameActionsPage::CFrameActionsPage(FrameEventsContext& context, ui::CWnd* parent)
    : TStackedPage(IDD_FRAME_ACTIONS, parent), m_Context(context)
{
}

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

bool CFrameActionsPage::AppendAction(CAction* action)
{
    if (m_Context.button)
        return m_Context.button->AddAction(action);
    return m_Context.keyFrame && m_Context.keyFrame->AddAction(action);
}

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
    if (m_Context.button)
        return CreateButtonAction(command);
    return OffersFrameAction(command, m_Context.style, m_Context.doc) ? CreateFrameAction(command) : nullptr;
}

bool CFrameActionsPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    if (ActionCount() > 0)
        m_nSelection = 0;
    FillActionList();
    return true;
}

void CFrameActionsPage::FillActionList()
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_LIST);
    platform::SendMessage(list, LB_RESETCONTENT);
    for (int i = 0; i < ActionCount(); ++i)
        if (const CAction* action = ActionAt(i))
            platform::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ListTextOf(*action).c_str()));
    platform::SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(m_nSelection));
    UpdateButtons();
}

void CFrameActionsPage::UpdateButtons()
{
    const int n = ActionCount();
    const CAction* selected = n > 0 && m_nSelection != -1 ? ActionAt(std::min(m_nSelection, n - 1)) : nullptr;
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_EDIT), selected && selected->HasParameters());
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_DELETE), m_nSelection != -1);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_UP), m_nSelection > 0);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_DOWN), m_nSelection != -1 && m_nSelection < n - 1);
}

void CFrameActionsPage::AfterChange(bool refreshScore)
{
    if (m_Context.doc)
        m_Context.doc->SetModifiedFlag(1);
    m_bChanged = true;
    if (refreshScore && m_Context.refreshScore)
        m_Context.refreshScore();
}

void CFrameActionsPage::AddNewAction(CAction* action)
{
    if (!action)
        return;
    // A new action asks for its parameters; Cancel leaves it out.
    if (!action->EditParameters(true) || !AppendAction(action)) {
        delete action;
        return;
    }
    m_nSelection = ActionCount() - 1;
    FillActionList();
    AfterChange(false);
    if (!m_Context.button)
        WarnOfEarlyStop(m_Context, *action);
    if (m_Context.refreshScore)
        m_Context.refreshScore();
}

void CFrameActionsPage::OnAddAction()
{
    RECT r;
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_ADD), &r);
    const bool as3 = m_Context.doc && m_Context.doc->IsAS3();
    ui::CMenu menu;
    for (const FrameActionMenuEntry& e : FrameActionMenu(m_Context.style, as3)) {
        if (e.id == 0) {
            menu.AppendMenu(ui::MF_SEPARATOR);
            continue;
        }
        bool offered = false;
        if (m_Context.button) {
            std::unique_ptr<CAction> probe(CreateButtonAction(e.id));
            offered = probe != nullptr;
        } else {
            offered = OffersFrameAction(e.id, m_Context.style, m_Context.doc);
        }
        menu.AppendMenu(offered ? ui::MF_ENABLED : ui::MF_GRAYED, e.id, e.text);
    }
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, POINT{r.left, r.bottom}, m_hWnd);
    if (chosen > 0)
        AddNewAction(CreateAction(static_cast<unsigned>(chosen)));
}

void CFrameActionsPage::OnEditAction(bool askHasParameters)
{
    const int n = ActionCount();
    if (m_nSelection < 0 || n == 0)
        return;
    m_nSelection = std::min(m_nSelection, n - 1);
    CAction* action = ActionAt(m_nSelection);
    if (!action || (askHasParameters && !action->HasParameters()) || !action->EditParameters(false))
        return;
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
    SwapActions(m_nSelection, m_nSelection + 1);
    ++m_nSelection;
    FillActionList();
    AfterChange(false);
}

void CFrameActionsPage::OnCancel()
{
    if (const HWND dialog = platform::GetParent(m_hWnd))
        platform::PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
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
    case IDC_FRAME_ACTION_LIST:
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
            m_nSelection = static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_FRAME_ACTION_LIST), LB_GETCURSEL));
            UpdateButtons();
            // A double click edits even a kind that says it has no parameters.
            if (code == LBN_DBLCLK)
                OnEditAction(false);
            return true;
        }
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
    AddPage(IDD_FRAME_ACTIONS);
    const HWND selector = platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES);
    platform::SendMessage(selector, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Actions"));
    AddPage(IDD_FRAME_SOUND);
    platform::SendMessage(selector, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Sound"));
    SetPage(m_bSoundFirst ? IDD_FRAME_SOUND : IDD_FRAME_ACTIONS);
    platform::SendMessage(selector, LB_SETCURSEL, m_bSoundFirst ? 1 : 0);
    return true;
}

bool CFrameEvents::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_FRAME_EVENTS_PAGES && HIWORD(wParam) == LBN_SELCHANGE) {
        const auto chosen = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES), LB_GETCURSEL);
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
    m_bChanged = (m_pActionsPage && m_pActionsPage->Changed()) || (m_pSoundPage && m_pSoundPage->Changed());
    TStackedDialog::OnCancel();
}
