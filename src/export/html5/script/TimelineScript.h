// The script of one timeline of an HTML5 page on the CreateJS-based runtime:
// every drawn object declared as a display object, placed on the frames
// that show it, the frame actions, buttons with their states and actions,
// and nested clips with timelines of their own. Key frames and every
// in-between step are sampled from the model, so the page shows what the
// stage shows.
#pragma once

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/html5/page/MediaNames.h"
#include "export/html5/script/HtmlElements.h"

class CEffect;
class CZevDoc;
class CZevMovie;
class CShapeFont;
class CShapeParent;
class CSwfSound;
class ShapeByFrame;

namespace html5 {

// The name counters of one page, shared by every timeline written into it.
struct Counters {
    int object = 0;   // "v"
    int wrapper = 0;  // "v_"
    int clip = 0;     // "mc"
    int slides = 0;   // "slides"
    int button = 0;   // "btn"
    int state = 0;    // button-state objects
    int effect = 0;   // "e"
};

struct TimelineContext {
    TimelineContext(CZevDoc& d, std::ostream& o) : doc(d), out(o) {}
    CZevDoc& doc;
    std::ostream& out;
    Counters counters;
    // Vector coordinates: 0 one decimal, 1 two.
    int precision = 0;
    // What the page could not show yet, by kind, with counts.
    std::map<std::string, int> skipped;
    // Names of media files in the page.
    MediaNames media;
    // Media files the page refers to: (file, name beside the page).
    std::vector<std::pair<std::string, std::string>> mediaFiles;
    // The audio elements of the page's sounds, and their ids.
    std::ostringstream audio;
    std::map<const CSwfSound*, std::string> soundIds;
    // Frames of the main timeline.
    int mainFrameCount = 0;
    int depth = 0;
    // A second pass over a timeline whose script was written already: its
    // messages were shown by the first.
    bool quiet = false;
    // jQuery Mobile pages: only this key frame of the main movie, drawn as
    // a still picture (no actions, no tweens, no nested timelines).
    int onlyKeyFrame = -1;
    // The images the page's `_preloader` loads before the timeline is
    // built, by name; a bitmap fill not among them cannot be drawn.
    std::vector<std::string> preloaded;
    // Definitions the page writes as elements over the canvas.
    std::vector<const CShapeParent*> elements;
    // Of those, the objects the timeline places.
    std::map<const CShapeParent*, PlacedElement> placedFields;
    // The advance of "M" of each font at the outlines' height, 0 when the
    // font cannot be measured.
    std::map<const CShapeFont*, float> letterM;
};

// Writes the timeline of `movie` into the variable `timeline`; offsets are
// subtracted from every x and y.
void ExportHtml5ComponentSkins(TimelineContext& context, CZevMovie& movie, const std::string& timeline, float offsetX,
                               float offsetY);

// The first motion script of a text or a picture when the page runs it:
// its script for the object `instance` in `script`; else null.
const CEffect* FirstHtml5MotionScript(const CShapeParent& d, std::string& script, const std::string& instance);

// Whether a bitmap-filled record is declared as an outline with its bitmap
// as fill: false only for the plain picture, an unbordered rectangle of four
// straight sides upright on the stage the picture's own size, its fill
// neither scaled nor skewed and standing at its corner; that one is declared
// as an image object.
bool IsBitmapRecordDrawnAsPath(const ShapeByFrame* record);
// Whether some key frame of `movie` declares a record of `d` so; false for a
// definition without bitmap or whose first motion script runs on its
// picture.
bool IsBitmapShapeDrawnAsPath(CZevMovie& movie, const CShapeParent* d);

// The audio element of a sound in the page (written once into
// `context.audio`): its id, or empty when its file cannot stand beside the
// page.
std::string PageAudioElement(TimelineContext& context, const CSwfSound& sound);

// The frames on which an object shows, as [first, last] runs in order.
struct ShownFrames {
    std::vector<std::pair<int, int>> runs;
    // Adds frames a to b; a run that meets the last one joins it.
    void Add(int a, int b)
    {
        if (a > b)
            return;
        if (!runs.empty() && runs.back().second + 1 >= a)
            runs.back().second = std::max(runs.back().second, b);
        else
            runs.emplace_back(a, b);
    }
};

// Number texts of the page.
// An object kind as the user names it, from its class name: "CTextField"
// and "CTextFieldByFrame" are both "text field".
std::string KindShownName(std::string_view runtimeClass);

std::string PathNumber(double value, int precision);
// `a` less `b`, both decimal texts, as the shortest decimal text; empty when
// either is no decimal number.
std::string DecimalDifference(const std::string& a, const std::string& b);
// PathNumber's text into `buf` (400 chars, room for any double in fixed
// form), and when `parsed` is given the float that text reads back as.
std::size_t FormatPathNumber(double value, int precision, char* buf, float* parsed);
std::string ShortNumber(double value);
std::string PlainFloat(double value);
// Six lower-case digits, red first; white and black in their short forms.
std::string ColorHex(unsigned color);
// Six lower-case digits, red first, always: the elements' style colours.
std::string ColorHex6(unsigned color);
// A colour for the canvas: "#" and the hex form when opaque, else rgba().
std::string CanvasColor(unsigned color, int transparency);

}  // namespace html5
