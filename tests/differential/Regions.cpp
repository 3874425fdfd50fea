/*
 * Predicts, without drawing, which pixels each object covers at a frame. Regions finds the span
 * and the step with SpanOf, takes each object's outline in its own coordinates from DrawingOf, and
 * has Place blend the two poses and push every point into a Box through Grow; margins are added
 * and the stage's edges cut last. FieldBox shares the span and progress but uses a fixed size.
 */
#include "Regions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/easing/EasingEqn.h"

namespace differential {

namespace {

constexpr float kHalfTurn = 3.14159265f;

using Point = std::pair<float, float>;

// An object's drawing in its own terms: points round its outline from the
// pose's point, the point its matrix turns about, and the reach of its
// border and smoothing beyond the points.
struct Drawing {
    std::vector<Point> points;
    Point pivot{0, 0};
    float margin = 3;
    bool transforms = true;  // a picture only moves
};

// The first corner lies straight above the centre, so four corners at radius 20 round 0, 0 give
// (0, -20), (20, 0), (0, 20) and (-20, 0), a square on its tip.
void AddPolygon(std::vector<Point>& points, float cx, float cy, int corners, float radius)
{
    for (int i = 0; i < corners; ++i) {
        const float a = 2 * kHalfTurn * static_cast<float>(i) / static_cast<float>(corners) - kHalfTurn / 2;
        points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
}
void AddBox(std::vector<Point>& points, float left, float top, float right, float bottom)
{
    points.insert(points.end(), {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}
// A text's ink about its translation, which stands on the letters' line
// (the builder puts it 40 left of and 16 above the pose's point).
void AddLetters(std::vector<Point>& points, float x, float y, float width)
{
    AddBox(points, x, y - 23, x + width, y + 5);
}
void AddMembers(std::vector<Point>& points, const std::vector<Member>& members, bool faceOfButton)
{
    for (std::size_t m = 0; m < members.size(); ++m) {
        Member member = members[m];
        // The first member of a button's face stands at the middle and is never nested, whatever
        // the document says, so the copy is changed and not the document.
        if (faceOfButton && m == 0)
            member.dx = member.dy = 0, member.nested = 0;
        const auto dx = static_cast<float>(member.dx), dy = static_cast<float>(member.dy);
        if (member.nested > 0) {
            // Two nested pieces stand at -7 and 7 from the member's place, at half its radius but
            // at least 6: radius 10 gives 6, radius 20 gives 10.
            for (int n = 0; n < member.nested; ++n)
                AddPolygon(points, dx + static_cast<float>(n * 14 - 7), dy, member.corners,
                           static_cast<float>(std::max(6, member.radius / 2)));
        } else {
            AddPolygon(points, dx, dy, member.corners, static_cast<float>(member.radius));
        }
    }
}

// Coordinates are relative to the pose's point, before scale and turn. A field gets no points,
// which is how Regions knows to leave it out.
Drawing DrawingOf(const Object& o)
{
    Drawing d;
    const auto radius = static_cast<float>(o.radius);
    switch (o.kind) {
    case Kind::Shape:
    case Kind::Line:
    case Kind::Mask:
    case Kind::Clip:
        AddPolygon(d.points, 0, 0, o.corners, radius);
        d.margin = o.border || o.kind == Kind::Line ? 4.0f : 2.5f;
        break;
    case Kind::Drawn: {
        // The symbol turns about its outline's top-left corner.
        AddPolygon(d.points, 0, 0, o.corners, radius);
        float left = 0, top = 0;
        for (const Point& p : d.points)
            left = std::min(left, p.first), top = std::min(top, p.second);
        d.pivot = {left, top};
        d.margin = o.border ? 5.0f : 3.5f;
        break;
    }
    case Kind::Text:
        d.pivot = {-40, -16};
        AddLetters(d.points, -40, -16, 78);
        break;
    case Kind::Group:
        AddMembers(d.points, o.members, false);
        d.margin = 4;
        break;
    case Kind::Button:
        if (o.face == Face::Group)
            AddMembers(d.points, o.members, true);
        else
            AddPolygon(d.points, 0, 0, o.corners, o.face == Face::Text ? 34.0f : radius);
        if (o.face == Face::Text)
            AddLetters(d.points, -16, -14, 34);
        d.margin = 4;
        break;
    case Kind::Picture:
        AddBox(d.points, -20, -20, 20, 20);
        d.margin = 2;
        d.transforms = false;
        break;
    case Kind::Freehand: {
        // Each curve sampled: its box is the stroke's, not its controls'.
        const std::vector<Point> wave = FreehandWave(o);
        d.points.push_back(wave[0]);
        // wave alternates points on the stroke with control points, so each curve runs from wave[i
        // - 1] to wave[i + 1]. k starts at 1 because the curve's start is already in the list.
        // With ends at height 0 and the control at 20, the middle sample is 10.
        for (std::size_t i = 1; i + 1 < wave.size(); i += 2)
            for (int k = 1; k <= 16; ++k) {
                const float t = static_cast<float>(k) / 16, u = 1 - t;
                const Point& a = wave[i - 1];
                d.points.emplace_back(u * u * a.first + 2 * u * t * wave[i].first + t * t * wave[i + 1].first,
                                      u * u * a.second + 2 * u * t * wave[i].second + t * t * wave[i + 1].second);
            }
        if (o.symbol) {
            float left = 0, top = 0;
            for (const Point& p : d.points)
                left = std::min(left, p.first), top = std::min(top, p.second);
            d.pivot = {std::floor(left), std::floor(top)};
        }
        d.margin = 5;
        break;
    }
    case Kind::Field:
        break;
    }
    return d;
}

struct Matrix {
    float a = 1, b = 0, c = 0, d = 1;  // stage = [[a, c], [b, d]] * own
};
// Scale is in percent and turn in degrees. Scale 150 and turn 90 give a = 0, b = 1.5, c = -1.5, d
// = 0, which takes (20, 0) to (0, 30).
Matrix MatrixOf(const Pose& p)
{
    const float s = static_cast<float>(p.scale) / 100.0f;
    const float t = static_cast<float>(p.turn) * kHalfTurn / 180.0f;
    return {s * std::cos(t), s * std::sin(t), -s * std::sin(t), s * std::cos(t)};
}
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Where the span from key frame k stands at `frame`: k and the step into it.
std::pair<int, int> SpanOf(const Document& d, int frame)
{
    // Stops at the last key frame at or before the frame. With key frames at 0 and 4, frame 3
    // gives {0, 3} and frame 4 gives {1, 0}.
    int k = 0;
    while (k + 1 < d.KeyFrames() && d.FrameOfKey(k + 1) <= frame)
        ++k;
    return {k, frame - d.FrameOfKey(k)};
}

void Grow(Box& box, float x, float y)
{
    box.left = std::min(box.left, static_cast<int>(std::floor(x)));
    box.top = std::min(box.top, static_cast<int>(std::floor(y)));
    box.right = std::max(box.right, static_cast<int>(std::ceil(x)) + 1);
    box.bottom = std::max(box.bottom, static_cast<int>(std::ceil(y)) + 1);
}

// The box of the drawing at `progress` between poses a and b, the terms
// blended one by one (as the stage blends a shape's points and most
// symbols' terms) and, for symbols, also turned whole (as it turns a symbol
// about a pivot): the box holds both.
void Place(const Drawing& drawing, const Pose& a, const Pose& b, float progress, float termProgress, bool symbol,
           Box& box)
{
    const float x = Lerp(static_cast<float>(a.x), static_cast<float>(b.x), progress);
    const float y = Lerp(static_cast<float>(a.y), static_cast<float>(b.y), progress);
    const Matrix ma = MatrixOf(a), mb = MatrixOf(b);
    std::vector<Matrix> terms;
    if (!drawing.transforms) {
        terms.push_back({});
    } else {
        const float t = symbol ? termProgress : progress;
        terms.push_back({Lerp(ma.a, mb.a, t), Lerp(ma.b, mb.b, t), Lerp(ma.c, mb.c, t), Lerp(ma.d, mb.d, t)});
        // Blending terms shrinks a turning object: halfway from 0 to 90 degrees at full size, a
        // and b are both 0.5, a length of 0.71, while the whole turn keeps length 1. With equal
        // turns both ways agree, so one matrix is enough.
        if (symbol && a.turn != b.turn) {
            Pose whole = a;
            whole.turn = 0;
            const float size = Lerp(static_cast<float>(a.scale), static_cast<float>(b.scale), termProgress);
            // Only the scale is rounded, to a whole percent; the turn may be a fraction, so it is
            // left at 0 here and applied by hand below.
            whole.scale = static_cast<int>(std::lround(size));
            Matrix m = MatrixOf(whole);
            const float turn =
                Lerp(static_cast<float>(a.turn), static_cast<float>(b.turn), termProgress) * kHalfTurn / 180;
            terms.push_back({m.a * std::cos(turn), m.a * std::sin(turn), -m.a * std::sin(turn), m.a * std::cos(turn)});
        }
    }
    const auto [px, py] = drawing.pivot;
    for (const Matrix& m : terms)
        for (const auto& [u, v] : drawing.points) {
            // The matrix acts about the pivot, which is added back afterwards, so the pivot's own
            // place does not change with scale or turn.
            const float ou = u - px, ov = v - py;
            Grow(box, x + px + m.a * ou + m.c * ov, y + py + m.b * ou + m.d * ov);
        }
}

float Ease(int easing, float t)
{
    const auto& equations = StandardEasingEqns();
    if (easing <= 0 || static_cast<std::size_t>(easing) >= equations.size() || !equations[easing])
        return t;
    return static_cast<float>(equations[static_cast<std::size_t>(easing)]->Evaluate(t));
}

}  // namespace

float Progress(const Document& document, const Object& object, int k, int step)
{
    const int tweens = k < static_cast<int>(document.tweens.size()) ? document.tweens[static_cast<std::size_t>(k)] : 0;
    if (step <= 0 || tweens <= 0)
        return 0;
    // Three tweens give 0.25, 0.5 and 0.75; 1 is left to the next key frame, which SpanOf reports
    // as step 0 of its own span.
    const float t = static_cast<float>(step) / static_cast<float>(tweens + 1);
    return Ease(object.poses[static_cast<std::size_t>(k)].easing, t);
}

std::vector<Region> Regions(const Document& document, int frame)
{
    std::vector<Region> regions;
    const auto [k, step] = SpanOf(document, frame);
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const Object& o = document.objects[i];
        const Drawing drawing = DrawingOf(o);
        if (drawing.points.empty() || o.kind == Kind::Mask)
            continue;
        const Pose& a = o.poses[static_cast<std::size_t>(k)];
        const Pose& b =
            step > 0 && static_cast<std::size_t>(k) + 1 < o.poses.size() ? o.poses[static_cast<std::size_t>(k) + 1] : a;
        const float p = Progress(document, o, k, step);
        const bool symbol =
            o.kind == Kind::Drawn || o.kind == Kind::Text || o.kind == Kind::Clip || o.kind == Kind::Button;
        // Inside out to begin with, so the first point grown sets all four sides.
        Box box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        // The place follows the eased progress even outside 0 .. 1, while a symbol's terms stop at
        // the end poses.
        Place(drawing, a, b, p, std::clamp(p, 0.0f, 1.0f), symbol, box);
        if (o.effect == Effect::Rotate) {
            // A rotate effect turns the object about its middle: the box of
            // every turn.
            const float cx = (box.left + box.right) / 2.0f, cy = (box.top + box.bottom) / 2.0f;
            const float reach = std::hypot(box.right - box.left, box.bottom - box.top) / 2.0f;
            box = {static_cast<int>(cx - reach), static_cast<int>(cy - reach), static_cast<int>(cx + reach) + 1,
                   static_cast<int>(cy + reach) + 1};
        }
        const int margin = static_cast<int>(std::ceil(drawing.margin));
        box = {std::max(0, box.left - margin), std::max(0, box.top - margin), std::min(kStageWidth, box.right + margin),
               std::min(kStageHeight, box.bottom + margin)};
        // An object wholly off the stage, margin included, is left out. The name keeps the index
        // in the document, so with a field first and a text second the only region is text1.
        if (!box.Empty())
            regions.push_back({std::string(KindName(o.kind)) + std::to_string(i), box});
    }
    return regions;
}

Box FieldBox(const Document& document, std::size_t index, int frame, double& opacity)
{
    const Object& o = document.objects[index];
    const auto [k, step] = SpanOf(document, frame);
    const Pose& a = o.poses[static_cast<std::size_t>(k)];
    const Pose& b =
        step > 0 && static_cast<std::size_t>(k) + 1 < o.poses.size() ? o.poses[static_cast<std::size_t>(k) + 1] : a;
    const float p = Progress(document, o, k, step);
    const float x = Lerp(static_cast<float>(a.x), static_cast<float>(b.x), p);
    const float y = Lerp(static_cast<float>(a.y), static_cast<float>(b.y), p);
    const float transparency =
        Lerp(static_cast<float>(a.transparency), static_cast<float>(b.transparency), std::clamp(p, 0.0f, 1.0f));
    opacity = 1.0 - std::clamp(transparency, 0.0f, 255.0f) / 255.0;
    // The field is 100 by 30 round its rounded point and, unlike the boxes of Regions, not cut to
    // the stage: at 200, 100 it is {150, 85, 250, 115}.
    const int left = static_cast<int>(std::lround(x)) - 50, top = static_cast<int>(std::lround(y)) - 15;
    return {left, top, left + 100, top + 30};
}

}  // namespace differential
