#include "model/tree/TreeItem.h"

#include <unordered_set>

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

bool CMovieItem::IsLive(const CMovieItem* item)
{
    return item && LiveMovieItems().count(item) && item->m_nValid == 1;
}
