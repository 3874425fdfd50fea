// What the effect choosers share: a resizable dialog with a parameter grid
// and a web view that plays a preview movie. The grid's rows tell the
// chooser of a committed edit by command; a change rebuilds the preview
// (command 837), resizing replays it, and the help button opens the
// chooser's page. A chooser edits the object's effect list in place and
// keeps copies of what it had, for Cancel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "effects/ParameterLists.h"
#include "effects/ParameterTexts.h"
#include "ui/Wnd.h"
#include "ui/dialogs/ResizingDialog.h"

class CEditingHost;
class CMotionScriptEffect;
class CMotionScriptParameters;
class CShapeParent;
class CZevDoc;

class CEffectChooserFrame : public CResizingDialog, public CParameterListOwner {
public:
    static constexpr platform::UINT ID_PARAM_ARRAY_CHANGED = 756;
    static constexpr platform::UINT ID_PARAM_COLOR_EDIT = 758;
    static constexpr platform::UINT ID_PARAM_FONT_CHANGED = 759;
    static constexpr platform::UINT ID_PARAM_GRADIENT_EDIT = 997;
    static constexpr platform::UINT ID_PARAM_NUMBER_CHANGED = 760;
    static constexpr platform::UINT ID_PARAM_TEXT_CHANGED = 761;
    static constexpr platform::UINT ID_PARAM_BOOL_TRUE = 764;
    static constexpr platform::UINT ID_PARAM_BOOL_FALSE = 765;
    static constexpr platform::UINT ID_PARAM_CHOICE_CHANGED = 829;
    static constexpr platform::UINT ID_PARAM_INTEGER_CHANGED = 836;
    static constexpr platform::UINT ID_BUILD_PREVIEW = 837;
    static constexpr platform::UINT kEnterKey = 1182;
    static constexpr platform::UINT kReplay = 1596;
    static constexpr platform::UINT kHelp = 1674;
    static constexpr platform::UINT kPreviewAll = 1748;
    static constexpr int kGridId = 1645;
    static constexpr int kBrowserId = 1024;
    static constexpr std::uintptr_t kTimerId = 1228;
    static constexpr unsigned kReplayDelayMs = 500;

    // `host` and `mainWnd` may be null (no colour chooser then); `doc` may
    // be null (no preview).
    CEffectChooserFrame(platform::UINT templateId, CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd,
                        CZevDoc* doc, int previewAll, int helpPage, ui::CWnd* parent);
    // A chooser whose object is made later (`shape` null until then).
    CEffectChooserFrame(platform::UINT templateId, CShapeParent* shape, CEditingHost* host, ui::CWnd* mainWnd,
                        CZevDoc* doc, int previewAll, int helpPage, ui::CWnd* parent);

    bool KillReplayTimer();
    void StartReplayTimer();
    bool KillPreviewTimer();
    void StartPreviewTimer(unsigned delayMs);
    // The blank page into the play folder, shown while a preview is made;
    // false after "Could not create the file".
    bool WriteBlankPreviewPage();
    void RedrawParameterList();
    // Where the preview page scrolls to: the middle of a movie larger than
    // the web view; negative (no scrolling) for a smaller one.
    void PreviewScrollOffsets(int& x, int& y) const;

    CShapeParent* m_pShape;
    CEditingHost* m_pMainFrame;
    ui::CWnd* m_pMainWnd;
    CZevDoc* m_pDoc;
    int m_bBusy = 0;
    std::uintptr_t m_nReplayTimer = 0;
    std::uintptr_t m_nPreviewTimer = 0;
    int m_nSizeCount = 0;
    int m_nCurSel = -1;
    int m_nPrevSel = 0;
    int m_bPreviewAll;
    int m_nHelpPage;
    ui::CToolTipCtrl m_toolTip;
    // The page the web view was last sent to, and how many previews were
    // built (the window tree shows both).
    std::string m_strPreviewPage;
    int m_nPreviewBuilds = 0;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    void OnTimer(std::uintptr_t id) override;

    // The chooser's grid and its current effect (read back from the grid).
    virtual CMotionScriptParmList& Grid() = 0;
    virtual CMotionScriptEffect* GetCurrentEffect() = 0;
    virtual void FillParameterList() = 0;
    virtual void OnBuildPreview() = 0;
    void BuildParameterRows() override { FillParameterList(); }

    // A committed row: the effect reads the grid back and the preview is
    // rebuilt (by the timer, or at once where the chooser has none).
    virtual void OnParameterChanged();
    virtual void OnFontParameterChanged();
    // The colour chooser on a colour row; the chosen colour goes into the
    // row and its parameter as "#" and the decimal ARGB.
    virtual void OnEditColorParameter();
    // The gradient chooser on a gradient row, whose text is its stops as
    // "#" decimal ARGB "|" position in ten-thousandths.
    virtual void OnEditGradientParameter();
    // A value chosen in a row's chooser: into the effect and the grid, then
    // the preview.
    void SetChosenValue(int row, const std::string& text);
    // After a change: the timer, or a build at once.
    virtual void PreviewChanged() { StartPreviewTimer(1000); }
    void OnEnterKey();
    void OnReplay();
    void OnContextHelp();
    // "Preview all" switched: the next chooser opens with it too, and the
    // preview is built again.
    virtual void OnPreviewAll();

    // The grid put where the template's placeholder is, under its id.
    bool CreateGrid();
    // The grid shows the parameters of `effect` as its library file
    // defines them; empty when there is none.
    void ShowLibraryEffect(CMotionScriptParameters* effect);
    // The preview movie of the whole document as it is now, played in the
    // web view; the blank page is shown first.
    void PreviewWholeMovie();
    // The preview of one object alone, with its effects as they are now.
    void PreviewShapeAlone(CShapeParent& shape);
    // A preview that cannot be made: why, shown in the preview's place.
    void ShowPreviewProblem(const std::string& page, const std::string& problem);
    void Navigate(const std::string& page);
    platform::HWND Browser() const { return platform::GetDlgItem(m_hWnd, kBrowserId); }
};


