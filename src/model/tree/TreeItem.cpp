/*
 * Copies the tree state of items and tells whether a movie item pointer still refers to a living
 * object. The constructor registers each movie item in a shared set and the destructor removes it,
 * clearing the marker that the checks before deletion read.
 */
#include "model/tree/TreeItem.h"

#include <string>
#include <unordered_set>

#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"

#include "model/tree/MovieItems.h"

void CTreeItem::CopyTreeItemTo(CTreeItem& target) const
{
    target.m_IsGroup = m_IsGroup;
    target.m_Label = m_Label;
    target.m_TreeHandle = nullptr;
    target.m_MovieItem = nullptr;
    target.m_OwnerItem = nullptr;
}

namespace {

std::unordered_set<const CMovieItem*>& LiveMovieItems()
{
    static std::unordered_set<const CMovieItem*> live;
    return live;
}

}  // namespace

CMovieItem::CMovieItem() { LiveMovieItems().insert(this); }

CMovieItem::~CMovieItem()
{
    m_nValid = 0;
    LiveMovieItems().erase(this);
}

void CMovieItem::CheckMarkerBeforeDelete() const
{
    if (m_nValid == 1)
        return;
    auto tell = [](std::string name) {
        // A leading C is dropped, so CMovieShape is reported as "Bad MovieShape pointer".
        if (!name.empty() && name[0] == 'C')
            name.erase(0, 1);
        common::Tell("Bad " + name + " pointer -- please report this problem to support.");
    };
    const std::string name = GetRuntimeClass();
    tell(name);
    if (!dynamic_cast<const CMovieShape*>(this))
        return;
    if (name != "CMovieShape")
        tell("CMovieShape");
    GetDocumentHost().WriteBugReport("Bad movieshape pointer");
    common::Tell(ModelString(IDS_CHANGES_NOT_SAVED));
}

void CMovieItem::CheckedDelete(CMovieItem* item)
{
    if (item)
        item->CheckMarkerBeforeDelete();
    delete item;
}

bool CMovieItem::IsLive(const CMovieItem* item)
{
    // The set is searched by address before the marker is read, so a pointer to a deleted item is
    // not dereferenced.
    return item && LiveMovieItems().count(item) && item->m_nValid == 1;
}
