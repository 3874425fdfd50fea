/*
 * Edits one slide's image file, duration and transition. The image and duration stay in the
 * dialog's own strings, while the transition gallery is given the slide itself, so the first visit
 * sets a clone of the old transition aside. OK drops that clone, and Cancel moves it back into the
 * slide.
 */
#include "app/dialogs/SlideContentHtml5.h"

#include "app/dialogs/Html5Galleries.h"
#include "document/ZevDoc.h"
#include "html5galleries.h"
#include "model/effect/HeldEffect.h"
#include "model/shape/component/ComponentParts.h"
#include "platform/Messages.h"

CSlideContentHtml5::CSlideContentHtml5(CShapeSlideShow* show, CSlidePage& slide, CZevDoc& doc, CZevApp* app,
                                       ui::CWnd* parent, CEditingHost* host)
    : CDialog(IDD_SLIDE_CONTENT_HTML5, parent), m_pShow(show), m_pSlide(&slide), m_pDoc(&doc), m_pApp(app),
      m_pHost(host)
{
}

CSlideContentHtml5::~CSlideContentHtml5() = default;

bool CSlideContentHtml5::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_SCH_IMAGE, m_sImageFile);
    SetDlgItemText(IDC_SCH_DURATION, m_sDuration);
    ShowTransition();
    return true;
}

void CSlideContentHtml5::ShowTransition() { SetDlgItemText(IDC_SCH_TRANSITION, SlideTransitionTitle(*m_pSlide)); }

void CSlideContentHtml5::ChooseTransition()
{
    // What the slide had before the first visit is what Cancel gives back.
    if (!m_bTransitionChanged) {
        // Kept apart from m_pKept because a null m_pKept after a visit has a meaning of its own:
        // the slide had no transition.
        m_bTransitionChanged = true;
        if (const CHeldEffect* transition = m_pSlide->GetHtml5Transition())
            m_pKept.reset(static_cast<CHeldEffect*>(transition->Clone()));
    }
    CTransitionsHtml5 gallery(*m_pSlide, m_pHost, this, *m_pDoc, m_pApp, this);
    gallery.DoModal();
    ShowTransition();
}

bool CSlideContentHtml5::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::HIWORD(wParam) == platform::BN_CLICKED) {
        switch (platform::LOWORD(wParam)) {
        case IDC_SCH_IMAGE_BROWSE:
            if (ChooseSlideImage(*this, *m_pDoc, m_Choosers, m_sImageFile))
                SetDlgItemText(IDC_SCH_IMAGE, m_sImageFile);
            return true;
        case IDC_SCH_TRANSITION_BROWSE:
            ChooseTransition();
            return true;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CSlideContentHtml5::OnOK()
{
    // The duration is read only here, so Cancel leaves m_sDuration unchanged.
    m_sDuration = GetDlgItemText(IDC_SCH_DURATION);
    m_pKept.reset();
    EndDialog(ui::IDOK);
}

void CSlideContentHtml5::OnCancel()
{
    // Without a visit m_pKept is null as well, and passing it on would replace a transition the
    // user never touched.
    if (m_bTransitionChanged)
        m_pSlide->SetHtml5Transition(std::move(m_pKept));
    EndDialog(ui::IDCANCEL);
}
