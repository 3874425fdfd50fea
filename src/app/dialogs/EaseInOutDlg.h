// "Ease In/Out": the easing of the tween that starts at the selected object
// of the shown key frame. A pick is put on the object's records at once so
// that the curve and the preview show it; closing the dialog, whatever way,
// gives every record back the easing it had, and the caller applies the
// chosen one after OK as one undoable change.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/ListBoxes.h"
#include "ui/controls/PreviewMovieBtn.h"
#include "ui/dialogs/ResizingDialog.h"

class CEaseInOutDlg;
class CEditingHost;
class CZevDoc;
class ShapeByFrame;

// The curve of the chosen equation, drawn by the dialog into the button's
// surface.
class CDisplayEasingBtn : public ui::CPreviewMovieBtn {
public:
    CEaseInOutDlg* m_Owner = nullptr;
    // Top, left, bottom, right of the last drawing.
    int m_ItemRect[4] = {0, 0, 0, 0};
    ui::CFont m_Font;

protected:
    void DrawPreview(ui::CDC& dc, const platform::RECT& rect) override;
    platform::COLORREF Background() const override { return ui::RGB(255, 255, 255); }
};

class CEaseInOutDlg : public CResizingDialog {
public:
    static constexpr platform::UINT kFirstEasingCommand = 3658;
    static constexpr int kEasingCount = 31;
    static constexpr platform::UINT kPreviewCommand = 837;

    // `host` and `doc` may be null: no preview, no records besides `record`.
    // `previewAll` is the user's setting; the caller keeps m_PreviewAll.
    CEaseInOutDlg(ShapeByFrame& record, CEditingHost* host, CZevDoc* doc, bool html5Style, int previewAll,
                  ui::CWnd* parent = nullptr);

    void SelectEasing(int id);
    void BuildPreview();
    void RefreshCurve();
    // The curve of the record's easing, when the list has a selection.
    void DrawCurve(CDisplayEasingBtn& button, ui::CDC& dc);

    int m_Busy = 0;
    std::uintptr_t m_ReplayTimer = 0;
    int m_HelpTopic;
    int m_SizeMessages = 0;
    // The size messages seen by the end of opening, -1 before; a later one
    // comes from the user's resizing.
    int m_SizeMessagesAtOpen = -1;
    int m_PreviousListSelection = -1;
    ShapeByFrame* m_Record;
    CEditingHost* m_MainFrame;
    CZevDoc* m_Document;
    int m_EasingId = 0;
    int m_ListSelection = -1;
    int m_PreviewAll = 0;
    bool m_Html5Style;
    ui::CCheckedListBox m_List;
    CDisplayEasingBtn m_Curve;
    ui::CToolTipCtrl m_ToolTip;
    // The page the web view was last sent to; empty before the first.
    std::string m_PreviewPage;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    void OnTimer(std::uintptr_t id) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ListSelectionChanged();
    void StopTimer();
    // Every record of the object in the movie's key frames, with the easing
    // it had when the dialog opened.
    void RememberEasings();
    void RestoreEasings();
    // Closes unless a preview is being made; the records restored first.
    void Close(int result);

    std::vector<std::pair<ShapeByFrame*, int>> m_Remembered;
};

// The chosen easing put on the tweens of the selection's objects over the
// key frames of the selection scope, as one undo step.
class CGlobalEasing {
public:
    CGlobalEasing(CEditingHost& host, int easingId) : m_Host(host), m_EasingId(easingId) {}
    bool Execute();

private:
    CEditingHost& m_Host;
    int m_EasingId;
};
