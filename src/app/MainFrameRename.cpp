// Renaming an instance from the object trees: the trees check the new name,
// the frame renames every object of the current movie that carries the old
// one and brings the score, the overview and the stage up to date.
#include <set>
#include <string>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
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

// A definition with the old instance name takes the new one, once.
void Rename(CShapeParent* definition, const std::string& oldName, const std::string& newName,
            std::set<const CShapeParent*>& done)
{
    if (!definition || !definition->IsPlacedInstance() || !done.insert(definition).second)
        return;
    std::string name;
    definition->GetName(name);
    if (name == oldName)
        definition->SetName(newName);
}

// The records of a group hold definitions of their own.
void RenameRecord(ShapeByFrame& record, const std::string& oldName, const std::string& newName,
                  std::set<const CShapeParent*>& done)
{
    Rename(record.GetShape(), oldName, newName, done);
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (ShapeByFrame* child = record.GetChildAt(i))
            RenameRecord(*child, oldName, newName, done);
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
    CZevMovie& movie = doc->CurrentMovie();
    std::set<const CShapeParent*> done;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k))
            for (int i = 0; i < frame->GetShapeCount(); ++i)
                if (ShapeByFrame* record = frame->GetShapeAt(i))
                    RenameRecord(*record, oldName, newName, done);
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        Rename(movie.GetShapeParent(i), oldName, newName, done);
    doc->SetModifiedFlag(1);
}

void CMainFrame::RefreshAfterRename()
{
    RefreshScore();
    RefreshMovieOverview();
}
