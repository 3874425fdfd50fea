// The classes of the slides' HTML5 transitions: one script class per
// distinct transition of a page, which the slide shows' slides then name.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class CSlidePage;
class CZevMovie;

namespace html5 {

// The slides whose class a page has written, with the body each class has.
struct DeclaredSlideEffect {
    CSlidePage* slide = nullptr;
    std::string name;  // the transition's own name
    std::string body;  // what it writes, or its settings when it cannot be written
};
using DeclaredSlideEffects = std::vector<DeclaredSlideEffect>;

// Writes a class for every slide transition of the used slide shows of
// this timeline; a slide whose transition equals one already written takes
// that class's name. Each slide keeps its class name for the show's
// declaration.
void WriteSlideEffectClasses(CZevMovie& movie, int& counter, DeclaredSlideEffects& declared, std::ostream& out);
// The same over the movie and every clip nested in it, the list emptied
// before and after, as a page writes them once.
void WriteSlideEffectsInClips(CZevMovie& movie, int& counter, std::ostream& out);

// A class name made of `name` and `counter`: characters a script name
// cannot hold become "_".
std::string SlideEffectClassName(const std::string& name, int counter);

}  // namespace html5
