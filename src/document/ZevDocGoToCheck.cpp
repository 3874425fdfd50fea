// Before an export: go-to targets past a timeline's end, down the clip tree.
#include <set>
#include <string>

#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

void CheckTree(CZevMovie& timeline, const std::string& name, std::set<const CZevMovie*>& seen)
{
    // A timeline that mended one target stops there; its clips wait for the
    // next export, as each check reports one action.
    if (!seen.insert(&timeline).second || !timeline.CheckGoToFrames(name))
        return;
    for (int d = 0; d < timeline.m_ShapeParents.GetSize(); ++d) {
        CShapeParent* definition = timeline.m_ShapeParents.GetAt(d);
        CZevMovie* clip = definition && definition->IsSprite() ? definition->GetMovie() : nullptr;
        if (!clip || clip == &timeline)
            continue;
        std::string clipName;
        definition->GetName(clipName);
        CheckTree(*clip, clipName, seen);
    }
}

}  // namespace

void CZevDoc::CheckGotoTargets(CZevMovie& timeline, const std::string& name)
{
    // Clips can share a timeline; each is checked once.
    std::set<const CZevMovie*> seen;
    CheckTree(timeline, name, seen);
}
