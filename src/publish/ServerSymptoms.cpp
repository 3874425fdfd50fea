/*
 * Runs a small wizard that asks for a symptom and leads to one page of advice. The pages are
 * registered when the dialog opens, CreatePage builds the object for a page id, and SetPage moves
 * between them. OnNext turns the checked radio button into the next page, and OnPageChanged brings
 * the caption and the buttons into line with the page shown.
 */
#include "publish/ServerSymptoms.h"

#include "serversymptoms.h"

namespace publish {

namespace {

const char* PageCaption(platform::UINT pageId)
{
    switch (pageId) {
    case IDD_SSW_SYMPTOMS:
        return "Symptoms of Problem";
    case IDD_SSW_NOT_ON_SERVER:
        return "Media File Not Playing";
    case IDD_SSW_FTP_CHECKS:
        return "FTP Check-List";
    case IDD_SSW_TOO_LARGE:
        return "Animation Download is Slow";
    default:
        return "";
    }
}

}  // namespace

// The four pages differ only in their dialog resource; the wizard handles the buttons and reads
// the radio buttons itself.
CServerSymptomsPage::CServerSymptomsPage(ui::CWnd* parent) : TStackedPage(IDD_SSW_SYMPTOMS, parent) {}
CNotOnServerPage::CNotOnServerPage(ui::CWnd* parent) : TStackedPage(IDD_SSW_NOT_ON_SERVER, parent) {}
CFtpCheckListPage::CFtpCheckListPage(ui::CWnd* parent) : TStackedPage(IDD_SSW_FTP_CHECKS, parent) {}
CSwfTooLargePage::CSwfTooLargePage(ui::CWnd* parent) : TStackedPage(IDD_SSW_TOO_LARGE, parent) {}

CServerSymptomsWizard::CServerSymptomsWizard(ui::CWnd* parent)
    : TStackedDialog(IDC_SSW_PLACEHOLDER, IDD_SERVER_SYMPTOMS, parent)
{
    // Back goes straight to the symptoms, since no advice page leads to another.
    OnCommandId(IDC_SSW_NEXT, [this] { OnNext(); });
    OnCommandId(IDC_SSW_BACK, [this] { SetPage(IDD_SSW_SYMPTOMS); });
    OnCommandId(IDC_SSW_FINISH, [this] { EndDialog(ui::IDOK); });
}

bool CServerSymptomsWizard::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    // The pages are added before the first SetPage, which picks one of them by its id.
    for (platform::UINT page : {IDD_SSW_SYMPTOMS, IDD_SSW_NOT_ON_SERVER, IDD_SSW_FTP_CHECKS, IDD_SSW_TOO_LARGE})
        AddPage(page);
    SetPage(IDD_SSW_SYMPTOMS);
    return true;
}

TStackedPage* CServerSymptomsWizard::CreatePage(platform::UINT pageId)
{
    switch (pageId) {
    case IDD_SSW_SYMPTOMS:
        return new CServerSymptomsPage(this);
    case IDD_SSW_NOT_ON_SERVER:
        return new CNotOnServerPage(this);
    case IDD_SSW_FTP_CHECKS:
        return new CFtpCheckListPage(this);
    case IDD_SSW_TOO_LARGE:
        return new CSwfTooLargePage(this);
    // An id without a class of its own gets a plain stacked page built from that resource.
    default:
        return new TStackedPage(pageId, this);
    }
}

void CServerSymptomsWizard::OnPageChanged(platform::UINT pageId, bool shown)
{
    // A page being hidden changes nothing, so the caption and buttons follow only the page that
    // appears.
    if (!shown)
        return;
    SetDlgItemText(IDC_SSW_CAPTION, PageCaption(pageId));
    // The symptoms lead on with Next; every page of advice ends the wizard.
    const bool first = pageId == IDD_SSW_SYMPTOMS;
    for (auto [id, enabled] : {std::pair{IDC_SSW_BACK, !first}, {IDC_SSW_NEXT, first}, {IDC_SSW_FINISH, !first}})
        if (ui::CWnd* button = GetDlgItem(id))
            button->EnableWindow(enabled);
}

// The index of the checked radio button becomes m_Symptom: 0 leads to the media file page, 2 to
// the slow download page. Both 1 and -1, which means nothing is checked or the page was not found,
// lead to the FTP check-list. The old choice is cleared first so that it cannot carry over after
// Back.
void CServerSymptomsWizard::OnNext()
{
    m_Symptom = -1;
    if (TStackedPageHelper* symptoms = FindPage(IDD_SSW_SYMPTOMS); symptoms && symptoms->m_pPage) {
        const int radios[] = {IDC_SSW_MEDIA, IDC_SSW_FAILS, IDC_SSW_SLOW};
        for (int i = 0; i < 3; ++i)
            if (ui::CWnd* radio = symptoms->m_pPage->GetDlgItem(radios[i]);
                radio && radio->SendMessage(platform::BM_GETCHECK) != 0)
                m_Symptom = i;
    }
    SetPage(m_Symptom == 0 ? IDD_SSW_NOT_ON_SERVER : m_Symptom == 2 ? IDD_SSW_TOO_LARGE : IDD_SSW_FTP_CHECKS);
}

}  // namespace publish
