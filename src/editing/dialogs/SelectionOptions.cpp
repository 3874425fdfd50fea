/*
 * Draws the scope pictures, fills a combo box with them and turns a pick into a command posted to
 * the main window. Item index, scope value and position in kScopeCommands are the same number from
 * 0 to 3, and the code converts between them on that basis. A pick by the user travels through
 * OnCommand, while SelectScopeCommand only moves the shown item. m_bSelecting keeps the second
 * path from setting off the first.
 */
#include "editing/dialogs/SelectionOptions.h"

#include <algorithm>
#include <memory>

#include "model/MainFrameState.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "ui/Bitmaps.h"
#include "ui/Dc.h"
#include "shapedialogs.h"

namespace editing {

namespace {

constexpr int kPictureWidth = 18, kPictureHeight = 17;

// Five frames in a row, the current one in the middle; the frames a
// selection takes are filled.
platform::HBITMAP ScopePicture(int scope)
{
    auto surface = std::make_unique<CDibSurface>();
    surface->Create(kPictureWidth, kPictureHeight);
    {
        ui::CDC dc(surface.get());
        dc.FillRect(platform::RECT{0, 0, kPictureWidth, kPictureHeight}, 0xFFFFFF);
        for (int frame = 0; frame < 5; ++frame) {
            // Scope 0 fills frame 2 alone, scope 1 all five, scope 2 frames 0 to 2 and scope 3
            // frames 2 to 4.
            const bool taken = scope == 1 || frame == 2 || (scope == 2 && frame < 2) || (scope == 3 && frame > 2);
            // Frames are 3 pixels wide and start at 1, 4, 7, 10 and 13, so the mark drawn at x = 7
            // sits over frame 2.
            const int left = 1 + frame * 3;
            dc.FillSolidRect(left, 4, 3, 9, 0x404040);
            dc.FillSolidRect(left + 1, 5, 1, 7, taken ? 0x0000C0 : 0xFFFFFF);
        }
        // The current frame's mark above it.
        dc.FillSolidRect(7, 1, 3, 2, 0x404040);
    }
    return ui::CreateBitmapFromSurface(std::move(surface));
}

// Gives -1 for an id that is no scope command.
int ItemOf(int command)
{
    const auto at = std::find(kScopeCommands.begin(), kScopeCommands.end(), command);
    return at == kScopeCommands.end() ? -1 : static_cast<int>(at - kScopeCommands.begin());
}

}  // namespace

CSelectionOptions::CSelectionOptions(CMainFrameState& settings, platform::HWND mainWindow, ui::CWnd* parent)
    : TStackedSetDpiPage(IDD_SELECTION_SCOPE_OPTIONS, parent), m_Settings(settings), m_hMainWindow(mainWindow)
{
}

CSelectionOptions::~CSelectionOptions()
{
    // The page owns the bitmaps; the list items hold only their handles. Slots stay null if
    // MakePictures never ran.
    for (platform::HBITMAP picture : m_Pictures)
        if (picture)
            ui::DeleteBitmap(picture);
}

void CSelectionOptions::MakePictures()
{
    for (int i = 0; i < 4; ++i)
        if (!m_Pictures[static_cast<std::size_t>(i)])
            m_Pictures[static_cast<std::size_t>(i)] = ScopePicture(i);
}

bool CSelectionOptions::OnInitDialog()
{
    TStackedSetDpiPage::OnInitDialog();
    MakePictures();
    m_List.SubclassDlgItem(IDC_SCOPE_LIST, this);
    // Guards against adding the four items twice to the same list.
    if (!m_List.m_bFilled) {
        for (platform::HBITMAP picture : m_Pictures) {
            // The items share one text, so the picture in the item data is what tells them apart.
            const int index = m_List.AddString("1");
            m_List.SendMessage(platform::CB_SETITEMDATA, static_cast<platform::WPARAM>(index),
                               reinterpret_cast<platform::LPARAM>(picture));
        }
        m_List.m_bFilled = 1;
    }
    const int scope = m_Settings.m_SelectionScope;
    // A stored scope outside 0 to 3 shows the first item.
    SelectScopeCommand(kScopeCommands[static_cast<std::size_t>(scope >= 0 && scope < 4 ? scope : 0)]);
    if (m_Tips.Create(this)) {
        m_Tips.AddTool(&m_List, platform::LoadString(IDS_SCOPE_LIST_TIP));
        m_Tips.Activate(true);
    }
    return true;
}

void CSelectionOptions::SelectScopeCommand(int command)
{
    const int item = ItemOf(command);
    if (item < 0 || !m_List.m_hWnd)
        return;
    // If a selection change is reported while SetCurSel runs, OnCommand sees the flag and posts
    // nothing.
    m_bSelecting = true;
    m_List.SetCurSel(item);
    m_bSelecting = false;
    m_nCommand = command;
}

int CSelectionOptions::ShownCommand() const
{
    if (!m_List.m_hWnd)
        return 0;
    const int item = m_List.GetCurSel();
    return item >= 0 && item < 4 ? kScopeCommands[static_cast<std::size_t>(item)] : 0;
}

bool CSelectionOptions::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::LOWORD(wParam) == IDC_SCOPE_LIST && platform::HIWORD(wParam) == platform::CBN_SELCHANGE) {
        const int item = m_List.GetCurSel();
        if (m_bSelecting || item < 0 || item >= 4)
            return true;
        // Recorded even when the scope is already in force. The command is posted, not sent, so it
        // runs after this handler has returned.
        m_nCommand = kScopeCommands[static_cast<std::size_t>(item)];
        // Choosing the scope in force runs nothing.
        if (m_Settings.m_SelectionScope != item && m_hMainWindow)
            platform::PostMessage(m_hMainWindow, platform::WM_COMMAND, static_cast<platform::WPARAM>(m_nCommand), 0);
        return true;
    }
    // The keys go back to the main window once the dropped list closes, as
    // after a click on a palette button.
    if (platform::LOWORD(wParam) == IDC_SCOPE_LIST && platform::HIWORD(wParam) == platform::CBN_CLOSEUP) {
        if (m_hMainWindow) {
            platform::SetActiveWindow(m_hMainWindow);
            platform::SetFocus(m_hMainWindow);
        }
        return true;
    }
    return TStackedSetDpiPage::OnCommand(wParam, lParam);
}

}  // namespace editing
