// The edit buffer: copy, cut and the pastes of objects. The buffer itself is
// the current movie's; this side keeps the paste count and carries a copy to
// the desktop's clipboard and to a file in the user's data folder, so another
// window of the program, or the program started again, can paste it.
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/FrameRecords.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "format/zev/RecordReader.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "timeline/KeyFrameCommands.h"
#include "platform/Clipboard.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "ui/Wnd.h"

namespace fs = std::filesystem;

namespace editing {

namespace {

// The first line of what a copy puts on the desktop's clipboard.
constexpr std::string_view kClipboardTag = "Pellwick objects";

bool HoldsDefinition(const CVKeyFrame& frame, const CShapeParent* definition)
{
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record && record->GetShape() == definition)
            return true;
    return false;
}

// The player version ("$fv$") of the document a buffer file was copied
// from; automatic (-2) when its header names none.
int CopiedPlayerVersion(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line) && line != "$end$" && line != "$end$\r") {
        if (line == "$fv$" || line == "$fv$\r")
            return std::getline(in, line) ? ParseRecordInt(line) : -2;
    }
    return -2;
}

// A button's state plays no effects: what is pasted there keeps none.
void StripForButtonState(CShapeParent& definition)
{
    definition.DeleteTransitions();
    definition.DeleteSpinRotateEffects();
    definition.DeleteMotionScriptEffects();
    definition.DeleteFilterEffectsV8();
    definition.DeleteFilterEffectsV10();
    definition.m_HasShadow = false;
    definition.SetBlendMode(1);
}

}  // namespace

// A symbol's record (a placed clip or button, a shape drawn as a symbol, a
// text) has no copy of its kind for another definition: its clone is given
// a duplicate of the definition, which shows the same timeline or drawing.
ShapeByFrame* DuplicateRecord(const ShapeByFrame& record, CZevMovie& movie)
{
    if (ShapeByFrame* copy = record.DuplicateWithNewDefinition())
        return copy;
    if (!record.IsSymbol() || !record.GetShape())
        return nullptr;
    CShapeParent* definition = record.GetShape()->DuplicateWithName(record.MakeDuplicateName());
    ShapeByFrame* copy = definition ? record.Clone() : nullptr;
    if (!copy) {
        delete definition;
        return nullptr;
    }
    copy->SetShape(definition);
    definition->AssignTopLevel(movie);
    movie.AddShapeParent(definition);
    return copy;
}

int AskCompleteCopy(const ShapeByFrame& record)
{
    std::string name;
    if (record.GetShape())
        record.GetShape()->GetName(name);
    CMovieClipCopy dialog(record.IsButton(), name);
    if (dialog.DoModal() != ui::IDOK)
        return -1;
    return dialog.m_Choice;
}

bool AnySelectedGroupMember(const CVKeyFrame& frame)
{
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record && record->IsSelectedInGroup())
            return true;
    return false;
}

CZevMovie* CEditCommands::Movie() const
{
    CZevDoc* doc = m_Host.EditedDocument();
    return doc ? &doc->CurrentMovie() : nullptr;
}

CVKeyFrame* CEditCommands::CurrentKeyFrame() const { return ShownKeyFrame(m_Host); }

int CEditCommands::SelectedCount() const
{
    int count = 0;
    if (const CVKeyFrame* frame = CurrentKeyFrame())
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record && record->IsSelectedAndEditable())
                ++count;
    return count;
}

bool CEditCommands::Busy() const { return m_Host.IsPlaying() || m_Host.IsBonesMode(); }

std::string CEditCommands::PersistentBufferPath()
{
    const fs::path folder = platform::AppDataFolder();
    return folder.empty() ? std::string() : platform::StoredFolderOf(folder) + "editbuffer.zev";
}

ClipboardContent CEditCommands::ClipboardHolds()
{
    const std::string text = platform::GetSystemClipboardText();
    if (text.empty())
        return ClipboardContent::Nothing;
    return text.compare(0, kClipboardTag.size(), kClipboardTag) == 0 ? ClipboardContent::Ours
                                                                       : ClipboardContent::Foreign;
}

// The buffer goes to the file in the data folder and its name to the
// desktop's clipboard. A failed write keeps the old file; the copy in this
// window still works.
void CEditCommands::PublishBuffer()
{
    CZevMovie* movie = Movie();
    const std::string path = PersistentBufferPath();
    const bool written = movie && !path.empty() && movie->WriteSelectionDocument(path, 1) == 1;
    platform::SetSystemClipboardText(std::string(kClipboardTag) + "\n" +
                                     (written ? platform::MapPath(path).string() + "\n" : std::string()));
}

void CEditCommands::WithholdClipboardCopyFrom(const CZevMovie* movie)
{
    std::error_code error;
    const std::string path = PersistentBufferPath();
    m_WithheldFrom = path.empty() ? nullptr : movie;
    m_WithheldStamp = path.empty() ? fs::file_time_type{} : fs::last_write_time(platform::MapPath(path), error);
    if (error)
        m_WithheldFrom = nullptr;
}

bool CEditCommands::ClipboardCopyWithheld() const
{
    if (!m_WithheldFrom || Movie() != m_WithheldFrom)
        return false;
    std::error_code error;
    const auto stamp = fs::last_write_time(platform::MapPath(PersistentBufferPath()), error);
    return !error && stamp == m_WithheldStamp;
}

void CEditCommands::ForgetPublishedBuffer()
{
    if (const std::string path = PersistentBufferPath(); !path.empty()) {
        std::error_code error;
        fs::remove(platform::MapPath(path), error);
    }
    // Someone else's text on the clipboard stays.
    if (ClipboardHolds() == ClipboardContent::Ours)
        platform::SetSystemClipboardText("");
}

// The objects another window or an earlier run copied come into this
// movie's buffer through the file they left.
bool CEditCommands::LoadBufferFromClipboard()
{
    CZevMovie* movie = Movie();
    const std::string path = PersistentBufferPath();
    if (!movie || path.empty() || ClipboardCopyWithheld())
        return false;
    const fs::path from = platform::MapPath(path);
    const fs::path to = platform::MapPath(CZevMovie::BufferFilePath(*m_Host.EditedDocument()));
    std::error_code error;
    if (!fs::is_regular_file(from, error))
        return false;
    if (!CZevDoc::SameScriptFamily(CopiedPlayerVersion(from), m_Host.EditedDocument()->m_SwfVersion))
        return false;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error)
        return false;
    movie->DeleteBufferObjects();
    if (!movie->ReadSelectionDocument(1, 0, 0) || movie->GetBufferShapeCount() == 0)
        return false;
    m_BufferCarriedOver = true;
    m_PasteCount = 0;
    return true;
}

void CEditCommands::ResetBufferState()
{
    if (CZevMovie* movie = Movie())
        movie->DeleteBufferObjects();
    m_LastOperation = 0;
    m_LastFrameEdit = 0;
}

void CEditCommands::CopyObjects()
{
    CVKeyFrame* frame = CurrentKeyFrame();
    if (Busy() || !frame)
        return;
    // A member picked inside a group is a selection too, one these refuse.
    if (SelectedCount() == 0 && !AnySelectedGroupMember(*frame)) {
        platform::AfxMessageBox("First select a shape.");
        return;
    }
    m_Host.EndOperation(true, false);
    m_PasteCount = 1;
    if (AnySelectedGroupMember(*frame)) {
        platform::AfxMessageBox("Not yet working for group items.");
        return;
    }
    ResetBufferState();
    CZevMovie* movie = Movie();
    for (ShapeByFrame* record : frame->CurrentShapes())
        if (record && record->IsSelectedAndEditable())
            if (ShapeByFrame* copy = record->Clone())
                movie->AddBufferShape(copy);
    m_LastOperation = 2;
    m_BufferCarriedOver = false;
    PublishBuffer();
}

void CEditCommands::CutObjects()
{
    CVKeyFrame* frame = CurrentKeyFrame();
    // Bones cut out of the bones frame could only be pasted outside any
    // skeleton, where no document can keep them.
    if (m_Host.IsPlaying() || m_Host.IsBonesMode() || !frame)
        return;
    if (SelectedCount() == 0 && !AnySelectedGroupMember(*frame)) {
        platform::AfxMessageBox("First select a shape.");
        return;
    }
    m_Host.EndOperation(true, false);
    if (AnySelectedGroupMember(*frame)) {
        platform::AfxMessageBox("Not yet working for group items.");
        return;
    }
    m_PasteCount = 0;
    ResetBufferState();
    m_LastOperation = 1;
    CZevMovie* movie = Movie();
    frame->BeginModification(0, "Cut objects", 0);
    // The records of the new state are this step's own: they go to the
    // buffer, and undo brings back the state before.
    std::vector<ShapeByFrame*> cut;
    for (ShapeByFrame* record : frame->CurrentShapes())
        if (record && record->IsSelectedAndEditable())
            cut.push_back(record);
    for (auto it = cut.rbegin(); it != cut.rend(); ++it)
        frame->RemoveShape(*it);
    for (ShapeByFrame* record : cut)
        movie->AddBufferShape(record);
    m_Host.EditedDocument()->SetModifiedFlag(1);
    PublishBuffer();
    m_Host.StageChanged();
}

bool CEditCommands::Blocked() const { return Busy() || m_Host.EditingState().m_EditingButtonState != 0; }

bool CEditCommands::CanCutShapes() const { return CanDeleteSelection() && !m_Host.IsBonesMode(); }

bool CEditCommands::CanDeleteSelection() const
{
    // The records themselves: a selection made in the list sets no flag.
    return SelectedCount() > 0 && !m_Host.IsPlaying();
}

bool CEditCommands::CanLockShapes() const
{
    const CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame || m_Host.IsPlaying())
        return false;
    for (const ShapeByFrame* record : frame->CurrentShapes())
        if (record && record->IsSelected())
            return true;
    return false;
}

bool CEditCommands::CanDeleteShapes() const
{
    // The all-frames scope deletes through the scope's own command.
    return CanDeleteSelection() && m_Host.EditingState().m_SelectionScope != 3;
}

bool CEditCommands::CanCopyShapes() const { return CanCutShapes(); }

bool CEditCommands::CanSaveShapesToFile() const
{
    const CZevMovie* movie = Movie();
    return movie && movie->GetBufferShapeCount() > 0 && !Blocked();
}

bool CEditCommands::SaveShapesToFile()
{
    CZevMovie* movie = Movie();
    if (!CanSaveShapesToFile() || !movie)
        return false;
    m_Host.EndOperation(true, false);
    return PasteFramesToFile(*movie, m_pWindow ? m_pWindow->m_hWnd : nullptr);
}

bool CEditCommands::CanPaste() const
{
    if (Busy())
        return false;
    const CZevMovie* movie = Movie();
    if (movie && movie->GetBufferShapeCount() > 0)
        return true;
    // Something to refuse with a word, or a copy of another window or run
    // that suits this document.
    if (ClipboardHolds() == ClipboardContent::Foreign)
        return true;
    std::error_code error;
    const std::string path = PersistentBufferPath();
    const CZevDoc* doc = m_Host.EditedDocument();
    return doc && !path.empty() && !ClipboardCopyWithheld() && fs::is_regular_file(platform::MapPath(path), error) &&
           CZevDoc::SameScriptFamily(CopiedPlayerVersion(platform::MapPath(path)), doc->m_SwfVersion);
}

bool CEditCommands::PasteObjects(bool completeCopy)
{
    CVKeyFrame* frame = CurrentKeyFrame();
    CZevMovie* movie = Movie();
    if (Busy() || !frame || !movie)
        return false;
    m_Host.EndOperation(true, false);
    const ClipboardContent clipboard = ClipboardHolds();
    if (clipboard == ClipboardContent::Foreign) {
        platform::AfxMessageBox("The clipboard holds no objects of this program to paste.");
        return false;
    }
    // Our text on the clipboard with an empty buffer: another window's copy.
    if (movie->GetBufferShapeCount() == 0 && !LoadBufferFromClipboard())
        return false;

    frame->DeselectAll(0);
    const float offset = 3.0f * static_cast<float>(m_PasteCount);
    frame->BeginModification(0, "Paste objects", 0);
    const bool buttonTimeline = movie->m_ExportsInline != 0;
    bool pasted = false;
    for (int i = 0; i < movie->GetBufferShapeCount(); ++i) {
        ShapeByFrame* buffered = movie->GetBufferShape(i);
        if (!buffered)
            continue;
        const CShapeParent* definition = buffered->GetShape();
        const bool present = HoldsDefinition(*frame, definition);
        const bool clip = buffered->IsSprite() || buffered->IsButton();
        const bool copyable = clip && !buffered->IsComponent() && !m_BufferCarriedOver;
        bool deep = completeCopy && copyable;
        // A movie clip already shown here may share its frames or get its
        // own; Cancel leaves this one out.
        if (!completeCopy && present && copyable && !buffered->IsButton()) {
            const int choice = AskCompleteCopy(*buffered);
            if (choice < 0)
                continue;
            deep = choice == 1;
        }
        ShapeByFrame* copy = nullptr;
        if (deep) {
            copy = movie->DuplicateBufferShape(i);
            if (!copy)
                break;  // what was pasted stays; the step covers it
            if (present)
                copy->MoveWithBones(offset, offset);
        } else if (present || completeCopy || buttonTimeline || buffered->IsJQuery()) {
            copy = DuplicateRecord(*buffered, *movie);
            if (!copy)
                continue;
            if (present)
                copy->MoveWithBones(offset, offset);
            if (buttonTimeline && copy->GetShape())
                StripForButtonState(*copy->GetShape());
        } else {
            copy = buffered->Clone();
            if (!copy)
                continue;
            if (CShapeParent* shared = copy->GetShape())
                shared->m_PastedMark = 0;
        }
        frame->InsertShapeByLevel(copy);
        copy->Select();
        pasted = true;
        if (copy->IsGroup())
            movie->MakeInstanceNamesUnique();
    }
    ++m_PasteCount;
    m_LastOperation = 3;
    m_BufferCarriedOver = false;
    // The pasted objects are the selection: the commands that need one take it.
    m_Host.EditingState().m_bShapesSelected = pasted ? 1 : 0;
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.StageChanged();
    return pasted;
}

bool CEditCommands::PasteObjectsToFrames(int first, int last)
{
    CZevMovie* movie = Movie();
    if (Busy() || !movie || movie->m_ExportsInline != 0)
        return false;
    m_Host.EndOperation(true, false);
    if (ClipboardHolds() == ClipboardContent::Foreign) {
        platform::AfxMessageBox("The clipboard holds no objects of this program to paste.");
        return false;
    }
    if (movie->GetBufferShapeCount() == 0 && !LoadBufferFromClipboard())
        return false;
    const int count = movie->m_KeyFrames.GetSize();
    first = std::max(0, first);
    last = std::min(last, count - 1);
    if (first > last)
        return false;
    const int step = m_Host.EditedDocument()->NewObjectId();
    for (int k = 0; k < count; ++k)
        if (CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k); frame && !frame->IsGroup()) {
            frame->DeselectAll(0);
            frame->BeginModification(1, "Paste objects", step);
        }
    for (int i = 0; i < movie->GetBufferShapeCount(); ++i) {
        ShapeByFrame* buffered = movie->GetBufferShape(i);
        if (!buffered)
            continue;
        bool found = false;
        for (int k = first; k <= last && !found; ++k)
            if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k); frame && !frame->IsGroup())
                found = HoldsDefinition(*frame, buffered->GetShape());
        ShapeByFrame* model = buffered;
        ShapeByFrame* made = nullptr;
        if (found) {
            made = DuplicateRecord(*buffered, *movie);
            if (!made)
                continue;
            made->MoveWithBones(3.0f, 3.0f);
            model = made;
        } else if (CShapeParent* shared = buffered->GetShape()) {
            shared->m_PastedMark = 0;
        }
        for (int k = first; k <= last; ++k) {
            CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k);
            if (!frame || frame->IsGroup())
                continue;
            ShapeByFrame* copy = made ? made : model->Clone();
            made = nullptr;
            if (!copy)
                continue;
            frame->InsertShapeByLevel(copy);
            // A clone takes its model's selection: only the first frame's
            // new definition stays selected.
            if (copy == model || !found)
                copy->Select();
            else
                copy->Deselect();
        }
        delete made;  // a range of frame groups only
    }
    bool shownSelected = false;
    if (const CVKeyFrame* shown = CurrentKeyFrame())
        for (const ShapeByFrame* record : RecordsOf(*shown))
            shownSelected = shownSelected || record->IsSelected();
    m_Host.EditingState().m_bShapesSelected = shownSelected ? 1 : 0;
    m_LastOperation = 3;
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.StageChanged();
    return true;
}

}  // namespace editing
