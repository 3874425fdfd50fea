// Renaming an instance from the object trees: the trees check the new name,
// the frame renames every object of the current movie that carries the old
// one and brings the score, the overview and the stage up to date.
#include <set>
#include <string>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "objectlist/TreeCtrlEx.h"
#include "timeline/MovieOverviewDlg.h"

namespace {

class CFrameRenameHost : public ui::CTreeRenameHost {
public:
    explicit CFrameRenameHost(CMainFrame& frame) : m_Frame(frame) {}
    ~CFrameRenameHost() override
    {
        if (&ui::TreeRenameHost() == this)
            ui::SetTreeRenameHost(nullptr);
    }

    bool GetNamedObject(CTreeItem& item) override
    {
        const auto* record = dynamic_cast<ShapeByFrame*>(&item);
        return record && record->GetShape() && record->GetShape()->IsPlacedInstance();
    }
    bool IsInstanceNameUsed(const std::string& name) override
    {
        const CZevDoc* doc = m_Frame.GetZevDoc();
        return doc && doc->IsInstanceNameUsed(name);
    }
    void RenameInstanceReferences(const std::string& oldName, const std::string& newName) override
    {
        m_Frame.RenameInstanceReferences(oldName, newName);
    }
    void RefreshAfterRename() override { m_Frame.RefreshAfterRename(); }
    void RedrawStage() override { m_Frame.InvalidateStage(); }

private:
    CMainFrame& m_Frame;
};

struct Renamed {
    int count = 0;
    bool textField = false;
};

// A definition with the old instance name takes the new one, once.
void Rename(CShapeParent* definition, const std::string& oldName, const std::string& newName,
            std::set<const CShapeParent*>& done, Renamed& renamed)
{
    if (!definition || !definition->IsPlacedInstance() || !done.insert(definition).second)
        return;
    std::string name;
    definition->GetName(name);
    if (name == oldName) {
        definition->SetName(newName);
        ++renamed.count;
        renamed.textField = renamed.textField || definition->IsTextField();
    }
}

// The records of a group hold definitions of their own.
void RenameRecord(ShapeByFrame& record, const std::string& oldName, const std::string& newName,
                  std::set<const CShapeParent*>& done, Renamed& renamed)
{
    Rename(record.GetShape(), oldName, newName, done, renamed);
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (ShapeByFrame* child = record.GetChildAt(i))
            RenameRecord(*child, oldName, newName, done, renamed);
}

// Every definition of the current movie that carries `oldName` takes
// `newName`, a text field the set-text actions that write into it too;
// whether one did.
bool RenameInstances(CZevDoc& doc, const std::string& oldName, const std::string& newName)
{
    CZevMovie& movie = doc.CurrentMovie();
    std::set<const CShapeParent*> done;
    Renamed renamed;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k))
            for (int i = 0; i < frame->GetShapeCount(); ++i)
                if (ShapeByFrame* record = frame->GetShapeAt(i))
                    RenameRecord(*record, oldName, newName, done, renamed);
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        Rename(movie.GetShapeParent(i), oldName, newName, done, renamed);
    if (renamed.textField)
        editing::RenameTextFieldReferences(movie, oldName, newName);
    return renamed.count > 0;
}

}  // namespace

void CMainFrame::InstallRenameHost()
{
    m_pRenameHost = std::make_unique<CFrameRenameHost>(*this);
    ui::SetTreeRenameHost(m_pRenameHost.get());
}

void CMainFrame::RenameInstanceReferences(const std::string& oldName, const std::string& newName)
{
    CZevDoc* doc = GetZevDoc();
    if (!doc || oldName.empty() || oldName == newName)
        return;
    const bool renamed = RenameInstances(*doc, oldName, newName);
    doc->SetModifiedFlag(1);
    if (!renamed || !HasEditCommands())
        return;
    // Undo and Redo rename as the tree did; nothing is left to rename once
    // the object with the name is gone.
    EditCommands().NameChanged(
        [this, oldName, newName](const std::string& name) {
            CZevDoc* edited = GetZevDoc();
            return edited && RenameInstances(*edited, name == oldName ? newName : oldName, name);
        },
        oldName, newName);
}

void CMainFrame::RefreshAfterRename()
{
    RefreshScore();
    RefreshMovieOverview();
}
