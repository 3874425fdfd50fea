// "Motion Path": the path an object follows between its first and last key
// frame. The chosen kind is put on the object's definition at once, so the
// stage and the tweens use it while the dialog is open; Cancel gives the
// definition back the path it had.
#pragma once

#include <cstdint>
#include <memory>

#include "model/motionpath/MotionPath.h"
#include "ui/Wnd.h"
#include "ui/controls/PreviewMovieBtn.h"
#include "ui/dialogs/ResizingDialog.h"

class CMotionPathDlg;
class CShapeParent;
class CVKeyFrame;
class CZevDoc;
class ShapeByFrame;

// The preview canvas: the dialog draws the chosen key frame and the path.
class CDisplayMotionPathBtn : public ui::CPreviewMovieBtn {
public:
    CMotionPathDlg* m_Owner = nullptr;

protected:
    void DrawPreview(ui::CDC& dc, const platform::RECT& rect) override;
    platform::COLORREF Background() const override { return ui::RGB(255, 255, 255); }
};

class CMotionPathDlg : public CResizingDialog {
public:
    CMotionPathDlg(CShapeParent& definition, CZevDoc& doc, ui::CWnd* parent = nullptr);
    ~CMotionPathDlg() override;

    // Draws the view's key frame with the path over it into the canvas.
    void DrawPathPreview(CDisplayMotionPathBtn& canvas, ui::CDC& dc);
    // Puts a new path of the kind on the definition (0 none, else the kind's id).
    void ChoosePath(int kind);

    ui::CToolTipCtrl m_ToolTip;
    ui::CComboBox m_View;
    CDisplayMotionPathBtn m_Canvas;
    CShapeParent* m_Definition;
    CZevDoc* m_Document;
    std::unique_ptr<CMotionPath> m_Remembered;
    std::uintptr_t m_PreviewTimer = 0;
    bool m_Restored = false;
    int m_SizeMessages = 0;
    int m_ViewMode = 0;
    int m_PreviousSelection = -1;
    int m_CurrentSelection = -1;
    int m_FirstFrame = -1;
    int m_LastFrame = -1;
    ShapeByFrame* m_FirstRecord = nullptr;
    ShapeByFrame* m_LastRecord = nullptr;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    void OnTimer(std::uintptr_t id) override;
    void OnOK() override;
    void OnCancel() override;
    void OnKickIdle() override { UpdateDialogControls(this, false); }

private:
    void StartPreviewTimer();
    void StopPreviewTimer();
    void ListSelectionChanged();
};
