/*
 * Walks a movie with the clips nested in it and answers what the page has to know: which features
 * are used, where clips stand and which pictures to preload. The yes-or-no questions and the
 * preload list rest on one walk that enters each clip once and hands on its used shapes. Pictures
 * then pass through the naming step, which settles the file's name on the page before it joins the
 * preload list. That step relies on the page folder and the claimed names in force at the time of
 * the call.
 */
#include "export/html5/script/ClipWalkers.h"

#include "model/holder/GlyphHolder.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "export/html5/page/MediaNames.h"
#include "export/html5/script/Escape.h"
#include "export/html5/script/Text3d.h"
#include "model/DocumentHost.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"

namespace html5 {

namespace {

void Walk(CZevMovie& movie, const std::function<void(CZevMovie&)>& visit, std::set<const CZevMovie*>& seen)
{
    // A clip placed by several symbols is visited once, and clips that contain each other end here
    // instead of recursing forever.
    if (!seen.insert(&movie).second)
        return;
    visit(movie);
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* d = movie.GetShapeParent(i);
        // The inner movies of buttons and components are not entered, so a visitor that needs a
        // button's frames must open them itself.
        if (!d || !d->IsSprite() || d->IsButton() || d->IsComponent())
            continue;
        if (CZevMovie* nested = d->GetMovie(); nested && nested != &movie)
            Walk(*nested, visit, seen);
    }
}

bool AnyUsedShape(CZevMovie& movie, const std::function<bool(const CShapeParent&)>& test)
{
    bool found = false;
    // The walk cannot be broken off, but after the first hit the test is no longer called.
    ForEachUsedShapeInClips(movie, [&](CZevMovie&, CShapeParent& d) { found = found || test(d); });
    return found;
}

// Adds up placements on the way down: a clip at (100, 50) holding another at (10, 5) gives the
// inner one the origin (110, 55).
void AddClipOrigins(CZevMovie& movie, float x, float y, ClipOrigins& origins)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* d = movie.GetShapeParent(i);
        CZevMovie* nested = d && d->IsSprite() && !d->IsButton() && !d->IsComponent() ? d->GetMovie() : nullptr;
        // The first origin found for a clip stays, which also ends the recursion when clips
        // contain each other.
        if (!nested || nested == &movie || origins.count(nested))
            continue;
        // The clip's first record in key frame order decides; later positions, as in a motion,
        // don't count.
        const ShapeByFrame* first = nullptr;
        for (int k = 0; k < movie.GetKeyFrameCount() && !first; ++k) {
            const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k);
            for (int j = 0; frame && !frame->IsGroup() && j < frame->GetShapeCount() && !first; ++j)
                if (const ShapeByFrame* r = frame->GetShapeAt(j); r && r->GetShape() == d)
                    first = r;
        }
        // A clip no key frame places gets no entry, so callers must expect a lookup to fail.
        if (!first)
            continue;
        origins[nested] = {x + first->m_X, y + first->m_Y};
        AddClipOrigins(*nested, x + first->m_X, y + first->m_Y, origins);
    }
}

}  // namespace

void WalkClips(CZevMovie& movie, const std::function<void(CZevMovie&)>& visit)
{
    std::set<const CZevMovie*> seen;
    Walk(movie, visit, seen);
}

void ForEachUsedShapeInClips(CZevMovie& movie, const std::function<void(CZevMovie&, CShapeParent&)>& visit)
{
    WalkClips(movie, [&](CZevMovie& m) {
        for (int i = 0; i < m.GetShapeParentCount(); ++i)
            if (CShapeParent* d = m.GetShapeParent(i); d && !d->IsUnusedInMovie(m))
                visit(m, *d);
    });
}

ClipOrigins FindClipOrigins(CZevMovie& movie)
{
    ClipOrigins origins;
    AddClipOrigins(movie, 0.0f, 0.0f, origins);
    return origins;
}

bool MovieUsesCssEffects(CZevMovie& movie)
{
    return AnyUsedShape(movie, [](const CShapeParent& d) { return d.GetCssEffectCount() > 0; });
}

bool MovieUsesTextillate(CZevMovie& movie)
{
    return AnyUsedShape(movie, [](const CShapeParent& d) { return d.GetTextillateEffectCount() > 0; });
}

bool ClipsOnPage(const CShapeParent& d)
{
    return d.IsMask() && (d.IsVectorShape() || d.IsNonText()) && !d.IsButton();
}

bool IsHtml5CanvasShape(const CShapeParent& d)
{
    if (d.IsText() || d.IsButton() || d.IsSlideShow())
        return true;
    // A clip of its own timeline; placed films, imported clips and the like
    // are not drawn on the canvas.
    if (d.IsSprite() && !d.IsFlvSprite() && !d.IsSpriteImport() && !d.IsGifSprite() && !d.IsImported3DSprite() &&
        !d.IsComponent() && !d.IsGlyphParent())
        return true;
    // A sprite turned down above can still count here through a picture fill.
    return d.GetFillBitmap() || d.IsNonText() || d.IsVectorShape();
}

bool MovieUsesCanvasObjects(CZevMovie& movie)
{
    // One plain canvas shape is enough; shapes with 3D, CSS or textillate effects, and those such
    // as text fields and media players, don't count towards it.
    return AnyUsedShape(movie, [](const CShapeParent& d) {
        return !d.IsJQuery() && !d.IsGroupParentJQuery() && IsHtml5CanvasShape(d) && d.Get3dEffectCount() == 0 &&
               d.GetCssEffectCount() == 0 && d.GetTextillateEffectCount() == 0 && !d.IsDiv() && !d.IsTextField() &&
               !d.IsMediaPlayer();
    });
}

bool MovieUses3dHtml5(CZevMovie& movie)
{
    bool found = false;
    WalkClips(movie, [&](CZevMovie& m) { found = found || Has3dHtml5Effects(m); });
    return found;
}

// Counts this movie alone, without nested clips, and adds to the caller's counter without
// resetting it.
void CountTextFields(CZevMovie& movie, int& counter)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* d = movie.GetShapeParent(i); d && d->IsTextField() && !d->IsUnusedInMovie(movie))
            ++counter;
}

// Returns the name the page uses for a stored file, or an empty one with the reason in `problem`.
std::string PageMediaName(const MediaNames& media, const std::string& stored, std::string& problem)
{
    problem.clear();
    // A file already below the page's folder keeps its relative path. Claiming the name keeps it
    // from being given to a different file later.
    if (std::string below = NameBelowFolder(stored, ScopedPageFolder::Current()); !below.empty()) {
        ScopedFlatMediaNames::Claim(MediaSource(stored), below);
        return below;
    }
    std::string path = stored;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string name = media.GetHtml5MediaName(path, true);
    // A file outside the document's folder is copied beside the page.
    if (!MediaNameProblem(name).empty()) {
        const std::string own = std::filesystem::path(path).filename().string();
        name = ScopedFlatMediaNames::NameFor(MediaSource(stored), own);
        // Without a file name there is nothing to number or claim, so that case goes on to the
        // general check below.
        if (name.empty() && !own.empty()) {
            problem = "every name for " + own + " beside the page is another file's";
            return name;
        }
    } else
        ScopedFlatMediaNames::Claim(MediaSource(stored), name);
    problem = MediaNameProblem(name);
    return problem.empty() ? name : std::string();
}

std::string BitmapAssetName(const MediaNames& media, const CShapeBitmap& bitmap)
{
    std::string problem;
    return PageMediaName(media, bitmap.GetFileName(), problem);
}

std::string AddPreloadAsset(const MediaNames& media, const std::string& stored, PreloadAssets& assets)
{
    std::string problem;
    const std::string name = PageMediaName(media, stored, problem);
    if (name.empty()) {
        // Refusals are counted by reason, so two pictures with the same problem make one entry
        // with the count 2.
        ++assets.refused["image: " + problem];
        return name;
    }
    // Names, files and text must stay in step, so a picture used again adds to none of them but
    // still gets its name back.
    if (std::find(assets.names.begin(), assets.names.end(), name) != assets.names.end())
        return name;
    assets.names.push_back(name);
    assets.files.emplace_back(MediaSource(stored), name);
    // The list is script inside the page: each name a string literal.
    assets.text += (assets.text.empty() ? "" : ",") + JsString(name);
    return name;
}

// The picture a definition draws: its own fill, or the fill of a symbol's
// drawing (a picture placed as a symbol).
const CShapeBitmap* PictureOf(const CShapeParent& d)
{
    if (const CShapeBitmap* own = d.GetFillBitmap())
        return own;
    // Only the holder's current shape is looked at, and a missing link on the way means no
    // picture.
    const CGlyphHolder* holder = d.IsNonText() ? d.GetGlyphHolder() : nullptr;
    const ShapeByFrame* outline = holder ? holder->GetCurrentShape() : nullptr;
    return outline && outline->GetShape() ? outline->GetShape()->GetFillBitmap() : nullptr;
}

void CollectPreloadAssetsInClips(CZevMovie& movie, const MediaNames& media, PreloadAssets& assets)
{
    auto add = [&](const CShapeParent* d) {
        if (const CShapeBitmap* bitmap = d ? PictureOf(*d) : nullptr; bitmap && !bitmap->GetFileName().empty())
            AddPreloadAsset(media, bitmap->GetFileName(), assets);
    };
    ForEachUsedShapeInClips(movie, [&](CZevMovie&, CShapeParent& d) {
        // Slide shows are tested first; one that also has a fill of its own would otherwise list
        // that fill and miss its slides.
        if (const auto* show = dynamic_cast<const CShapeSlideShow*>(&d)) {
            // Every slide's picture, in slide order.
            assets.slideShow = true;
            for (const auto& slide : show->m_Slides)
                if (const std::string image = slide->GetImageFile(); !image.empty())
                    AddPreloadAsset(media, image, assets);
        } else if (PictureOf(d)) {
            add(&d);
        } else if (d.IsButton() && d.GetMovie()) {
            // Up, over and down, frame by frame.
            CZevMovie& own = *d.GetMovie();
            // The clip walk passes buttons by, so their frames are read here. A button with two
            // frames gives 0 and 1; a fourth frame is never read.
            for (int s = 0; s < std::min(3, own.GetKeyFrameCount()); ++s)
                if (const CVKeyFrame* frame = own.m_KeyFrames.GetAt(s))
                    for (const ShapeByFrame* r : DrawnRecords(*frame))
                        if (r)
                            add(r->GetShape());
        }
    });
}

// Flattens groups in drawing order: A, a group of B and a group of C, then D come out as A, B, C,
// D.
std::vector<ShapeByFrame*> DrawnRecords(const CVKeyFrame& frame)
{
    std::vector<ShapeByFrame*> drawn;
    // The lambda calls itself, which needs a named std::function rather than auto.
    const std::function<void(ShapeByFrame*)> add = [&](ShapeByFrame* r) {
        if (!r)
            return;
        if (!r->IsGroup()) {
            drawn.push_back(r);
            return;
        }
        for (int i = 0; i < r->GetChildCount(); ++i)
            add(r->GetChildAt(i));
    };
    for (ShapeByFrame* r : frame.CurrentShapes())
        add(r);
    return drawn;
}

}  // namespace html5
