// The slides of a slide-show component ("Slide Show Content") and one
// slide ("Slide"), edited in place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/ColorBtn.h"

class CZevDoc;
class CZevApp;
class CShapeSlideShow;
class CSlidePage;
class CTextOverlayItem;
class CHeldEffect;

// Hooks the tests answer instead of the file and colour choosers.
struct SlideContentChoosers {
    std::function<bool(std::string& path)> image;
    std::function<bool(std::string& path)> sound;
    std::function<bool(platform::COLORREF& colour)> colour;
};

class CSlideContentDlg : public ui::CDialog {
public:
    bool PreTranslateMessage(platform::MSG* msg) override;
    CSlideContentDlg(platform::UINT templateId, CShapeSlideShow* show, CSlidePage* slide, CZevDoc* doc,
                     CZevApp* app, ui::CWnd* parent = nullptr);
    ~CSlideContentDlg() override;
    int GetOverlayCount() const { return static_cast<int>(m_Overlays.size()); }
    CTextOverlayItem* GetOverlayAt(int index) const;
    // The values into the slide, its overlays replaced by the dialog's.
    void WriteBack(CSlidePage& slide) const;

    std::string m_sTransitionId;
    int m_nCropScale = 2;
    int m_nTransitionTime = 1;
    std::string m_sDuration;
    int m_nTone = 0;
    int m_nOverlayTransition = 1;
    std::string m_sImageFile;
    std::string m_sLabel;
    std::string m_sSoundFile;
    platform::COLORREF m_crBackground = 0xFFFFFF;
    int m_nImageLoad = 0;
    int m_nSoundLoad = 1;
    int m_nOverlayDuration = 4;
    int m_nOverlayTime = 0;
    std::string m_sHyperlink;
    std::string m_sTarget;
    SlideContentChoosers m_Choosers;
    // Edits an overlay (the "Text Overlay" dialog); tests answer here.
    std::function<void(CTextOverlayItem&)> m_EditOverlay;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;

private:
    bool IsAS3() const;
    void FillOverlays();
    void AddOverlay();
    void EditOverlay();
    void ChooseImage();
    void ChooseSound();
    int Current(int id) const;

    CShapeSlideShow* m_pShow;
    CSlidePage* m_pSlide;
    CZevDoc* m_pDoc;
    CZevApp* m_pApp;
    int m_nOverlay = -1;
    std::vector<std::unique_ptr<CTextOverlayItem>> m_Overlays;
    ui::CColorBtn m_Swatch;
    ui::CToolTipCtrl m_ToolTip;
};

class CSlideShowContent : public ui::CDialog {
public:
    bool PreTranslateMessage(platform::MSG* msg) override;
    CSlideShowContent(CShapeSlideShow* show, CZevDoc* doc, CZevApp* app, ui::CWnd* parent = nullptr);
    ~CSlideShowContent() override;
    // A slide's own editing: the "Slide" dialog for the component's kind;
    // true after OK.
    std::function<bool(CSlidePage&)> m_EditSlide;
    int m_nCurrent = -1;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void Refill();
    void EnableButtons();
    void Add();
    void Edit();
    bool EditSlide(CSlidePage& slide);

    CShapeSlideShow* m_pShow;
    CZevDoc* m_pDoc;
    CZevApp* m_pApp;
    // The values of the last slide added here, the next one's defaults.
    std::unique_ptr<CSlidePage> m_pRemembered;
    ui::CToolTipCtrl m_ToolTip;
};

// The "..." of a slide's image: the chosen picture, relative to the
// document's folder where it can be, or "" when it does not load; false when
// nothing was chosen.
bool ChooseSlideImage(ui::CWnd& owner, CZevDoc& doc, const SlideContentChoosers& choosers, std::string& imageFile);

// A colour button of the slide-show dialogs: `chooser` (or the plain colour
// dialog when there is none) starting from `colour`; a choice goes into
// `colour` and onto `swatch`. False when nothing was chosen.
bool ChooseSwatchColour(ui::CWnd& owner, const std::function<bool(platform::COLORREF&)>& chooser,
                        platform::COLORREF& colour, ui::CColorBtn& swatch);

// The slide's own editing: `CSlideContentHtml5` under the HTML5 styles,
// else `CSlideContentDlg` on the template of the
// component's script version; the values go back to the slide after OK.
// True whether confirmed or cancelled.
bool EditSlidePage(CSlidePage& slide, CShapeSlideShow& show, CZevDoc& doc, CZevApp* app, ui::CWnd* parent);
