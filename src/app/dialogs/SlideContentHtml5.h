// "Slide" in the HTML5 styles: a slide's picture, its duration and its
// HTML5 transition, chosen in the transitions gallery. The caller takes the
// picture and the duration back after OK; the transition is changed on the
// slide itself, and Cancel gives back the one it had.
#pragma once

#include <memory>
#include <string>

#include "app/dialogs/SlideShowContent.h"
#include "ui/Wnd.h"

class CEditingHost;
class CHeldEffect;

class CSlideContentHtml5 : public ui::CDialog {
public:
    CSlideContentHtml5(CShapeSlideShow* show, CSlidePage& slide, CZevDoc& doc, CZevApp* app,
                       ui::CWnd* parent = nullptr, CEditingHost* host = nullptr);
    ~CSlideContentHtml5() override;

    std::string m_sImageFile;
    std::string m_sDuration;
    SlideContentChoosers m_Choosers;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ChooseTransition();
    void ShowTransition();

    CShapeSlideShow* m_pShow;
    CSlidePage* m_pSlide;
    CZevDoc* m_pDoc;
    CZevApp* m_pApp;
    CEditingHost* m_pHost;
    // Set once the gallery was opened; the transition the slide had then.
    bool m_bTransitionChanged = false;
    std::unique_ptr<CHeldEffect> m_pKept;
};
