// The object/script library on the main frame: Objects > Add to
// Object/Script Library... (6248), File > Object/Script Library... (served
// through the application's command), and what the two windows ask of the
// stage: the selected shapes saved as a document, the saved ones placed.
#include <algorithm>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/dialogs/ObjectLibraryDlgs.h"
#include "document/ObjectLibraryStore.h"
#include "document/ZevDoc.h"
#include "model/movie/SelectionDocument.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"

namespace {

constexpr platform::UINT kAddToObjectLibrary = 6248;

}  // namespace

bool CMainFrame::IsObjectLibraryAvailable() const { return m_App.IsObjectLibraryUsable(); }

// A missing document, movie or key frame counts as no selection, so callers need no checks of
// their own.
bool CMainFrame::CurrentKeyFrameHasSelection() const
{
    const CZevDoc* doc = GetZevDoc();
    const CZevMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    const CVKeyFrame* frame = movie ? movie->GetKeyFrame(m_FrameState.m_CurrentFrame) : nullptr;
    if (!frame)
        return false;
    // Kept in a local so that begin and end are taken from the same list.
    const auto shapes = frame->CurrentShapes();
    return std::any_of(shapes.begin(), shapes.end(), [](const ShapeByFrame* s) { return s && s->IsSelected(); });
}

void CMainFrame::OpenAddToObjectLibrary()
{
    if (!IsObjectLibraryAvailable() || !GetZevDoc())
        return;
    EndCurrentOperation(true, false);
    // The selection is tested after the operation has ended, so the 1 or 0 passed to the dialog
    // matches the state it opens on.
    CAddToObjectLibrary dialog(CurrentKeyFrameHasSelection() ? 1 : 0, *this, this);
    dialog.DoModal();
}

void CMainFrame::ShowObjectLibrary()
{
    // Playback is refused here as well, because this function can be reached without the handler
    // below, which makes that test for the Add dialog.
    if (!IsObjectLibraryAvailable() || !GetZevDoc() || m_bPlaying)
        return;
    EndCurrentOperation(true, false);
    CObjectLibrary dialog(*this, this);
    dialog.DoModal();
}

// Returns false when there is no current key frame, when nothing on it is selected, or when
// WriteSelectionDocument returns 0. The request borrows the record pointers from the key frame, so
// they must stay valid until that call returns.
bool CMainFrame::WriteSelectionFragment(const std::string& path)
{
    CZevDoc* doc = GetZevDoc();
    CZevMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    const CVKeyFrame* frame = movie ? movie->GetKeyFrame(m_FrameState.m_CurrentFrame) : nullptr;
    if (!frame)
        return false;
    CSelectionDocument request;
    request.path = path;
    // The document's media stay as they are: only what the shapes use goes.
    request.merge = false;
    request.countRecords = true;
    CSelectionFrame only;
    for (const ShapeByFrame* record : frame->CurrentShapes())
        if (record && record->IsSelected())
            only.records.push_back(record);
    // Tested before the write, so an empty selection never reaches WriteSelectionDocument.
    if (only.records.empty())
        return false;
    request.frames.push_back(std::move(only));
    return doc->WriteSelectionDocument(*movie, request) != 0;
}

// Places the movie's output frames on the canvas after asking the user. The jQuery style targets
// the start frame of the current page; other styles start at the current key frame and may spread
// over the following ones.
void CMainFrame::AddOutputFramesToCanvas()
{
    CZevDoc* doc = GetZevDoc();
    CZevMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie)
        return;
    if (movie->GetOutputFrameCount() == 0) {
        platform::AfxMessageBox("No content in database to add to canvas.");
        return;
    }
    int first = 0;
    int last = 0;
    if (GetSkillLevel() == ID_STYLE_JQUERY) {
        if (platform::AfxMessageBox("Add selected item to current page?", platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES) {
            // A refusal drops the waiting output frames; otherwise the next call would still count
            // them and offer them again.
            movie->DeleteOutputFrames();
            return;
        }
        const int scenes = doc->GetSceneCount();
        // Limits the scene index to the existing scenes: with 3 scenes, an index of 5 becomes 2.
        // With no scenes the upper bound would be -1, below the lower one, which std::clamp does
        // not allow, so page and frame fall back to 0.
        const int page = scenes > 0 ? std::clamp(doc->m_CurrentScene, 0, scenes - 1) : 0;
        first = last = scenes > 0 ? doc->GetSceneStartFrame(page) : 0;
    } else {
        if (platform::AfxMessageBox("Add selected item to current keyframe?",
                                    platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) {
            movie->DeleteOutputFrames();
            return;
        }
        first = m_FrameState.m_CurrentFrame;
        // The range is inclusive, hence the -1: 3 output frames from frame 4 cover 4 to 6. In a
        // movie of 6 key frames, 6 is past the end, so last falls back to 4 and the range is that
        // one frame.
        last = first + movie->GetOutputFrameCount() - 1;
        // What would run past the movie's end goes into the current key frame only.
        if (last >= movie->GetKeyFrameCount())
            last = first;
    }
    movie->MergeOutputFrames(first, last, std::string());
    // Reached only after a merge; the empty and refused cases return earlier and leave the
    // modified flag alone.
    doc->SetModifiedFlag(1);
    TimelineChanged();
    RefreshListsAndPanel();
    InvalidateStage();
}

void CMainFrame::MapObjectLibraryCommands()
{
    OnCommandId(kAddToObjectLibrary, [this] {
        if (!m_bPlaying && !IsBonesMode())
            OpenAddToObjectLibrary();
    });
    OnUpdateId(kAddToObjectLibrary, [this](ui::CCmdUI* ui) {
        const int style = GetSkillLevel();
        // The style limits only whether the command is enabled; the handler above tests playback
        // and bones mode, and OpenAddToObjectLibrary tests the library and the document.
        const bool styleHasIt = style == ID_STYLE_ADVANCED || style == ID_STYLE_BONES || style == ID_STYLE_HTML5 ||
                                style == ID_STYLE_JQUERY;
        ui->Enable(IsObjectLibraryAvailable() && !m_bPlaying && !IsBonesMode() && styleHasIt && GetZevDoc());
    });
}
