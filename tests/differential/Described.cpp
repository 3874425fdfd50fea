/*
 * Answers questions about a described document (where its key frames start, which frames are
 * compared, what tweens) and turns it into a readable line or JSON and back. The name tables join
 * the enums to text: the name functions read them forwards, and EnumOf searches them when JSON is
 * loaded. Larger answers are built from smaller ones: ComparedFrames rests on ClickedButtons and
 * FrameOfKey, and Describe on AllChanges, which gathers Changes span by span. No state is kept
 * between calls; everything comes from the values passed in.
 */
#include "Described.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace differential {

namespace {

// Each table is indexed by the enum's numeric value, so its entries must stand in the order of the
// enumerators in Described.h. The same words are written to JSON, so renaming one makes FromJson
// refuse documents saved with the old word.
const char* const kKindNames[] = {"shape", "line", "drawn", "text", "field", "group", "clip", "button", "picture",
                                  "mask", "freehand"};
const char* const kFillNames[] = {"solid", "gradient", "bitmap"};
const char* const kFaceNames[] = {"shape", "text", "group"};
const char* const kEffectNames[] = {"none", "fade in", "rotate"};

// Finds the enumerator whose name the JSON value holds; the position in the table is the
// enumerator's value. The table is taken by reference so that N is its real length. On a value
// that is no string or an unknown name it returns false and leaves `out` as it was.
template <class E, std::size_t N>
bool EnumOf(const nlohmann::json& value, const char* const (&names)[N], E& out)
{
    if (!value.is_string())
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (value.get<std::string>() == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

// Reads an optional whole number. A missing key counts as success and keeps what `out` already
// holds, so the defaults in the structs apply; a present value of another type, such as 2.0 or
// "2", is refused. The key is looked for first because operator[] on a const object needs it to
// exist.
bool IntOf(const nlohmann::json& object, const char* key, int& out)
{
    if (!object.contains(key))
        return true;  // the default stands
    if (!object[key].is_number_integer())
        return false;
    out = object[key].get<int>();
    return true;
}

}  // namespace

const char* KindName(Kind kind) { return kKindNames[static_cast<int>(kind)]; }
const char* FillName(Fill fill) { return kFillNames[static_cast<int>(fill)]; }
const char* FaceName(Face face) { return kFaceNames[static_cast<int>(face)]; }
const char* EffectName(Effect effect) { return kEffectNames[static_cast<int>(effect)]; }

int Document::Frames() const
{
    // The last key frame has no in-betweens, so it is counted here; every other one adds itself
    // and its in-betweens. Tweens 3 and 2 give 1 + 4 + 3 = 8 frames.
    int frames = 1;
    for (int t : tweens)
        frames += t + 1;
    return frames;
}

// Sums the spans before key frame k. With tweens 3 and 2, key frames 0, 1 and 2 start at frames 0,
// 4 and 7. A k past the last key frame gives the last one's frame, as the loop also ends with the
// tweens.
int Document::FrameOfKey(int k) const
{
    int frame = 0;
    for (int i = 0; i < k && i < static_cast<int>(tweens.size()); ++i)
        frame += tweens[static_cast<std::size_t>(i)] + 1;
    return frame;
}

std::vector<int> Document::ClickedButtons() const
{
    std::vector<int> buttons;
    // The whole list is searched for a mask before any button is taken, since a mask anywhere,
    // even after the buttons, leaves the result empty.
    bool masked = false;
    for (const Object& o : objects)
        masked = masked || o.kind == Kind::Mask;
    for (std::size_t i = 0; i < objects.size() && !masked; ++i)
        if (objects[i].kind == Kind::Button)
            buttons.push_back(static_cast<int>(i));
    return buttons;
}

std::set<int> Document::ComparedFrames() const
{
    // A set drops repeated frames and keeps them ascending, so a moment that is also a button's
    // target is compared once.
    std::set<int> frames(moments.begin(), moments.end());
    for (int b : ClickedButtons()) {
        // Frame 0 stands for the press, and the target's first frame for where it leads.
        frames.insert(0);
        frames.insert(FrameOfKey(objects[static_cast<std::size_t>(b)].target));
    }
    return frames;
}

std::vector<std::string> Changes(const Object& object, int k)
{
    std::vector<std::string> changes;
    // The last key frame starts no span, so it has no changes; this also keeps the k + 1 below
    // inside the poses.
    if (k + 1 >= static_cast<int>(object.poses.size()))
        return changes;
    const Pose& a = object.poses[static_cast<std::size_t>(k)];
    const Pose& b = object.poses[static_cast<std::size_t>(k + 1)];
    if (a.x != b.x || a.y != b.y)
        changes.push_back("position");
    if (a.scale != b.scale)
        changes.push_back("scale");
    if (a.turn != b.turn)
        changes.push_back("rotation");
    if (a.colour != b.colour)
        changes.push_back("colour");
    if (a.transparency != b.transparency)
        changes.push_back("transparency");
    // Easing belongs to the pose that starts the span and counts only when something else changes,
    // so this test must come after the others.
    if (a.easing != 0 && !changes.empty())
        changes.push_back("easing");
    return changes;
}

std::vector<std::string> AllChanges(const Object& object)
{
    // The set names each kind once however many spans have it, and returns them in alphabetical
    // order, not in the order Changes finds them.
    std::set<std::string> all;
    for (int k = 0; k + 1 < static_cast<int>(object.poses.size()); ++k)
        for (const std::string& c : Changes(object, k))
            all.insert(c);
    return {all.begin(), all.end()};
}

std::vector<std::pair<float, float>> FreehandWave(const Object& o)
{
    // The start, then a control and an end point a curve.
    const int curves = 2 + o.corners % 3;
    // The wave runs from -r to r along y = 0, with 1 + 2 * curves points. Corners 4 gives 2 + 4 %
    // 3 = 3 curves, so 7 points.
    const auto r = static_cast<float>(o.radius);
    std::vector<std::pair<float, float>> wave = {{-r, 0.0f}};
    for (int i = 1; i <= curves; ++i) {
        // Odd curves bend to negative y and even ones to positive y, which makes the wave.
        const float side = i % 2 ? -0.7f : 0.7f;
        // The control point lies halfway along its curve and the end point back on the axis. For
        // radius 30 and 3 curves, the first control is (-20, -21) and the first end (-10, 0); the
        // last end is (30, 0).
        wave.emplace_back(-r + 2 * r * (static_cast<float>(i) - 0.5f) / static_cast<float>(curves), side * r);
        wave.emplace_back(-r + 2 * r * static_cast<float>(i) / static_cast<float>(curves), 0.0f);
    }
    return wave;
}

std::string Describe(const Document& document)
{
    std::ostringstream out;
    out << document.KeyFrames() << " key frames (in-betweens";
    for (int t : document.tweens)
        out << " " << t;
    out << ")";
    if (document.background)
        out << ", background picture";
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const Object& o = document.objects[i];
        out << "; " << i << ": " << KindName(o.kind);
        if (o.kind == Kind::Button)
            out << " of " << FaceName(o.face) << " to key frame " << o.target;
        if (o.kind == Kind::Shape || o.kind == Kind::Drawn || o.kind == Kind::Clip ||
            (o.kind == Kind::Button && o.face == Face::Shape))
            out << " " << FillName(o.fill) << " " << o.corners << " corners";
        if (o.border)
            out << " bordered";
        if (!o.members.empty()) {
            out << " [";
            // A nested member is shown by its count of shapes alone, as its own fill would say
            // little about a group.
            for (std::size_t m = 0; m < o.members.size(); ++m)
                out << (m ? " " : "") << (o.members[m].nested ? "group of " + std::to_string(o.members[m].nested)
                                                              : std::string(FillName(o.members[m].fill)));
            out << "]";
        }
        if (o.kind == Kind::Clip)
            out << " of " << o.innerKeys << " key frames";
        if (o.kind == Kind::Freehand)
            out << (o.closed ? " shape" : " line") << (o.symbol ? " as a symbol" : " as a plain shape");
        if (o.effect == Effect::FadeIn)
            out << " fading in";
        if (o.effect == Effect::Rotate)
            out << " rotating " << o.degrees << " degrees a key frame";
        const std::vector<std::string> changes = AllChanges(o);
        if (!changes.empty()) {
            out << " tweens";
            for (const std::string& c : changes)
                out << " " << c;
        }
    }
    out << "; frames";
    for (int m : document.moments)
        out << " " << m;
    return out.str();
}

// Enums are written by name rather than number, so kept documents don't depend on the enumerators'
// order. Keys here must match those FromJson reads, because a misspelt optional key would quietly
// load as its default.
nlohmann::json ToJson(const Document& document)
{
    using nlohmann::json;
    json objects = json::array();
    for (const Object& o : document.objects) {
        json members = json::array();
        for (const Member& m : o.members)
            members.push_back({{"dx", m.dx}, {"dy", m.dy}, {"corners", m.corners}, {"radius", m.radius},
                               {"fill", FillName(m.fill)}, {"border", m.border}, {"nested", m.nested}});
        json poses = json::array();
        for (const Pose& p : o.poses)
            poses.push_back({{"x", p.x}, {"y", p.y}, {"scale", p.scale}, {"turn", p.turn}, {"colour", p.colour},
                             {"transparency", p.transparency}, {"easing", p.easing}});
        objects.push_back({{"kind", KindName(o.kind)}, {"fill", FillName(o.fill)}, {"border", o.border},
                           {"corners", o.corners}, {"radius", o.radius}, {"face", FaceName(o.face)},
                           {"members", members}, {"innerKeys", o.innerKeys}, {"target", o.target},
                           {"closed", o.closed}, {"symbol", o.symbol}, {"effect", EffectName(o.effect)},
                           {"degrees", o.degrees}, {"poses", poses}});
    }
    return {{"tweens", document.tweens}, {"objects", objects}, {"background", document.background},
            {"moments", document.moments}};
}

bool FromJson(const nlohmann::json& json, Document& document, std::string& error)
{
    // Starts from an empty document, so nothing of an earlier one remains. After a failure it may
    // be partly filled, and `error` says which part was refused.
    document = Document{};
    auto ints = [&](const char* key, std::vector<int>& out) {
        if (!json.contains(key) || !json[key].is_array())
            return false;
        for (const auto& v : json[key]) {
            if (!v.is_number_integer())
                return false;
            out.push_back(v.get<int>());
        }
        return true;
    };
    // Tweens are read before the objects because the pose count below is checked against
    // KeyFrames(). Both lists must be present, though they may be empty: no tweens means one key
    // frame.
    if (!json.is_object() || !ints("tweens", document.tweens) || !ints("moments", document.moments) ||
        !json.contains("objects") || !json["objects"].is_array()) {
        error = "tweens, moments and objects are needed";
        return false;
    }
    document.background = json.value("background", false);
    for (const auto& o : json["objects"]) {
        Object object;
        // The kind has no default: a missing one becomes null, which EnumOf refuses. A missing
        // fill, face or effect takes its first name. The is_object test must stay first, since
        // value() throws on anything else.
        if (!o.is_object() || !EnumOf(o.value("kind", nlohmann::json()), kKindNames, object.kind) ||
            !EnumOf(o.value("fill", nlohmann::json("solid")), kFillNames, object.fill) ||
            !EnumOf(o.value("face", nlohmann::json("shape")), kFaceNames, object.face) ||
            !IntOf(o, "corners", object.corners) || !IntOf(o, "radius", object.radius) ||
            !IntOf(o, "innerKeys", object.innerKeys) || !IntOf(o, "target", object.target) ||
            !EnumOf(o.value("effect", nlohmann::json("none")), kEffectNames, object.effect) ||
            !IntOf(o, "degrees", object.degrees)) {
            error = "an object's kind, fill, face or numbers: " + o.dump();
            return false;
        }
        object.border = o.value("border", false);
        object.closed = o.value("closed", false);
        object.symbol = o.value("symbol", true);
        for (const auto& m : o.value("members", nlohmann::json::array())) {
            Member member;
            if (!m.is_object() || !IntOf(m, "dx", member.dx) || !IntOf(m, "dy", member.dy) ||
                !IntOf(m, "corners", member.corners) || !IntOf(m, "radius", member.radius) ||
                !IntOf(m, "nested", member.nested) ||
                !EnumOf(m.value("fill", nlohmann::json("solid")), kFillNames, member.fill)) {
                error = "a member: " + m.dump();
                return false;
            }
            member.border = m.value("border", false);
            object.members.push_back(member);
        }
        for (const auto& p : o.value("poses", nlohmann::json::array())) {
            Pose pose;
            if (!p.is_object() || !IntOf(p, "x", pose.x) || !IntOf(p, "y", pose.y) || !IntOf(p, "scale", pose.scale) ||
                !IntOf(p, "turn", pose.turn) || !IntOf(p, "colour", pose.colour) ||
                !IntOf(p, "transparency", pose.transparency) || !IntOf(p, "easing", pose.easing)) {
                error = "a pose: " + p.dump();
                return false;
            }
            object.poses.push_back(pose);
        }
        // Poses are matched to key frames by position, so tweens 3 and 2 need exactly 3 poses. An
        // object without a poses list is refused too, as there is always at least one key frame.
        if (static_cast<int>(object.poses.size()) != document.KeyFrames()) {
            error = "an object needs a pose in each key frame";
            return false;
        }
        document.objects.push_back(object);
    }
    return true;
}

}  // namespace differential
