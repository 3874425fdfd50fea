#include "model/holder/ZevMovieHolder.h"

#include <vector>

#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

// The definition in `movie` whose movie holder is `holder`, or null.
CShapeParent* FindDefinitionHeldBy(const CZevMovie* movie, const CZevMovieHolder* holder)
{
    if (!movie)
        return nullptr;
    for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
        CShapeParent* definition = movie->GetShapeParent(i);
        if (definition && definition->GetMovieHolder() == holder)
            return definition;
    }
    return nullptr;
}

// Calls `visit` with the holder of every clip defined in `movie`, in list order.
template <class Visit>
void ForEachChildHolder(const CZevMovie* movie, Visit visit)
{
    if (!movie)
        return;
    for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
        CShapeParent* definition = movie->GetShapeParent(i);
        if (definition && definition->IsSprite())
            if (CZevMovieHolder* child = definition->GetMovieHolder())
                visit(*child);
    }
}

}  // namespace

void DeleteMovieTree(CZevMovie* movie)
{
    // Emptying a movie deletes its clips, whose holders may give up further
    // movies. Those wait in a list that the outermost call works off, so the
    // stack stays flat however deep the clips nest.
    static thread_local std::vector<CZevMovie*>* pending = nullptr;
    if (!movie)
        return;
    if (pending) {
        pending->push_back(movie);
        return;
    }
    std::vector<CZevMovie*> queue{movie};
    pending = &queue;
    while (!queue.empty()) {
        CZevMovie* next = queue.back();
        queue.pop_back();
        next->DeleteContents();
        delete next;
    }
    pending = nullptr;
}

CZevMovieHolder::~CZevMovieHolder()
{
    if (!m_Movie)
        return;
    if (m_Movie->GetUseCount() == 0)
        DeleteMovieTree(m_Movie);
    else
        UnlinkChildHolders();
}

CZevMovie* CZevMovieHolder::AddRef()
{
    m_UseCount.Take();
    if (m_Movie)
        m_Movie->AddRef();
    return m_Movie;
}

CZevMovie* CZevMovieHolder::Release()
{
    m_UseCount.Give();
    if (m_Movie)
        m_Movie->Release();
    return m_Movie;
}

void CZevMovieHolder::LinkChildHolders()
{
    ForEachChildHolder(m_Movie, [this](CZevMovieHolder& child) {
        child.m_ParentHolder = this;
        child.LinkChildHolders();
    });
}

void CZevMovieHolder::UnlinkChildHolders()
{
    ForEachChildHolder(m_Movie, [](CZevMovieHolder& child) { child.m_ParentHolder = nullptr; });
}

void CZevMovieHolder::ReplaceMovie(CZevMovie* movie)
{
    // Its own movie again: releasing first could delete the movie it keeps.
    if (movie == m_Movie)
        return;
    // Every owner of the holder counted once in the movie it reached; each
    // reaches the new one now.
    const int uses = m_UseCount;
    if (m_Movie) {
        for (int i = 0; i < uses; ++i)
            m_Movie->Release();
        if (m_Movie->GetUseCount() == 0)
            DeleteMovieTree(m_Movie);
    }
    m_Movie = movie;
    if (m_Movie)
        for (int i = 0; i < uses; ++i)
            m_Movie->AddRef();
}

void CZevMovieHolder::GetTimelineName(std::string& name) const
{
    const CMainFrameState& frame = GetMainFrameState();
    const CZevMovieHolder* edited = frame.m_EditedSymbolHolder;
    if (frame.m_EditedSymbol && edited && (edited == this || edited->m_ParentHolder == this)) {
        name = ModelString(IDS_MAIN_MOVIE);
        return;
    }
    if (!m_ParentHolder) {
        name = ModelString(IDS_MAIN_MOVIE);
        return;
    }
    if (const CShapeParent* clip = FindDefinitionHeldBy(m_ParentHolder->GetMovie(), this))
        clip->GetName(name);
}
