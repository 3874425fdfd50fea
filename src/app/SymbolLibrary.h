// The Symbol Library window: the kinds of the document's library on the
// left, the chosen kind's page of symbols in the middle, a preview and the
// command buttons on the right. The buttons act on the page shown; each page
// lists its library timelines sorted by description.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/PreviewMovieBtn.h"
#include "ui/dialogs/StackedDialog.h"

class CLibFont;
class CLibItem;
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

// What every page of the window has: its list, the window, the row the
// user last pressed (-1 for none), and the commands every kind answers.
class CLibraryPageBase : public TStackedPage {
public:
    explicit CLibraryPageBase(platform::UINT templateId) : TStackedPage(templateId) {}
    CSymbolLibrary* m_pLibrary = nullptr;
    CSymbolListCtrl m_List;
    int m_nSelected = -1;
    int m_bFirstActivation = 1;

    void OnSetActive() override;
    virtual void FillList() = 0;
    virtual void OnLinkage() = 0;
    virtual void OnDelete() = 0;
    // False when the page made nothing.
    virtual bool OnNew() = 0;

protected:
    CZevDoc* Document() const;
    // The list's columns: each base width scaled to the list.
    void AddColumns(const std::vector<std::pair<std::string, int>>& columns);
};

// A page of library timelines. Its symbol is the row last pressed (row 0
// after a fill), -1 for none.
class CLibraryPage : public CLibraryPageBase {
public:
    CLibraryPage(platform::UINT templateId, const char* thirdColumnAS1);
    // Row by row, the entries the list shows.
    std::vector<CLibMovieClip*> m_Rows;

    bool OnInitDialog() override;
    void OnSetActive() override;
    void FillList() override;
    CLibMovieClip* Selected() const;

    // The window's commands on this page.
    // Opens the symbol on the stage (its frames, a button's states) and
    // closes the window; false when it did not open.
    bool OnEdit();
    void OnLinkage() override;
    void OnDescribe();
    void OnDelete() override;
    void OnCleanup();
    void OnAddToMovie();
    void OnUsage();
    void OnPlay();
    void OnReplace();
    // A new empty timeline of the page's kind, opened on the stage; false
    // when none was made.
    bool OnNew() override;
    // The selected timeline's first key frame into the window's preview.
    void ShowPreview(ui::CDC& dc, ui::CPreviewMovieBtn& preview);
    // The extent a key frame previews at: twice its farthest reach from the
    // timeline's origin either way, 100 by 100 for an empty one.
    static void PreviewExtent(const CZevMovie& movie, int& width, int& height);

protected:
    // Whether the page lists the entry.
    virtual bool Lists(const CLibMovieClip& entry, bool as3) const = 0;
    virtual bool IsButtonPage() const { return false; }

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

// A page of library files: sounds, images or binary data. Its commands act
// on the row the list shows selected.
class CMediaLibraryPage : public CLibraryPageBase {
public:
    enum Kind { Sounds, Bitmaps, Binaries };
    CMediaLibraryPage(platform::UINT templateId, Kind kind) : CLibraryPageBase(templateId), m_Kind(kind) {}
    const Kind m_Kind;

    bool OnInitDialog() override;
    void FillList() override;
    // Names the entry's class; the name must be the entry's alone among
    // its kind.
    void OnLinkage() override;
    void OnDelete() override;
    // A file chosen from disk becomes an entry (one already listed is
    // chosen again) whose class is asked for next.
    bool OnNew() override;
    // The entry of the list's selected row, null for none.
    CLibItem* SelectedItem() const;
    // The entry a file makes, or the one the library has for it; null
    // (after a message where one is due) when none.
    CLibItem* TakeFile(const std::string& path);
    // The file to add, or empty: the open-file dialog by default.
    std::function<std::string(CMediaLibraryPage&)> m_ChooseFile;
};

class CSoundsLibraryPage : public CMediaLibraryPage {
public:
    CSoundsLibraryPage();
};

class CBitmapsLibraryPage : public CMediaLibraryPage {
public:
    CBitmapsLibraryPage();
};

class CBinariesLibraryPage : public CMediaLibraryPage {
public:
    CBinariesLibraryPage();
};

// The library's fonts: their outlines go into the movie for scripts.
class CFontsLibraryPage : public CLibraryPageBase {
public:
    CFontsLibraryPage();

    bool OnInitDialog() override;
    void FillList() override;
    void OnLinkage() override { EditExportName(); }
    void OnDelete() override { DeleteFont(); }
    bool OnNew() override { return AddFont(); }
    // The name scripts reach the selected font by, the font's alone.
    void EditExportName();
    void DeleteFont();
    // A face chosen in "Add Font", its outlines built for every character
    // of its script; its name is asked for next.
    bool AddFont();
    // The entry of the list's selected row, null for none.
    CLibFont* SelectedFont() const;
};

class CSymbolLibrary : public TStackedDialog {
public:
    static constexpr platform::UINT kCloseCommand = 947;
    static constexpr platform::UINT kOpenCommand = 33204;
    static constexpr int kHelpTopic = 927;

    explicit CSymbolLibrary(CMainFrame& frame);
    ~CSymbolLibrary() override;
    virtual int IsAS3() const { return 0; }
    bool Create();

    // The page shown, by its place in the kinds list; -1 before the first.
    int ActivePageIndex() const;
    CLibraryPageBase* ActivePage() const;
    // The active page when it lists timelines, else null.
    CLibraryPage* TimelinePage() const;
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
    CSoundsLibraryPage* m_pSounds = nullptr;
    CBitmapsLibraryPage* m_pBitmaps = nullptr;
    CBinariesLibraryPage* m_pBinaries = nullptr;
    CFontsLibraryPage* m_pFonts = nullptr;
    CMainFrame& m_Frame;
    std::vector<platform::UINT> m_PageIds;
    CFrameThumbnailBtn3 m_Preview;
    int m_nKind = 0;

    void OnCancel() override;
    void OnKickIdle() override { UpdateButtons(); }
    // Set once the window is placed: from then on its moves are remembered.
    int m_bTrackPosition = 0;
    ui::CToolTipCtrl m_ToolTip;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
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
