// The HTML elements a page places over its canvas for objects the canvas
// cannot hold: text fields as text areas, the user's HTML divs, and media
// players as video elements. One element per key frame that shows the
// object, at the place the stage shows it; on the timeline's page each
// object is one element, which the timeline shows, moves and fades where
// the object moves or leaves.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class CShapeParent;
class CZevMovie;

namespace html5 {

struct CssAnimations;
struct MediaNames;

// An element of a page by its id, with its left and its top without the
// header's height, by which the page sets it below the header as shown.
struct PagePlace {
    std::string id;
    int left = 0, top = 0;
};

// An element the timeline shows and moves: its id, and the place of its
// corner from the record's own.
struct PlacedElement {
    std::string id;
    int dx = 0, dy = 0;
};

struct HtmlElements {
    std::string html;
    // Definitions written as elements, which the canvas leaves out.
    std::vector<const CShapeParent*> written;
    // Of those, the objects whose one element the timeline places.
    std::map<const CShapeParent*, PlacedElement> placed;
    // Video files: (file, name beside the page).
    std::vector<std::pair<std::string, std::string>> mediaFiles;
    // What could not be written, by why.
    std::map<std::string, int> skipped;
    // On a page of its own, where each element stands.
    std::vector<PagePlace> pagePlaces;
};

// The elements of `movie` and its nested clips; (x0, y0) is the stage's
// top-left corner in the document's coordinates. An object with a CSS
// animation carries its class. With `onPage`, the elements of `movie`
// alone for a page of its own, placed below its header (`headerHeight`)
// and noted for it: of key frame `onlyKeyFrame`, or of every key frame
// while a preview shows the whole movie on each page (-1). With
// `videosOnly`, only the media players' videos.
HtmlElements BuildHtmlElements(CZevMovie& movie, const CssAnimations& css, const MediaNames& media, int x0, int y0,
                               int onlyKeyFrame = -1, bool videosOnly = false, int headerHeight = 0,
                               bool onPage = false);

}  // namespace html5
