/*
 * Holds the model's current main frame state and document host in two global pointers. While a
 * pointer is null, its getter answers a static default built on first use, so callers get a
 * reference before anything is installed. The setters keep the pointer without owning it and
 * return the one before.
 */
#include <set>
#include <string>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/easing/EasingEqn.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

CMainFrameState& DefaultMainFrameState()
{
    static CMainFrameState state;
    return state;
}
CMainFrameState* g_MainFrameState = nullptr;

CDocumentHost& DefaultDocumentHost()
{
    static CDocumentHost host;
    return host;
}
CDocumentHost* g_DocumentHost = nullptr;

}  // namespace

CMainFrameState& GetMainFrameState()
{
    return g_MainFrameState ? *g_MainFrameState : DefaultMainFrameState();
}

CMainFrameState* SetMainFrameState(CMainFrameState* state)
{
    // Null when the default was in use, so handing the result back later reinstates the default.
    CMainFrameState* previous = g_MainFrameState;
    g_MainFrameState = state;
    return previous;
}

bool CMainFrameState::WarnLocalHttpLinks()
{
    ++m_LocalHttpWarnings;
    return false;
}

CDocumentHost& GetDocumentHost()
{
    return g_DocumentHost ? *g_DocumentHost : DefaultDocumentHost();
}

CDocumentHost* SetDocumentHost(CDocumentHost* host)
{
    CDocumentHost* previous = g_DocumentHost;
    g_DocumentHost = host;
    return previous;
}

const CEasingEqn* CDocumentHost::FindEasingEqn(int id) const
{
    const auto& all = StandardEasingEqns();
    // The id is a plain index into the table; both ends are tested because a negative id cast to
    // size_t would become huge.
    return id >= 0 && id < static_cast<int>(all.size()) ? all[static_cast<size_t>(id)].get() : nullptr;
}

void CDocumentHost::AddAuditAction(std::string_view label)
{
    m_AuditTrail.AddAction(label);
}

std::string CDocumentHost::MakeUniqueShapeName(const std::string& prefix) const
{
    std::set<std::string> used;
    if (const CZevMovie* movie = GetCurrentMovie())
        for (int i = 0; i < movie->m_ShapeParents.GetSize(); ++i)
            if (const CShapeParent* d = movie->m_ShapeParents.GetAt(i))
                used.insert(d->m_Name);
    // The lowest free number wins: with "Box1" and "Box3" taken, prefix "Box" gives "Box2".
    // Without a current movie the set is empty and the answer is number 1.
    for (int n = 1;; ++n)
        if (std::string name = prefix + std::to_string(n); !used.count(name))
            return name;
}
