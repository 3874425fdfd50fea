// Passes over the main movie and every clip nested in it: the page needs
// to know, before it writes its head, which images to preload and which
// effects its objects carry.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CShapeBitmap;
class CShapeParent;
class CVKeyFrame;
class CZevMovie;
class ShapeByFrame;

namespace html5 {

struct MediaNames;

// Calls `visit` for `movie` and then, depth first, for the movie of every
// clip defined in it that is neither a button nor a component. A clip met
// again further down is not entered twice.
void WalkClips(CZevMovie& movie, const std::function<void(CZevMovie&)>& visit);

// Calls `visit` for every definition some frame of its movie shows, in the
// movie and every nested clip.
void ForEachUsedShapeInClips(CZevMovie& movie, const std::function<void(CZevMovie&, CShapeParent&)>& visit);

// Where the origin of each nested clip's timeline stands on the stage: the
// placements of the first records that show the clip, added clip by clip
// down from `movie`, whose own origin is (0, 0).
using ClipOrigins = std::map<const CZevMovie*, std::pair<float, float>>;
ClipOrigins FindClipOrigins(CZevMovie& movie);

bool MovieUsesCssEffects(CZevMovie& movie);
bool MovieUsesTextillate(CZevMovie& movie);
bool MovieUses3dHtml5(CZevMovie& movie);
// Adds 1 to `counter` per used text field of `movie` (this timeline only).
void CountTextFields(CZevMovie& movie, int& counter);

// A definition of a kind the canvas runtime draws.
bool IsHtml5CanvasShape(const CShapeParent& d);
// A mask that clips on a page: an outline's. A text or a button made a mask
// is drawn as itself and masks nothing.
bool ClipsOnPage(const CShapeParent& d);
// Whether a used shape of the movie or of a nested clip is drawn on the
// canvas: of a kind it draws, with no element or effect that takes it over.
bool MovieUsesCanvasObjects(CZevMovie& movie);

// The name a media file stands under in the page: the stored path as the
// page names it, or its bare file name when that path would leave the
// page's folder. Empty with `problem` set when neither may be written.
std::string PageMediaName(const MediaNames& media, const std::string& stored, std::string& problem);

// The images the page loads before its movie starts.
struct PreloadAssets {
    // The asset list as the preloader call takes it: "a","b".
    std::string text;
    // The names of the assets, each once.
    std::vector<std::string> names;
    // (file, name beside the page) of each asset.
    std::vector<std::pair<std::string, std::string>> files;
    // Images whose names the page cannot hold, by why.
    std::map<std::string, int> refused;
    // A slide show is used: the page loads the slide-show runtime.
    bool slideShow = false;
};

// The asset name of a fill bitmap, empty when it has none in the page.
std::string BitmapAssetName(const MediaNames& media, const CShapeBitmap& bitmap);

// Adds the image file `stored` to the assets once; its name in the page,
// empty when the page cannot hold it.
std::string AddPreloadAsset(const MediaNames& media, const std::string& stored, PreloadAssets& assets);

// The fill bitmaps of the used shapes of the movie and its nested clips,
// buttons' up, over and down frames included.
// The picture a definition draws: its own bitmap fill, or a symbol's whose
// drawing is filled with one; null when none.
const CShapeBitmap* PictureOf(const CShapeParent& d);

void CollectPreloadAssetsInClips(CZevMovie& movie, const MediaNames& media, PreloadAssets& assets);

// The records a key frame draws, bottom first: a group has no drawing of
// its own, its members stand in its place.
std::vector<ShapeByFrame*> DrawnRecords(const CVKeyFrame& frame);

}  // namespace html5
