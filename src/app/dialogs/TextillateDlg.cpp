/*
 * Runs a stacked dialog of three grid pages over copies of one effect's in, out and options sets.
 * The constructor turns the text's first effect into a form the pages can read, and CreatePage
 * gives each page a clone of its part. Change commands from a grid reach OnValueChanged, which
 * reads the rows into the page's set. ApplyPages builds a new effect from clones of those sets and
 * puts it on the text. Rows point into the page's set, so a grid must be emptied before its set is
 * replaced or freed.
 */
#include "app/dialogs/TextillateDlg.h"

#include "app/dialogs/CssEffectsDlg.h"
#include "app/dialogs/EffectChooserFrame.h"
#include "app/menus/XmlMenu.h"
#include "cssdialogs.h"
#include "document/ZevDoc.h"
#include "effectdialogs.h"
#include "model/effect/HeldEffect.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "publish/HelpTip.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

namespace {

// Clone returns a more general pointer, so the cast relies on a clone having the type of its
// source. A null set gives a null copy, which the in and out pages take as no effect.
template <class Set>
std::unique_ptr<Set> CopyOf(const Set* set)
{
    return set ? std::unique_ptr<Set>(static_cast<Set*>(set->Clone())) : nullptr;
}

}  // namespace

// ---- the pages

CTextillatePage::CTextillatePage(platform::UINT templateId, std::unique_ptr<CTextillateParmListBase> grid)
    : TStackedPage(templateId), m_pGrid(std::move(grid))
{
}

bool CTextillatePage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    // The grid learns its page before it is created and filled, as its rows are shown for this
    // dialog.
    m_pGrid->AttachDialog(this);
    properties::CreateGridOverPlaceholder(*this, *m_pGrid, IDC_TX_GRID);
    FillGrid();
    return true;
}

// Also the way to refresh after the set changed or went away: with no set the grid just ends up
// empty, and UpdateControls still runs.
void CTextillatePage::FillGrid()
{
    // The edit timer is stopped first so that it cannot fire for a row that is about to be
    // deleted.
    m_pGrid->KillEditTimer();
    m_pGrid->DeleteAllItems();
    // The definition is read into the same set that holds the current values, so these are cloned
    // beforehand and passed in to be kept.
    if (CCSSEffectBaseParameters* set = PageEffect()) {
        // Built once from the definition, keeping the values the set holds.
        const std::unique_ptr<CEffect> values(set->Clone());
        set->ReadLibraryDefinition(dynamic_cast<const CMotionScriptParameters*>(values.get()));
        m_pGrid->ShowParameters(*set, m_hWnd);
    }
    m_pGrid->Invalidate();
    UpdateControls();
}

void CTextillatePage::OnValueChanged()
{
    // With no current row or no set there is nothing a change could belong to, and the command is
    // dropped.
    CCSSEffectBaseParameters* set = PageEffect();
    if (m_pGrid->GetCurRow() < 0 || !set)
        return;
    // The whole grid is read back into the set, not just the edited row, so the set is current
    // whenever ApplyPages clones it.
    set->ReadParameters(*m_pGrid);
    m_pGrid->HideEditorsAndRedraw();
}

bool CTextillatePage::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
    // These are the commands the row editors send, one or two for each kind of value; all of them
    // end in the same read of the grid.
    case CEffectChooserFrame::ID_PARAM_BOOL_TRUE:
    case CEffectChooserFrame::ID_PARAM_BOOL_FALSE:
    case CEffectChooserFrame::ID_PARAM_NUMBER_CHANGED:
    case CEffectChooserFrame::ID_PARAM_INTEGER_CHANGED:
    case CEffectChooserFrame::ID_PARAM_TEXT_CHANGED:
    case CEffectChooserFrame::ID_PARAM_CHOICE_CHANGED:
        OnValueChanged();
        return true;
    case IDC_TX_DEFAULT:
        // Enter commits the row being typed and closes nothing.
        m_pGrid->EndEdit();
        return true;
    default:
        break;
    }
    return TStackedPage::OnCommand(wParam, lParam);
}

CTextillateIn::CTextillateIn(std::unique_ptr<CTextillateInEffectParameters> effect)
    : CTextillateIn(IDD_TEXTILLATE_IN, std::make_unique<CTextillateInParmList>(), std::move(effect))
{
}

CTextillateIn::CTextillateIn(platform::UINT templateId, std::unique_ptr<CTextillateParmListBase> grid,
                             std::unique_ptr<CTextillateInEffectParameters> effect)
    : CTextillatePage(templateId, std::move(grid)), m_pEffect(std::move(effect))
{
}

CTextillateInEffectParameters* CTextillateIn::MakeEffect(const std::string& name, const std::string& file) const
{
    return new CTextillateInEffectParameters(name, file);
}

bool CTextillateIn::OnInitDialog()
{
    // The base call fills the grid and, through the virtual UpdateControls, already sets the state
    // of the delete button.
    CTextillatePage::OnInitDialog();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_TX_ADD), ui::Glyph::Add);
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_TX_DELETE), ui::Glyph::Delete);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_TX_ADD), "Add Action");
        m_ToolTip.AddTool(GetDlgItem(IDC_TX_DELETE), "Delete Action");
        m_ToolTip.Activate(true);
    }
    ShowEffectName();
    return true;
}

bool CTextillateIn::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CTextillatePage::PreTranslateMessage(msg);
}

void CTextillateIn::ShowEffectName() { SetDlgItemText(IDC_TX_NAME, m_pEffect ? m_pEffect->GetDisplayName() : "none"); }

void CTextillateIn::UpdateControls()
{
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_TX_DELETE), m_pEffect != nullptr);
}

// The order matters: editors and rows go first, then the old set is freed by the reset, then the
// grid is filled from the new one. FillGrid alone would clear the rows too late, after their
// parameters were gone.
void CTextillateIn::ChooseEffect(const std::string& name, const std::string& file)
{
    m_pGrid->HideEditors();
    m_pGrid->DeleteAllItems();  // the rows point at the old set's parameters
    // MakeEffect is virtual, so the out page gets an out set here although this code is shared.
    m_pEffect.reset(MakeEffect(name, file));
    ShowEffectName();
    FillGrid();
}

void CTextillateIn::OnAddEffect()
{
    // The window rectangle is in screen coordinates; its left and bottom make the menu drop from
    // under the button.
    platform::RECT button{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_TX_ADD), &button);
    CXmlMenuCSSEfects menu;
    const std::string name =
        menu.TrackMenu(m_hWnd, CCSSEffects::MenuFile(), "name", button.left, button.bottom, kFirstMenuCommand);
    // A dismissed menu keeps the page's set.
    if (!name.empty())
        ChooseEffect(name, menu.m_ChosenFile);
}

void CTextillateIn::OnDeleteEffect()
{
    if (!m_pEffect)
        return;
    // An open editor is closed while the set its row points into still exists; only then are the
    // rows deleted and the set freed.
    if (m_pGrid->IsEditorOpen())
        m_pGrid->EndEdit();
    m_pGrid->HideEditors();
    m_pGrid->DeleteAllItems();
    m_pEffect.reset();
    ShowEffectName();
    // With the set gone this leaves an empty grid and disables the delete button.
    FillGrid();
}

bool CTextillateIn::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
    case IDC_TX_ADD:
        OnAddEffect();
        return true;
    case IDC_TX_DELETE:
        OnDeleteEffect();
        return true;
    default:
        break;
    }
    return CTextillatePage::OnCommand(wParam, lParam);
}

CTextillateOut::CTextillateOut(std::unique_ptr<CTextillateOutEffectParameters> effect)
    : CTextillateIn(IDD_TEXTILLATE_OUT, std::make_unique<CTextillateOutParmList>(), std::move(effect))
{
}

// The out page must hold only sets of this type: ApplyPages casts the clone of its set to it
// without a check.
CTextillateInEffectParameters* CTextillateOut::MakeEffect(const std::string& name, const std::string& file) const
{
    return new CTextillateOutEffectParameters(name, file);
}

CTextillateOptions::CTextillateOptions(std::unique_ptr<CTextillateEffectOptions> options)
    : CTextillatePage(IDD_TEXTILLATE_OPTIONS, std::make_unique<CTextillateOptionsParmList>()),
      m_pOptions(std::move(options))
{
}

// ---- the dialog

CTextillate::CTextillate(CShapeParent& text, CZevDoc* doc, ui::CWnd* mainWnd, ui::CWnd* parent)
    : TStackedDialog(IDC_TX_PLACEHOLDER, IDD_TEXTILLATE, parent), m_Text(text), m_pDoc(doc), m_pMainWnd(mainWnd)
{
    OnNotifyCode(IDC_TX_PAGES, platform::LBN_SELCHANGE, [this] { OnSelectorChange(); });
    // An effect of the dialog's own type is cloned, and one held as records is converted. With no
    // effect, or one of another type, m_pFirst stays null and the pages start without one.
    if (const CEffect* first = m_Text.GetTextillateEffectCount() > 0 ? m_Text.GetTextillateEffectAt(0) : nullptr) {
        if (const auto* own = dynamic_cast<const CTextillateEffect*>(first))
            m_pFirst.reset(static_cast<CTextillateEffect*>(own->Clone()));
        else if (const auto* held = dynamic_cast<const CHeldEffect*>(first))
            m_pFirst = effects::TextillateFromHeld(*held);
    }
}

CTextillate::~CTextillate() = default;

TStackedPage* CTextillate::CreatePage(platform::UINT pageId)
{
    const CTextillateEffect* first = FirstEffect();
    switch (pageId) {
    case IDD_TEXTILLATE_OPTIONS: {
        auto options = CopyOf(first ? first->GetTextillateOptions() : nullptr);
        // Unlike the in and out pages, which may hold nothing, the options page gets a default set
        // so that its grid has rows to show.
        if (!options)
            options = std::make_unique<CTextillateEffectOptions>();
        // The page is remembered under its own type, because ApplyPages later asks it for its set.
        return m_pOptionsPage = new CTextillateOptions(std::move(options));
    }
    case IDD_TEXTILLATE_IN:
        return m_pInPage = new CTextillateIn(CopyOf(first ? first->GetTextillateInEffect() : nullptr));
    case IDD_TEXTILLATE_OUT:
        return m_pOutPage = new CTextillateOut(CopyOf(first ? first->GetTextillateOutEffect() : nullptr));
    default:
        return nullptr;
    }
}

bool CTextillate::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_TX_HELP), ui::Glyph::Help);
    publish::AttachHelpTip(m_HelpTip, *this);
    // The backup clones the effect as the text holds it, not the converted m_pFirst, so Cancel
    // restores the same form. It is taken before a preview can replace the effect.
    if (m_Text.GetTextillateEffectCount() > 0)
        m_pBackup.reset(m_Text.GetTextillateEffectAt(0)->Clone());
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_TX_PAGES);
    for (const auto& [id, caption] : {std::pair<platform::UINT, const char*>{IDD_TEXTILLATE_IN, "In Effect"},
                                      {IDD_TEXTILLATE_OUT, "Out Effect"},
                                      {IDD_TEXTILLATE_OPTIONS, "Options"}}) {
        // Captions and ids are added in step, so list row 1, "Out Effect", finds the out page at
        // m_PageIds[1].
        AddPage(id);
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(caption));
        m_PageIds.push_back(id);
    }
    // Selecting a list row by message sends no selection notice, so the first page is shown
    // explicitly.
    SetPage(IDD_TEXTILLATE_IN);
    platform::SendMessage(list, platform::LB_SETCURSEL, 0, 0);
    m_nSelection = 0;
    return true;
}

bool CTextillate::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return TStackedDialog::PreTranslateMessage(msg);
}

void CTextillate::OnSelectorChange()
{
    const int selection = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_TX_PAGES));
    m_nSelection = selection;
    // An empty selection is -1 and keeps the current page.
    if (selection >= 0 && selection < static_cast<int>(m_PageIds.size()))
        SetPage(m_PageIds[static_cast<std::size_t>(selection)]);
}

void CTextillate::ApplyPages()
{
    // The old effects go first, so clearing both the in and the out page and pressing OK leaves
    // the text with none.
    m_Text.DeleteTextillateEffects();
    CTextillateInEffectParameters* in = m_pInPage ? m_pInPage->GetEffect() : nullptr;
    CTextillateInEffectParameters* out = m_pOutPage ? m_pOutPage->GetEffect() : nullptr;
    // Options alone make no effect.
    if (!in && !out)
        return;
    auto* effect = new CTextillateEffect;
    // Clones are handed over and the pages keep their own sets, so editing can go on after a
    // preview and ApplyPages can run again.
    if (in)
        effect->SetTextillateInEffect(static_cast<CTextillateInEffectParameters*>(in->Clone()));
    if (out)
        effect->SetTextillateOutEffect(static_cast<CTextillateOutEffectParameters*>(out->Clone()));
    if (const CTextillateEffectOptions* options = m_pOptionsPage ? m_pOptionsPage->GetOptions() : nullptr)
        effect->SetTextillateOptions(static_cast<CTextillateEffectOptions*>(options->Clone()));
    m_Text.AddTextillateEffect(effect);
}

void CTextillate::OnPreview()
{
    // The preview plays what the text holds, so the pages are applied first. The document is not
    // marked modified here; only OK does that.
    ApplyPages();
    if (m_pMainWnd)
        m_pMainWnd->PostMessage(platform::WM_COMMAND, kPlayInWebBrowser, 0);
}

bool CTextillate::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
    case IDC_TX_PREVIEW:
        OnPreview();
        return true;
    case IDC_TX_HELP:
        ui::UiHost().ShowContextHelp(IDS_TEXTILLATE_HELP);
        return true;
    default:
        break;
    }
    return TStackedDialog::OnCommand(wParam, lParam);
}

void CTextillate::OnOK()
{
    ApplyPages();
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    EndDialog(platform::IDOK);
}

void CTextillate::OnCancel()
{
    // A preview may have put its own effect on the text, so that is removed before the backup is
    // added. If the text had no effect at the start, there is no backup and it ends with none
    // again.
    m_Text.DeleteTextillateEffects();
    if (m_pBackup)
        m_Text.AddTextillateEffect(m_pBackup->Clone());
    EndDialog(platform::IDCANCEL);
}
