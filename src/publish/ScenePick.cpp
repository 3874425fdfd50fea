/*
 * Fills a list box with the document's scenes and closes at the first change of selection.
 * OnInitDialog adds one row per scene index, and OnCommand reads the selected row back as that
 * index into m_nPicked before it ends the dialog, so the caller finds the choice there.
 */
#include "publish/ScenePick.h"

#include <string>

#include "document/ZevDoc.h"
#include "model/scene/Scene.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "scenepick.h"

CScenePick::CScenePick(const CZevDoc& doc, int picked, int anchorX, int anchorY, ui::CWnd* parent)
    : CDialog(IDD_SCENE_PICK, parent), m_nPicked(picked), m_Doc(doc), m_nAnchorX(anchorX), m_nAnchorY(anchorY)
{
}

bool CScenePick::OnInitDialog()
{
    CDialog::OnInitDialog();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_SCENE_PICK_LIST);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    // A null scene still gets a row, with an empty name; skipping it would shift the rows after it
    // away from their scene indexes.
    for (int i = 0; i < m_Doc.GetSceneCount(); ++i) {
        std::string name;
        if (const CScene* scene = m_Doc.GetScene(i))
            scene->GetName(name);
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
    }
    // Selecting by message raises no LBN_SELCHANGE, so this does not close the list.
    if (m_nPicked >= 0 && m_nPicked < m_Doc.GetSceneCount())
        platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_nPicked), 0);
    // With the anchor at 500, 400 and a window 200 wide and 300 high, the top-left corner goes to
    // 300, 100.
    if (m_nAnchorX > 0 && m_nAnchorY > 0) {
        platform::RECT r;
        platform::GetWindowRect(m_hWnd, &r);
        platform::SetWindowPos(m_hWnd, nullptr, m_nAnchorX - (r.right - r.left), m_nAnchorY - (r.bottom - r.top), 0,
                               0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    }
    return true;
}

bool CScenePick::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::LOWORD(wParam) == IDC_SCENE_PICK_LIST && platform::HIWORD(wParam) == platform::LBN_SELCHANGE) {
        const int chosen = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_SCENE_PICK_LIST));
        if (chosen >= 0)
            m_nPicked = chosen;
        EndDialog(ui::IDOK);
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}
