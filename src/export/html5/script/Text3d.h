// HTML5 3D texts: a text whose first 3D effect is an HTML5 one is not drawn
// on the canvas; the page holds an element over the canvas in which the
// effect's script builds a 3D scene of the text, started once the page has
// loaded. The texts' typeface fonts are script files loaded by the page.
#pragma once

#include <string>
#include <vector>

class CShapeParent;
class CZevMovie;

namespace html5 {

// A text whose first 3D effect is an HTML5 script effect.
bool Is3dHtml5Text(const CShapeParent& d);
// Whether a used definition of `movie` (this timeline only) has a first 3D
// effect that is an HTML5 one.
bool Has3dHtml5Effects(CZevMovie& movie);
// Adds 1 to `counter` per used definition of `movie` whose first 3D effect
// is an HTML5 one.
void Count3dHtml5Shapes(CZevMovie& movie, int& counter);
// The HTML5 3D objects of the movie and its nested clips: more than one
// cannot show in a page.
int CountHtml53dEffects(CZevMovie& movie);

// Appends, each once, the typeface font files (of the program's list) the
// HTML5 3D effects of `movie`'s used definitions name by their "#typeface"
// parameter; an index past the list takes its first file.
void CollectTypefaceFonts(CZevMovie& movie, std::vector<std::string>& fonts);
void CollectTypefaceFontsInClips(CZevMovie& movie, std::vector<std::string>& fonts);

// What the 3D writers need of the page.
struct Page3d {
    // The stage's top-left corner in the document's coordinates.
    int x0 = 0, y0 = 0;
    int width = 0, height = 0;
    // The canvas follows the window's width.
    bool responsive = false;
    // A page of its own shows this key frame of the main movie only.
    int onlyKeyFrame = -1;
    // Texts whose effect wrote no script (its definition is missing or
    // malformed): they have no scene.
    mutable int failures = 0;
};

// The scripts of `movie`'s 3D texts, one per key frame that shows one:
// each takes the next `counter` as its suffix ("_" + number), stored on the
// definition, and defines "init3d" + suffix.
void WriteHtml53dScripts(CZevMovie& movie, std::string& out, int& counter, const Page3d& page);
// The page's globals, then the scripts of the movie and its nested clips.
void Write3dScriptsInClips(CZevMovie& movie, std::string& out, int& counter, const Page3d& page);
// The empty elements the scripts build their scenes in: id "3d" + the
// stored suffix, with `attributes` and `styleOpen` (a style attribute left
// open) and, with `withTop`, the absolute position at `top`.
void WriteHtml53dDivs(CZevMovie& movie, std::string& out, const std::string& attributes, const std::string& styleOpen,
                      const Page3d& page, int top, bool withTop);
void Write3dDivsInClips(CZevMovie& movie, std::string& out, const std::string& attributes,
                        const std::string& styleOpen, const Page3d& page);
// The window-load registration of each 3D text's init function.
void Write3dInitListeners(CZevMovie& movie, std::string& out, int onlyKeyFrame = -1);
// Direct calls of the same functions (a jQuery Mobile page as it shows).
void Write3dInitCalls(CZevMovie& movie, std::string& out, int onlyKeyFrame = -1);
void Write3dLoadHandlersInClips(CZevMovie& movie, std::string& out);

// Copies the named fonts from the program's "Typeface Fonts" folder into
// `folder` (and `subfolder` when not empty); false with the problem, "Can't
// find NAME in Typeface Fonts folder.", at the first that is missing.
bool CopyTypefaceFontFiles(const std::string& folder, const std::string& subfolder,
                           const std::vector<std::string>& names, std::vector<std::string>& written,
                           std::string& problem);

}  // namespace html5
