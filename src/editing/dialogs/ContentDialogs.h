// The dialogs of the commands that edit what an object or the document
// holds rather than how it looks on the stage: the tween count new key
// frames take, the HTML a div element places on the page, and the look of a
// text field's scroll bar. Each collects and validates; the command applies.
#pragma once

#include <string>

#include "editing/dialogs/FillDlg.h"
#include "model/shape/text/ShapeText.h"
#include "ui/Wnd.h"
#include "ui/controls/ColorBtn.h"
#include "ui/dialogs/ResizingDialog.h"

namespace editing {

class CDefaultTweensDlg : public ui::CDialog {
public:
    explicit CDefaultTweensDlg(int tweens, ui::CWnd* parent = nullptr);
    int m_nTweens;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// How many frames Frames > Increase Movie Length adds, 1..999, with a spin.
class CNumberFramesDlg : public ui::CDialog {
public:
    explicit CNumberFramesDlg(ui::CWnd* parent = nullptr);
    int m_nFrames = 1;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    int m_nSpinPos = 1;
    bool m_bWriting = false;
};

// Resizable; the edit keeps line breaks and scrolls both ways.
class CHtmlDivEditorDlg : public CResizingDialog {
public:
    explicit CHtmlDivEditorDlg(std::string html, ui::CWnd* parent = nullptr);
    std::string m_Html;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// The slider (thumb) and the track of a text field's scroll bar: width,
// border thickness and colour, fill flag and colour. The swatches show the
// colours with their transparency.
// A click on a swatch closes the main window's colour window and runs the
// swatch's colour dialog; OK there stores the colour and transparency.
class CScrollBarSpecDlg : public ui::CDialog {
public:
    enum Swatch { kSliderBorder, kSliderFill, kTrackBorder, kTrackFill };

    // `host` and `mainWnd` go to the colour dialogs; without a host the
    // swatches open nothing.
    explicit CScrollBarSpecDlg(const CScrollSpecs& specs, ui::CWnd* parent = nullptr, CEditingHost* host = nullptr,
                               ui::CWnd* mainWnd = nullptr);
    bool OnInitDialog() override;
    // A swatch's colour and transparency (0 to 255), stored and shown.
    void TakeColor(Swatch swatch, platform::COLORREF color, int transparency);
    void ChooseColor(Swatch swatch);
    CScrollSpecs m_Specs;
    // The colour dialog's run; tests answer it.
    std::intptr_t (*m_pRunChooser)(CFillDlg& dialog) = nullptr;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    ui::CPaletteBtn m_Swatches[4];
    CEditingHost* m_pHost;
    ui::CWnd* m_pMainWnd;
};

// The four colour dialogs of the scroll bar's swatches: modal, with
// transparency; each hands its result to its own swatch of the owner.
class CSliderBorderColorDlg : public CFillDlg {
public:
    CSliderBorderColorDlg(platform::COLORREF color, int transparency, CEditingHost* host, ui::CWnd* mainWnd,
                          CScrollBarSpecDlg* owner);
    void Apply() override;

protected:
    virtual CScrollBarSpecDlg::Swatch Target() const { return CScrollBarSpecDlg::kSliderBorder; }
    CScrollBarSpecDlg* m_pOwner;
};

class CSliderFillColorDlg : public CSliderBorderColorDlg {
public:
    using CSliderBorderColorDlg::CSliderBorderColorDlg;

protected:
    CScrollBarSpecDlg::Swatch Target() const override { return CScrollBarSpecDlg::kSliderFill; }
};

class CTrackBorderColorDlg : public CSliderBorderColorDlg {
public:
    using CSliderBorderColorDlg::CSliderBorderColorDlg;

protected:
    CScrollBarSpecDlg::Swatch Target() const override { return CScrollBarSpecDlg::kTrackBorder; }
};

class CTrackFillColorDlg : public CSliderBorderColorDlg {
public:
    using CSliderBorderColorDlg::CSliderBorderColorDlg;

protected:
    CScrollBarSpecDlg::Swatch Target() const override { return CScrollBarSpecDlg::kTrackFill; }
};

}  // namespace editing
