// Where a timeline is placed: the main movie, clips nested at any depth and
// the states of buttons are searched for definitions that hold the timeline
// and that a key frame of their movie uses.
#pragma once

#include <string>
#include <vector>

class CShapeParent;
class CZevDoc;
class CZevMovie;

namespace publish {

// One placement: the definition and the movie that holds it.
struct CMovieUsage {
    CZevMovie* movie = nullptr;
    CShapeParent* definition = nullptr;
};

// The outermost call passes no definition and no containing movie, and the
// main movie as `movie`.
// One path per placement, each `path` followed by "/" and the definition
// names along the way; a placement in a button state ends with a blank and
// the state's name.
void FindMovieUses(CShapeParent* definition, CZevMovie* container, CZevMovie& movie, const CZevMovie& target,
                   const std::string& path, std::vector<std::string>& list);
// Adds one per placement, also in symbol glyphs. A component's timeline in an
// ActionScript 3 document counts every placed timeline of its class name.
void CountMovieUses(const CZevDoc& doc, CShapeParent* definition, CZevMovie* container, CZevMovie& movie,
                    const CZevMovie& target, int& count);
void CollectMovieUsages(CShapeParent* definition, CZevMovie* container, CZevMovie& movie, const CZevMovie& target,
                        std::vector<CMovieUsage>& usages);

}  // namespace publish
