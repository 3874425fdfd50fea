// CSS3 keyframe animations of a page: each text carrying a CSS effect is
// written as an element over the canvas with a class "anim" + n, and the
// page's side style sheet gives each class its animation. Texts with a
// textillate effect stand over the canvas the same way, animated letter by
// letter by the plug-in the page starts on their class.
#pragma once

#include <filesystem>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CShapeParent;
class CZevMovie;
class ShapeByFrame;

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
    // The document-ready scripts that start the textillate plug-in; on a
    // jQuery Mobile page, the scripts that start it as the page shows.
    std::string textillateScript, textillatePageScript;
    // Pictures shown by elements: (file, name beside the page).
    std::vector<std::pair<std::string, std::string>> mediaFiles;
    // A textillate text with line breaks: the plug-in runs it as one line.
    bool multiLineTextillate = false;
};

// Calls `visit` for every record of `d` in the key frames of `movie`, in
// frame order: one element per key frame that shows it. With `onlyKeyFrame`
// set, that key frame's records alone.
void ForEachRecordOf(CZevMovie& movie, const CShapeParent& d, const std::function<void(ShapeByFrame&)>& visit,
                     int onlyKeyFrame = -1);

// Whether the page draws `d` as an element of its own rather than on the
// canvas: a text with a CSS effect (pictures are asked by their file).
bool IsCssAnimatedText(const CShapeParent& d);

// Numbers the animated definitions of `movie` and its nested clips, writes
// their classes and their elements; (x0, y0) is the stage's top-left corner
// in the document's coordinates.
// With `onlyKeyFrame` set (a page of its own), the elements are those of
// that key frame of `movie` alone; numbers and rules are the same.
CssAnimations BuildCssAnimations(CZevMovie& movie, int x0, int y0, int onlyKeyFrame = -1);

// Copies one file of the program's folders to `target`, adding its path to
// `written`; `missing` is the problem told when the source cannot be read.
bool CopyProgramFile(const std::filesystem::path& source, const std::filesystem::path& target,
                     const std::string& missing, std::vector<std::string>& written, std::string& problem);
// Copies the named style libraries, each kept in the program's "CSS3
// Animation Effects" folder as NAME/NAME, into the folder (and subfolder)
// of a page, in order; at the first missing one, false with "Can't find
// NAME\NAME in CSS3 Animation Effects folder." and the later ones left.
bool CopyCss3AnimationFiles(const std::string& folder, const std::string& subfolder,
                            const std::vector<std::string>& names, std::vector<std::string>& written,
                            std::string& problem);

}  // namespace html5
