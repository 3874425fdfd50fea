// CSS3 keyframe animations of a page: each text carrying a CSS effect is
// written as an element over the canvas with a class "anim" + n, and the
// page's side style sheet gives each class its animation.
#pragma once

#include <map>
#include <string>
#include <vector>

class CShapeParent;
class CZevMovie;

namespace html5 {

struct CssAnimations {
    // The class number of every used definition with a CSS or Textillate
    // effect, in walk order; definitions without one are absent.
    std::map<const CShapeParent*, int> numbers;
    // The style libraries the effects need, each once.
    std::vector<std::string> files;
    // The rules of the side style sheet.
    std::string rules;
    // The elements placed over the canvas.
    std::string elements;
    // Definitions drawn as elements, which the canvas leaves out.
    std::vector<const CShapeParent*> written;
};

// Whether the page draws `d` as an element of its own rather than on the
// canvas: a text with a CSS effect.
bool IsCssAnimatedText(const CShapeParent& d);

// Numbers the animated definitions of `movie` and its nested clips, writes
// their classes and their elements; (x0, y0) is the stage's top-left corner
// in the document's coordinates.
CssAnimations BuildCssAnimations(CZevMovie& movie, int x0, int y0);

}  // namespace html5
