// The clip-art and button galleries on the main frame: the commands of the
// libraries drawer and the File menu, and the stage after an add.
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/dialogs/GalleryDlgs.h"
#include "document/ZevDoc.h"
#include "editing/tools/ToolPalette.h"
#include "model/movie/ZevMovie.h"

namespace {

constexpr const char* kClipartNoteSetting = "bHideClipartInfo";
constexpr const char* kClipartNoteCaption = "Other Options for Clipart";
constexpr const char* kClipartNoteText =
    "Pellwick imports SVG (with some limitations). See File > Import. There is a world of free SVG clipart on the web.";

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

void CMainFrame::MapGalleryCommands()
{
    OnCommandId(tools::kCmdClipArt, [this] { ShowGallery(false); });
    OnCommandId(tools::kCmdButtonsLibrary, [this] { ShowGallery(true); });
    for (const platform::UINT id : {platform::UINT{tools::kCmdClipArt}, platform::UINT{tools::kCmdButtonsLibrary}})
        OnUpdateId(id, [this](ui::CCmdUI* ui) {
            const CZevDoc* doc = GetZevDoc();
            ui->Enable(doc && !m_bPlaying && !IsBonesMode() && !doc->CurrentMovie().m_ExportsInline);
        });
}
