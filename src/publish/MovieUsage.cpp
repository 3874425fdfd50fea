/*
 * Searches a tree of timelines for the places where a target timeline is used and reports them as
 * text paths, as a number, or as pairs of movie and definition. Each public function starts with
 * an empty Trail and hands over to its recursive helper. A helper tests the movie it was given
 * first, then enters it in the trail, descends into the nested movies and leaves it again. Results
 * are added to the caller's list or counter, which is not cleared beforehand.
 */
#include "publish/MovieUsage.h"

#include <set>

#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace publish {

namespace {

bool Placed(const CShapeParent* definition, const CZevMovie* container)
{
    // The outermost call has neither definition nor container, so the starting movie itself is not
    // reported as a placement. A definition that its container holds but does not reference does
    // not count either.
    return definition && container && container->IsShapeReferenced(definition);
}

CZevMovie* NestedMovie(const CShapeParent* definition, const CZevMovie& movie)
{
    CZevMovie* nested = definition ? definition->GetMovie() : nullptr;
    // Null covers both a definition without a timeline and one that leads straight back to
    // `movie`, so callers need a single test.
    return nested != &movie ? nested : nullptr;
}

std::string NameOf(const CShapeParent& definition)
{
    std::string name;
    definition.GetName(name);
    return name;
}

// The searches go down the tree; a damaged file whose clip holds a timeline
// above it would send them round for ever, so each path carries the movies
// it passed through.
struct Trail {
    // Holds the current path, not everything visited. Because Leave removes a movie on the way
    // back up, a clip used under two different parents is searched under both, while a loop makes
    // Enter return false.
    std::set<const CZevMovie*> movies;
    bool Enter(const CZevMovie& movie) { return movies.insert(&movie).second; }
    void Leave(const CZevMovie& movie) { movies.erase(&movie); }
};

void Find(CShapeParent* definition, CZevMovie* container, CZevMovie& movie, const CZevMovie& target,
          const std::string& path, std::vector<std::string>& list, Trail& trail)
{
    if (&movie == &target && Placed(definition, container))
        list.push_back(path);
    if (!trail.Enter(movie))
        return;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* e = movie.GetShapeParent(i);
        CZevMovie* nested = NestedMovie(e, movie);
        if (!nested)
            continue;
        // The movie being walked is passed as the container, because it is the one Placed must ask
        // about the definition. With the path "Main", a clip named "Ball" is searched as
        // "Main/Ball".
        Find(e, &movie, *nested, target, path + "/" + NameOf(*e), list, trail);
        if (!e->IsButton())
            continue;
        static const char* const kStates[] = {"Up", "Over", "Down"};
        for (int k = 0; k < 3; ++k) {
            // Only the first three key frames are looked at here, one per state name. A null key
            // frame ends the inner loop at once.
            const CVKeyFrame* state = nested->GetKeyFrame(k);
            for (int r = 0; state && r < state->GetShapeCount(); ++r) {
                const ShapeByFrame* record = state->GetShapeAt(r);
                CShapeParent* f = record ? record->GetShape() : nullptr;
                // The state's key frame is the button timeline's: that is the
                // movie that uses the record's definition.
                if (CZevMovie* inState = NestedMovie(f, *nested))
                    Find(f, nested, *inState, target, path + "/" + NameOf(*f) + " " + kStates[k], list, trail);
            }
        }
    }
    trail.Leave(movie);
}

void Count(const CZevDoc& doc, CShapeParent* definition, CZevMovie* container, CZevMovie& movie,
           const CZevMovie& target, int& count, Trail& trail)
{
    bool same = &movie == &target;
    if (target.m_IsComponentTimeline && doc.IsAS3()) {
        std::string name, targetName;
        movie.GetLinkageOrClassName(name, doc);
        target.GetLinkageOrClassName(targetName, doc);
        // The name comparison replaces the identity test. Two separate timelines that both resolve
        // to the class name "Slider" are each counted when the target is one of them, provided
        // they are placed.
        same = name == targetName;
    }
    if (same && Placed(definition, container))
        ++count;
    if (!trail.Enter(movie))
        return;
    // Glyph definitions sit in a list of their own, so walking the shape definitions alone would
    // miss the clips inside symbol glyphs.
    for (const auto* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents})
        for (int i = 0; i < list->GetSize(); ++i) {
            CShapeParent* e = list->GetAt(i);
            if (CZevMovie* nested = NestedMovie(e, movie))
                Count(doc, e, &movie, *nested, target, count, trail);
        }
    trail.Leave(movie);
}

void Collect(CShapeParent* definition, CZevMovie* container, CZevMovie& movie, const CZevMovie& target,
             std::vector<CMovieUsage>& usages, Trail& trail)
{
    // The initialiser follows the field order of CMovieUsage: the containing movie first, then the
    // definition.
    if (&movie == &target && Placed(definition, container))
        usages.push_back({container, definition});
    if (!trail.Enter(movie))
        return;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* e = movie.GetShapeParent(i);
        if (CZevMovie* nested = NestedMovie(e, movie))
            Collect(e, &movie, *nested, target, usages, trail);
    }
    trail.Leave(movie);
}

}  // namespace

void FindMovieUses(CShapeParent* definition, CZevMovie* container, CZevMovie& movie, const CZevMovie& target,
                   const std::string& path, std::vector<std::string>& list)
{
    Trail trail;
    Find(definition, container, movie, target, path, list, trail);
}

void CountMovieUses(const CZevDoc& doc, CShapeParent* definition, CZevMovie* container, CZevMovie& movie,
                    const CZevMovie& target, int& count)
{
    Trail trail;
    Count(doc, definition, container, movie, target, count, trail);
}

void CollectMovieUsages(CShapeParent* definition, CZevMovie* container, CZevMovie& movie, const CZevMovie& target,
                        std::vector<CMovieUsage>& usages)
{
    Trail trail;
    Collect(definition, container, movie, target, usages, trail);
}

}  // namespace publish
