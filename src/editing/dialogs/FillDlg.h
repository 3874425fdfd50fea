// The one dialog behind every colour choice: a solid colour page (hexagon,
// red, green, blue, transparency and hex edits, the sliders pop-up), a
// gradient page, an image page (a picture file and its transparency), a
// sample and OK, Cancel and Preview. What OK, Preview and Cancel do belongs
// to the kind (ColorDlgs.h). A modeless kind hands its result over itself
// and posts command 497 to the main window, which closes it; a modal kind
// ends with IDOK or IDCANCEL and its caller reads the colour.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/shape/DialogValues.h"
#include "objectlist/gradient/ColorSample.h"
#include "objectlist/gradient/GradientStrip.h"
#include "objectlist/gradient/MultiSlider.h"
#include "ui/controls/ColorAdjust.h"
#include "ui/controls/PreviewMovieBtn.h"
#include "ui/controls/XColorHexagonCtrl.h"
#include "ui/dialogs/StackedDialog.h"

class CDocumentHost;
class CEditingHost;
class CGradient;

namespace editing {

// The main window's command that closes its colour window.
constexpr platform::UINT kCmdCloseColorDialog = 497;
// The eye-dropper tools the dialog may leave current on the stage.
constexpr int kToolColorEyeDropper = 700;
constexpr int kToolGradientEyeDropper = 701;

// Transparency 0..255 as the dialog's percent and back, rounded.
int TransparencyToPercent(int transparency);
int PercentToTransparency(int percent);
// The transparency a dialog's percent gives: the value it was opened with
// while the percent is still the one shown for it, not that one's rounding.
int TransparencyOfShownPercent(int percent, int opened);

class CFillDlg;

// Registers each control's tip (a string id) with `tips`, made for `owner`.
using ControlTips = std::vector<std::pair<int, unsigned>>;
void AddControlTips(ui::CWnd& owner, ui::CToolTipCtrl& tips, const ControlTips& controls);

// Escape in a page of a colour window closes the window, as it does on the
// window's own buttons (a plain stacked page swallows it).
void CancelColorWindowFrom(platform::HWND page);

class CFillPage : public TStackedPage {
public:
    using TStackedPage::TStackedPage;
    void OnCancel() override { CancelColorWindowFrom(m_hWnd); }
    // Reads the page's controls into the dialog and repaints its sample;
    // `notify` also refreshes the page's dependent displays.
    virtual void UpdateFill(int /*notify*/) {}
    CFillDlg* m_pFillDlg = nullptr;

    // The spins beside the red, green, blue and transparency edits, in that
    // order: each arrow click adds its step to the number in the edit, as if
    // typed there.
    platform::HWND m_spinRed = nullptr;
    platform::HWND m_spinGreen = nullptr;
    platform::HWND m_spinBlue = nullptr;
    platform::HWND m_spinTransparency = nullptr;
    // Ranges 0..255 and 0..100, each edit its spin's buddy, the positions given.
    void AttachSpins(int red, int green, int blue, int percent);
    // The spin of channel 0..3 follows its edit's number.
    void MoveSpin(int channel, int value);
    // The spin of edit `id`, if it has one, follows `text`.
    void FollowEdit(int id, const std::string& text);
    // The page takes the keyboard unless one of its controls holds it: a page
    // given the focus hands it back to its control, so the hexagon keeps
    // walking with the arrow keys.
    void TakeFocus();
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    platform::HWND SpinOf(int channel) const;
    // Where each spin stood last: a step is the difference.
    int m_SpinPos[4] = {};
};

class CFillColorPage : public CFillPage, public ui::CFillPageLink {
public:
    explicit CFillColorPage(ui::CWnd* parent = nullptr);

    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void UpdateFill(int notify) override;

    void ShowColor(platform::COLORREF color);
    void ShowTransparency(int percent);
    void SyncTransparency();
    void UpdateHexText();
    void SelectSolidSample(platform::COLORREF color, int transparency);

    // What the sliders pop-up reads and writes.
    std::string GetEditText(Channel channel) const override;
    void SetEditText(Channel channel, const std::string& text) override;
    void SetSpin(Channel channel, int value) override { MoveSpin(channel, value); }
    void ApplyEditedColor(int redraw) override { UpdateFill(redraw); }

    int m_bSettingHex = 0;
    int m_bFocusTaken = 0;
    ui::CToolTipCtrl m_ToolTip;
    ui::CXColorHexagonCtrl m_Hexagon;
    std::string m_strHex;

private:
    void OnNumberEdited(int id, int high);
    void OnHexEdited();
    void ToggleSliders();
    void TakeColor(platform::COLORREF color);
    void PickFromPage(int x, int y);
    // Writing an edit ourselves: its change notice is ours, not the user's.
    void WriteEdit(int id, const std::string& text);
    bool m_bWriting = false;
};

// The gradient's markers on a bar, the strip they make, and the current
// marker's colour in the hexagon, the edits and a swatch; linear or radial.
class CGradientPage : public CFillPage, public ui::CFillPageLink, public objectlist::CGradientPageLink {
public:
    explicit CGradientPage(ui::CWnd* parent = nullptr);

    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    // The edits go into the current marker.
    void UpdateFill(int notify) override;
    // The current marker into the swatch and the edits.
    void LoadMarkerFields();

    // The bar's page.
    objectlist::CMarkerList& Markers() override;
    int GetMode() const override { return m_nTool; }
    void SetMode(int mode) override { m_nTool = mode; }
    void ShowSelectedMarker() override { LoadMarkerFields(); }
    void RepaintPreview() override;
    void SetPositionText(const std::string& text) override;
    bool IsMiddleLocked() const override;
    bool IsFirstLocked() const override;

    // The sliders pop-up edits the current marker.
    std::string GetEditText(Channel channel) const override;
    void SetEditText(Channel channel, const std::string& text) override;
    void SetSpin(Channel channel, int value) override { MoveSpin(channel, value); }
    void ApplyEditedColor(int redraw) override { UpdateFill(redraw); }

    objectlist::CMarker* CurrentMarker() const;

    int m_bFocusTaken = 0;
    int m_nTool = 0;
    ui::CToolTipCtrl m_ToolTip;
    ui::CXColorHexagonCtrl m_Hexagon;
    objectlist::CMarkerColor m_MarkerColor;
    objectlist::CGradientStrip m_Strip;
    objectlist::CMultiSlider m_Slider;

protected:
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void DeleteMarker();
    // Delete needs a third marker: two are the fewest a gradient has.
    void ShowDeleteState();
    void ToggleSliders();
    void WriteEdit(int id, const std::string& text);
    bool m_bWriting = false;
};

class CFillBitmapPage;

// The grid of the document's swatches below the fill dialog: a click selects
// a swatch, a double click takes it (command 1770).
class CSamplesBtn : public ui::CPreviewMovieBtn {
public:
    static constexpr int kColumns = 12, kRows = 3;
    // Cell `index` of a grid `width` by `height` pixels.
    static platform::RECT CellRect(int index, int width, int height);
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

    CFillDlg* m_pFillDlg = nullptr;
    // Top, left, bottom, right of the drawing that made the surface.
    int m_ItemRect[4] = {};

protected:
    void DrawPreview(ui::CDC& dc, const platform::RECT& rect) override;
};

// The image page's transparency trackbar: every movement goes to the page.
class CBitmapTransSlider : public ui::CColorSlider {
public:
    void Init(CFillBitmapPage* owner, int min, int max, int pos) {
        m_pOwner = owner;
        ui::CColorSlider::Init(nullptr, min, max, pos);
    }
    void OnValueChanged(int v) override;
    CFillBitmapPage* m_pOwner = nullptr;
};

// An image fill: the picture file, its size and the fill's transparency.
class CFillBitmapPage : public TStackedPage {
public:
    explicit CFillBitmapPage(ui::CWnd* parent = nullptr);
    void OnCancel() override { CancelColorWindowFrom(m_hWnd); }

    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

    void SyncTransparency();
    void SetTransparency(int percent);
    // Asks for a picture file and takes it.
    void ChooseImage();
    // The picture a user chose: stored (relative to the document's folder
    // when it lies under it), loaded into the sample, the transform reset.
    void TakeImageFile(const std::string& path);

    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

    CFillDlg* m_pFillDlg = nullptr;
    ui::CToolTipCtrl m_ToolTip;
    CBitmapTransSlider m_sliderTransparency;
    // Beside the transparency edit; a click adds its step to the number there.
    platform::HWND m_spinTransparency = nullptr;
    // Runs the file chooser; the image dialog when not set (tests set it).
    std::string (*m_pChooseFile)(CFillBitmapPage& page) = nullptr;

private:
    void ShowSize();
    void WriteEdit(int id, const std::string& text);
    void MoveSpin(int value);
    bool m_bWriting = false;
    int m_nSpinPos = 0;
};

class CFillDlg : public TStackedDialog, public ui::CFillDlgLink, public objectlist::CFillSampleSource {
public:
    // `transparency` 0..255. `host` and `mainWnd` may be null for a dialog
    // shown on its own.
    CFillDlg(platform::UINT templateId, platform::COLORREF color, int transparency, CEditingHost* host,
             ui::CWnd* mainWnd);
    ~CFillDlg() override;

    platform::COLORREF GetColor() const { return m_crColor; }
    void SetColor(platform::COLORREF color) { m_crColor = color; }
    // A percent left as it was shown gives the value it was opened with, not
    // its rounding.
    int GetTransparency() const
    {
        return TransparencyOfShownPercent(m_nTransparency, m_nGivenTransparency);
    }
    void SetTransparency(int transparency)
    {
        m_nGivenTransparency = transparency;
        m_nTransparency = TransparencyToPercent(transparency);
    }
    // A gradient to edit: mode 1, its kind, geometry and bands as markers.
    void SetGradient(const CGradient* gradient);
    // The markers, kind and geometry as a new gradient.
    std::unique_ptr<CGradient> MakeGradient() const;
    // An image to edit: mode 2, its file (as the document stores it) and its
    // transform p0, p1, p2, p3, tx, ty.
    void SetBitmap(const std::string& file, const float transform[6]);
    int GetMarkerCount() const { return m_Markers.GetMarkerCount(); }
    objectlist::CMarker* GetMarker(int index) const { return m_Markers.GetMarker(index); }

    // What the kinds decide; the base does nothing.
    virtual void Apply() {}
    virtual void Preview() {}
    virtual void RevertPreview() {}
    virtual void CancelFill();
    virtual void CloseFill();

    // The swatch area: shown or hidden, and the grid's commands.
    void ShowSamples(bool show);
    bool SetSamplesExpanded(bool expanded);
    // A kind may refuse to open or close the swatch area (told the state
    // before), and hears of the state after.
    virtual bool CanToggleSamples(bool /*expanded*/) { return true; }
    virtual void OnSamplesToggled(bool /*expanded*/) {}
    void AddSample();
    void SelectSample();
    void RemoveSample();
    // The swatches of the current mode into the grid's surface.
    void DrawSamples(CDibSurface& surface);
    int SampleCount() const;
    // The document's swatches were replaced (Undo, Redo): the area shows
    // them, the chosen one kept while it is still there.
    void SwatchesReplaced();

    // The "Eye Dropper" button: the stage's colour or gradient eye dropper
    // takes clicks until the window closes; not for an image.
    void StartEyeDropper();
    // What the eye dropper picked into the page and the sample.
    void TakePick();
    // The gradient or image inside the shape turned by `degrees`, scaled, or
    // moved (gradient: in fractions of its box; image: in pixels). Nothing
    // for a solid colour, nor for an image turned without a selected shape.
    void RotateFill(int degrees);
    void ScaleFill(float sx, float sy);
    void ShiftFill(float dx, float dy);
    // The rotate, scale and shift buttons serve the gradient and image
    // pages of the styles that edit fills on the stage.
    bool TransformButtonsOffered(platform::UINT pageId) const;

    void RestoreStageTool();
    void CloseSliders();
    // What the dialog's own buttons do, as their tips.
    void AddButtonTips();
    // Every fill window of the run opens where the last one was moved.
    void MoveToRememberedPlace();
    // The sample shows the dialog's colour and transparency again.
    void RefreshSample();

    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT pageId, bool shown) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override { CancelFill(); }
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void PostNcDestroy() override;

    // ui::CFillDlgLink
    platform::HWND GetFillWindow() const override { return m_hWnd; }
    void ColorAdjustGone(ui::CColorAdjust* dialog) override;

    // objectlist::CFillSampleSource
    int GetFillKind() const override { return m_nMode; }
    const float* GetBitmapTransform() const override { return m_fBitmap; }
    const objectlist::CMarkerList& GetSampleMarkers() const override { return m_Markers; }
    int IsRadialGradient() const override { return m_bRadial; }
    const float* GetGradientGeometry() const override { return m_fGradient; }
    // The document image paths are relative to; the current one when null.
    CDocumentHost* Document() const;

    // Told when a modeless dialog's window is gone, just before it deletes
    // itself: the main window forgets it.
    void (*m_pOnGone)(void* owner, CFillDlg* dialog) = nullptr;
    // The collapse button: the main window stands a caption bar in for the
    // dialog; nothing happens when none is given.
    void (*m_pOnCollapse)(void* owner, CFillDlg* dialog) = nullptr;
    void* m_pGoneOwner = nullptr;
    // Made with new by an opener: the dialog deletes itself once its window is gone.
    bool m_bAutoDelete = false;

    int m_bInitialised = 0;
    int m_bSlidersOpen = 0;
    int m_nSavedTool = 0;
    int m_nSlidersTemplate;
    std::string m_strCaption;
    CEditingHost* m_pHost;
    ui::CWnd* m_pMainWnd;
    ui::CColorAdjust* m_pSliders = nullptr;
    CFillColorPage* m_pColorPage = nullptr;
    CGradientPage* m_pGradientPage = nullptr;
    CFillBitmapPage* m_pBitmapPage = nullptr;
    objectlist::CMarkerList m_Markers;
    int m_bRadial = 0;
    // Scale x, y, the two turn terms, centre x, y.
    float m_fGradient[6] = {1.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f};
    // The image fill: p0, p1, p2, p3, then tx, ty from the shape's top-left.
    float m_fBitmap[6] = {1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    std::string m_strBitmapFile;
    int m_bHasBitmap = 0;
    int m_bPreviewed = 0;
    int m_bNoTransparency = 0;
    // A gradient alone: no linear or radial choice, no transform buttons,
    // the sample drawn over the movie's background.
    int m_bGradientOnly = 0;
    // Stops a filter's gradient keeps in place: the one at the middle, the first.
    int m_bMiddleStopFixed = 0;
    int m_bFirstStopFixed = 0;
    int m_bHidePreview = 0;
    int m_nGivenTransparency;
    int m_nTransparency;
    platform::COLORREF m_crColor;
    objectlist::CColorSample m_Sample;
    int m_nMode = 0;
    int m_nSelSample = -1;
    int m_bSamplesExpanded = 1;
    int m_bSamplesAvailable = 1;
    platform::SIZE m_FullSize{};
    CSamplesBtn m_btnSamples;
    ui::CToolTipCtrl m_ToolTip;
    int m_nRed, m_nGreen, m_nBlue;
    // What the stage's eye droppers write into.
    CColorPickPage m_ColorPick;
    CGradientPickPage m_GradientPick;

protected:
    // A gradient taken whole (a swatch, the eye dropper) into the page.
    void TakeGradient(const CGradient& gradient);
    void RunTransformCommand(int id);
    void SetMode(int mode);
    // Modeless: post the close command to the main window; modal: end with
    // `result`.
    void Finish(int result);
    void RepaintStage();
};

}  // namespace editing
