/*
 * Fills a CZevDoc from a plain Document that lists objects with one pose for each key frame. Run
 * makes the key frames first, because Add puts a record of its object into each of them, and the
 * stacking levels and the mask's depth are settled after the last object. A definition is
 * registered once with its timeline and shared by the records in the key frames, and pictures and
 * fonts are likewise shared within a timeline. The first failure stops the work with a text in
 * `problem` and leaves the document partly filled.
 */
#include "Build.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <map>
#include <memory>
#include <vector>

#include "../model/clients/CommandSupport.h"
#include "document/ZevDoc.h"
#include "model/action/ActionKinds.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/SimpleTransforms.h"
#include "model/holder/GlyphHolder.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/gradient/Gradient.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace differential {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kPictureSize = 40;

// Places a stage point in the model's coordinates.
struct Stage {
    // The stage's upper left corner in model coordinates. Adding it to a pose's x and y gives the
    // model point.
    float left, top;
};

// Runs from the palette entry `colour` to the one two further on, wrapping at the palette's end.
// `colour` must not be negative, since % keeps the sign and would index before the palette.
std::unique_ptr<CGradient> TwoBands(int colour)
{
    auto gradient = std::make_unique<CGradient>();
    gradient->m_Linear = 1;
    for (auto [position, c] : {std::pair{0.0f, colour}, {1.0f, colour + 2}}) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = position;
        band->m_Color = kPalette[c % kPaletteSize];
        gradient->AddBand(std::move(band));
    }
    return gradient;
}

// Serves a single Run. The maps and m_Mask carry results from one Add to the next, and the
// document and the description are held by reference, so both must outlive it.
class Builder {
public:
    Builder(const Document& document, CZevDoc& doc, const fs::path& folder)
        : m_Document(document), m_Doc(doc), m_Folder(folder)
    {
        const IntPoint corner = StageTopLeftOf(kStageWidth, kStageHeight);
        m_Stage = {static_cast<float>(corner.x), static_cast<float>(corner.y)};
    }

    bool Run(std::string& problem)
    {
        m_Doc.m_MovieWidth = kStageWidth;
        m_Doc.m_MovieHeight = kStageHeight;
        m_Doc.m_CompressSwf = 0;
        for (int k = 0; k < m_Document.KeyFrames(); ++k) {
            // The document already has its first key frame, so that one is fetched and the rest
            // are appended. It must come in with just that one, or the later GetKeyFrame(k) calls
            // would meet the wrong frames.
            CVKeyFrame* frame = k == 0 ? m_Doc.GetKeyFrame(0) : m_Doc.AppendNewKeyFrame();
            if (!frame) {
                problem = "no key frame " + std::to_string(k);
                return false;
            }
            // A tween belongs to the step from its frame to the next, so the last frame gets 0.
            // Three key frames read tweens[0] and tweens[1], and the list must be at least that
            // long.
            frame->SetTweensRaw(k + 1 < m_Document.KeyFrames() ? m_Document.tweens[static_cast<std::size_t>(k)] : 0);
        }
        if (m_Document.background) {
            const fs::path back = m_Folder / "background.png";
            if (!Picture(back, 120, 60, "'#a0d0f0'", "'#f0e0a0'")) {
                problem = "cannot write " + back.string();
                return false;
            }
            // The path is set before LoadBackgroundImage, which is given no argument and works
            // from the document's members.
            m_Doc.m_BackgroundImagePath = back.string();
            m_Doc.m_BackgroundImageX = static_cast<int>(m_Stage.left) + 30;
            m_Doc.m_BackgroundImageY = static_cast<int>(m_Stage.top) + 150;
            if (m_Doc.LoadBackgroundImage() != 1) {
                problem = "the background picture does not load";
                return false;
            }
        }
        // The index goes into the object's name, which keeps names apart among objects of one
        // kind, and serves as a provisional level until Stack runs.
        for (std::size_t i = 0; i < m_Document.objects.size(); ++i)
            if (!Add(m_Document.objects[i], static_cast<int>(i), problem))
                return false;
        // As the window leaves them: no definition without a record, the
        // levels the stacking order gives, the mask over all below it.
        Main().PurgeUnusedDefinitions();
        // The clips and buttons have added their timelines during Add, so the main one joins the
        // list last. Each timeline is numbered on its own, starting from 0.
        m_Movies.push_back(&Main());
        for (CZevMovie* movie : m_Movies)
            if (!Stack(*movie)) {
                problem = "the levels are not distinct";
                return false;
            }
        // Stack has just replaced the provisional levels, so the mask's level can be read only
        // now. m_Mask is null when there is no mask object; with several, it is the last one
        // added.
        if (m_Mask)
            m_Mask->SetMaskDepth(m_Mask->m_Level);
        return true;
    }

private:
    CZevMovie& Main() { return *m_Doc.GetMovie(); }

    // Levels in the stacking order of the first key frame's records, a
    // group's members before the group, as the window keeps them; every
    // other definition above.
    bool Stack(CZevMovie& movie)
    {
        int level = 0;
        // A definition may be reached through more than one record. The first visit fixes its
        // level, and later ones are skipped because the insert fails.
        std::set<CShapeParent*> placed;
        // The lambda calls itself for children, so it needs a named std::function captured by
        // reference. A group with two plain members gives them levels 0 and 1 and takes 2 itself.
        std::function<void(ShapeByFrame&)> stack = [&](ShapeByFrame& record) {
            for (int i = 0; i < record.GetChildCount(); ++i)
                if (ShapeByFrame* child = record.GetChildAt(i))
                    stack(*child);
            if (CShapeParent* d = record.GetShape(); d && placed.insert(d).second)
                d->m_Level = level++;
        };
        if (CVKeyFrame* first = movie.GetKeyFrame(0))
            for (ShapeByFrame* record : first->CurrentShapes())
                if (record)
                    stack(*record);
        // Definitions that the first key frame does not show still need a level of their own, so
        // they continue from the same counter.
        for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i)
            if (CShapeParent* d = movie.m_ShapeParents.GetAt(i); d && !placed.count(d))
                d->m_Level = level++;
        return movie.CheckLevels() == 1;
    }

    // A picture of two colours side by side over two others.
    bool Picture(const fs::path& png, int width, int height, const char* a, const char* b)
    {
        std::string out;
        // A 40 by 40 picture is made of four 20 by 20 fields. The division drops a remainder, so
        // an odd size would come out one pixel smaller.
        const std::string half = std::to_string(width / 2) + "x" + std::to_string(height / 2);
        // +append joins two fields side by side and -append puts the two rows one above the other.
        // The second row swaps the colours, which makes a checkerboard. The colours go into the
        // command as they stand, so callers pass them already quoted for the shell.
        return RunCommand("convert -size " + half + " xc:" + a + " xc:" + b + " +append \\( -size " + half +
                              " xc:" + b + " xc:" + a + " +append \\) -append 'PNG24:" + png.string() + "'",
                          out) == 0;
    }
    // The picture of the fills, kept by the timeline whose shapes show it.
    CShapeBitmap* Tiles(CZevMovie& movie, std::string& problem)
    {
        // A reference into the map, so the assignment at the end fills the cache. A timeline seen
        // for the first time gets a null entry, which still stands after a failure, and the next
        // call tries again.
        CShapeBitmap*& tiles = m_Tiles[&movie];
        if (tiles)
            return tiles;
        const fs::path png = m_Folder / "tiles.png";
        // The file is shared by the timelines and written once, while each timeline loads a bitmap
        // object of its own from it.
        if (!fs::exists(png) && !Picture(png, kPictureSize, kPictureSize, "'#d02020'", "'#20a020'")) {
            problem = "cannot write " + png.string();
            return nullptr;
        }
        auto* bitmap = new CDavBitmap(png.string());
        // Until it has loaded, the bitmap belongs to no timeline, so the failure path has to
        // delete it here.
        if (!bitmap->LoadImage(m_Doc, 1, 1, 1)) {
            delete bitmap;
            problem = "the picture does not load";
            return nullptr;
        }
        movie.AddShapeBitmap(bitmap);
        return tiles = bitmap;
    }
    // The movie's own font: each timeline keeps the fonts of its texts.
    CShapeFont* Font(CZevMovie& movie)
    {
        // The same pattern as in Tiles: a null entry means that this timeline has no font yet.
        CShapeFont*& font = m_Fonts[&movie];
        if (!font) {
            font = new CShapeFont("DejaVu Sans", 700, 0, 0, 0);
            movie.AddShapeFont(font);
        }
        return font;
    }
    // A text of `movie`, the timeline of `owner` when there is one: its
    // glyphs are built into the timeline that is current.
    CShapeText* Text(CZevMovie& movie, const std::string& line, int size, CShapeSprite* owner = nullptr)
    {
        CShapeFont* font = Font(movie);
        platform::LOGFONT described = DescribeForOutlines(*font);
        // Without the switch, a button's glyphs would be built into whichever timeline was
        // current, not into the one that holds its text and font. With no owner the current
        // timeline is left as it is.
        CCurrentMovieGuard guard(m_Doc);
        if (owner)
            guard.SwitchTo(owner->GetMovieHolder());
        BuildGlyphs(described, *font, line, 0);
        // Restored by hand, so the text itself is made and registered with the earlier timeline
        // current again.
        guard.Restore();
        auto* text = new CShapeText(line, line, font, size, 0);
        text->m_Visible = 1;
        movie.AddShapeParent(text);
        return text;
    }

    // The level given here is provisional, as Stack numbers the definitions afresh. The timeline
    // has the definition before it is returned, so callers just keep a plain pointer to it.
    NSidedShape* Definition(CZevMovie& movie, const std::string& name, bool closed, int level)
    {
        auto* definition = new NSidedShape(name, closed ? 1 : 0);
        definition->m_Visible = 1;
        definition->m_Level = level;
        movie.AddShapeParent(definition);
        return definition;
    }
    // A regular polygon around (cx, cy) in model coordinates, turned and
    // scaled by the pose, coloured and faded by it.
    NSidedByFrame* Polygon(CZevMovie& movie, NSidedShape* definition, float cx, float cy, int corners, float radius, Fill fill,
                           bool border, bool closed, const Pose& pose, std::string& problem)
    {
        const uint32_t colour = kPalette[pose.colour % kPaletteSize];
        // The palette colour is the fill of a closed polygon, whose border is dark and 3 thick or
        // absent. An open one has no fill to show, so the palette colour goes to its line, 4
        // thick.
        auto* record = closed ? new NSidedByFrame(definition, colour, border ? 3 : 0, 0x202020, 1)
                              : new NSidedByFrame(definition, 0xFFFFFF, 4, colour, 0);
        // The scale is a percentage: a radius of 30 at 150 becomes 45. Scale and turn go into the
        // vertices themselves here, not into a matrix.
        const float r = radius * static_cast<float>(pose.scale) / 100.0f;
        const float turn = static_cast<float>(pose.turn) * kPi / 180.0f;
        for (int i = 0; i < corners; ++i) {
            // The quarter turn subtracted at the end puts the first corner at (cx, cy - r). Four
            // corners with no turn then follow at (cx + r, cy), (cx, cy + r) and (cx - r, cy).
            const float a = turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(corners) - kPi / 2;
            record->AddLineVertex(cx + r * std::cos(a), cy + r * std::sin(a), 0);
        }
        // SetGradient takes a plain pointer, so the unique_ptr has to let go of the gradient here.
        if (closed && fill == Fill::Gradient)
            record->SetGradient(TwoBands(pose.colour).release());
        if (closed && fill == Fill::Bitmap) {
            CShapeBitmap* tiles = Tiles(movie, problem);
            if (!tiles)
                return nullptr;
            // The picture is set on the definition and so is shared by the key frames, while its
            // origin is set on the record. The origin follows the polygon's upper left bound, so
            // the tiles move with the shape from frame to frame.
            definition->SetFillBitmap(tiles);
            record->SetFillBitmapX(cx - r);
            record->SetFillBitmapY(cy - r);
        }
        if (!closed)
            record->m_BorderColor = colour;
        record->SetBodyTransparency(pose.transparency);
        record->SetEasing(pose.easing);
        return record;
    }
    // A freehand stroke about (cx, cy), turned and scaled by the pose: the
    // wave of curves the tools smooth a stroke into, closed for a shape.
    void Stroke(ShapeWVByFrame& record, float cx, float cy, const Object& o, const Pose& pose)
    {
        const float s = static_cast<float>(pose.scale) / 100.0f;
        const float turn = static_cast<float>(pose.turn) * kPi / 180.0f;
        // Scales, then turns, then moves. The point (10, 0) at scale 100 and turn 90 lands at (cx,
        // cy + 10).
        auto at = [&](const std::pair<float, float>& p, float& x, float& y) {
            x = cx + s * (p.first * std::cos(turn) - p.second * std::sin(turn));
            y = cy + s * (p.first * std::sin(turn) + p.second * std::cos(turn));
        };
        const std::vector<std::pair<float, float>> wave = FreehandWave(o);
        float x = 0, y = 0, qx = 0, qy = 0;
        // The first point starts the stroke and is read without a check, so the wave must hold at
        // least one.
        at(wave[0], x, y);
        record.AddLineVertex(x, y, 0);
        // After the start, the points come in pairs, a control point and then the end of the
        // curve. Five points give two curves, from 1 and 2 and from 3 and 4; a point left over
        // without a partner is skipped.
        for (std::size_t i = 1; i + 1 < wave.size(); i += 2) {
            at(wave[i], qx, qy);
            at(wave[i + 1], x, y);
            // The curve's end goes in before its control point, the reverse of their order in the
            // wave.
            record.AddCurveVertex(x, y, qx, qy, 0);
        }
    }
    // The stroke's colours: an open one is its line, a closed one its fill.
    uint32_t StrokeColour(const Pose& pose) const { return kPalette[pose.colour % kPaletteSize]; }
    // The pose is worked into the vertices, so each key frame has an outline of its own. The
    // symbol form of a freehand object keeps one outline and poses it by matrix.
    NSidedByFrame* PlainStroke(NSidedShape* definition, float cx, float cy, const Object& o, const Pose& pose)
    {
        auto* record = o.closed ? new NSidedByFrame(definition, StrokeColour(pose), 2, 0x202020, 1)
                                : new NSidedByFrame(definition, 0xFFFFFF, 3, StrokeColour(pose), 0);
        Stroke(*record, cx, cy, o, pose);
        record->SetBodyTransparency(pose.transparency);
        record->SetEasing(pose.easing);
        return record;
    }
    void AddEffect(CShapeParent& definition, const Object& o)
    {
        if (o.effect == Effect::FadeIn) {
            auto* fade = new CFadeIn;
            // The fade covers the steps between key frames: three frames give 2. A document with a
            // single frame would give 0, so 1 is the least.
            fade->SetKeyFrameCount(std::max(1, m_Document.KeyFrames() - 1));
            fade->SetAddFramesIfNeeded(0);
            definition.AddTransition(fade);
        } else if (o.effect == Effect::Rotate) {
            auto* rotate = new CRotateEffect;
            rotate->SetDegrees(o.degrees);
            rotate->SetAllFramesFlag(1);
            rotate->SetAddFramesIfNeeded(0);
            definition.AddSpinRotateEffect(rotate);
        }
    }

    // The symbol's matrix, place, colour and transparency from the pose.
    void Place(ShapeByFrame& record, float x, float y, const Pose& pose, bool colour)
    {
        record.m_X = x;
        record.m_Y = y;
        const float s = static_cast<float>(pose.scale) / 100.0f;
        const float turn = static_cast<float>(pose.turn) * kPi / 180.0f;
        // The four values form a turn with an even scale. Scale 200 and turn 90 give 0, 2, -2 and
        // 0, apart from rounding.
        record.SetSymbolScaleX(s * std::cos(turn));
        record.SetSymbolSkew0(s * std::sin(turn));
        record.SetSymbolSkew1(-s * std::sin(turn));
        record.SetSymbolScaleY(s * std::cos(turn));
        // Clips and buttons pass false, as the shapes inside them carry the colour.
        if (colour)
            record.SetBodyColor(kPalette[pose.colour % kPaletteSize]);
        record.SetBodyTransparency(pose.transparency);
        record.SetEasing(pose.easing);
    }
    // A group of the members around (cx, cy), each drawn with the pose.
    CShapeGroup* Group(CZevMovie& movie, CShapeGroupParent* parent, std::vector<NSidedShape*>& definitions,
                       std::vector<CShapeGroupParent*>& inner, const std::vector<Member>& members, float cx, float cy,
                       const Pose& pose, const std::string& name, std::string& problem)
    {
        auto* group = new CShapeGroup(parent);
        const float s = static_cast<float>(pose.scale) / 100.0f;
        const float turn = static_cast<float>(pose.turn) * kPi / 180.0f;
        // Counts the nested groups met in this call. The n-th nested member thus finds the n-th
        // entry of `inner` in each key frame, though plain members may stand between them.
        std::size_t nextInner = 0;
        for (std::size_t m = 0; m < members.size(); ++m) {
            const Member& member = members[m];
            // The member's offset is scaled and turned about the group's centre, so the group
            // moves as one body. An offset of (20, 0) at scale 50 and turn 90 becomes (0, 10). The
            // member's own size and turn follow from the pose passed on to Polygon.
            const float dx = static_cast<float>(member.dx) * s, dy = static_cast<float>(member.dy) * s;
            const float x = cx + dx * std::cos(turn) - dy * std::sin(turn);
            const float y = cy + dx * std::sin(turn) + dy * std::cos(turn);
            Pose own = pose;
            // Shifts the palette by the member's place, so neighbours differ. Polygon wraps the
            // sum.
            own.colour = pose.colour + static_cast<int>(m);
            if (member.nested > 0) {
                // The first key frame creates the parent, and later ones find it in `inner`, so a
                // nested group keeps one definition over the whole timeline.
                if (inner.size() <= nextInner) {
                    auto* nested = new CShapeGroupParent(name + "-inner" + std::to_string(m));
                    nested->m_Visible = 1;
                    movie.AddShapeParent(nested);
                    inner.push_back(nested);
                }
                std::vector<Member> nestedMembers;
                // Nested members stand in a row 14 apart, starting at -7: two sit at -7 and 7, and
                // a third at 21. Their radius is half the member's but at least 6, so 20 gives 10
                // and 10 gives 6.
                for (int n = 0; n < member.nested; ++n) {
                    Member plain = member;
                    plain.nested = 0;
                    plain.dx = n * 14 - 7;
                    plain.dy = 0;
                    plain.radius = std::max(6, member.radius / 2);
                    nestedMembers.push_back(plain);
                }
                // The nested members are made with `nested` at 0, so the inner call never touches
                // this list and the recursion ends one level down.
                std::vector<CShapeGroupParent*> none;
                // Kept in the builder and not in a local, because the next key frame must find the
                // same definitions for this parent.
                std::vector<NSidedShape*>& mine = m_NestedDefinitions[inner[nextInner]];
                CShapeGroup* child = Group(movie, inner[nextInner], mine, none, nestedMembers, x, y, own,
                                           name + "-inner" + std::to_string(m), problem);
                ++nextInner;
                if (!child)
                    return nullptr;
                group->AddChild(child);
                continue;
            }
            // One definition a member, shared by the key frames.
            if (definitions.size() < members.size())
                definitions.resize(members.size(), nullptr);
            // The list has one slot a member, and the slot of a nested member stays null, as that
            // branch leaves the loop earlier.
            if (!definitions[m])
                definitions[m] = Definition(movie, name + "-" + std::to_string(m), true, 0);
            NSidedByFrame* record = Polygon(movie, definitions[m], x, y, member.corners, static_cast<float>(member.radius),
                                            member.fill, member.border, true, own, problem);
            if (!record)
                return nullptr;
            group->AddChild(record);
        }
        // The group needs the easing itself, besides its members. Its transparency and colours
        // come in through the members' poses.
        group->SetEasing(pose.easing);
        return group;
    }

    bool Add(const Object& o, int index, std::string& problem)
    {
        const std::string name = std::string(KindName(o.kind)) + std::to_string(index);
        const int keys = m_Document.KeyFrames();
        // From stage coordinates to model coordinates. The pose arrays are read at k without a
        // check, so an object needs a pose for each key frame.
        auto at = [&](const Pose& p) { return std::pair{m_Stage.left + static_cast<float>(p.x), m_Stage.top + static_cast<float>(p.y)}; };
        switch (o.kind) {
        case Kind::Shape:
        case Kind::Line:
        case Kind::Mask: {
            const bool closed = o.kind != Kind::Line;
            // One definition serves the key frames, and the loop below adds a record with that
            // frame's pose to each.
            NSidedShape* definition = Definition(Main(), name, closed, index);
            AddEffect(*definition, o);
            if (o.kind == Kind::Mask) {
                definition->SetIsMask(1);
                m_Mask = definition;
            }
            for (int k = 0; k < keys; ++k) {
                const Pose& pose = o.poses[static_cast<std::size_t>(k)];
                const auto [x, y] = at(pose);
                NSidedByFrame* record = Polygon(Main(), definition, x, y, o.corners, static_cast<float>(o.radius), o.fill,
                                                o.border, closed, pose, problem);
                if (!record)
                    return false;
                m_Doc.GetKeyFrame(k)->AddShape(record);
            }
            return true;
        }
        case Kind::Drawn: {
            // Drawn in every key frame as it stands in the first, then made
            // the symbol the window draws: every copy becomes its instance.
            NSidedShape* definition = Definition(Main(), name, true, index);
            Pose first = o.poses[0];
            // The outline is drawn unscaled and unturned because Place puts the pose into the
            // instance's matrix later. Left in the vertices as well, it would count twice.
            first.scale = 100, first.turn = 0, first.transparency = 0, first.easing = 0;
            const auto [x0, y0] = at(o.poses[0]);
            std::vector<NSidedByFrame*> records;
            for (int k = 0; k < keys; ++k) {
                NSidedByFrame* record = Polygon(Main(), definition, x0, y0, o.corners, static_cast<float>(o.radius), o.fill,
                                                o.border, true, first, problem);
                if (!record)
                    return false;
                m_Doc.GetKeyFrame(k)->AddShape(record);
                records.push_back(record);
            }
            // Answers Yes to a question that the conversion may ask, so the build does not wait
            // for a user.
            platform::ScopedMessageRecorder asked;
            asked.Answer(platform::IDYES);
            int ask = 1, answer = 0;
            ShapeByFrame* instance = records[0]->BuildSymbolInstance(ask, answer);
            if (!instance) {
                problem = "the shape does not become a symbol";
                return false;
            }
            CTypedPtrArray<ShapeByFrame>& shapes = m_Doc.GetKeyFrame(0)->Shapes();
            // The instance takes over the very slot of the old record, which keeps its place in
            // the stacking order. The old record is deleted after it has left the list.
            shapes.SetAt(shapes.Find(records[0]), instance);
            delete records[0];
            // From here on the symbol is the object's definition, so level and effect go to it and
            // not to the shape it was made from.
            CShapeParent* symbol = instance->GetShape();
            symbol->m_Level = index;
            AddEffect(*symbol, o);
            // Read before the loop, because Place overwrites the position of this same instance at
            // k = 0.
            const float baseX = instance->m_X, baseY = instance->m_Y;
            for (int k = 0; k < keys; ++k) {
                // The loop above made just the first frame's instance by hand. The other frames
                // must have had their copies replaced by the conversion, and this lookup checks
                // that they were.
                ShapeByFrame* r = m_Doc.GetKeyFrame(k)->FindShapeByDefinition(symbol);
                if (!r) {
                    problem = "key frame " + std::to_string(k) + " holds no instance of the symbol";
                    return false;
                }
                const Pose& pose = o.poses[static_cast<std::size_t>(k)];
                // The conversion chose the instance's origin, so poses are applied as shifts from
                // the first one. With x at 100 and then 130, the second instance stands at baseX +
                // 30.
                Place(*r, baseX + static_cast<float>(pose.x - o.poses[0].x),
                      baseY + static_cast<float>(pose.y - o.poses[0].y), pose, true);
            }
            return true;
        }
        case Kind::Text: {
            CShapeText* text = Text(Main(), "Pell " + std::to_string(index), 28);
            text->m_Level = index;
            AddEffect(*text, o);
            for (int k = 0; k < keys; ++k) {
                const Pose& pose = o.poses[static_cast<std::size_t>(k)];
                auto* record = new CTextByFrame;
                record->SetShape(text);
                const auto [x, y] = at(pose);
                // The record's origin is left of and above the pose's point, so that the point
                // falls within the text and not on its corner.
                Place(*record, x - 40, y - 16, pose, true);
                m_Doc.GetKeyFrame(k)->AddShape(record);
            }
            return true;
        }
        case Kind::Field: {
            auto* field = new CTextField(name, "Field " + std::to_string(index), Font(Main()), 16, 0);
            field->m_Visible = 1;
            field->m_Level = index;
            field->SetBorder(1);
            Main().AddShapeParent(field);
            for (int k = 0; k < keys; ++k) {
                const Pose& pose = o.poses[static_cast<std::size_t>(k)];
                auto* record = new CTextFieldByFrame;
                record->SetShape(field);
                const auto [x, y] = at(pose);
                // The box is 100 by 30 with the pose's point at its centre. A field takes place,
                // transparency and easing from the pose, but no scale, turn or colour.
                record->m_X = x - 50;
                record->m_Y = y - 15;
                record->SetBoxWidth(100);
                record->SetBoxHeight(30);
                record->SetBodyTransparency(pose.transparency);
                record->SetEasing(pose.easing);
                m_Doc.GetKeyFrame(k)->AddShape(record);
            }
            return true;
        }
        case Kind::Group: {
            auto* parent = new CShapeGroupParent(name);
            parent->m_Visible = 1;
            parent->m_Level = index;
            Main().AddShapeParent(parent);
            // Both lists live outside the loop over the key frames. Group fills them in the first
            // frame and reuses them afterwards, so the frames share their definitions.
            std::vector<NSidedShape*> definitions;
            std::vector<CShapeGroupParent*> inner;
            for (int k = 0; k < keys; ++k) {
                const Pose& pose = o.poses[static_cast<std::size_t>(k)];
                const auto [x, y] = at(pose);
                CShapeGroup* group = Group(Main(), parent, definitions, inner, o.members, x, y, pose, name, problem);
                if (!group)
                    return false;
                m_Doc.GetKeyFrame(k)->AddShape(group);
            }
            return true;
        }
        case Kind::Clip:
        case Kind::Button: {
            const bool button = o.kind == Kind::Button;
            CShapeSprite* symbol = button ? new CShapeButton(name) : new CShapeSprite(name);
            // Sets up the symbol's own timeline, which GetMovie is dereferenced for a few lines
            // below.
            symbol->InitMovie(m_Doc);
            symbol->m_Visible = 1;
            symbol->m_Level = index;
            AddEffect(*symbol, o);
            CZevMovie& inner = *symbol->GetMovie();
            // Remembered so that Run gives this timeline its levels too.
            m_Movies.push_back(&inner);
            // A button's Up, Over and Down states show the same face; a
            // clip's timeline holds at its first frame, as the stage shows it.
            const int innerKeys = button ? 3 : o.innerKeys;
            for (int k = 0; k < innerKeys; ++k) {
                CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
                // A button's states do not tween. In a clip, each frame but the last carries a
                // tween to the next.
                frame->SetTweensRaw(!button && k + 1 < innerKeys ? 2 : 0);
                inner.AddKeyFrame(frame);
            }
            if (!button)
                inner.GetKeyFrame(0)->AddAction(new CStopMovie);
            Main().AddShapeParent(symbol);
            // The contents take just the colour of the first pose. Place, scale, turn and
            // transparency go on the outer records, and repeating them here would apply them
            // twice.
            Pose plain;
            plain.colour = o.poses[0].colour;
            // A clip has a shape inside whatever its face says. A button whose face is a group
            // skips this and builds its members further down.
            if (!button || o.face == Face::Shape || o.face == Face::Text) {
                NSidedShape* face = Definition(inner, name + "-face", true, 0);
                for (int k = 0; k < innerKeys; ++k) {
                    // A clip's shape moves 8 units to the right with each inner frame, to 0, 8, 16
                    // and so on, which makes its frames differ. A button's face stays at the
                    // origin in its three states.
                    NSidedByFrame* record =
                        Polygon(inner, face, button ? 0.0f : 8.0f * static_cast<float>(k), 0, o.corners,
                                static_cast<float>(o.face == Face::Text ? 34 : o.radius),
                                o.face == Face::Text ? Fill::Solid : o.fill, o.border, true, plain, problem);
                    if (!record)
                        return false;
                    inner.GetKeyFrame(k)->AddShape(record);
                }
            }
            if (button && o.face == Face::Text) {
                // The symbol is passed as owner, so the glyphs are built into the button's
                // timeline, next to the font and text that use them.
                CShapeText* text = Text(inner, "Go", 24, symbol);
                for (int k = 0; k < innerKeys; ++k) {
                    auto* record = new CTextByFrame;
                    record->SetShape(text);
                    record->m_X = -16;
                    record->m_Y = -14;
                    record->SetBodyColor(0xFFFFFF);
                    inner.GetKeyFrame(k)->AddShape(record);
                }
            }
            if (button && o.face == Face::Group) {
                auto* parent = new CShapeGroupParent(name + "-group");
                parent->m_Visible = 1;
                inner.AddShapeParent(parent);
                std::vector<NSidedShape*> definitions;
                std::vector<CShapeGroupParent*> nested;
                // A copy, since the description is const. The list must not be empty, as the first
                // member is changed without a check.
                std::vector<Member> members = o.members;
                // The press lands on the first member's middle.
                members[0].dx = members[0].dy = 0;
                // A nested member would be drawn as a row of smaller shapes at -7, 7 and so on,
                // with none at the middle. As a plain polygon it covers that point.
                members[0].nested = 0;
                for (int k = 0; k < innerKeys; ++k) {
                    CShapeGroup* group =
                        Group(inner, parent, definitions, nested, members, 0, 0, plain, name + "-group", problem);
                    if (!group)
                        return false;
                    inner.GetKeyFrame(k)->AddShape(group);
                }
            }
            if (button)
                symbol->AddAction(new CBtnGoToFrame(true, true, false, false, o.target));
            for (int k = 0; k < keys; ++k) {
                const Pose& pose = o.poses[static_cast<std::size_t>(k)];
                // The two arms have different pointer types, so one is cast to the base class for
                // the conditional to have a common type.
                ShapeByFrame* record = button ? static_cast<ShapeByFrame*>(new CButtonByFrame) : new CSpriteByFrame;
                record->SetShape(symbol);
                const auto [x, y] = at(pose);
                Place(*record, x, y, pose, false);
                m_Doc.GetKeyFrame(k)->AddShape(record);
            }
            return true;
        }
        case Kind::Freehand: {
            if (!o.symbol) {
                NSidedShape* definition = Definition(Main(), name, o.closed, index);
                AddEffect(*definition, o);
                for (int k = 0; k < keys; ++k) {
                    const Pose& pose = o.poses[static_cast<std::size_t>(k)];
                    const auto [x, y] = at(pose);
                    m_Doc.GetKeyFrame(k)->AddShape(PlainStroke(definition, x, y, o, pose));
                }
                return true;
            }
            // As the drawing tools of the HTML5 styles make it: the outline
            // in a glyph holder of its own, each key frame an instance.
            std::string glyphName, symbolName;
            // The name is made unique in the document first, because the glyph parent takes it in
            // its constructor.
            m_Doc.MakeUniqueSymbolGlyphName(glyphName);
            auto* glyphParent = new CNonTextGlyphParent(glyphName, o.closed ? 1 : 0);
            glyphParent->AssignTopLevel(Main());
            m_Doc.AddSymbolGlyphParent(glyphParent);
            const Pose& first = o.poses[0];
            auto* outline = o.closed ? new CNonTextGlyph(glyphParent, StrokeColour(first), 2, 0x202020, 1)
                                     : new CNonTextGlyph(glyphParent, 0xFFFFFF, 3, StrokeColour(first), 0);
            Pose plain = first;
            // The same reason as for a drawn shape: the outline stays unscaled and unturned, and
            // each instance's matrix brings the pose.
            plain.scale = 100, plain.turn = 0;
            const auto [x0, y0] = at(first);
            Stroke(*outline, x0, y0, o, plain);
            auto* holder = new CGlyphHolder;
            m_Doc.AddGlyphHolder(holder);
            holder->SetCurrentShape(outline);
            m_Doc.MakeUniqueSymbolName(symbolName);
            auto* symbol = new CShapeNonText(symbolName, holder);
            symbol->AssignTopLevel(Main());
            m_Doc.AddShapeParent(symbol);
            symbol->m_Level = index;
            AddEffect(*symbol, o);
            auto* instance = new CNonTextByFrame;
            instance->SetShape(symbol);
            // The instance carries its own paint, so it is copied from the outline. Place later
            // sets the body colour for each key frame, while border and fill flag stay as copied.
            instance->m_BodyColor = outline->m_BodyColor;
            instance->m_BorderThickness = outline->m_BorderThickness;
            instance->m_BorderColor = outline->m_BorderColor;
            instance->m_HasFill = o.closed ? 1 : 0;
            // Must come before the position is read. Nothing here sets the instance's m_X and m_Y,
            // so the base position is the one this call leaves in it.
            outline->NormalizeGlyphOrigin(*instance);
            const float baseX = instance->m_X, baseY = instance->m_Y;
            for (int k = 0; k < keys; ++k) {
                const Pose& pose = o.poses[static_cast<std::size_t>(k)];
                // The first frame holds the instance itself and later ones hold clones of it. A
                // clone starts with the first frame's pose, which Place overwrites in full:
                // position, matrix, colour, transparency and easing.
                ShapeByFrame* record = k == 0 ? instance : instance->Clone();
                Place(*record, baseX + static_cast<float>(pose.x - first.x), baseY + static_cast<float>(pose.y - first.y),
                      pose, true);
                m_Doc.GetKeyFrame(k)->AddShape(record);
            }
            return true;
        }
        case Kind::Picture: {
            CShapeBitmap* tiles = Tiles(Main(), problem);
            if (!tiles)
                return false;
            NSidedShape* definition = Definition(Main(), name, true, index);
            definition->SetFillBitmap(tiles);
            for (int k = 0; k < keys; ++k) {
                const Pose& pose = o.poses[static_cast<std::size_t>(k)];
                // No colour and no border, so the picture alone is seen. The pose's scale and turn
                // are not used for this kind.
                auto* record = new NSidedByFrame(definition, 0, 0, 0, 1);
                const auto [cx, cy] = at(pose);
                // The centre is rounded before half the size is taken off, so the square lies on
                // whole units. A centre at 100.4 gives a square from 80 to 120.
                const float x = std::round(cx) - kPictureSize / 2, y = std::round(cy) - kPictureSize / 2;
                for (auto [px, py] : {std::pair{0, 0}, {kPictureSize, 0}, {kPictureSize, kPictureSize}, {0, kPictureSize}})
                    record->AddLineVertex(x + static_cast<float>(px), y + static_cast<float>(py), 0);
                // The fill starts at the square's own corner, and the square is as large as the
                // picture, so the picture shows exactly once and is not cut by a seam.
                record->SetFillBitmapX(x);
                record->SetFillBitmapY(y);
                record->SetBodyTransparency(pose.transparency);
                record->SetEasing(pose.easing);
                m_Doc.GetKeyFrame(k)->AddShape(record);
            }
            return true;
        }
        }
        // Reached when the kind matches no case, since each case returns by itself.
        problem = "an unknown kind";
        return false;
    }

    const Document& m_Document;
    CZevDoc& m_Doc;
    fs::path m_Folder;
    Stage m_Stage{};
    std::map<CZevMovie*, CShapeBitmap*> m_Tiles;
    std::map<CZevMovie*, CShapeFont*> m_Fonts;
    // Set by Add and used by Run after the levels are final. Null means that the document has no
    // mask.
    NSidedShape* m_Mask = nullptr;
    std::vector<CZevMovie*> m_Movies;  // the clips' and buttons' timelines
    // The member definitions of each nested group, filled in the first key frame and looked up by
    // the group's parent in the later ones.
    std::map<CShapeGroupParent*, std::vector<NSidedShape*>> m_NestedDefinitions;
};

}  // namespace

// The builder lasts for this one call. On false, `problem` says what failed, and the document
// keeps what was added up to then.
bool Build(const Document& document, CZevDoc& doc, const fs::path& folder, std::string& problem)
{
    return Builder(document, doc, folder).Run(problem);
}

// The point is in stage coordinates, without the offset to the model that Builder adds. The index
// and k are not checked and must lie within the document's lists.
std::pair<int, int> PressPoint(const Document& document, int index, int k)
{
    const Pose& pose = document.objects[static_cast<std::size_t>(index)].poses[static_cast<std::size_t>(k)];
    return {pose.x, pose.y};
}

}  // namespace differential
