// The kinds of the fill dialog: the modeless windows that change the
// document (line colour and solid fill of the selected shapes, the movie's
// background) with Preview, and the modal choosers whose callers read the
// colour (plain colour, preference colours, the bones colour, the colour of
// unselected points). Also the line thickness dialog and the bones page of
// the preferences.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editing/dialogs/FillDlg.h"
#include "ui/controls/ColorBtn.h"

class CMainFrameState;
class CVKeyFrame;
class ShapeByFrame;

namespace editing {

// Runs `edit` on each key frame of the selection scope that holds records,
// each after its part of one undo step `label`. False when none was changed.
bool ChangeOverScope(CEditingHost& host, const char* label, const std::function<void(CVKeyFrame&)>& edit);
// The same for the frames `changes` answers true for: a frame the edit would
// leave as it is records no step.
bool ChangeOverScope(CEditingHost& host, const char* label, const std::function<bool(const CVKeyFrame&)>& changes,
                     const std::function<void(CVKeyFrame&)>& edit);

// Modal, no transparency, no Preview: the caller reads GetColor after IDOK.
class CBasicColorNoTransDlg : public CFillDlg {
public:
    CBasicColorNoTransDlg(platform::COLORREF color, CEditingHost* host, ui::CWnd* mainWnd);
};

// Modal, with transparency, no Preview: the caller reads GetColor and
// GetTransparency (0 to 255) after IDOK.
class CBasicColorWithTransDlg : public CFillDlg {
public:
    CBasicColorWithTransDlg(platform::COLORREF color, int transparency, CEditingHost* host, ui::CWnd* mainWnd);
};

// Which stop of a filter's gradient may not move: a gradient bevel keeps
// its middle one, a gradient glow its first.
enum class FixedStop { kNone, kMiddle, kFirst };

// Modal, a gradient without transparency: the caller reads the markers
// after IDOK.
class CBasicGradientNoTransDlg : public CFillDlg {
public:
    CBasicGradientNoTransDlg(const CGradient* gradient, CEditingHost* host, ui::CWnd* mainWnd,
                             FixedStop fixed = FixedStop::kNone);
};

// A gradient parameter row's text edited in the gradient chooser: the new
// text after OK, false on Cancel.
bool ChooseGradientRowText(const std::string& rowText, CEditingHost* host, ui::CWnd* mainWnd, std::string& chosen,
                           FixedStop fixed = FixedStop::kNone);

// The colours of the preferences: OK hands the colour to TakeColor.
class COptionsColorDlg : public CFillDlg {
public:
    COptionsColorDlg(ui::CWnd* owner, platform::COLORREF color, CEditingHost* host, ui::CWnd* mainWnd,
                     platform::UINT templateId = 470);
    void Apply() override { TakeColor(GetColor()); }
    virtual void TakeColor(platform::COLORREF) {}

protected:
    ui::CWnd* m_pOwner;
};

class CBonesOptionsPage;

class CBonesColorDlg : public COptionsColorDlg {
public:
    CBonesColorDlg(CBonesOptionsPage* page, platform::COLORREF color, CEditingHost* host, ui::CWnd* mainWnd);
    void TakeColor(platform::COLORREF color) override;

private:
    CBonesOptionsPage* m_pPage;
};

// The main window's colour of points that are not selected.
class CUnselectedPointColorDlg : public CFillDlg {
public:
    CUnselectedPointColorDlg(platform::COLORREF color, CEditingHost* host, ui::CWnd* mainWnd);
    void Apply() override;
};

// Line colour of the selected shapes (modeless).
class CBorderColorDlg : public CFillDlg {
public:
    CBorderColorDlg(platform::COLORREF color, int transparency, CEditingHost* host, ui::CWnd* mainWnd);
    void Apply() override;
    void Preview() override;
    void RevertPreview() override;
};

// Who a palette entry's colour window reports to.
class CPaletteColorOwner {
public:
    virtual ~CPaletteColorOwner() = default;
    // `transparency` 0 to 255.
    virtual void SetPaletteEntry(int entry, platform::COLORREF color, int transparency) = 0;
    virtual void CancelPaletteColor() = 0;
};

// One entry of a palette (modeless): OK hands the colour and transparency
// to the owner with the entry's index, Cancel and Close tell it so.
class CPaletteColorDlg : public CFillDlg {
public:
    CPaletteColorDlg(platform::COLORREF color, int transparency, CEditingHost* host, ui::CWnd* mainWnd, int entry,
                     CPaletteColorOwner* owner);
    void Apply() override;
    void CancelFill() override;
    void CloseFill() override;

    int m_nEntry;

private:
    CPaletteColorOwner* m_pOwner;
};

// Who the progress bar's colour goes to: its two fields and its button.
class CProgressBarColorOwner {
public:
    virtual ~CProgressBarColorOwner() = default;
    virtual void TakeBarColor(platform::COLORREF color, int transparency) = 0;
};

// The progress bar's colour (modal, with transparency).
class CProgressBarColorDlg : public CFillDlg {
public:
    CProgressBarColorDlg(platform::COLORREF color, int transparency, CEditingHost* host, ui::CWnd* mainWnd,
                         CProgressBarColorOwner* owner);
    void Apply() override;

private:
    CProgressBarColorOwner* m_pOwner;
};

// Solid or gradient fill of the selected shapes (modeless).
class CFillBodyDlg : public CFillDlg {
public:
    CFillBodyDlg(platform::COLORREF color, int transparency, CEditingHost* host, ui::CWnd* mainWnd);
    // The shape's image fill (mode 2) or else its gradient (mode 1), with
    // the image's offset taken from the shape's top-left.
    void TakeShapeFill(const ShapeByFrame& record);
    // The image page keeps no swatches: Add, Select and Remove go away.
    void OnPageChanged(platform::UINT pageId, bool shown) override;
    void Apply() override;
    void Preview() override;
    void RevertPreview() override;
    void CancelFill() override;
    void CloseFill() override;
};

// The movie's background colour (modeless, no transparency, no undo step).
class CBackgroundColorDlg : public CFillDlg {
public:
    CBackgroundColorDlg(platform::COLORREF color, CEditingHost* host, ui::CWnd* mainWnd);
    void Apply() override;
    void Preview() override;
    void RevertPreview() override;
    void CancelFill() override;
    void CloseFill() override;

private:
    platform::COLORREF m_SavedBackground = 0;
};

// The colour windows of the drawing tools' option pages: OK stores the
// colour new shapes take and tells the page (by its window, which may be
// gone by then) to show it.
class CDrawFillColorDlg : public CFillDlg {
public:
    CDrawFillColorDlg(platform::COLORREF color, int transparency, CMainFrameState& settings, platform::HWND page);
    void Apply() override;

protected:
    virtual void Store(platform::COLORREF color, int transparency);
    CMainFrameState& m_Settings;
    platform::HWND m_hPage;
};

class CDrawLineColorDlg : public CDrawFillColorDlg {
public:
    using CDrawFillColorDlg::CDrawFillColorDlg;

protected:
    void Store(platform::COLORREF color, int transparency) override;
};

class CDrawBorderColorDlg : public CDrawLineColorDlg {
public:
    using CDrawLineColorDlg::CDrawLineColorDlg;
};

// The page command that asks the option page to show the settings again.
constexpr platform::UINT kCmdDrawColorsChanged = 0x7F10;

// The main window keeps the one colour window: it closes the open one,
// makes this one's window from `templateId` and shows it. Set by the main
// window; without it the window is not opened and is deleted.
using ColorWindowOpener = void (*)(void* owner, CFillDlg* dialog, platform::UINT templateId);
void SetColorWindowOpener(ColorWindowOpener opener, void* owner);
// The owner goes: no colour window opens through it any more.
void ReleaseColorWindowOpener(void* owner);
void OpenColorWindow(CFillDlg* dialog, platform::UINT templateId);
// The template a modeless colour window is made from on this screen: below
// 100 dots per inch its larger layout, where it has one.
platform::UINT ScreenColorTemplate(platform::UINT templateId);
platform::UINT ScreenColorTemplate(platform::UINT templateId, int dotsPerInch);

// "Line Thickness": the list's index is the thickness (0 to 24).
class CBorderThickDlg : public ui::CDialog {
public:
    explicit CBorderThickDlg(int thickness, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    int m_nThickness;
};

// Where the bones page keeps the bones colour: the preferences dialog.
class CBonesColorOwner {
public:
    virtual ~CBonesColorOwner() = default;
    virtual platform::COLORREF GetBonesColor() const = 0;
    virtual void SetBonesColor(platform::COLORREF color) = 0;
    // Closes the main window's colour windows before the modal chooser.
    virtual void CloseColorWindows() {}
};

class CBonesOptionsPage : public TStackedPage {
public:
    explicit CBonesOptionsPage(CBonesColorOwner& owner, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void SetBonesColor(platform::COLORREF color);

    ui::CColorBtn m_BonesColor;
    ui::CColorBtn m_JointColor;
    ui::CColorBtn m_ShapePointColor;
    ui::CColorBtn m_CurvePointColor;
    CBonesColorOwner& m_Owner;
    // The modal chooser's run; tests answer it.
    std::intptr_t (*m_pRunChooser)(CBonesColorDlg& dialog) = nullptr;
};

}  // namespace editing
