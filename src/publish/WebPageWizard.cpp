/*
 * Walks the user from three questions about skills and tools to a check-list for copying files to
 * a server. The first page's Next stores the answers in the wizard, and later pages choose their
 * road from those copies. Pages do not switch by themselves: Back and Next return 0, kStay or a
 * page id, and Go turns that into a SetPage call. No history of visited pages is kept, so Back
 * works out from the answers where to return, and a change to one direction usually needs the
 * matching change in the other.
 */
#include "publish/WebPageWizard.h"
#include "publish/HelpTip.h"

#include <array>

#include "pastetopage.h"
#include "platform/Resources.h"
#include "webpagewizard.h"

namespace publish {

namespace {

// In these three arrays the position of a radio is the stored answer, so reordering entries
// changes what the comparisons with 0, 1, 2 and so on mean. The editor's position is also added to
// the tutorial string ids.
constexpr std::array<int, 2> kHtmlRadios = {IDC_WPW_HTML_POOR, IDC_WPW_HTML_GOOD};
constexpr std::array<int, 7> kEditorRadios = {IDC_WPW_COOLPAGE, IDC_WPW_DREAMWEAVER,  IDC_WPW_FRONTPAGE,
                                              IDC_WPW_HOMESTEAD, IDC_WPW_FUSION,      IDC_WPW_SITE_BUILDER,
                                              IDC_WPW_OTHER_EDITOR};
constexpr std::array<int, 3> kFtpRadios = {IDC_WPW_FTP_UNKNOWN, IDC_WPW_FTP_NO_PROGRAM, IDC_WPW_FTP_KNOWN};
// The pages in the order a plain Back or Next follows.
constexpr std::array<platform::UINT, 7> kPageOrder = {IDD_WPW_ASSESS,       IDD_WPW_TUTORIAL,       IDD_WPW_CODE,
                                                      IDD_WPW_FTP_BASICS,   IDD_WPW_FTP_PROGRAMS,   IDD_WPW_FTP_PROCEDURES,
                                                      IDD_WPW_GENERIC};
// Positions in kEditorRadios: 2 is IDC_WPW_FRONTPAGE and 6 is IDC_WPW_OTHER_EDITOR.
constexpr int kEditorFrontPage = 2, kEditorNoneOther = 6;

const char* WizardPageCaption(platform::UINT pageId)
{
    switch (pageId) {
    case IDD_WPW_ASSESS:
        return "Assess Web Skills and Tools";
    case IDD_WPW_TUTORIAL:
        return "Add to Web Page Tutorial";
    case IDD_WPW_CODE:
        return "Display Web Page Code";
    case IDD_WPW_FTP_BASICS:
        return "FTP Basics";
    case IDD_WPW_FTP_PROGRAMS:
        return "FTP Programs";
    case IDD_WPW_FTP_PROCEDURES:
        return "FTP Check-List";
    case IDD_WPW_GENERIC:
        return "Add Flash Movie to Web Page - Generic Approach";
    default:
        return "";
    }
}

// Loading checks the radio at position index and clears the others, so an index outside the array
// clears them all. Saving sets index to the position of a checked radio and leaves it unchanged
// when none is checked. An id without a control is skipped but still takes up its position.
template <std::size_t N>
void ExchangeWizardRadios(ui::CDataExchange* dx, ui::CWnd& page, const std::array<int, N>& ids, int& index)
{
    for (std::size_t i = 0; i < N; ++i) {
        ui::CWnd* radio = page.GetDlgItem(ids[i]);
        if (!radio)
            continue;
        if (!dx->m_bSaveAndValidate)
            radio->SendMessage(platform::BM_SETCHECK, static_cast<int>(i) == index ? 1 : 0);
        else if (radio->SendMessage(platform::BM_GETCHECK) != 0)
            index = static_cast<int>(i);
    }
}

}  // namespace

// The static is created on the first call and every caller gets the same object, so a change
// through the reference is seen by the next wizard opened in this run of the program.
WebWizardAnswers& RememberedWebAnswers()
{
    static WebWizardAnswers answers;
    return answers;
}

CWebWizardPage::CWebWizardPage(platform::UINT templateId, CAddToWebPageWizard* wizard)
    : TStackedPage(templateId, wizard), m_pWizard(wizard)
{
}

// ---- the first page

CAssessWebSkillsPage::CAssessWebSkillsPage(CAddToWebPageWizard* wizard) : CWebWizardPage(IDD_WPW_ASSESS, wizard)
{
    const WebWizardAnswers& remembered = RememberedWebAnswers();
    m_nHtmlSkill = remembered.m_nWebHtmlSkillChoice;
    m_nWebEditor = remembered.m_nWebEditorChoice;
    m_nFtpSkill = remembered.m_nWebFtpSkillChoice;
}

void CAssessWebSkillsPage::DoDataExchange(ui::CDataExchange* dx)
{
    CWebWizardPage::DoDataExchange(dx);
    ExchangeWizardRadios(dx, *this, kHtmlRadios, m_nHtmlSkill);
    ExchangeWizardRadios(dx, *this, kEditorRadios, m_nWebEditor);
    ExchangeWizardRadios(dx, *this, kFtpRadios, m_nFtpSkill);
}

bool CAssessWebSkillsPage::OnInitDialog()
{
    CWebWizardPage::OnInitDialog();
    TakeRememberedAnswers();
    return true;
}

// Also called from the tutorial's Back, when the page may already have its window; the radios are
// refreshed only if that window exists, while the members are set either way.
void CAssessWebSkillsPage::TakeRememberedAnswers()
{
    const WebWizardAnswers& remembered = RememberedWebAnswers();
    m_nHtmlSkill = remembered.m_nWebHtmlSkillChoice;
    m_nWebEditor = remembered.m_nWebEditorChoice;
    m_nFtpSkill = remembered.m_nWebFtpSkillChoice;
    if (m_hWnd)
        UpdateData(false);
}

// Back is off because this is the first entry of kPageOrder; a step back from it would give index
// -1, which Go ignores.
void CAssessWebSkillsPage::OnSetActive() { m_pWizard->SetWizardButtons(false, true, false); }

int CAssessWebSkillsPage::OnWizardNext()
{
    UpdateData(true);
    // Later pages read the answers from the wizard, not from this page, so they must be copied
    // before any page is chosen.
    m_pWizard->m_nHtmlSkill = m_nHtmlSkill;
    m_pWizard->m_nWebEditor = m_nWebEditor;
    m_pWizard->m_nFtpSkill = m_nFtpSkill;
    WebWizardAnswers& remembered = RememberedWebAnswers();
    remembered.m_nWebHtmlSkillChoice = m_nHtmlSkill;
    remembered.m_nWebEditorChoice = m_nWebEditor;
    remembered.m_nWebFtpSkillChoice = m_nFtpSkill;
    // Good HTML skills need a tutorial only for the editors that hide the code.
    const bool tutorial = m_nHtmlSkill == 1 ? (m_nWebEditor == kEditorFrontPage || m_nWebEditor == 3 || m_nWebEditor == 5)
                                            : m_nWebEditor != kEditorNoneOther;
    // With skill 1 and editor 0 no tutorial is needed and the code page follows; with skill 0 and
    // editor 6 the generic page follows. Skill 0 with editor 1 goes on to the tutorial.
    if (!tutorial)
        return m_nHtmlSkill == 1 ? IDD_WPW_CODE : IDD_WPW_GENERIC;
    if (CGoToTutorial* page = m_pWizard->m_pTutorialPage) {
        // The string ids must run on in the order of kEditorRadios: editor 3 takes the base id
        // plus 3. Editor 6 does not get this far, so offsets 0 to 5 are used.
        page->m_nTutorialTextId = IDS_WPW_TUTORIAL_TEXT + m_nWebEditor;
        page->m_nTutorialUrlId = IDS_WPW_TUTORIAL_URL + m_nWebEditor;
    }
    // The tutorial comes right after this page in kPageOrder, so the plain step reaches it.
    return 0;
}

// Finish stores the remembered answers but not the wizard's copies, as OnFinish ends the dialog
// next and no further page reads them.
bool CAssessWebSkillsPage::OnWizardFinish()
{
    UpdateData(true);
    WebWizardAnswers& remembered = RememberedWebAnswers();
    remembered.m_nWebHtmlSkillChoice = m_nHtmlSkill;
    remembered.m_nWebEditorChoice = m_nWebEditor;
    remembered.m_nWebFtpSkillChoice = m_nFtpSkill;
    return true;
}

// ---- the tutorial

CGoToTutorial::CGoToTutorial(CAddToWebPageWizard* wizard) : CWebWizardPage(IDD_WPW_TUTORIAL, wizard) {}

void CGoToTutorial::DoDataExchange(ui::CDataExchange* dx)
{
    CWebWizardPage::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_WPW_LINK, m_Link);
}

bool CGoToTutorial::OnInitDialog()
{
    CWebWizardPage::OnInitDialog();
    ShowLink();
    return true;
}

void CGoToTutorial::ShowLink()
{
    // Ids not yet given show an empty link.
    m_Link.SetLinkText(m_nTutorialTextId ? platform::LoadString(m_nTutorialTextId) : std::string());
    m_Link.SetLinkUrl(m_nTutorialUrlId ? platform::LoadString(m_nTutorialUrlId) : std::string());
    // The page is already drawn when it is given its link.
    if (m_Link.m_hWnd)
        m_Link.Invalidate(true);
}

void CGoToTutorial::OnSetActive()
{
    m_pWizard->SetWizardButtons(true, true, false);
    // The first page may have set other string ids since this page was initialised, so the link is
    // filled in again on each activation.
    ShowLink();
}

int CGoToTutorial::OnWizardBack()
{
    if (m_pWizard->m_pAssessPage)
        m_pWizard->m_pAssessPage->TakeRememberedAnswers();
    return 0;
}

// For editor 2 the code page is skipped and the FTP answer picks the page; the other editors take
// the plain step to the code page.
int CGoToTutorial::OnWizardNext()
{
    return m_pWizard->m_nWebEditor == kEditorFrontPage ? m_pWizard->FtpPageOfSkill() : 0;
}

// ---- the code

CAddCodePage::CAddCodePage(CAddToWebPageWizard* wizard, CZevDoc& doc)
    : CWebWizardPage(IDD_WPW_CODE, wizard), CSwfCodePanel(doc, *this, IDC_WPW_CREATE_SWF, true)
{
}

void CAddCodePage::DoDataExchange(ui::CDataExchange* dx)
{
    CWebWizardPage::DoDataExchange(dx);
    ExchangePanel(dx);
}

bool CAddCodePage::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return CWebWizardPage::PreTranslateMessage(msg);
}

bool CAddCodePage::OnInitDialog()
{
    InitPanel();
    CWebWizardPage::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    ShowPanelControls();
    return true;
}

void CAddCodePage::OnTimer(std::uintptr_t id)
{
    PanelTimer(id);
    CWebWizardPage::OnTimer(id);
}

void CAddCodePage::OnSetActive() { m_pWizard->SetWizardButtons(true, true, false); }

// Back skips the tutorial.
int CAddCodePage::OnWizardBack() { return IDD_WPW_ASSESS; }

int CAddCodePage::OnWizardNext()
{
    // Next reads the box directly, so the subfolder is taken over before the page is left; Back
    // does not do this.
    m_sSwfSubfolder = GetDlgItemText(IDC_PH_SUBFOLDER);
    return m_pWizard->FtpPageOfSkill();
}

// ---- copying the files to the server

CFtpBasicsPage::CFtpBasicsPage(CAddToWebPageWizard* wizard) : CWebWizardPage(IDD_WPW_FTP_BASICS, wizard) {}

void CFtpBasicsPage::OnSetActive() { m_pWizard->SetWizardButtons(true, true, false); }

int CFtpBasicsPage::OnWizardBack()
{
    // The tutorial's Next leaves out the code page for this editor, so Back leaves it out too and
    // returns to the questions.
    if (m_pWizard->m_nWebEditor == kEditorFrontPage)
        return IDD_WPW_ASSESS;
    // Repeats the first page's choice: skill 0 with editor 6 came by the generic page, while skill
    // 0 with editor 1 came by the code page.
    return m_pWizard->m_nHtmlSkill == 1 || m_pWizard->m_nWebEditor != kEditorNoneOther ? IDD_WPW_CODE : IDD_WPW_GENERIC;
}

int CFtpBasicsPage::OnWizardNext() { return m_pWizard->m_nFtpSkill == 2 ? IDD_WPW_FTP_PROCEDURES : 0; }

CFtpProgramsPage::CFtpProgramsPage(CAddToWebPageWizard* wizard) : CWebWizardPage(IDD_WPW_FTP_PROGRAMS, wizard) {}

bool CFtpProgramsPage::OnInitDialog()
{
    CWebWizardPage::OnInitDialog();
    static constexpr std::array<std::pair<int, const char*>, 3> links = {{
        {IDC_WPW_FILEZILLA, "https://filezilla-project.org/"},
        {IDC_WPW_WS_FTP, "https://www.ipswitch.com/ftp-client"},
        {IDC_WPW_SNAPFILES, "https://www.snapfiles.com/freeware/network/fwftp.html"},
    }};
    // The visible text is the one the control already has; only the address comes from the table.
    // m_Links has three elements, so a longer table needs a larger array as well.
    for (std::size_t i = 0; i < links.size(); ++i) {
        m_Links[i].SubclassDlgItem(links[i].first, this);
        m_Links[i].SetLinkText(GetDlgItemText(links[i].first));
        m_Links[i].SetLinkUrl(links[i].second);
    }
    return true;
}

void CFtpProgramsPage::OnSetActive() { m_pWizard->SetWizardButtons(true, true, false); }

int CFtpProgramsPage::OnWizardBack()
{
    // Answer 0 passes the basics page first, while answer 1 enters the FTP pages here.
    if (m_pWizard->m_nFtpSkill == 0)
        return IDD_WPW_FTP_BASICS;
    return m_pWizard->m_nHtmlSkill == 1 || m_pWizard->m_nWebEditor != kEditorNoneOther ? IDD_WPW_CODE : IDD_WPW_GENERIC;
}

int CFtpProgramsPage::OnWizardNext() { return 0; }

CFtpProceduresPage::CFtpProceduresPage(CAddToWebPageWizard* wizard) : CWebWizardPage(IDD_WPW_FTP_PROCEDURES, wizard)
{
}

// The only page that enables Finish. Turning Next off also makes Enter finish, because OnNext
// tests that button.
void CFtpProceduresPage::OnSetActive() { m_pWizard->SetWizardButtons(true, false, true); }

int CFtpProceduresPage::OnWizardBack()
{
    // Answers 0 and 1 both pass the programs page on their way here; answer 2 comes straight to
    // this page through FtpPageOfSkill.
    if (m_pWizard->m_nFtpSkill == 0 || m_pWizard->m_nFtpSkill == 1)
        return IDD_WPW_FTP_PROGRAMS;
    return m_pWizard->m_nHtmlSkill == 1 || m_pWizard->m_nWebEditor != kEditorNoneOther ? IDD_WPW_CODE : IDD_WPW_GENERIC;
}

// ---- the user's own page edited

CAddMovieToHTMLPage::CAddMovieToHTMLPage(CAddToWebPageWizard* wizard, CZevDoc& doc)
    : CWebWizardPage(IDD_WPW_GENERIC, wizard), CAddMoviePanel(doc, *this, true)
{
    // "Save As..." carries the OK id; a page never closes on it.
    OnCommandId(platform::IDOK, [this] { SaveWebPage(); });
}

void CAddMovieToHTMLPage::DoDataExchange(ui::CDataExchange* dx)
{
    CWebWizardPage::DoDataExchange(dx);
    ExchangePanel(dx);
}

bool CAddMovieToHTMLPage::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return CWebWizardPage::PreTranslateMessage(msg);
}

bool CAddMovieToHTMLPage::OnInitDialog()
{
    CWebWizardPage::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    InitPanel();
    return true;
}

void CAddMovieToHTMLPage::OnSetActive() { m_pWizard->SetWizardButtons(true, true, false); }

// The answer must be a page id: this page is last in kPageOrder, so 0 would lead to the FTP
// check-list. The test file is deleted on Back and on Next alike.
int CAddMovieToHTMLPage::OnWizardBack()
{
    DeleteTestFile();
    return IDD_WPW_ASSESS;
}

int CAddMovieToHTMLPage::OnWizardNext()
{
    DeleteTestFile();
    // A plain step from index 6 would give 7, past the end of kPageOrder, and Go would do nothing.
    return m_pWizard->FtpPageOfSkill();
}

// ---- the wizard

CAddToWebPageWizard::CAddToWebPageWizard(CZevDoc& doc, ui::CWnd* parent)
    : TStackedDialog(IDC_WPW_PLACEHOLDER, IDD_WEB_PAGE_WIZARD, parent), m_Doc(doc)
{
    OnCommandId(IDC_WPW_BACK, [this] { OnBack(); });
    OnCommandId(IDC_WPW_NEXT, [this] { OnNext(); });
    OnCommandId(IDC_WPW_FINISH, [this] { OnFinish(); });
}

bool CAddToWebPageWizard::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    // Pages must be added in the order of kPageOrder, because Go uses the active page's index as
    // an index into that array.
    for (platform::UINT page : kPageOrder)
        AddPage(page);
    SetPage(IDD_WPW_ASSESS);
    return true;
}

// The first page and the tutorial reach each other through the pointers stored here. These are
// null until the page is made, so both test them before use.
TStackedPage* CAddToWebPageWizard::CreatePage(platform::UINT pageId)
{
    switch (pageId) {
    case IDD_WPW_ASSESS:
        return m_pAssessPage = new CAssessWebSkillsPage(this);
    case IDD_WPW_TUTORIAL:
        return m_pTutorialPage = new CGoToTutorial(this);
    case IDD_WPW_CODE:
        return m_pCodePage = new CAddCodePage(this, m_Doc);
    case IDD_WPW_FTP_BASICS:
        return new CFtpBasicsPage(this);
    case IDD_WPW_FTP_PROGRAMS:
        return new CFtpProgramsPage(this);
    case IDD_WPW_FTP_PROCEDURES:
        return new CFtpProceduresPage(this);
    case IDD_WPW_GENERIC:
        return m_pGenericPage = new CAddMovieToHTMLPage(this, m_Doc);
    default:
        return nullptr;
    }
}

void CAddToWebPageWizard::OnPageChanged(platform::UINT pageId, bool shown)
{
    // Only the page being shown sets the caption, so a notice about a page being hidden cannot
    // overwrite it.
    if (!shown)
        return;
    SetDlgItemText(IDC_WPW_CAPTION, WizardPageCaption(pageId));
}

void CAddToWebPageWizard::SetWizardButtons(bool back, bool next, bool finish)
{
    // The first entry spells out std::pair so that the list's type can be deduced; the other two
    // take their type from it.
    for (auto [id, enabled] : {std::pair{IDC_WPW_BACK, back}, {IDC_WPW_NEXT, next}, {IDC_WPW_FINISH, finish}})
        if (ui::CWnd* button = GetDlgItem(id))
            button->EnableWindow(enabled);
}

// Any answer other than 0 or 1 leads to the check-list.
int CAddToWebPageWizard::FtpPageOfSkill() const
{
    return m_nFtpSkill == 0 ? IDD_WPW_FTP_BASICS : m_nFtpSkill == 1 ? IDD_WPW_FTP_PROGRAMS : IDD_WPW_FTP_PROCEDURES;
}

// Answer 0 moves by step within kPageOrder: from the tutorial at index 1, step 1 gives index 2,
// the code page. A step past either end leaves the page as it is. Other answers are taken as page
// ids without a check.
void CAddToWebPageWizard::Go(int answer, int step)
{
    if (answer == CWebWizardPage::kStay)
        return;
    if (answer == 0) {
        const int index = GetActivePageIndex() + step;
        if (index < 0 || index >= static_cast<int>(kPageOrder.size()))
            return;
        answer = static_cast<int>(kPageOrder[index]);
    }
    SetPage(static_cast<platform::UINT>(answer));
}

void CAddToWebPageWizard::OnBack()
{
    TStackedPageHelper* helper = GetActivePage();
    if (auto* page = helper ? dynamic_cast<CWebWizardPage*>(helper->m_pPage) : nullptr)
        Go(page->OnWizardBack(), -1);
}

// Enter arrives here through OnOK and not through the button, so a disabled Next does not stop it
// and its state has to be tested here.
void CAddToWebPageWizard::OnNext()
{
    TStackedPageHelper* helper = GetActivePage();
    auto* page = helper ? dynamic_cast<CWebWizardPage*>(helper->m_pPage) : nullptr;
    if (!page)
        return;
    // On a page without Next, Enter finishes.
    if (ui::CWnd* next = GetDlgItem(IDC_WPW_NEXT); next && !next->IsWindowEnabled()) {
        OnFinish();
        return;
    }
    Go(page->OnWizardNext(), 1);
}

// The active page can refuse by returning false; with no wizard page active the dialog closes at
// once.
void CAddToWebPageWizard::OnFinish()
{
    TStackedPageHelper* helper = GetActivePage();
    auto* page = helper ? dynamic_cast<CWebWizardPage*>(helper->m_pPage) : nullptr;
    if (page && !page->OnWizardFinish())
        return;
    EndDialog(ui::IDOK);
}

}  // namespace publish
