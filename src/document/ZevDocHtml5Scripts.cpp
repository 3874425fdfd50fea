// The motion-script clean-up before a web page is written, over the movie
// and every clip nested in it.
#include <set>

#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

void RemoveInClips(CZevMovie& movie, const std::string& context, std::vector<std::string>& messages,
                   std::set<const CZevMovie*>& seen)
{
    // A clip that holds one of the clips around it would otherwise be
    // walked for ever.
    if (!seen.insert(&movie).second)
        return;
    movie.RemoveNonHtml5MotionScripts(context, messages);
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* d = movie.GetShapeParent(i);
        if (!d || !d->IsSprite() || d->IsButton() || d->IsComponent())
            continue;
        if (CZevMovie* nested = d->GetMovie(); nested && nested != &movie)
            RemoveInClips(*nested, context, messages, seen);
    }
}

}  // namespace

void CZevDoc::RemoveNonHtml5MotionScripts(CZevMovie& movie, const std::string& context,
                                          std::vector<std::string>& messages)
{
    std::set<const CZevMovie*> seen;
    RemoveInClips(movie, context, messages, seen);
}
