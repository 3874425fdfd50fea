// Before an export: go-to targets past a timeline's end, down the clip tree.
#include <set>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

void CheckTree(CZevMovie& timeline, const std::string& name, std::set<const CZevMovie*>& seen,
               std::vector<std::string>& told)
{
    // A timeline that mended one target stops there; its clips wait for the
    // next export, as each check reports one action.
    if (!seen.insert(&timeline).second)
        return;
    if (std::string message; !timeline.CheckGoToFrames(name, message)) {
        told.push_back(message);
        return;
    }
    for (int d = 0; d < timeline.m_ShapeParents.GetSize(); ++d) {
        CShapeParent* definition = timeline.m_ShapeParents.GetAt(d);
        CZevMovie* clip = definition && definition->IsSprite() ? definition->GetMovie() : nullptr;
        if (!clip || clip == &timeline)
            continue;
        std::string clipName;
        definition->GetName(clipName);
        CheckTree(*clip, clipName, seen, told);
    }
}

}  // namespace

std::vector<std::string> CZevDoc::CheckGotoTargets(CZevMovie& timeline, const std::string& name)
{
    // Clips can share a timeline; each is checked once.
    std::set<const CZevMovie*> seen;
    std::vector<std::string> told;
    CheckTree(timeline, name, seen, told);
    return told;
}
