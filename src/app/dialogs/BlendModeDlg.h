// "Blend Mode": the blend mode of one movie clip or button instance's
// definition, chosen from the fourteen modes. A pick is stored at once and
// the movie, exported with it, plays in the dialog's web view; Cancel and
// the close box put the starting mode back, OK keeps the pick.
#pragma once

#include <string>

#include "ui/controls/ListBoxes.h"
#include "ui/dialogs/ResizingDialog.h"

class CShapeParent;
class CZevDoc;

class CBlendModeDlg : public CResizingDialog {
public:
    static constexpr platform::UINT kFirstModeCommand = 50001;
    static constexpr platform::UINT kRefreshCommand = 837;
    static constexpr int kModeCount = 14;

    // `doc` may be null (no preview, nothing marked modified).
    CBlendModeDlg(CShapeParent& definition, CZevDoc* doc, ui::CWnd* parent = nullptr);

    void SelectMode(int mode);
    // Exports the movie as it is now and shows it in the web view.
    void RefreshPreview();

    int m_bBusy = 0;
    std::uintptr_t m_nTimer = 0;
    int m_nResizes = 0;
    int m_nPrevIndex = -1;
    int m_nStartMode = 0;
    CShapeParent& m_Definition;
    CZevDoc* m_pDoc;
    ui::CCheckedListBox m_List;
    int m_nSelIndex = -1;
    int m_bPreviewAll = 0;
    // Where the last preview went; empty before the first or after a failure.
    std::string m_strPreviewPage;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    void OnTimer(std::uintptr_t id) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ListSelectionChanged();
    void StopTimer();
};
