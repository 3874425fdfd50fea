// The clip-art and button galleries on the main frame: the commands of the
// libraries drawer and the File menu, and the stage after an add.
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/dialogs/GalleryDlgs.h"
#include "app/dialogs/InsertFileDlgs.h"
#include "app/dialogs/WebInterfacesDlg.h"
#include "document/ZevDoc.h"
#include "editing/tools/ToolPalette.h"
#include "insertfile.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "resource.h"
#include "webinterfaces.h"

namespace {

constexpr const char* kClipartNoteSetting = "bHideClipartInfo";
constexpr const char* kClipartNoteCaption = "Other Options for Clipart";
constexpr const char* kClipartNoteText =
    "Pellwick imports SVG (with some limitations). See File > Import. There is a world of free SVG clipart on the web.";

constexpr platform::UINT kCmdInsertMovie = 32890;
// Posted once the web-interfaces picker has closed.
constexpr platform::UINT kCmdFinishWebInterface = 777;

}  // namespace

void CMainFrame::ShowGallery(bool buttons)
{
    CZevDoc* doc = GetZevDoc();
    if (!doc || m_bPlaying || IsBonesMode() || doc->CurrentMovie().m_ExportsInline)
        return;
    EndCurrentOperation(false, false);
    if (!buttons)
        m_FrameState.ShowInfoAskAgain(kClipartNoteSetting, kClipartNoteCaption, kClipartNoteText);
    int placed = 0;
    if (buttons) {
        CButtonGalleryDlg gallery(m_App, *this, *doc, this);
        placed = static_cast<int>(gallery.DoModal());
    } else {
        CClipartGalleryDlg gallery(*this, m_App, *doc, this);
        placed = static_cast<int>(gallery.DoModal());
    }
    if (placed == 0 || placed == ui::IDCANCEL)
        return;
    doc->SetModifiedFlag(1);
    TimelineChanged();
    RefreshListsAndPanel();
    PostCommand(ID_SELECT_OBJECTS);
    InvalidateStage();
}

void CMainFrame::InsertWebInterface()
{
    CZevDoc* doc = GetZevDoc();
    if (!doc || m_bPlaying || IsBonesMode() || !doc->GetCurrentMovie())
        return;
    EndCurrentOperation(false, false);
    doc->m_WebInterfacePath.clear();
    if (doc->IsAS3())
        platform::AfxMessageBox(IDS_WI_AS3_NOTE);
    CWebInterfacesDlg dialog(m_App, *doc, this, this);
    doc->m_WebInterfaceResult = static_cast<int>(dialog.DoModal());
    PostCommand(kCmdFinishWebInterface);
}

void CMainFrame::InsertDocumentFrames(platform::UINT command)
{
    CZevDoc* doc = GetZevDoc();
    if (!doc || m_bPlaying || IsBonesMode() || !doc->GetCurrentMovie())
        return;
    EndCurrentOperation(false, false);
    CZevMovie& movie = doc->CurrentMovie();
    const int current = m_FrameState.m_CurrentFrame;
    // What the previews bring into the library goes again unless added.
    const bool insertingMovie = command == kCmdInsertMovie;
    if (insertingMovie)
        doc->MarkLibraryItemsUsed();
    std::intptr_t result = ui::IDCANCEL;
    int first = 0, last = -1;
    std::string label;
    if (command == tools::kCmdTextEffects) {
        CTemplateDlg dialog(m_App, *doc, this, current, this);
        result = dialog.DoModal();
        first = dialog.m_nStartSel;
        last = dialog.m_nEndFrame;
        label = platform::LoadString(IDS_ADD_TEXT_EFFECTS);
    } else if (command == tools::kCmdAnimatedClipArt) {
        CAnimatedArtDlg dialog(IDD_ANIMATED_CLIP_ART, m_App, *doc, this, current, 1, this);
        result = dialog.DoModal();
        first = dialog.m_nStartSel;
        last = dialog.m_nEndFrame;
        label = platform::LoadString(IDS_INSERTED_MOVIE);
    } else {
        CInsertZevFileDlg dialog(IDD_INSERT_MOVIE, m_App, *doc, this, current, 0, this);
        result = dialog.DoModal();
        first = dialog.m_nStartSel;
        last = dialog.m_nEndFrame;
        label = platform::LoadString(IDS_INSERTED_MOVIE);
    }
    // Nothing staged (Add before any preview) merges nothing.
    const bool merged = result == IDC_INSERT_ADD && first >= 0 && movie.GetOutputFrameCount() > 0;
    if (merged)
        movie.MergeBufferedFrames(first, last < first ? first + movie.GetOutputFrameCount() - 1 : last, label, 0);
    movie.DeleteOutputFrames();
    if (insertingMovie && !merged)
        doc->RemoveUnusedLibraryItems();
    if (command != tools::kCmdTextEffects)
        movie.PurgeUnusedDefinitions();
    if (!merged)
        return;
    doc->SetModifiedFlag(1);
    TimelineChanged();
    RefreshListsAndPanel();
    InvalidateStage();
}

void CMainFrame::MapGalleryCommands()
{
    for (const platform::UINT id : {kCmdInsertMovie, platform::UINT{tools::kCmdAnimatedClipArt},
                                    platform::UINT{tools::kCmdTextEffects}}) {
        OnCommandId(id, [this, id] { InsertDocumentFrames(id); });
        OnUpdateId(id, [this](ui::CCmdUI* ui) {
            const CZevDoc* doc = GetZevDoc();
            ui->Enable(doc && !m_bPlaying && !IsBonesMode());
        });
    }
    OnCommandId(tools::kCmdLibraries, [this] { InsertWebInterface(); });
    OnUpdateId(tools::kCmdLibraries, [this](ui::CCmdUI* ui) {
        const CZevDoc* doc = GetZevDoc();
        ui->Enable(doc && !m_bPlaying && !IsBonesMode());
    });
    OnCommandId(kCmdFinishWebInterface, [this] {
        CZevDoc* doc = GetZevDoc();
        if (!doc || !doc->GetCurrentMovie())
            return;
        doc->CurrentMovie().FinishWebInterfaceInsert();
        const int result = doc->m_WebInterfaceResult;
        if ((result == IDC_WI_ADD || result == IDC_WI_INSERT) && !doc->m_WebInterfacePath.empty()) {
            doc->SetModifiedFlag(1);
            TimelineChanged();
            RefreshListsAndPanel();
            InvalidateStage();
        }
    });
    OnCommandId(tools::kCmdClipArt, [this] { ShowGallery(false); });
    OnCommandId(tools::kCmdButtonsLibrary, [this] { ShowGallery(true); });
    for (const platform::UINT id : {platform::UINT{tools::kCmdClipArt}, platform::UINT{tools::kCmdButtonsLibrary}})
        OnUpdateId(id, [this](ui::CCmdUI* ui) {
            const CZevDoc* doc = GetZevDoc();
            ui->Enable(doc && !m_bPlaying && !IsBonesMode() && !doc->CurrentMovie().m_ExportsInline);
        });
}
