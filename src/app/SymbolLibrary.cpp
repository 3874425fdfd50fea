/*
 * Runs the symbol library window: a list of kinds, one page per kind, a preview and a row of
 * buttons. OnInitDialog adds the pages in the order of kKinds, and the page index that follows
 * from it decides which commands apply. OnCommand hands each button to the active page, which
 * changes the document, refills or updates its list and marks the document modified. Timeline
 * pages find their entry through m_Rows, while file and font pages read it from the list row's
 * data. Commands that remove, create or open symbols are held back while the stage shows something
 * other than the main movie.
 */
#include "app/SymbolLibrary.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "app/MainFrame.h"
#include "app/TitleBarDlg.h"
#include "app/LibraryFiles.h"
#include "app/dialogs/LibraryDialogs.h"
#include "app/dialogs/WebBrowserDlg.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "editing/commands/ModelBinding.h"
#include "editing/commands/SymbolContexts.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPreviewPage.h"
#include "publish/SwfPublishing.h"
#include "ui/ButtonGlyphs.h"
#include "colordialogs.h"
#include "model/binary/SwfBinary.h"
#include "addtext.h"
#include "app/DataTables.h"
#include "editing/dialogs/AddTextDlg.h"
#include "app/ZevApp.h"
#include "editing/tools/ComponentTools.h"
#include "editing/tools/ToolFrame.h"
#include "editing/tools/ToolRegistry.h"
#include "model/SharedMedia.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/sound/SwfSound.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/dialogs/ImportDialogs.h"
#include "ui/Dc.h"
#include "library.h"
#include "model/movie/ZevMovie.h"
#include "platform/Ascii.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "publish/MovieUsage.h"
#include "resource.h"
#include "timeline/FrameThumbnail.h"
#include "ui/UiHost.h"


namespace {

struct Kind {
    platform::UINT pageId;
    const char* text;
    bool as3Only;
};
// The order fixes the page indices used in the button rules: 0 movie clips, 1 buttons, 2
// components, 3 and up the library files and fonts. The ActionScript 3 kinds stand last, so
// leaving them out does not shift the first three.
constexpr Kind kKinds[] = {
    {IDD_LIB_MOVIE_CLIPS, "Movie clips", false},
    {IDD_LIB_BUTTONS, "Buttons", false},
    {IDD_LIB_COMPONENTS, "Components", false},
    {IDD_LIB_SOUNDS, "Sounds", true},
    {IDD_LIB_BITMAPS, "Bitmaps", true},
    {IDD_LIB_BINARIES, "Binaries", true},
    {IDD_LIB_FONTS, "Fonts", true},
};

// Either the library entry or its timeline may carry the mark; an entry without a timeline is
// judged by its own flag.
bool IsComponent(const CLibMovieClip& entry)
{
    return entry.m_IsComponent || (entry.GetMovie() && entry.GetMovie()->m_IsComponentTimeline);
}

std::string NameOf(const CZevMovie& movie, const CZevDoc& doc)
{
    std::string name;
    movie.GetLinkageOrClassName(name, doc);
    return name;
}

// Another library timeline already answers to `name`.
bool NameTaken(const CZevDoc& doc, const CLibMovieClip* self, const std::string& name)
{
    // `self` is passed over, so an entry may keep its own name. A symbol not yet created passes
    // nullptr and is compared with all entries.
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i) {
        const CLibMovieClip* other = doc.GetLibMovieClip(i);
        if (other && other != self && other->GetMovie() && NameOf(*other->GetMovie(), doc) == name)
            return true;
    }
    return false;
}

// Counting starts from the main movie; a document without one gives 0.
int UseCount(CZevDoc& doc, CZevMovie& movie)
{
    int count = 0;
    if (CZevMovie* main = doc.GetMovie())
        publish::CountMovieUses(doc, nullptr, nullptr, *main, movie, count);
    return count;
}

}  // namespace

// ---- the list and the preview

platform::LRESULT CSymbolListCtrl::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    // The click is evaluated before the base class handles it, so m_nSelected, the preview and the
    // buttons already follow the row hit. A click beside the rows leaves m_nSelected as it was.
    if (message == platform::WM_LBUTTONDOWN && m_pLibrary) {
        const platform::POINT at{platform::GET_X_LPARAM(lParam), platform::GET_Y_LPARAM(lParam)};
        const int item = platform::ListViewHitTest(m_hWnd, at);
        if (CLibraryPageBase* page = m_pLibrary->ActivePage(); page && item >= 0) {
            page->m_nSelected = item;
            m_pLibrary->UpdatePreview();
            m_pLibrary->UpdateButtons();
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CFrameThumbnailBtn3::DrawPreview(ui::CDC& dc, const platform::RECT& rect)
{
    CPreviewMovieBtn::DrawPreview(dc, rect);
    const int index = m_pLibrary ? m_pLibrary->ActivePageIndex() : -1;
    // Movie clips and buttons draw their symbol over the base class's preview. The other pages
    // leave it at the base drawing.
    if (index == 0 || index == 1)
        if (CLibraryPage* page = m_pLibrary->TimelinePage())
            page->ShowPreview(dc, *this);
}

platform::COLORREF CFrameThumbnailBtn3::Background() const
{
    const CZevDoc* doc = m_pLibrary ? m_pLibrary->Document() : nullptr;
    return doc ? doc->GetBackgroundColor() : ui::RGB(255, 255, 255);
}

// ---- the pages

CZevDoc* CLibraryPageBase::Document() const { return m_pLibrary ? m_pLibrary->Document() : nullptr; }

void CLibraryPageBase::OnSetActive()
{
    // The first activation only uses up the flag; later ones repaint the preview for the page that
    // has come forward.
    if (m_bFirstActivation) {
        m_bFirstActivation = 0;
        return;
    }
    if (m_pLibrary)
        m_pLibrary->RepaintPreview();
}

// Scales the widths to the list's client width, less 6 pixels. They are given on a base of 423, so
// with room for 846 a width of 150 becomes 300; the division rounds down.
void CLibraryPageBase::AddColumns(const std::vector<std::pair<std::string, int>>& columns)
{
    platform::RECT r;
    platform::GetClientRect(m_List.m_hWnd, &r);
    const int room = r.right - r.left - 6;
    int index = 0;
    for (const auto& [text, width] : columns)
        platform::ListViewInsertColumn(m_List.m_hWnd, index++, text, width * room / 423);
}

CLibraryPage::CLibraryPage(platform::UINT templateId, const char* thirdColumnAS1)
    : CLibraryPageBase(templateId), m_pThirdColumnAS1(thirdColumnAS1) {}

bool CLibraryPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    // FillList returns without doing anything while the list has no window, so the control must be
    // attached first. SetLibrary gives the list its way back to the window for clicks.
    m_List.SubclassDlgItem(IDC_LIB_LIST, this);
    m_List.SetLibrary(m_pLibrary);
    const bool as3 = m_pLibrary && m_pLibrary->IsAS3();
    AddColumns({{platform::LoadString(IDS_LIB_DESCRIPTION), as3 ? 150 : 185},
                {"Used", 50},
                {as3 ? platform::LoadString(IDS_LIB_CLASS_NAME) : std::string(m_pThirdColumnAS1), as3 ? 220 : 185}});
    FillList();
    return true;
}

void CLibraryPage::OnSetActive() { CLibraryPageBase::OnSetActive(); }

// Rebuilds m_Rows and the list together. A list row, its index in m_Rows and m_nSelected are the
// same number, so the two must not be reordered separately.
void CLibraryPage::FillList()
{
    CZevDoc* doc = Document();
    const platform::HWND list = m_List.m_hWnd;
    if (!list)
        return;
    platform::ListViewDeleteAllItems(list);
    m_Rows.clear();
    // No entry counts as selected while the rows are rebuilt. This also drops the link to an entry
    // that has just been deleted.
    m_nSelected = -1;
    if (m_pLibrary)
        m_pLibrary->RepaintPreview();
    if (!doc)
        return;
    const bool as3 = doc->IsAS3();
    // The timeline is tested before Lists is called, because the components page dereferences it
    // without a test.
    for (int i = 0; i < doc->GetLibMovieClipCount(); ++i)
        if (CLibMovieClip* entry = doc->GetLibMovieClip(i); entry && entry->GetMovie() && Lists(*entry, as3))
            m_Rows.push_back(entry);
    // Sorted by description, as the list shows them.
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [](const CLibMovieClip* a, const CLibMovieClip* b) {
        // The sort is stable, so symbols with equal descriptions keep their order in the document.
        return platform::AlphabeticalLess(a->GetMovie()->m_Description, b->GetMovie()->m_Description);
    });
    for (std::size_t row = 0; row < m_Rows.size(); ++row) {
        CZevMovie& movie = *m_Rows[row]->GetMovie();
        const int item = platform::ListViewInsertItem(list, static_cast<int>(row), movie.m_Description, -1,
                                            reinterpret_cast<platform::LPARAM>(m_Rows[row]));
        // OnCleanup reads this text back and compares it with "0", so the column must stay a plain
        // number.
        platform::ListViewSetItemText(list, item, 1, std::to_string(UseCount(*doc, movie)));
        platform::ListViewSetItemText(list, item, 2, NameOf(movie, *doc));
    }
    // The first row is preselected. m_nSelected follows only if the list accepted the state,
    // otherwise it stays -1.
    if (doc->GetLibMovieClipCount() > 0 && !m_Rows.empty() &&
        platform::ListViewSetItemState(list, 0, platform::LVIS_SELECTED | platform::LVIS_FOCUSED, platform::LVIS_SELECTED | platform::LVIS_FOCUSED))
        m_nSelected = 0;
}

// Answers nullptr for -1 and for an index past the end, so callers need just one test.
CLibMovieClip* CLibraryPage::Selected() const
{
    return m_nSelected >= 0 && m_nSelected < static_cast<int>(m_Rows.size()) ? m_Rows[static_cast<std::size_t>(m_nSelected)]
                                                                             : nullptr;
}

void CLibraryPage::OnLinkage()
{
    CZevDoc* doc = Document();
    CLibMovieClip* entry = Selected();
    if (!doc || !entry || !entry->GetMovie())
        return;
    CZevMovie& movie = *entry->GetMovie();
    // ActionScript 3 documents edit class name, base class and export settings; the others edit a
    // single linkage name. In both cases a cancelled dialog or a name already taken leaves the
    // symbol unchanged.
    if (doc->IsAS3()) {
        std::string linkage, className, baseClass;
        int order = 0, exported = 0;
        movie.GetLinkageSettings(linkage, className, baseClass, order, exported);
        std::unique_ptr<CSymbolClassDetailsDlg> dialog;
        // Button and movie clip symbols differ here only in the dialog class; the code after it
        // works on their common base.
        if (IsButtonPage())
            dialog = std::make_unique<CButtonClassDetailsDlg>(linkage, className, baseClass, order, exported, doc, this);
        else
            dialog = std::make_unique<CMovieClassDetailsDlg>(linkage, className, baseClass, order, exported, doc, this);
        if (dialog->DoModal() != platform::IDOK)
            return;
        if (NameTaken(*doc, entry, dialog->m_strClassName)) {
            platform::AfxMessageBox(platform::LoadString(IDS_CLASS_USED), platform::MB_OK);
            return;
        }
        movie.SetClassSettings(dialog->m_strClassName, dialog->m_strBaseClass, dialog->m_nExportOrder,
                               dialog->m_bExport);
    } else {
        CLinkNameDlg dialog(movie.m_Linkage, this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        if (NameTaken(*doc, entry, dialog.m_strLinkName)) {
            platform::AfxMessageBox(platform::LoadString(IDS_LINKAGE_USED), platform::MB_OK);
            return;
        }
        movie.SetLinkageOrClassName(*doc, dialog.m_strLinkName);
    }
    // The list is sorted by description, so a new name changes one cell and the row can stay where
    // it is.
    platform::ListViewSetItemText(m_List.m_hWnd, m_nSelected, 2, NameOf(movie, *doc));
    doc->SetModifiedFlag(1);
}

// True means that the symbol is open on the stage and the window has been told to close; OnCommand
// then returns without updating the buttons.
bool CLibraryPage::OnEdit()
{
    CLibMovieClip* entry = Selected();
    if (!entry || !entry->GetMovie() || !m_pLibrary)
        return false;
    CSymbolLibrary& library = *m_pLibrary;
    editing::CModelBinding binding(library.m_Frame);
    if (!library.m_Frame.SymbolContexts().OpenLibrarySymbol(*entry->GetMovie(), entry->m_IsButton != 0))
        return false;
    // The stage edits the symbol now: the window goes.
    library.OnCancel();
    return true;
}

void CLibraryPage::OnDescribe()
{
    CZevDoc* doc = Document();
    CLibMovieClip* entry = Selected();
    if (!doc || !entry || !entry->GetMovie())
        return;
    CNameSymbolLibrary dialog(entry->GetMovie()->m_Description, doc->IsAS3(), this);
    if (dialog.DoModal() != platform::IDOK)
        return;
    entry->GetMovie()->m_Description = dialog.m_strName;
    // The cell is changed in place and the row is not moved, which keeps the list and m_Rows in
    // step. The new sort order shows at the next FillList.
    platform::ListViewSetItemText(m_List.m_hWnd, m_nSelected, 0, dialog.m_strName);
    doc->SetModifiedFlag(1);
}

void CLibraryPage::OnDelete()
{
    CZevDoc* doc = Document();
    CLibMovieClip* entry = Selected();
    // Placed instances keep their timelines: only the library's hold goes.
    if (!doc || !entry || !doc->RemoveLibMovieClip(entry))
        return;
    // After a successful removal the entry belongs to this function. FillList follows at once,
    // because m_Rows still holds the deleted pointer.
    delete entry;
    FillList();
    doc->SetModifiedFlag(1);
}

// Removes this page's unused symbols after a question. It goes by the counts in the list, as
// FillList last wrote them; symbols of the other pages are not touched.
void CLibraryPage::OnCleanup()
{
    CZevDoc* doc = Document();
    if (!doc || platform::AfxMessageBox(platform::LoadString(IDS_LIB_CLEANUP_ASK), platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    int removed = 0;
    for (std::size_t row = 0; row < m_Rows.size(); ++row) {
        if (platform::ListViewGetItemText(m_List.m_hWnd, static_cast<int>(row), 1) != "0" || !doc->RemoveLibMovieClip(m_Rows[row]))
            continue;
        // m_Rows keeps the dead pointer until FillList runs below. The loop visits each row once
        // and does not come back to it.
        delete m_Rows[row];
        ++removed;
    }
    if (removed == 0)
        return;
    doc->SetModifiedFlag(1);
    FillList();
}

// Gives the size of a box centred on the symbol's origin that holds the records of its first key
// frame. A symbol without that frame or without records gets 100 by 100.
void CLibraryPage::PreviewExtent(const CZevMovie& movie, int& width, int& height)
{
    width = height = 100;
    const CVKeyFrame* frame = movie.GetKeyFrame(0);
    if (!frame)
        return;
    // Inverted start values, so the first record's box replaces all four. -INT_MAX is used
    // because, unlike INT_MIN, it can be negated without overflow.
    int left = INT_MAX, top = INT_MAX, right = -INT_MAX, bottom = -INT_MAX;
    bool any = false;
    for (const ShapeByFrame* record : editing::RecordsOf(*frame)) {
        CRect box;
        record->GetBoundingRect(box, CPoint(0, 0), 1.0f);
        left = std::min(left, box.left);
        top = std::min(top, box.top);
        right = std::max(right, box.right);
        bottom = std::max(bottom, box.bottom);
        any = true;
    }
    // Without this exit an empty frame would carry INT_MAX into the doubling below and overflow.
    if (!any)
        return;
    // The origin in the middle: as far each way as the farthest edge.
    width = 2 * std::max(right, std::abs(left));
    // For edges at -30 and 50 the result is 100, for -80 and 50 it is 160: the farther side counts
    // twice, so the origin stays in the middle.
    height = 2 * std::max(bottom, std::abs(top));
}

// Draws the first key frame of the selected symbol into an off-screen view as large as the
// preview, then copies it to the button. Nothing is drawn without a selection, a first key frame
// or a document.
void CLibraryPage::ShowPreview(ui::CDC& dc, ui::CPreviewMovieBtn& preview)
{
    CLibMovieClip* entry = Selected();
    CZevMovie* movie = entry ? entry->GetMovie() : nullptr;
    CVKeyFrame* frame = movie ? movie->GetKeyFrame(0) : nullptr;
    CZevDoc* doc = Document();
    if (!frame || !doc)
        return;
    int width = 0, height = 0;
    PreviewExtent(*movie, width, height);
    platform::RECT client;
    platform::GetClientRect(preview.m_hWnd, &client);
    CHeadlessStageView view(client.right - client.left, client.bottom - client.top);
    view.Settings().stageColor = doc->GetBackgroundColor();
    view.Settings().movieWidth = doc->m_MovieWidth;
    view.Settings().movieHeight = doc->m_MovieHeight;
    TakePreviewLook(view.Settings());
    // The surface and the mask need their size before DrawSymbolPreview renders into the view.
    view.GetDibSurface().Create(view.GetClientWidth(), view.GetClientHeight());
    view.GetMask().Create(view.GetClientWidth(), view.GetClientHeight());
    frame->DrawSymbolPreview(view, width, height);
    dc.DrawSurface(view.GetDibSurface(), 0, 0);
}

void CLibraryPage::OnAddToMovie()
{
    CZevDoc* doc = Document();
    CLibMovieClip* entry = Selected();
    if (!doc || !entry || !entry->GetMovie() || !m_pLibrary)
        return;
    CZevMovie& movie = *entry->GetMovie();
    // Asks whether the chosen symbol contains the timeline being edited. Placing it there would
    // nest that timeline in itself, so it is refused.
    int found = 0;
    movie.ContainsMovie(doc->GetCurrentMovie(), found);
    if (found) {
        platform::AfxMessageBox(platform::LoadString(IDS_LIB_RECURSIVE), platform::MB_OK);
        return;
    }
    if (IsComponent(*entry) && doc->IsAS3()) {
        // The clip's insert command places it; none means scripts must.
        tools::CToolRegistry* registry = m_pLibrary->m_Frame.GetTools();
        // An insert command of 0 means the component has none, and no tool is looked up.
        tools::CDrawTool* tool =
            registry && movie.m_InsertCommandId ? registry->FindDrawTool(movie.m_InsertCommandId) : nullptr;
        if (!tool) {
            platform::AfxMessageBox(platform::LoadString(IDS_LIB_NO_COMPONENT_TOOL), platform::MB_OK);
            return;
        }
        editing::CModelBinding binding(m_pLibrary->m_Frame);
        tool->AddFromLibrary();
        // The list is filled again because the placement can change the Used column.
        FillList();
        return;
    }
    editing::CModelBinding binding(m_pLibrary->m_Frame);
    if (m_pLibrary->m_Frame.SymbolContexts().AddLibraryClipInstance(movie, entry->m_IsButton != 0))
        FillList();
}

void CLibraryPage::OnUsage()
{
    CZevDoc* doc = Document();
    CLibMovieClip* entry = Selected();
    if (!doc || !entry || !entry->GetMovie() || !doc->GetMovie())
        return;
    std::vector<std::string> lines;
    // Walks from the main movie and gathers one text per find, with "Main Movie" as the starting
    // name. The sorting groups places that begin alike.
    publish::FindMovieUses(nullptr, nullptr, *doc->GetMovie(), *entry->GetMovie(), "Main Movie", lines);
    std::sort(lines.begin(), lines.end());
    CLibraryUseage dialog(std::move(lines), this);
    dialog.DoModal();
}

// Exports the selected symbol alone, writes a page that shows the movie and opens it in a modal
// browser window. Any step that fails ends in a message if it has a text to show.
void CLibraryPage::OnPlay()
{
    CZevDoc* doc = Document();
    CLibMovieClip* entry = Selected();
    if (!doc || !entry || !entry->GetMovie() || !m_pLibrary)
        return;
    publish::PlayResult paths;
    if (!publish::TakePlayPaths(*doc, paths)) {
        platform::AfxMessageBox(paths.problem, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    // The clip alone, at the stage's centre; a button of an ActionScript 3
    // document plays as a player 8 movie.
    struct VersionAside {
        CZevDoc& doc;
        int target, writer;
        bool active;
        // The destructor puts both versions back on every way out of the function, a failed export
        // included. As the player is modal, that happens after it has been closed.
        ~VersionAside()
        {
            if (active) {
                doc.m_SwfTargetVersion = target;
                doc.m_SwfVersion = writer;
            }
        }
    } aside{*doc, doc->m_SwfTargetVersion, doc->m_SwfVersion, entry->m_IsButton && doc->IsAS3()};
    if (aside.active)
        doc->m_SwfTargetVersion = doc->m_SwfVersion = 8;
    SwfExportOptions options;
    options.testedClip = entry->GetMovie();
    options.absoluteMediaPaths = true;
    const std::filesystem::path folder = std::filesystem::path(paths.moviePath).parent_path();
    // The page is written into the movie's folder.
    const std::string page = (folder / "~library.html").string();
    const SwfExportResult exported = publish::ExportSwf(*doc, paths.moviePath, 0, 1, options);
    // Starts with the export's message; if the export succeeded, the page writer may put its own
    // here.
    std::string problem = exported.problem;
    if (exported.ok &&
        publish::WriteSwfPreviewPage(page, std::filesystem::absolute(paths.moviePath).string(),
                                     static_cast<int>(doc->m_MovieWidth), static_cast<int>(doc->m_MovieHeight), &problem)) {
        // Kept in the window so that the path of the page is still known after the player has
        // closed.
        m_pLibrary->m_strPlayedPage = page;
        CWebBrowserDlg player(page, m_pLibrary);
        player.DoModal();
    } else if (!problem.empty()) {
        platform::AfxMessageBox(problem, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    }
}

// Swaps one symbol for another wherever the main movie shows it. The definitions are changed in
// place, and the replaced symbol stays in the library.
void CLibraryPage::OnReplace()
{
    CZevDoc* doc = Document();
    CLibMovieClip* entry = Selected();
    if (!doc || !entry || !entry->GetMovie() || !doc->GetMovie() || !m_pLibrary)
        return;
    CZevMovie& replaced = *entry->GetMovie();
    CReplaceLibMovieClip dialog(*doc, replaced, this);
    if (dialog.DoModal() != platform::IDOK || !dialog.m_pReplacement)
        return;
    CZevMovie* replacement = dialog.m_pReplacement;
    CMainFrame& frame = m_pLibrary->m_Frame;
    editing::CModelBinding binding(frame);
    // The stage returns to the main movie's first frame before any placement is collected; if that
    // is not possible, nothing is replaced.
    if (!frame.SymbolContexts().GoToTimeline(doc->m_MainMovieHolder, 0))
        return;
    // The placements are collected completely before the first change, so the replacing does not
    // alter the structure while it is being walked.
    std::vector<publish::CMovieUsage> placements;
    publish::CollectMovieUsages(nullptr, nullptr, *doc->GetMovie(), replaced, placements);
    int changed = 0;
    for (const publish::CMovieUsage& usage : placements) {
        // A definition seen twice is replaced once: the second time it no
        // longer shows the timeline.
        if (!usage.movie || !usage.definition || usage.movie->FindShapeParent(usage.definition) < 0)
            continue;
        CZevMovieHolder* holder = usage.definition->GetMovieHolder();
        // Only holders that still show the replaced timeline are changed and counted.
        if (!holder || holder->GetMovie() != &replaced)
            continue;
        holder->ReplaceMovie(replacement);
        // The holder has a new timeline now, so its child holders are linked after the replacement
        // and not before.
        holder->LinkChildHolders();
        ++changed;
    }
    if (changed) {
        doc->SetModifiedFlag(1);
        // Every key frame of the main movie is marked for rebuilding and redrawing, because a
        // changed definition may be shown, directly or nested, in several of them.
        for (int k = 0; k < doc->GetMovie()->GetKeyFrameCount(); ++k)
            if (CVKeyFrame* key = doc->GetMovie()->GetKeyFrame(k))
                key->m_NeedsRedraw = key->m_NeedsRebuild = 1;
        frame.RefreshListsAndPanel();
        frame.StageChanged();
    }
    // Done even if nothing was replaced; the counts and the selection are built anew on all open
    // pages.
    m_pLibrary->RefreshPages();
}

// Asks for a name and, if wanted, for class settings, creates the symbol, adds it to the library
// and opens it for editing. Both dialogs come before any allocation, so an early return has
// nothing to free.
bool CLibraryPage::OnNew()
{
    CZevDoc* doc = Document();
    if (!doc || !m_pLibrary)
        return false;
    const bool button = IsButtonPage();
    // Clips and buttons share one numbering and components are left out: with two clips and one
    // button the suggested name ends in 4.
    int timelines = 0;
    for (int i = 0; i < doc->GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* entry = doc->GetLibMovieClip(i); entry && !IsComponent(*entry))
            ++timelines;
    CNameSymbolLibrary naming(platform::LoadString(IDS_LIB_SYMBOL) + " " + std::to_string(timelines + 1), doc->IsAS3(),
                              this);
    if (naming.DoModal() != platform::IDOK || naming.m_strName.empty())
        return false;
    std::string className, baseClass;
    int order = 0, exported = 1;
    // The box is hidden outside ActionScript 3 but keeps its tick, so the
    // class dialog follows there too.
    if (naming.m_bAssignClass) {
        std::unique_ptr<CSymbolClassDetailsDlg> details;
        if (button)
            details = std::make_unique<CButtonClassDetailsDlg>("", "", "", 0, 1, doc, this);
        else
            details = std::make_unique<CMovieClassDetailsDlg>("", "", "", 0, 1, doc, this);
        // Cancelling the class dialog does not cancel the symbol. It is created with empty class
        // names, order 0 and export on.
        if (details->DoModal() == platform::IDOK) {
            if (NameTaken(*doc, nullptr, details->m_strClassName)) {
                platform::AfxMessageBox(platform::LoadString(IDS_CLASS_USED), platform::MB_OK);
                return false;
            }
            className = details->m_strClassName;
            baseClass = details->m_strBaseClass;
            order = details->m_nExportOrder;
            exported = details->m_bExport;
        }
    }
    // Owned here until AddLibMovieClip accepts the entry that holds it.
    auto* movie = new CZevMovie;
    movie->SetDocument(doc);
    movie->m_IsMainMovie = 0;
    // This first frame is needed before the button states are added, as they are copied from it.
    movie->AppendNewKeyFrame();
    if (button) {
        // Up, Over and Down, each a copy of the one before.
        editing::AddMissingButtonStates(*movie);
        movie->m_ExportsInline = 1;
    }
    movie->m_Description = naming.m_strName;
    doc->NextMovieNumber();
    if (naming.m_bAssignClass)
        movie->SetClassSettings(className, baseClass, order, exported);
    auto* entry = new CLibMovieClip(movie);
    entry->m_IsButton = button ? 1 : 0;
    // If the document refuses the entry, the entry and its timeline are freed one after the other.
    if (!doc->AddLibMovieClip(entry, true)) {
        delete entry;
        DeleteMovieTree(movie);
        return false;
    }
    FillList();
    doc->SetModifiedFlag(1);
    // The list is sorted by description, so the new entry can be in any row and is searched by
    // pointer. If the page does not list it, the selection made by FillList stays.
    const auto row = std::find(m_Rows.begin(), m_Rows.end(), entry);
    m_nSelected = row == m_Rows.end() ? m_nSelected : static_cast<int>(row - m_Rows.begin());
    // Opens the entry selected just above. The symbol remains in the library even if the editing
    // cannot start and false is returned.
    return OnEdit();
}

CMovieClipsLibraryPage::CMovieClipsLibraryPage() : CLibraryPage(IDD_LIB_MOVIE_CLIPS, "Linkage ID") {}

bool CMovieClipsLibraryPage::Lists(const CLibMovieClip& entry, bool) const
{
    // The three timeline pages share one document list; this page takes what is neither a button
    // nor a component.
    return !entry.m_IsButton && !IsComponent(entry);
}

CButtonsLibraryPage::CButtonsLibraryPage() : CLibraryPage(IDD_LIB_BUTTONS, " ") {}

bool CButtonsLibraryPage::Lists(const CLibMovieClip& entry, bool) const { return entry.m_IsButton != 0; }

CComponentsLibraryPage::CComponentsLibraryPage() : CLibraryPage(IDD_LIB_COMPONENTS, "Linkage ID") {}

bool CComponentsLibraryPage::Lists(const CLibMovieClip& entry, bool as3) const
{
    // A component made for the other script version is not offered.
    const CZevMovie& movie = *entry.GetMovie();
    // In ActionScript 3 documents a component with a linkage name is left out, in the others one
    // with a class name. A component that has neither is listed in both.
    return IsComponent(entry) && (as3 ? movie.m_Linkage.empty() : movie.m_ClassName.empty());
}

// ---- the pages of library files

namespace {

using MediaItem = LibraryFileItem;

// The three pages share all their code; this mapping is what directs it to sounds, bitmaps or
// binaries.
LibraryFileKind FileKind(CMediaLibraryPage::Kind kind)
{
    switch (kind) {
    case CMediaLibraryPage::Sounds: return LibraryFileKind::Sounds;
    case CMediaLibraryPage::Bitmaps: return LibraryFileKind::Bitmaps;
    default: return LibraryFileKind::Binaries;
    }
}

int EntryCount(const CZevDoc& doc, CMediaLibraryPage::Kind kind) { return LibraryFileCount(doc, FileKind(kind)); }

CLibItem* EntryAt(const CZevDoc& doc, CMediaLibraryPage::Kind kind, int index)
{
    return LibraryFileAt(doc, FileKind(kind), index);
}

}  // namespace

CSoundsLibraryPage::CSoundsLibraryPage() : CMediaLibraryPage(IDD_LIB_SOUNDS, Sounds) {}
CBitmapsLibraryPage::CBitmapsLibraryPage() : CMediaLibraryPage(IDD_LIB_BITMAPS, Bitmaps) {}
CBinariesLibraryPage::CBinariesLibraryPage() : CMediaLibraryPage(IDD_LIB_BINARIES, Binaries) {}

bool CMediaLibraryPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    m_List.SubclassDlgItem(IDC_LIB_LIST, this);
    m_List.SetLibrary(m_pLibrary);
    AddColumns({{platform::LoadString(IDS_LIB_DESCRIPTION), 150}, {platform::LoadString(IDS_LIB_CLASS_NAME), 270}});
    FillList();
    return true;
}

// Keeps no row vector of its own: each row carries its entry's pointer, which SelectedItem reads
// back. The list must therefore be filled again after an entry has been removed.
void CMediaLibraryPage::FillList()
{
    const platform::HWND list = m_List.m_hWnd;
    if (!list)
        return;
    platform::ListViewDeleteAllItems(list);
    CZevDoc* doc = Document();
    if (!doc)
        return;
    std::vector<CLibItem*> rows;
    // Entries that do not pass Valid are left out, so the sorting and the columns below deal with
    // valid items only.
    for (int i = 0; i < EntryCount(*doc, m_Kind); ++i)
        if (CLibItem* entry = EntryAt(*doc, m_Kind, i); entry && MediaItem(*entry).Valid())
            rows.push_back(entry);
    std::stable_sort(rows.begin(), rows.end(), [](const CLibItem* a, const CLibItem* b) {
        return platform::AlphabeticalLess(MediaItem(*a).FileName(), MediaItem(*b).FileName());
    });
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const MediaItem item(*rows[row]);
        const int at = platform::ListViewInsertItem(list, static_cast<int>(row), item.FileName(), -1,
                                                    reinterpret_cast<platform::LPARAM>(rows[row]));
        platform::ListViewSetItemText(list, at, 1, item.ExportName(*doc));
    }
}

// Asks the list control itself for the selected row, not m_nSelected. The result is nullptr
// without a window or a selection.
CLibItem* CMediaLibraryPage::SelectedItem() const
{
    if (!m_List.m_hWnd)
        return nullptr;
    const int row = platform::ListViewGetNextItem(m_List.m_hWnd, -1, platform::LVNI_SELECTED);
    return row < 0 ? nullptr : reinterpret_cast<CLibItem*>(platform::ListViewGetItemData(m_List.m_hWnd, row));
}

void CMediaLibraryPage::OnLinkage()
{
    CZevDoc* doc = Document();
    CLibItem* entry = SelectedItem();
    // The row is updated only when the edit reports success.
    if (!doc || !entry || !EditLibraryFileClass(*doc, FileKind(m_Kind), *entry, this))
        return;
    const int row = platform::ListViewGetNextItem(m_List.m_hWnd, -1, platform::LVNI_SELECTED);
    platform::ListViewSetItemText(m_List.m_hWnd, row, 1, MediaItem(*entry).ExportName(*doc));
}

void CMediaLibraryPage::OnDelete()
{
    CZevDoc* doc = Document();
    if (!doc || !RemoveLibraryFile(*doc, FileKind(m_Kind), SelectedItem()))
        return;
    // The rows still carry the removed entry's pointer, so they are rebuilt before anything else
    // can read it.
    FillList();
    doc->SetModifiedFlag(1);
}

CLibItem* CMediaLibraryPage::TakeFile(const std::string& chosen)
{
    CZevDoc* doc = Document();
    return doc ? AddLibraryFile(*doc, FileKind(m_Kind), chosen) : nullptr;
}

bool CMediaLibraryPage::OnNew()
{
    CZevDoc* doc = Document();
    if (!doc || !m_pLibrary)
        return false;
    // A set m_ChooseFile supplies the path in place of the file dialog; what follows is the same
    // for both.
    const std::string chosen = m_ChooseFile ? m_ChooseFile(*this) : ChooseLibraryFile(FileKind(m_Kind), m_hWnd);
    CLibItem* entry = TakeFile(chosen);
    if (!entry)
        return false;
    FillList();
    const platform::HWND list = m_List.m_hWnd;
    // FillList has sorted the new entry into some row, so it is found by its pointer. m_nSelected
    // is set as well, because UpdateButtons judges this page by it.
    for (int row = 0; row < platform::ListViewGetItemCount(list); ++row)
        if (reinterpret_cast<CLibItem*>(platform::ListViewGetItemData(list, row)) == entry) {
            platform::ListViewSetItemState(list, row, platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                           platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
            m_nSelected = row;
        }
    // The class dialog opens next.
    platform::PostMessage(m_pLibrary->m_hWnd, platform::WM_COMMAND, IDC_LIB_LINKAGE, 0);
    doc->SetModifiedFlag(1);
    return true;
}

// ---- the fonts page

CFontsLibraryPage::CFontsLibraryPage() : CLibraryPageBase(IDD_LIB_FONTS) {}

bool CFontsLibraryPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    m_List.SubclassDlgItem(IDC_LIB_LIST, this);
    m_List.SetLibrary(m_pLibrary);
    const bool as3 = m_pLibrary && m_pLibrary->IsAS3();
    AddColumns({{platform::LoadString(IDS_LIB_DESCRIPTION), as3 ? 150 : 185},
                {as3 ? platform::LoadString(IDS_LIB_CLASS_NAME) : std::string(" "), as3 ? 270 : 235}});
    FillList();
    return true;
}

// Lists the entries whose item is a CShapeFont, sorted by font name. Each row carries the pointer
// of its library entry, as on the file pages.
void CFontsLibraryPage::FillList()
{
    const platform::HWND list = m_List.m_hWnd;
    CZevDoc* doc = Document();
    if (!list)
        return;
    platform::ListViewDeleteAllItems(list);
    if (!doc)
        return;
    std::vector<CLibFont*> rows;
    for (int i = 0; i < doc->GetLibFontCount(); ++i)
        if (CLibFont* entry = doc->GetLibFont(i); entry && dynamic_cast<CShapeFont*>(entry->GetItem()))
            rows.push_back(entry);
    // The static cast relies on the dynamic_cast above, which let only shape fonts into `rows`.
    auto font = [](const CLibFont* entry) { return static_cast<CShapeFont*>(entry->GetItem()); };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const CLibFont* a, const CLibFont* b) {
                         return platform::AlphabeticalLess(font(a)->GetName(), font(b)->GetName());
                     });
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int at = platform::ListViewInsertItem(list, static_cast<int>(row), font(rows[row])->GetName(), -1,
                                                    reinterpret_cast<platform::LPARAM>(rows[row]));
        platform::ListViewSetItemText(list, at, 1, font(rows[row])->GetLinkageOrClassName(doc->IsAS3()));
    }
}

CLibFont* CFontsLibraryPage::SelectedFont() const
{
    if (!m_List.m_hWnd)
        return nullptr;
    const int row = platform::ListViewGetNextItem(m_List.m_hWnd, -1, platform::LVNI_SELECTED);
    auto* entry = row < 0 ? nullptr : reinterpret_cast<CLibFont*>(platform::ListViewGetItemData(m_List.m_hWnd, row));
    // The type is tested again, so callers may cast the item to CShapeFont without a check of
    // their own.
    return entry && dynamic_cast<CShapeFont*>(entry->GetItem()) ? entry : nullptr;
}

void CFontsLibraryPage::EditExportName()
{
    CZevDoc* doc = Document();
    CLibFont* entry = SelectedFont();
    if (!doc || !entry || !EditLibraryFontName(*doc, *entry, this))
        return;
    // Rewrites the name column from the font itself, so the row shows what was stored.
    const int row = platform::ListViewGetNextItem(m_List.m_hWnd, -1, platform::LVNI_SELECTED);
    platform::ListViewSetItemText(m_List.m_hWnd, row, 1,
                                  static_cast<CShapeFont*>(entry->GetItem())->GetLinkageOrClassName(doc->IsAS3()));
}

void CFontsLibraryPage::DeleteFont()
{
    CZevDoc* doc = Document();
    CLibFont* entry = SelectedFont();
    if (!doc || !entry || !RemoveLibraryFont(*doc, entry))
        return;
    // Refilled at once, since the old rows still point at the removed entry.
    FillList();
    doc->SetModifiedFlag(1);
}

bool CFontsLibraryPage::AddFont()
{
    CZevDoc* doc = Document();
    if (!doc || !m_pLibrary)
        return false;
    CLibFont* entry = AddLibraryFont(*doc, m_pLibrary->m_Frame.GetApp(), this);
    if (!entry)
        return false;
    FillList();
    const platform::HWND list = m_List.m_hWnd;
    // The new font's row depends on the sorting, so it is searched by the entry's pointer and
    // selected in the list and in m_nSelected.
    for (int row = 0; row < platform::ListViewGetItemCount(list); ++row)
        if (reinterpret_cast<CLibFont*>(platform::ListViewGetItemData(list, row)) == entry) {
            platform::ListViewSetItemState(list, row, platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                           platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
            m_nSelected = row;
        }
    // Its name is asked for next.
    platform::PostMessage(m_pLibrary->m_hWnd, platform::WM_COMMAND, IDC_LIB_LINKAGE, 0);
    doc->SetModifiedFlag(1);
    return true;
}

// ---- the window

CSymbolLibrary::CSymbolLibrary(CMainFrame& frame)
    : TStackedDialog(IDC_LIB_PLACEHOLDER, IDD_SYMBOL_LIBRARY, &frame), m_Frame(frame)
{
    OnNotifyCode(IDC_LIB_KINDS, platform::LBN_SELCHANGE, [this] {
        // The kinds list and m_PageIds are filled in step, so the list position is also the index
        // of the page id. With nothing selected the page stays, and only the buttons are updated.
        m_nKind = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_LIB_KINDS));
        if (m_nKind >= 0 && m_nKind < static_cast<int>(m_PageIds.size()))
            SetPage(m_PageIds[static_cast<std::size_t>(m_nKind)]);
        UpdateButtons();
    });
}

CSymbolLibrary::~CSymbolLibrary()
{
    // The window may already be gone, so both the handle and its validity are tested before it is
    // destroyed.
    if (m_hWnd && platform::IsWindow(m_hWnd))
        DestroyWindow();
}

bool CSymbolLibrary::Create() { return CDialog::Create(IDD_SYMBOL_LIBRARY, &m_Frame); }

CZevDoc* CSymbolLibrary::Document() const { return m_Frame.GetZevDoc(); }

// Creates the page for an id and keeps a typed pointer to it for RefreshPages. An unknown id gives
// nullptr.
TStackedPage* CSymbolLibrary::CreatePage(platform::UINT pageId)
{
    CLibraryPageBase* page = nullptr;
    switch (pageId) {
    case IDD_LIB_MOVIE_CLIPS: page = m_pMovieClips = new CMovieClipsLibraryPage; break;
    case IDD_LIB_BUTTONS: page = m_pButtons = new CButtonsLibraryPage; break;
    case IDD_LIB_COMPONENTS: page = m_pComponents = new CComponentsLibraryPage; break;
    case IDD_LIB_SOUNDS: page = m_pSounds = new CSoundsLibraryPage; break;
    case IDD_LIB_BITMAPS: page = m_pBitmaps = new CBitmapsLibraryPage; break;
    case IDD_LIB_BINARIES: page = m_pBinaries = new CBinariesLibraryPage; break;
    case IDD_LIB_FONTS: page = m_pFonts = new CFontsLibraryPage; break;
    default: return nullptr;
    }
    // The pages read the library in their OnInitDialog, so the link must be set before their
    // windows are created.
    page->m_pLibrary = this;
    return page;
}

bool CSymbolLibrary::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    m_Preview.SubclassDlgItem(IDC_LIB_PREVIEW, this);
    m_Preview.m_pLibrary = this;
    const platform::HWND kinds = platform::GetDlgItem(m_hWnd, IDC_LIB_KINDS);
    // A skipped kind is missing from the list box, from m_PageIds and from the pages alike, which
    // keeps the three in the same order.
    for (const Kind& kind : kKinds) {
        if (kind.as3Only && !IsAS3())
            continue;
        platform::SendMessage(kinds, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(kind.text));
        m_PageIds.push_back(kind.pageId);
        AddPage(kind.pageId);
    }
    if (IsAS3())
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_LIB_LINKAGE), platform::LoadString(IDS_LIB_CLASS_NAME));
    platform::SetWindowText(m_hWnd, platform::LoadString(IsAS3() ? IDS_LIB_CAPTION_AS3 : IDS_LIB_CAPTION_AS1));
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_LIB_HELP), ui::Glyph::Help);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_LIB_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.AddTool(GetDlgItem(IDC_LIB_COLLAPSE), platform::LoadString(IDS_COLLAPSE_TIP));
        m_ToolTip.Activate(true);
    }
    // Where the window was last left.
    const AppSettings& settings = m_Frame.GetApp().Settings();
    platform::SetWindowPos(m_hWnd, nullptr, settings.nXSymbolsDlg, settings.nYSymbolsDlg, 0, 0,
                           platform::SWP_NOSIZE | platform::SWP_NOZORDER | platform::SWP_NOACTIVATE);
    // Tracking starts after the window has been put in place; earlier move messages would
    // overwrite the stored position.
    m_bTrackPosition = 1;
    SetPage(IDD_LIB_MOVIE_CLIPS);
    // The selection is set from code here, so m_nKind is set along with it below.
    platform::SendMessage(kinds, platform::LB_SETCURSEL, 0, 0);
    m_nKind = 0;
    UpdateButtons();
    return true;
}

// The position in m_PageIds, or -1 while no page is active. The button rules compare with these
// numbers.
int CSymbolLibrary::ActivePageIndex() const
{
    const TStackedPageHelper* active = GetActivePage();
    if (!active)
        return -1;
    const auto at = std::find(m_PageIds.begin(), m_PageIds.end(), active->m_nPageId);
    return at == m_PageIds.end() ? -1 : static_cast<int>(at - m_PageIds.begin());
}

CLibraryPageBase* CSymbolLibrary::ActivePage() const
{
    const TStackedPageHelper* active = GetActivePage();
    // The cast holds because CreatePage makes nothing but CLibraryPageBase pages.
    return active ? static_cast<CLibraryPageBase*>(active->GetPage()) : nullptr;
}

// Gives nullptr for the file and font pages, which callers use to tell them from the timeline
// pages.
CLibraryPage* CSymbolLibrary::TimelinePage() const { return dynamic_cast<CLibraryPage*>(ActivePage()); }

void CSymbolLibrary::RefreshPages()
{
    std::vector<CLibraryPageBase*> pages{m_pMovieClips, m_pButtons, m_pComponents};
    if (IsAS3())
        pages.insert(pages.end(), {m_pSounds, m_pBitmaps, m_pBinaries, m_pFonts});
    for (CLibraryPageBase* page : pages)
        if (page && page->m_hWnd)
            page->FillList();
    UpdateButtons();
}

void CSymbolLibrary::RepaintPreview()
{
    if (m_Preview.m_hWnd)
        m_Preview.Invalidate(false);
}

bool CSymbolLibrary::Locked() const
{
    // The stage may be showing one of the library's own timelines: none is
    // taken away or opened anew until the stage is back on the main movie.
    return !m_Frame.IsCurrentMovieTopLevel();
}

// Sets every button from three facts: the page index, whether an entry is chosen and whether the
// library is locked.
void CSymbolLibrary::UpdateButtons()
{
    if (!m_hWnd)
        return;
    const int index = ActivePageIndex();
    const CLibraryPageBase* page = ActivePage();
    const CLibraryPage* timelines = TimelinePage();
    // Timeline pages count as chosen when Selected finds an entry, the others when m_nSelected is
    // not -1.
    const bool chosen = timelines ? timelines->Selected() != nullptr : page && page->m_nSelected != -1;
    const bool locked = Locked();
    const bool timeline = index >= 0 && index <= 1;
    // Example: on the Sounds page, index 3, with a row chosen and no lock, New, Linkage and Delete
    // are enabled and the rest are grey. On the components page, index 2, only Add to movie and
    // Usage can be enabled.
    const std::pair<platform::UINT, bool> states[] = {
        {IDC_LIB_ADD_TO_MOVIE, index >= 0 && index <= 2 && chosen},
        {IDC_LIB_EDIT, timeline && chosen && !locked},
        {IDC_LIB_USAGE, index >= 0 && index <= 2 && chosen},
        {IDC_LIB_PLAY, timeline && chosen},
        {IDC_LIB_REPLACE, timeline && chosen},
        {IDC_LIB_NEW, index >= 0 && index != 2 && !locked},
        {IDC_LIB_DESCRIBE, timeline && chosen},
        {IDC_LIB_LINKAGE, index != 2 && chosen},
        {IDC_LIB_DELETE, index != 2 && chosen && !locked},
        {IDC_LIB_CLEANUP, index >= 0 && index <= 1 && chosen && !locked},
    };
    for (const auto& [id, enabled] : states)
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, id), enabled);
}

// Checks the page and lock rules again and does not rely on greyed buttons, since a command can
// also be posted, as the pages do with IDC_LIB_LINKAGE after adding an item.
bool CSymbolLibrary::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    CLibraryPageBase* any = ActivePage();
    CLibraryPage* page = TimelinePage();
    const int index = ActivePageIndex();
    switch (id) {
    case IDC_LIB_LINKAGE:
        if (any && index != 2)
            any->OnLinkage();
        break;
    case IDC_LIB_EDIT:
        // Success means the window is about to close, so the button update at the end is skipped.
        if (page && index >= 0 && index <= 1 && !Locked() && page->OnEdit())
            return true;
        break;
    case IDC_LIB_DESCRIBE:
        if (page && index <= 1)
            page->OnDescribe();
        break;
    case IDC_LIB_DELETE:
        if (any && index != 2 && !Locked())
            any->OnDelete();
        break;
    case IDC_LIB_CLEANUP:
        if (page && index <= 1 && !Locked())
            page->OnCleanup();
        break;
    case IDC_LIB_ADD_TO_MOVIE:
        if (page && index >= 0 && index <= 2)
            page->OnAddToMovie();
        break;
    case IDC_LIB_USAGE:
        if (page && index >= 0 && index <= 2)
            page->OnUsage();
        break;
    case IDC_LIB_PLAY:
        if (page && index >= 0 && index <= 1)
            page->OnPlay();
        break;
    case IDC_LIB_REPLACE:
        if (page && index >= 0 && index <= 1)
            page->OnReplace();
        break;
    case IDC_LIB_NEW:
        // A new timeline opens on the stage and the window goes.
        if (page && index >= 0 && index <= 1 && !Locked() && page->OnNew())
            return true;
        // Reached for file and font pages only, as `page` is set on the timeline pages. The
        // components page therefore creates nothing.
        if (any && !page && !Locked())
            any->OnNew();
        break;
    case IDC_LIB_HELP:
        ui::UiHost().ShowContextHelp(kHelpTopic);
        return true;
    case IDC_LIB_COLLAPSE:
        if (CTitleBarDlg* bar = m_Frame.GetSymbolsBar())
            bar->CollapseFrom(m_hWnd);
        return true;
    default: return TStackedDialog::OnCommand(wParam, lParam);
    }
    // The handlers above may have changed the selection or the entries, so the buttons are
    // evaluated again.
    UpdateButtons();
    return true;
}

// Leaves the closing to the main window through a posted command, so code running in a page can
// call this and still return normally.
void CSymbolLibrary::OnCancel() { m_Frame.PostCommand(static_cast<int>(kCloseCommand)); }

bool CSymbolLibrary::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip sees each message first, since the base class may consume it.
    m_ToolTip.RelayEvent(msg);
    return TStackedDialog::PreTranslateMessage(msg);
}

platform::LRESULT CSymbolLibrary::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    // The client area's place, less the caption's height, so that the next
    // opening puts the window where it was.
    const platform::LRESULT result = TStackedDialog::WindowProc(message, wParam, lParam);
    // Runs after the base class and only once OnInitDialog has placed the window, so moves during
    // creation are not stored.
    if (message == platform::WM_MOVE && m_bTrackPosition && m_hWnd) {
        const platform::POINT client = platform::ClientToScreen(m_hWnd, platform::POINT{0, 0});
        CZevApp& app = m_Frame.GetApp();
        app.SetNumberSetting("nXSymbolsDlg", client.x);
        // With the client area at y = 124 the stored value is 100. The position goes both into the
        // saved settings and into the ones in memory, which the next OnInitDialog reads.
        app.SetNumberSetting("nYSymbolsDlg", client.y - 24);
        app.Settings().nXSymbolsDlg = client.x;
        app.Settings().nYSymbolsDlg = client.y - 24;
    }
    return result;
}
