// The clip-art and button galleries: each sub-folder of the gallery's root
// folder is a category, each document in it one item. Choosing a category
// stages its items in the current movie's output frames, which the grid
// draws as thumbnails; Add puts the selected one into the movie as a group
// (clip art) or as a button. Whatever is still staged goes with the dialog.
#pragma once

#include <string>

#include "ui/Wnd.h"
#include "ui/controls/ListBoxes.h"
#include "ui/controls/PreviewMovieBtn.h"

class CGalleryDialog;
class CMainFrame;
class CStageView;
class CZevApp;
class CZevDoc;

// The grid: four columns by three rows of square cells; a click in a cell
// that holds an item selects it.
class CGalleryBtn : public ui::CPreviewMovieBtn {
public:
    void SetGallery(CGalleryDialog* gallery) { m_pGallery = gallery; }
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;

protected:
    void DrawPreview(ui::CDC& dc, const platform::RECT& rect) override;
    platform::COLORREF Background() const override { return ui::RGB(255, 255, 255); }
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CGalleryDialog* m_pGallery = nullptr;
};

class CGalleryDialog : public ui::CDialog {
public:
    CGalleryDialog(platform::UINT templateId, CZevApp& app, CMainFrame& frame, CZevDoc& doc, ui::CWnd* parent);
    // Empties the output frames: the staged items never outlive the dialog.
    ~CGalleryDialog() override;

    // The staged items into their cells of the grid's picture; false when
    // there was nothing to draw.
    virtual bool DrawItems(CStageView& grid);
    // The selected cell's frame.
    virtual void DrawSelection(CStageView& grid);
    // A click at a point of the grid's client area.
    void OnGridClick(int x, int y);

    int m_nSelected = 0;
    std::string m_CategoryFolder;
    std::string m_RootFolder;
    std::string m_UsageTerms;
    // Set by the first show: nothing is read before the window is up.
    int m_bShown = 0;
    CGalleryBtn m_Grid;
    ui::CListBox m_Categories;

    const ui::CToolTipCtrl& ToolTips() const { return m_ToolTip; }

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnShowWindow(bool show) override;
    void OnOK() override;

    // The root folder's sub-folders, by name.
    void FillCategoryList();
    void OnCategorySelected();
    // The category's items into the output frames, the first selected.
    void LoadCategory();
    // Which key frames get the item: 588, 589, 1299, 882 or 1826; 0 when
    // the user closed the question without Continue.
    int AskPlacement();
    // Asked once the placement is known and before the item goes in.
    virtual void BeforeAdd() {}
    // The item into the movie.
    virtual void AddItem(int placement) = 0;
    int ItemCount() const;

    CZevApp& m_App;
    CMainFrame& m_Frame;
    ui::CToolTipCtrl m_ToolTip;
    CZevDoc& m_Doc;
    int m_bFixUp = 0;
    platform::UINT m_nOptionsTitle = 0;
    platform::UINT m_nHelpPage = 0;
};

class CClipartGalleryDlg : public CGalleryDialog {
public:
    CClipartGalleryDlg(CMainFrame& frame, CZevApp& app, CZevDoc& doc, ui::CWnd* parent = nullptr);

protected:
    void AddItem(int placement) override;
};

class CButtonGalleryDlg : public CGalleryDialog {
public:
    CButtonGalleryDlg(CZevApp& app, CMainFrame& frame, CZevDoc& doc, ui::CWnd* parent = nullptr);

    // The selected button's SWF twin in a test page of the play folder.
    void OnPlay();
    // The page that shows "~temp.swf" beside it at the attribute text's
    // size (" width=W height=H").
    static std::string TestPage(const std::string& size, bool markOfWeb);

protected:
    bool OnInitDialog() override;
    // The button's events before it goes in.
    void BeforeAdd() override;
    void AddItem(int placement) override;
};
