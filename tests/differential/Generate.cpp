/*
 * Builds random documents by nesting RapidCheck generators. Documents draws the number of key
 * frames first, because the tween counts, each object's poses and a button's target depend on it.
 * Objects then fills one object of a given kind, choosing by kind what to draw, and takes nested
 * parts from SomeMembers. Each later pose starts as a copy of the one before, so a place, scale or
 * colour not redrawn carries over.
 */
#include "Generate.h"

#include <algorithm>

namespace differential {

namespace {

namespace gen = rc::gen;
using rc::Gen;

// Kinds whose whole matrix changes; a field and a picture only move and fade.
bool Transforms(Kind kind) { return kind != Kind::Field && kind != Kind::Picture; }
// Kinds with a colour of their own: a clip's and a button's are their
// contents' colours.
bool Recolours(Kind kind)
{
    return Transforms(kind) && kind != Kind::Clip && kind != Kind::Button && kind != Kind::Mask;
}

Gen<Member> Members(bool mayNest)
{
    return gen::exec([mayNest] {
        Member m;
        m.dx = *gen::inRange(-25, 26);
        m.dy = *gen::inRange(-25, 26);
        m.corners = *gen::element(4, 3, 6);
        m.radius = *gen::inRange(10, 21);
        m.fill = *gen::element(Fill::Solid, Fill::Gradient, Fill::Bitmap);
        m.border = *gen::arbitrary<bool>();
        // Zero is listed twice, so a member that may nest does so about one time in three.
        m.nested = mayNest ? *gen::element(0, 0, 2) : 0;
        return m;
    });
}

// Draws with * directly, so it must run inside a gen::exec such as the one in Objects. Only the
// first of the two or three members may nest.
std::vector<Member> SomeMembers()
{
    const int count = *gen::inRange(2, 4);
    std::vector<Member> members;
    for (int i = 0; i < count; ++i)
        members.push_back(*Members(i == 0));
    return members;
}

Gen<Object> Objects(int keys, Kind kind)
{
    return gen::exec([keys, kind] {
        Object o;
        o.kind = kind;
        if (kind == Kind::Shape || kind == Kind::Drawn || kind == Kind::Clip || kind == Kind::Button)
            o.fill = *gen::element(Fill::Solid, Fill::Gradient, Fill::Bitmap);
        if (kind == Kind::Freehand) {
            o.closed = *gen::arbitrary<bool>();
            o.symbol = *gen::element(true, false);
        }
        // A line and an open freehand stroke always have a border, a text and a picture never; the
        // random draw is reached only for the rest.
        o.border = kind == Kind::Line || (kind == Kind::Freehand && !o.closed) ||
                   (kind != Kind::Text && kind != Kind::Picture && *gen::arbitrary<bool>());
        o.corners = kind == Kind::Mask ? 24 : *gen::element(4, 3, 5, 6, 8, 24);
        o.radius = *gen::inRange(kind == Kind::Mask ? 50 : 20, kind == Kind::Mask ? 90 : 46);
        if (kind == Kind::Button)
            o.face = *gen::element(Face::Shape, Face::Text, Face::Group);
        if (kind == Kind::Group || (kind == Kind::Button && o.face == Face::Group))
            o.members = SomeMembers();
        if (kind == Kind::Clip)
            o.innerKeys = *gen::inRange(1, 4);
        // With two key frames the target is 1, with three 1 or 2; the range is empty if keys is
        // below 2.
        if (kind == Kind::Button)
            o.target = *gen::inRange(1, keys);
        // The effects a user picks from Effects > Fade/Size... and Spin/Rotate...
        if (kind == Kind::Shape || kind == Kind::Drawn || kind == Kind::Freehand || kind == Kind::Text ||
            kind == Kind::Clip) {
            // None stands three times among five, so about two objects in five of these kinds get
            // an effect.
            o.effect = *gen::element(Effect::None, Effect::None, Effect::None, Effect::FadeIn, Effect::Rotate);
            if (o.effect == Effect::Rotate)
                o.degrees = *gen::element(90, 60, 45);
        }
        Pose pose;
        pose.x = *gen::inRange(60, kStageWidth - 59);
        pose.y = *gen::inRange(50, kStageHeight - 49);
        pose.colour = *gen::inRange(0, kPaletteSize);
        o.poses.push_back(pose);
        for (int k = 1; k < keys; ++k) {
            // A reference into the vector: it dangles after the push_back below, so the easing of
            // the span must be written through it first.
            Pose& before = o.poses.back();
            Pose next = before;
            next.easing = 0;
            if (*gen::arbitrary<bool>()) {
                next.x = *gen::inRange(60, kStageWidth - 59);
                next.y = *gen::inRange(50, kStageHeight - 49);
            }
            if (Transforms(kind)) {
                if (*gen::arbitrary<bool>())
                    next.scale = *gen::element(150, 60, 125, 80);
                // Unlike scale, which is replaced outright, turn adds to the turn before: 60
                // followed by a step of 90 gives 150.
                if (*gen::arbitrary<bool>())
                    next.turn = before.turn + *gen::element(30, 60, -45, 90, 15);
            }
            if (Recolours(kind)) {
                // The step runs from 1 to kPaletteSize - 1, so the new colour always differs from
                // the old: in a palette of 5, colour 3 plus 4 wraps to 2.
                if (*gen::arbitrary<bool>())
                    next.colour = (before.colour + *gen::inRange(1, kPaletteSize)) % kPaletteSize;
            }
            if (kind != Kind::Mask && *gen::arbitrary<bool>())
                next.transparency = *gen::element(128, 200, 60, 0);
            if (*gen::arbitrary<bool>())
                before.easing = *gen::inRange(1, 31);
            o.poses.push_back(next);
        }
        return o;
    });
}

}  // namespace

rc::Gen<Document> Documents()
{
    return gen::exec([] {
        Document d;
        const int keys = *gen::inRange(2, 4);
        for (int k = 0; k + 1 < keys; ++k)
            d.tweens.push_back(*gen::inRange(1, 6));
        const int count = *gen::inRange(1, 4);
        bool button = false;
        for (int i = 0; i < count; ++i) {
            Kind kind = *gen::element(Kind::Shape, Kind::Line, Kind::Drawn, Kind::Text, Kind::Field, Kind::Group,
                                      Kind::Clip, Kind::Button, Kind::Picture, Kind::Freehand);
            // One button a document, above the others: a press finds it.
            if (kind == Kind::Button && button)
                kind = Kind::Clip;
            button = button || kind == Kind::Button;
            d.objects.push_back(*Objects(keys, kind));
        }
        // Moves the button, if there is one, behind the other objects without changing their
        // order; a mask is added afterwards and so comes last of all.
        std::stable_partition(d.objects.begin(), d.objects.end(),
                              [](const Object& o) { return o.kind != Kind::Button; });
        if (*gen::arbitrary<bool>())
            d.objects.push_back(*Objects(keys, Kind::Mask));
        d.background = *gen::arbitrary<bool>();
        const int frames = d.Frames();
        const int moments = *gen::inRange(1, 4);
        for (int i = 0; i < moments; ++i)
            d.moments.push_back(*gen::inRange(0, frames));
        std::sort(d.moments.begin(), d.moments.end());
        // unique removes only equal neighbours, which is why the sort comes first: 7, 2, 7 becomes
        // 2, 7. At least one moment is left.
        d.moments.erase(std::unique(d.moments.begin(), d.moments.end()), d.moments.end());
        return d;
    });
}

}  // namespace differential
