// Documents described as plain values: what the generator draws from and the
// builder turns into a document of the model. A description prints as a
// line a person can read, and is kept as JSON beside the document it makes.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace differential {

// The object kinds a document is made of.
enum class Kind {
    Shape,    // a closed vector shape
    Line,     // an open path: a border and no body
    Drawn,    // a shape as the window draws it: a non-text symbol
    Text,     // a line of static text
    Field,    // a text field
    Group,    // shapes grouped, maybe a group among them
    Clip,     // a movie clip with a timeline of its own
    Button,   // a button whose face is a shape, a text on a plate or a group
    Picture,  // a picture as imported: an upright rectangle filled with it
    Mask,     // a shape that clips every object under it
    Freehand, // a stroke of the freehand tools: an open wave of curves, or closed and filled
};
enum class Fill { Solid, Gradient, Bitmap };
enum class Face { Shape, Text, Group };
// An effect of the object's definition, over its whole life.
enum class Effect { None, FadeIn, Rotate };

const char* KindName(Kind kind);
const char* FillName(Fill fill);
const char* FaceName(Face face);
const char* EffectName(Effect effect);

// The object in one key frame: where its middle stands on the stage (pixels
// from the stage's top left), its size, turn, colour, transparency, and the
// easing of the span that starts there.
struct Pose {
    int x = 0, y = 0;
    int scale = 100;       // percent
    int turn = 0;          // degrees, clockwise on the stage
    int colour = 0;        // in kPalette
    int transparency = 0;  // 0 (opaque) .. 255
    int easing = 0;        // an easing equation's id, 0 straight
};

// A shape inside a group (or a button's group face), from the group's
// middle; `nested` > 0 makes it a group of that many shapes instead.
struct Member {
    int dx = 0, dy = 0;
    int corners = 4;
    int radius = 15;
    Fill fill = Fill::Solid;
    bool border = false;
    int nested = 0;
};

struct Object {
    Kind kind = Kind::Shape;
    Fill fill = Fill::Solid;
    bool border = false;
    int corners = 4;
    int radius = 30;
    Face face = Face::Shape;      // buttons
    std::vector<Member> members;  // groups and group faces
    int innerKeys = 1;            // clips: key frames of the clip's own timeline
    int target = 1;               // buttons: the key frame a press goes to (and stops)
    bool closed = false;          // freehand: the Freehand Shape tool's closed, filled stroke
    bool symbol = true;           // freehand: drawn as the HTML5 styles draw it, a symbol, else a plain shape
    Effect effect = Effect::None;
    int degrees = 0;              // a rotate effect's turn a key frame
    std::vector<Pose> poses;      // one a key frame of the main timeline
};

struct Document {
    std::vector<int> tweens;  // in-betweens after each key frame but the last
    std::vector<Object> objects;
    bool background = false;  // the movie's background picture
    std::vector<int> moments;  // frames compared, from 0

    int KeyFrames() const { return static_cast<int>(tweens.size()) + 1; }
    int Frames() const;
    // The frame (from 0) key frame k starts.
    int FrameOfKey(int k) const;
    // The buttons that are clicked: each button of a document without a mask.
    std::vector<int> ClickedButtons() const;
    // Every frame a picture is compared at: the moments, and where the
    // clicked buttons are pressed and lead.
    std::set<int> ComparedFrames() const;
};

constexpr int kStageWidth = 320;
constexpr int kStageHeight = 240;
// Colours as the model stores them (0xBBGGRR).
constexpr std::uint32_t kPalette[] = {0x2060C0, 0x30A050, 0xC04020, 0x20C0E0, 0x8040A0, 0x606060};
constexpr int kPaletteSize = static_cast<int>(sizeof kPalette / sizeof kPalette[0]);

// What changes over the span from key frame k to k + 1 of the object: the
// tween kinds the check counts by.
std::vector<std::string> Changes(const Object& object, int k);
// Every tween kind of the object over all its spans.
std::vector<std::string> AllChanges(const Object& object);

// A freehand stroke about its pose's point at scale 1, unturned: its start,
// then each curve's control and end point.
std::vector<std::pair<float, float>> FreehandWave(const Object& object);

// One line: the key frames, the objects with their kinds, fills and tweens,
// the moments compared.
std::string Describe(const Document& document);
// Every value, as the fixture keeps it.
nlohmann::json ToJson(const Document& document);
bool FromJson(const nlohmann::json& json, Document& document, std::string& error);

// RapidCheck prints a counterexample with this (found by the type's namespace).
inline void showValue(const Document& document, std::ostream& os)
{
    os << Describe(document) << "\n" << ToJson(document).dump();
}

}  // namespace differential
