// The clip-art and button galleries on the main frame: the commands of the
// libraries drawer and the File menu, and the stage after an add.
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/dialogs/GalleryDlgs.h"
#include "app/dialogs/InsertFileDlgs.h"
#include "app/dialogs/WebInterfacesDlg.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/SymbolContexts.h"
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
constexpr const char* kTextEffectsNoteSetting = "bDontShowTextLibAgain";
constexpr const char* kTextEffectsNoteCaption = "Text Effects Library Outdated";
constexpr const char* kTextEffectsNoteText =
    "FYI this text effect library contains the first effects we created more than 14 years ago. Motion scripts are "
    "far superior. See Effects menu bar.";

constexpr platform::UINT kCmdInsertMovie = 32890;
// Posted once the web-interfaces picker has closed.
constexpr platform::UINT kCmdFinishWebInterface = 777;
// The movie pickers' answers: the staged frames go to the end, or over the
// chosen key frames.
constexpr std::intptr_t kPickerAppend = 1216;

// The libraries insert into the main movie's frames only: not into a symbol
// edited in place, nor a button's states (those read from a file keep only
// their holder's mark).
bool InSymbolTimeline(const CZevDoc* doc) { return doc && editing::EditsSymbolTimeline(*doc); }

// Keeps the document folder over a picker, which moves it to the library
// movies it reads.
class CDocFolderKeeper {
public:
    // Copies the folder when constructed, so the keeper must be made before the dialog that may
    // move it.
    explicit CDocFolderKeeper(CZevDoc& doc) : m_Doc(doc), m_Folder(doc.GetDocFolder()) {}
    ~CDocFolderKeeper() { Restore(); }
    // Commands call this as soon as their dialog returns, so that the insert already works with
    // the document's own folder. The destructor then sets the same folder again, so a folder set
    // in between would be lost at the end of the scope.
    void Restore() { m_Doc.SetDocFolder(m_Folder); }
    CDocFolderKeeper(const CDocFolderKeeper&) = delete;
    CDocFolderKeeper& operator=(const CDocFolderKeeper&) = delete;

private:
    CZevDoc& m_Doc;
    std::string m_Folder;
};

// Nothing placed from a gallery: what reading its items brought into the
// document goes.
void DropGalleryReads(CZevDoc& doc, const editing::CEditCommands::Swatches& swatches)
{
    CZevMovie& movie = doc.CurrentMovie();
    // The purge comes last: the staged frames must be gone and the swatches back before it looks
    // for definitions that nothing uses.
    movie.DeleteOutputFrames();
    editing::CEditCommands::PutSwatchesInto(doc, swatches);
    doc.RefreshTextGlyphs(movie);
    movie.PurgeUnusedDefinitions();
}

}  // namespace

// The checks shared by the library commands. On false nothing has been touched. On true the
// document and its current movie exist, the current operation is ended and the windows are closed,
// so the caller must reach ReopenHiddenPalettes on its way out.
bool CMainFrame::BeginLibraryCommand(platform::UINT command)
{
    CZevDoc* doc = GetZevDoc();
    if (!doc || !doc->GetCurrentMovie() || m_bPlaying || IsBonesMode())
        return false;
    EndCurrentOperation(false, false);
    // A click on the libraries button repeats the last library command.
    if (m_pToolPalette)
        m_pToolPalette->ShowLibraryCommand(static_cast<int>(command));
    CloseAllWindows();
    return true;
}

// Puts the frames a picker staged into the timeline and tells whether it did. It needs an open
// document. Clearing away the staged frames is left to the caller, whatever the answer.
bool CMainFrame::ApplyPickedFrames(std::intptr_t result, int first, int last, const std::string& label)
{
    CZevMovie& movie = GetZevDoc()->CurrentMovie();
    // Nothing staged (Add before any preview) inserts nothing.
    if (movie.GetOutputFrameCount() == 0)
        return false;
    if (result == kPickerAppend) {
        movie.AppendOutputFramesAsKeyFrames(0);
        return true;
    }
    // Any remaining answer but Add, Cancel included, inserts nothing, and so does a negative first
    // frame.
    if (result != IDC_INSERT_ADD || first < 0)
        return false;
    // A last frame before the first gives no range, so the staged frames set its length. With
    // first 4, last -1 and 3 staged frames, the end is 4 + 3 - 1 = 6; with last 9 the range stays
    // 4 to 9.
    movie.MergeBufferedFrames(first, last < first ? first + movie.GetOutputFrameCount() - 1 : last, label, 0);
    return true;
}

void CMainFrame::LibraryFramesInserted()
{
    GetZevDoc()->SetModifiedFlag(1);
    TimelineChanged();
    RefreshListsAndPanel();
    InvalidateStage();
}

void CMainFrame::InsertTextEffectTemplate()
{
    // The symbol test stands first because BeginLibraryCommand ends the operation and closes
    // windows, which a refused command must not do. Without a document InSymbolTimeline answers
    // false and BeginLibraryCommand refuses.
    if (InSymbolTimeline(GetZevDoc()) || !BeginLibraryCommand(tools::kCmdTextEffects))
        return;
    CZevDoc* doc = GetZevDoc();
    CDocFolderKeeper folder(*doc);
    if (!m_App.m_bHideTextEffectsInfo)
        m_FrameState.ShowInfoAskAgain(kTextEffectsNoteSetting, kTextEffectsNoteCaption, kTextEffectsNoteText);
    CTemplateDlg dialog(m_App, *doc, this, m_FrameState.m_CurrentFrame, this);
    const std::intptr_t result = dialog.DoModal();
    folder.Restore();
    // The loaded width and height go back to the document's own, while the loaded colour is kept
    // as it is.
    doc->SetLoadedValues({doc->GetMovieWidth(), doc->GetMovieHeight(), doc->GetLoadedValues().color});
    const bool inserted =
        ApplyPickedFrames(result, dialog.m_nStartSel, dialog.m_nEndFrame, platform::LoadString(IDS_ADD_TEXT_EFFECTS));
    // Also runs after Cancel, since previews may have staged frames. It must follow
    // ApplyPickedFrames, which uses them.
    doc->CurrentMovie().DeleteOutputFrames();
    ReopenHiddenPalettes();
    if (inserted)
        LibraryFramesInserted();
}

void CMainFrame::InsertAnimatedClipArt()
{
    if (InSymbolTimeline(GetZevDoc()) || !BeginLibraryCommand(tools::kCmdAnimatedClipArt))
        return;
    CZevDoc* doc = GetZevDoc();
    CDocFolderKeeper folder(*doc);
    CAnimatedArtDlg dialog(IDD_ANIMATED_CLIP_ART, m_App, *doc, this, m_FrameState.m_CurrentFrame, 1, this);
    const std::intptr_t result = dialog.DoModal();
    folder.Restore();
    const bool inserted =
        ApplyPickedFrames(result, dialog.m_nStartSel, dialog.m_nEndFrame, platform::LoadString(IDS_INSERTED_MOVIE));
    CZevMovie& movie = doc->CurrentMovie();
    // Frames first, then the purge, so that definitions used by the staged frames alone can go
    // too.
    movie.DeleteOutputFrames();
    movie.PurgeUnusedDefinitions();
    ReopenHiddenPalettes();
    if (inserted)
        LibraryFramesInserted();
}

void CMainFrame::InsertMovieFile()
{
    // Makes the checks of BeginLibraryCommand itself, so this command does not become the one the
    // libraries button repeats. Editing a symbol does not refuse it either: the symbol is left
    // further down.
    CZevDoc* doc = GetZevDoc();
    if (!doc || !doc->GetCurrentMovie() || m_bPlaying || IsBonesMode())
        return;
    EndCurrentOperation(false, false);
    CloseAllWindows();
    CDocFolderKeeper folder(*doc);
    // A movie goes into the enclosing timeline, not into a button's; what
    // the button's timeline had copied goes with it.
    if (IsEditingSymbol()) {
        // The buffers are emptied before the exit command, while CurrentMovie is still the
        // button's. The command is run, not posted, so that the dialog and the later CurrentMovie
        // call get the enclosing movie.
        CZevMovie& states = doc->CurrentMovie();
        states.DeleteBufferObjects();
        states.DeleteBufferKeyFrames();
        RunCommand(editing::kCmdExitButtonStates);
    }
    // What the previews bring into the library goes again unless added.
    doc->MarkLibraryItemsUsed();
    CInsertZevFileDlg dialog(IDD_INSERT_MOVIE, m_App, *doc, this, m_FrameState.m_CurrentFrame, 0, this);
    const std::intptr_t result = dialog.DoModal();
    folder.Restore();
    const bool inserted =
        ApplyPickedFrames(result, dialog.m_nStartSel, dialog.m_nEndFrame, platform::LoadString(IDS_INSERTED_MOVIE));
    CZevMovie& movie = doc->CurrentMovie();
    if (inserted) {
        movie.ReloadMediaTree(0, 1);
        doc->UpdateHolderTree();
    }
    movie.DeleteOutputFrames();
    // The counterpart of MarkLibraryItemsUsed above. It is skipped after an insert, as the new
    // frames may need those items.
    if (!inserted)
        doc->RemoveUnusedLibraryItems();
    doc->RefreshTextGlyphs(movie);
    movie.PurgeUnusedDefinitions();
    ReopenHiddenPalettes();
    if (inserted)
        LibraryFramesInserted();
}

void CMainFrame::InsertClipArt()
{
    if (InSymbolTimeline(GetZevDoc()) || !BeginLibraryCommand(tools::kCmdClipArt))
        return;
    if (!m_App.m_bHideClipartInfo)
        m_FrameState.ShowInfoAskAgain(kClipartNoteSetting, kClipartNoteCaption, kClipartNoteText);
    // Taken before the gallery is built, so that DropGalleryReads can put back the swatches as
    // they were before any item was read.
    const auto swatches = editing::CEditCommands::TakeSwatches(*GetZevDoc());
    CClipartGalleryDlg gallery(*this, m_App, *GetZevDoc(), this);
    const int placed = static_cast<int>(gallery.DoModal());
    // Both 0 and IDCANCEL stand for nothing placed. Any other answer counts as placed by the
    // gallery itself, so there is no ApplyPickedFrames step and the swatches are not put back.
    if (placed == 0 || placed == ui::IDCANCEL)
        DropGalleryReads(*GetZevDoc(), *swatches);
    GalleryClosed(placed);
}

void CMainFrame::InsertButtonFromGallery()
{
    if (InSymbolTimeline(GetZevDoc()) || !BeginLibraryCommand(tools::kCmdButtonsLibrary))
        return;
    const auto swatches = editing::CEditCommands::TakeSwatches(*GetZevDoc());
    CButtonGalleryDlg gallery(m_App, *this, *GetZevDoc(), this);
    const int placed = static_cast<int>(gallery.DoModal());
    if (placed == 0 || placed == ui::IDCANCEL)
        DropGalleryReads(*GetZevDoc(), *swatches);
    GalleryClosed(placed);
}

void CMainFrame::GalleryClosed(int placed)
{
    // The palettes come back even when nothing was placed, as BeginLibraryCommand closed the
    // windows in either case.
    ReopenHiddenPalettes();
    if (placed == 0 || placed == ui::IDCANCEL)
        return;
    GetZevDoc()->SetModifiedFlag(1);
    TimelineChanged();
    RefreshListsAndPanel();
    // Posted rather than run, so the select command follows once this one has returned.
    PostCommand(ID_SELECT_OBJECTS);
    InvalidateStage();
}

void CMainFrame::InsertWebInterface()
{
    if (InSymbolTimeline(GetZevDoc()) || !BeginLibraryCommand(tools::kCmdLibraries))
        return;
    CZevDoc* doc = GetZevDoc();
    // The finish handler reads an empty path as nothing inserted, so a path from an earlier run
    // must not remain.
    doc->m_WebInterfacePath.clear();
    if (doc->IsAS3())
        platform::AfxMessageBox(IDS_WI_AS3_NOTE);
    CWebInterfacesDlg dialog(m_App, *doc, this, this);
    // Kept on the document because the posted handler runs after the dialog object is gone.
    doc->m_WebInterfaceResult = static_cast<int>(dialog.DoModal());
    ReopenHiddenPalettes();
    // Posted after Cancel as well: the handler calls FinishWebInterfaceInsert whatever the answer
    // was.
    PostCommand(kCmdFinishWebInterface);
}

void CMainFrame::MapGalleryCommands()
{
    OnCommandId(kCmdInsertMovie, [this] { InsertMovieFile(); });
    OnCommandId(tools::kCmdAnimatedClipArt, [this] { InsertAnimatedClipArt(); });
    OnCommandId(tools::kCmdTextEffects, [this] { InsertTextEffectTemplate(); });
    // Only the galleries grey while playing; the pickers then do nothing.
    OnUpdateId(kCmdInsertMovie, [this](ui::CCmdUI* ui) { ui->Enable(GetZevDoc() && !IsBonesMode()); });
    for (const platform::UINT id : {platform::UINT{tools::kCmdAnimatedClipArt}, platform::UINT{tools::kCmdTextEffects},
                                    platform::UINT{tools::kCmdLibraries}})
        OnUpdateId(id, [this](ui::CCmdUI* ui) {
            ui->Enable(GetZevDoc() && !IsBonesMode() && !InSymbolTimeline(GetZevDoc()));
        });
    OnCommandId(tools::kCmdLibraries, [this] { InsertWebInterface(); });
    OnCommandId(kCmdFinishWebInterface, [this] {
        CZevDoc* doc = GetZevDoc();
        // The document is looked up and tested again, since this runs later than the checks made
        // when the picker opened.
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
    OnCommandId(tools::kCmdClipArt, [this] { InsertClipArt(); });
    OnCommandId(tools::kCmdButtonsLibrary, [this] { InsertButtonFromGallery(); });
    for (const platform::UINT id : {platform::UINT{tools::kCmdClipArt}, platform::UINT{tools::kCmdButtonsLibrary}})
        OnUpdateId(id, [this](ui::CCmdUI* ui) {
            const CZevDoc* doc = GetZevDoc();
            ui->Enable(doc && !m_bPlaying && !IsBonesMode() && !InSymbolTimeline(doc));
        });
}
