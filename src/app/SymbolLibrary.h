// The Symbol Library window: the kinds of the document's library on the
// left, the chosen kind's page of symbols in the middle, a preview and the
// command buttons on the right. The buttons act on the page shown; each page
// lists its library timelines sorted by description.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/PreviewMovieBtn.h"
#include "ui/dialogs/StackedDialog.h"

class CLibMovieClip;
class CZevMovie;
class CMainFrame;
class CSymbolLibrary;
class CZevDoc;

// A page's list: a press on a row makes it the page's symbol first.
class CSymbolListCtrl : public ui::CWnd {
public:
    void SetLibrary(CSymbolLibrary* library) { m_pLibrary = library; }

protected:
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CSymbolLibrary* m_pLibrary = nullptr;
};

// The preview: the document's background.
class CFrameThumbnailBtn3 : public ui::CPreviewMovieBtn {
public:
    CSymbolLibrary* m_pLibrary = nullptr;

protected:
    platform::COLORREF Background() const override;
    void DrawPreview(ui::CDC& dc, const platform::RECT& rect) override;
};

// A page of library timelines. Its symbol is the row last pressed (row 0
// after a fill), -1 for none.
class CLibraryPage : public TStackedPage {
public:
    CLibraryPage(platform::UINT templateId, const char* thirdColumnAS1);
    CSymbolLibrary* m_pLibrary = nullptr;
    CSymbolListCtrl m_List;
    int m_nSelected = -1;
    int m_bFirstActivation = 1;
    // Row by row, the entries the list shows.
    std::vector<CLibMovieClip*> m_Rows;

    bool OnInitDialog() override;
    void OnSetActive() override;
    void FillList();
    CLibMovieClip* Selected() const;

    // The window's commands on this page.
    // Opens the symbol on the stage (its frames, a button's states) and
    // closes the window; false when it did not open.
    bool OnEdit();
    void OnLinkage();
    void OnDescribe();
    void OnDelete();
    void OnCleanup();
    void OnAddToMovie();
    void OnUsage();
    void OnPlay();
    void OnReplace();
    // A new empty timeline of the page's kind, opened on the stage; false
    // when none was made.
    bool OnNew();
    // The selected timeline's first key frame into the window's preview.
    void ShowPreview(ui::CDC& dc, ui::CPreviewMovieBtn& preview);
    // The extent a key frame previews at: twice its farthest reach from the
    // timeline's origin either way, 100 by 100 for an empty one.
    static void PreviewExtent(const CZevMovie& movie, int& width, int& height);

protected:
    // Whether the page lists the entry.
    virtual bool Lists(const CLibMovieClip& entry, bool as3) const = 0;
    virtual bool IsButtonPage() const { return false; }
    CZevDoc* Document() const;

private:
    const char* m_pThirdColumnAS1;
};

class CMovieClipsLibraryPage : public CLibraryPage {
public:
    CMovieClipsLibraryPage();

protected:
    bool Lists(const CLibMovieClip& entry, bool as3) const override;
};

class CButtonsLibraryPage : public CLibraryPage {
public:
    CButtonsLibraryPage();

protected:
    bool Lists(const CLibMovieClip& entry, bool as3) const override;
    bool IsButtonPage() const override { return true; }
};

class CComponentsLibraryPage : public CLibraryPage {
public:
    CComponentsLibraryPage();

protected:
    bool Lists(const CLibMovieClip& entry, bool as3) const override;
};

class CSymbolLibrary : public TStackedDialog {
public:
    static constexpr platform::UINT kCloseCommand = 947;
    static constexpr platform::UINT kOpenCommand = 33204;

    explicit CSymbolLibrary(CMainFrame& frame);
    ~CSymbolLibrary() override;
    virtual int IsAS3() const { return 0; }
    bool Create();

    // The page shown, by its place in the kinds list; -1 before the first.
    int ActivePageIndex() const;
    CLibraryPage* ActivePage() const;
    // Refills every page from the document.
    void RefreshPages();
    void RepaintPreview();
    void UpdatePreview() { RepaintPreview(); }
    // The last preview movie Play wrote and showed; empty before.
    std::string m_strPlayedPage;
    // The command buttons follow the page and its symbol, and at idle time
    // the stage's timeline.
    void UpdateButtons();
    // While the stage edits a symbol's timeline: Edit, Delete, New and
    // Cleanup wait.
    bool Locked() const;
    CZevDoc* Document() const;

    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT, bool) override {}

    CMovieClipsLibraryPage* m_pMovieClips = nullptr;
    CButtonsLibraryPage* m_pButtons = nullptr;
    CComponentsLibraryPage* m_pComponents = nullptr;
    CMainFrame& m_Frame;
    std::vector<platform::UINT> m_PageIds;
    CFrameThumbnailBtn3 m_Preview;
    int m_nKind = 0;

    void OnCancel() override;
    void OnKickIdle() override { UpdateButtons(); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};

class CSymbolLibraryAS1 : public CSymbolLibrary {
public:
    using CSymbolLibrary::CSymbolLibrary;
};

class CSymbolLibraryAS3 : public CSymbolLibrary {
public:
    using CSymbolLibrary::CSymbolLibrary;
    int IsAS3() const override { return 1; }
};
