// The pop-up menus that start the user's external audio and image editors
// (listed in Preferences) on a media file. The program the user chose runs
// with the file as its one argument, never through a shell.
#include <algorithm>
#include <array>
#include <iterator>

#include "app/MainFrame.h"
#include "app/ZevApp.h"

namespace {

// A command's place in its table is the editor's index in the application's list, so 32986 stands
// for audio editor 2. The menus and the launch both rely on this, so reordering a table changes
// which program runs.
constexpr std::array<int, 6> kAudioEditorCommands{32984, 32985, 32986, 32987, 32988, 32989};
// These ids don't run on from one another (33040 is followed by 644), so an index has to be looked
// up and can't be had by subtracting the first id.
constexpr std::array<int, 6> kImageEditorCommands{33040, 644, 645, 646, 647, 648};

int IndexOf(const std::array<int, 6>& commands, int command)
{
    // A command outside the table gives -1, which callers must test before using the result as an
    // index.
    const auto at = std::find(commands.begin(), commands.end(), command);
    return at == commands.end() ? -1 : static_cast<int>(at - commands.begin());
}

}  // namespace

void CMainFrame::FillAudioEditorMenu(ui::CMenu& menu) const
{
    // The table's size caps the menu: with eight editors listed, the first six appear and the last
    // two have no command.
    const int count = std::min<int>(m_App.GetAudioEditorCount(), static_cast<int>(kAudioEditorCommands.size()));
    for (int i = 0; i < count; ++i)
        menu.AppendMenu(ui::MF_ENABLED, static_cast<platform::UINT>(kAudioEditorCommands[static_cast<std::size_t>(i)]),
                        m_App.GetAudioEditorAt(i)->m_Name);
}

void CMainFrame::FillImageEditorMenu(ui::CMenu& menu) const
{
    const int count = std::min<int>(m_App.GetImageEditorCount(), static_cast<int>(kImageEditorCommands.size()));
    for (int i = 0; i < count; ++i)
        menu.AppendMenu(ui::MF_ENABLED, static_cast<platform::UINT>(kImageEditorCommands[static_cast<std::size_t>(i)]),
                        m_App.GetImageEditorAt(i)->m_Name);
}

void CMainFrame::ShowAudioEditorMenu(ui::CWnd* window, int x, int y)
{
    ui::CMenu menu;
    FillAudioEditorMenu(menu);
    // With no editors listed the menu stays empty and nothing pops up; a missing window is passed
    // over in the same quiet way.
    if (menu.GetMenuItemCount() > 0 && window && window->m_hWnd)
        ui::TrackPopupMenu(menu, 0, platform::POINT{x, y}, window->m_hWnd);
}

void CMainFrame::ShowImageEditorMenu(ui::CWnd* window, int x, int y)
{
    ui::CMenu menu;
    FillImageEditorMenu(menu);
    if (menu.GetMenuItemCount() > 0 && window && window->m_hWnd)
        ui::TrackPopupMenu(menu, ui::TPM_RIGHTALIGN, platform::POINT{x, y}, window->m_hWnd);
}

int CMainFrame::AudioEditorOfCommand(int command) { return IndexOf(kAudioEditorCommands, command); }

int CMainFrame::ImageEditorOfCommand(int command) { return IndexOf(kImageEditorCommands, command); }

bool CMainFrame::LaunchEditorOfCommand(int command, const std::string& file, ProcessRecord& process)
{
    // The two tables share no id, so the order of the tests doesn't matter. False means the
    // command belongs to neither, or that the launch itself reported false.
    if (const int audio = AudioEditorOfCommand(command); audio >= 0)
        return m_App.LaunchAudioEditor(audio, process, &file);
    if (const int image = ImageEditorOfCommand(command); image >= 0)
        return m_App.LaunchImageEditor(image, process, file);
    return false;
}
