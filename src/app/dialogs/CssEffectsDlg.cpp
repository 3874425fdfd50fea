/*
 * Connects the general effect list chooser to the CSS effects of one shape, and shows a separate
 * note about browser support. The base class works through the overrides here, which count, read,
 * delete and add effects on m_pShape and supply the parameter grid. New effects come from a popup
 * menu built from an XML file, and the browser preview is delegated to the main window by a posted
 * command.
 */
#include "app/dialogs/CssEffectsDlg.h"

#include <memory>

#include "app/menus/XmlMenu.h"
#include "cssdialogs.h"
#include "effectdialogs.h"
#include "effects/CssSets.h"
#include "model/shape/ShapeParent.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "ui/Wnd.h"

CCSSEffects::CCSSEffects(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc* doc, int previewAll,
                         ui::CWnd* parent)
    : CEffectListChooser(IDD_CSS_EFFECTS, shape, host, mainWnd, doc, previewAll, IDS_CSS_EFFECTS_HELP, parent)
{
    // The casts give every element the type int, since a braced list in a range-for must deduce a
    // single type.
    for (const int id : {IDC_CSS_DEFAULT, static_cast<int>(platform::IDOK), static_cast<int>(platform::IDCANCEL),
                         IDC_CSS_HELP, IDC_CSS_REPLAY, IDC_CSS_PREVIEW_ALL, IDC_CSS_PREVIEW})
        SetControlInfo(static_cast<platform::UINT>(id), RSZ_MOVE_X);
    SetControlInfo(IDC_CSS_GRID, RSZ_SIZE_X | RSZ_SIZE_Y);
    SetControlInfo(IDC_CSS_BROWSER, RSZ_MOVE_Y);
    SetControlInfo(IDC_CSS_LIST, RSZ_SIZE_Y);
}

std::string CCSSEffects::MenuFile()
{
    return (platform::ProgramFolder() / "CSS3 Animation Effects" / "cssmenuitems.xml").string();
}

bool CCSSEffects::OnInitDialog()
{
    // Attached before the base initialisation, so the grid that Grid() returns is already tied to
    // the dialog while the base class sets itself up.
    m_paramList.AttachDialog(this);
    return CEffectListChooser::OnInitDialog();
}

int CCSSEffects::ShapeEffectCount() const { return m_pShape->GetCssEffectCount(); }

const CEffect* CCSSEffects::ShapeEffectAt(int index) const { return m_pShape->GetCssEffectAt(index); }

void CCSSEffects::DeleteShapeEffects() { m_pShape->DeleteCssEffects(); }

void CCSSEffects::AddShapeEffect(CEffect* effect) { m_pShape->AddCssEffect(effect); }

// Rebuilds the parameters from the library definition without losing the current values. The clone
// is taken first because ReadLibraryDefinition works on the effect itself; the copy supplies the
// old values and is freed on return. Effects of another type are left alone.
void CCSSEffects::BuildEffectParameters(CMotionScriptEffect& effect)
{
    auto* css = dynamic_cast<CCSSEffectParameters*>(&effect);
    if (!css)
        return;
    const std::unique_ptr<CEffect> values(css->Clone());
    css->ReadLibraryDefinition(dynamic_cast<const CMotionScriptParameters*>(values.get()));
}

// The answer depends only on the shape: one motion script effect on it is enough to refuse any CSS
// effect, with a message telling the user why.
bool CCSSEffects::RefusesNewEffect(const CEffect& effect)
{
    (void)effect;
    if (m_pShape->GetMotionScriptEffectCount() == 0)
        return false;
    platform::AfxMessageBox(platform::LoadString(IDS_MS_NOT_WITH_TRANSITIONS), platform::MB_OK);
    return true;
}

void CCSSEffects::OnAddEffect()
{
    platform::RECT button{};
    // The button's screen rectangle places the menu at its lower left corner.
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, kAdd), &button);
    CXmlMenuCSSEfects menu;
    const std::string name = menu.TrackMenu(m_hWnd, MenuFile(), "name", button.left, button.bottom, kFirstMenuCommand);
    // A dismissed menu leaves the list as it was.
    if (name.empty())
        return;
    // TrackMenu has to come first, because m_ChosenFile belongs to the choice made in that call.
    AddEffect(new CCSSEffectParameters(name, menu.m_ChosenFile));
}

// Posting returns at once, and the main window handles the command later from its message queue.
// Without a main window nothing happens.
void CCSSEffects::OnPreviewInBrowser()
{
    if (m_pMainWnd)
        m_pMainWnd->PostMessage(platform::WM_COMMAND, kPlayInWebBrowser, 0);
}

bool CCSSEffects::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::LOWORD(wParam) == kPreviewInBrowser) {
        OnPreviewInBrowser();
        return true;
    }
    // The filter lists always preview the whole movie; this list follows
    // the switch and applies itself again.
    if (platform::LOWORD(wParam) == kPreviewAll) {
        // The qualified call picks the frame's version directly, passing over any override in
        // CEffectListChooser. The build is then posted rather than run inside this handler.
        CEffectChooserFrame::OnPreviewAll();
        PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
        return true;
    }
    return CEffectListChooser::OnCommand(wParam, lParam);
}

// ---- the browser-support note

CCSS3AnimationBrowsers::CCSS3AnimationBrowsers(ui::CWnd* parent) : CDialog(IDD_CSS3_BROWSERS, parent) {}

void CCSS3AnimationBrowsers::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_CSS3_LINK, m_link);
}

bool CCSS3AnimationBrowsers::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_link.SetLinkText(std::string(kSupportUrl).substr(8));
    m_link.SetLinkUrl(kSupportUrl);
    return true;
}

bool CCSS3AnimationBrowsers::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::LOWORD(wParam) == IDC_CSS3_DONT_SHOW && platform::HIWORD(wParam) == platform::BN_CLICKED) {
        // Follows the box by toggling: 0 becomes 1 on the first click and 0 again on the second.
        // This agrees with the screen as long as the box starts unticked.
        m_bDontShowAgain = !m_bDontShowAgain;
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}
