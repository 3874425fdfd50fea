/*
 * Moves a name between an edit field and m_strName, and checks a new scene's name before its
 * dialog may close. The dialogs change nothing in the document: the caller reads m_strName after
 * OK and applies it.
 */
#include "timeline/SceneDialogs.h"

#include <utility>

#include "document/ZevDoc.h"
#include "model/scene/Scene.h"
#include "model/tree/TreeItem.h"
#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "scenelists.h"

CRenameFrameDlg::CRenameFrameDlg(const CTreeItem& item, ui::CWnd* parent) : CDialog(IDD_RENAME_FRAME, parent)
{
    item.GetName(m_strName);
}

void CRenameFrameDlg::DoDataExchange(ui::CDataExchange* dx)
{
    // The length check follows its field's transfer directly, as it tests the value just read and
    // reports on that field.
    ui::DDX_Text(dx, IDC_RENAME_FRAME_NAME, m_strName);
    ui::DDV_MaxChars(dx, m_strName, kMaxChars);
}

CRenameScene::CRenameScene(std::string name, ui::CWnd* parent)
    : CDialog(IDD_RENAME_SCENE, parent), m_strName(std::move(name))
{
}

void CRenameScene::DoDataExchange(ui::CDataExchange* dx) { ui::DDX_Text(dx, IDC_RENAME_SCENE_NAME, m_strName); }

const char* CheckNewSceneName(const CZevDoc& doc, const std::string& name, bool pageMode)
{
    if (name.empty())
        return "Name is blank.";
    if (pageMode && name.find(' ') != std::string::npos)
        return "A space is not allowed in the name.";
    // The comparison is exact, so "Intro" and "intro" may both exist. A null scene leaves `used`
    // empty, which cannot match because blank names were refused above.
    for (int i = 0; i < doc.GetSceneCount(); ++i) {
        std::string used;
        if (const CScene* scene = doc.GetScene(i))
            scene->GetName(used);
        if (used == name)
            return "Name already used.";
    }
    return nullptr;
}

CAddScene::CAddScene(const CZevDoc& doc, int pageMode, ui::CWnd* parent)
    : CDialog(IDD_ADD_SCENE, parent), m_Doc(doc), m_nPageMode(pageMode)
{
}

void CAddScene::DoDataExchange(ui::CDataExchange* dx) { ui::DDX_Text(dx, IDC_ADD_SCENE_NAME, m_strName); }

bool CAddScene::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nPageMode)
        platform::SetWindowText(m_hWnd, "New Page");
    return true;
}

void CAddScene::OnOK()
{
    // Fills m_strName from the field, so it has to come before the check. Returning without
    // EndDialog keeps the dialog open for another try.
    if (!UpdateData(true))
        return;
    if (const char* refusal = CheckNewSceneName(m_Doc, m_strName, m_nPageMode != 0)) {
        platform::AfxMessageBox(refusal);
        return;
    }
    EndDialog(ui::IDOK);
}
