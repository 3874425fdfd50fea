#include "export/html5/script/OwnTimeline.h"

#include "model/tween/FrameTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

#include "export/html5/script/ClipWalkers.h"
#include "export/html5/script/Escape.h"
#include "export/html5/script/KeyFrameEffect.h"
#include "export/html5/script/TextOutline.h"
#include "export/html5/script/TimelineScript.h"
#include "export/swf/ShapeTags.h"
#include "format/swf/SwfRecords.h"
#include "model/action/Action.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/Effect.h"
#include "model/effect/EffectFactory.h"
#include "model/font/ShapeFont.h"
#include "model/gradient/Gradient.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/SymbolPlacement.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/tween/TweenFrameIndex.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/sound/SwfSound.h"
#include "model/tween/TweenShape.h"

namespace html5 {

namespace {

constexpr const char* kOwnEol = "\r\n";
// A colour tween's options as numbers: TweenOptions.COLOR_RGB | EVAL_PROP,
// eased straight (no ease is Ease.LINEAR).
constexpr const char* kColourOptions = "3";
constexpr const char* kColourTail = ",null,3";

// "%#7.2f" without trailing zeros, point and leading blanks.
std::string Real(double v)
{
    if (!std::isfinite(v))
        v = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%#7.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    s.erase(0, s.find_first_not_of(' '));
    return s == "-0" ? "0" : s;
}

// A number with at most `places` decimals, without trailing zeros.
std::string Fixed(double v, int places)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", places, std::isfinite(v) ? v : 0.0);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

std::string IntText(double v) { return std::to_string(static_cast<long long>(std::isfinite(v) ? std::trunc(v) : 0)); }

std::string Hex6(unsigned c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buf;
}

// The one-step-short value: what a linear tween from a to b over n frames
// shows on its last frame but one.
float Short(float a, float b, int n) { return n == 0 ? a : b - (b - a) / static_cast<float>(n); }
unsigned ShortColour(unsigned a, unsigned b, int n)
{
    unsigned out = 0;
    for (int s = 0; s < 24; s += 8) {
        const float ca = static_cast<float>((a >> s) & 0xFF), cb = static_cast<float>((b >> s) & 0xFF);
        out |= (static_cast<unsigned>(std::max(0.0f, Short(ca, cb, n))) & 0xFF) << s;
    }
    return out;
}

// One key frame's values of an object.
struct Sample {
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    unsigned colour = 0;
};

// A vector array of the runtime: its items as text, and which of them are
// path numbers, with the numbers and the markers between them.
struct VectorPath {
    std::vector<std::string> items;
    bool gradient = false, bitmap = false;
    // The items that say where a gradient (six numbers) or a picture (one
    // array) lies; 0 without.
    std::size_t placeAt = 0, placeSize = 0;
    std::vector<std::size_t> numbers;  // indexes into items
    std::vector<float> values;
    std::string layout;                 // markers and contour starts
    bool ok = false;
};

// Puts a gradient's items after the fill colour, before the path numbers.
void AddGradient(VectorPath& p, const std::vector<std::string>& items)
{
    // The runtime fills with the bands alone: the fill colour is never seen.
    if (p.items[4] != "''")
        p.items[4] = "0";
    p.items.insert(p.items.begin() + 5, items.begin(), items.end());
    for (std::size_t& at : p.numbers)
        at += items.size();
    p.gradient = true;
    p.placeAt = 9;
    p.placeSize = 6;
}

// Puts a picture fill's items ($b name place) after the fill colour.
void AddBitmap(VectorPath& p, const std::vector<std::string>& items)
{
    p.items.insert(p.items.begin() + 5, items.begin(), items.end());
    for (std::size_t& at : p.numbers)
        at += items.size();
    p.bitmap = true;
    p.placeAt = 7;
    p.placeSize = 1;
}

// The border's width tweens as the path numbers do: the last of them.
void TweenBorderWidth(VectorPath& p, float width)
{
    p.numbers.push_back(2);
    p.values.push_back(width);
}

// A gradient's place tweens as the path numbers do, so a shape whose
// gradient moves and grows with it is declared once. Its six numbers come
// first: with the path's after them they are one run.
void TweenGradientPlace(VectorPath& p)
{
    if (!p.gradient)
        return;
    for (std::size_t i = 0; i < p.placeSize; ++i) {
        p.numbers.insert(p.numbers.begin() + static_cast<std::ptrdiff_t>(i), p.placeAt + i);
        p.values.insert(p.values.begin() + static_cast<std::ptrdiff_t>(i), std::stof(p.items[p.placeAt + i]));
    }
}

// The fill and the border each with its own transparency, as the stage
// draws a shape whose border does not fade with its body; a gradient keeps
// its bands' own, and a picture is drawn as transparent as its fill colour.
void SeparateTransparencies(VectorPath& p, unsigned fill, int fillTransparency, unsigned border,
                            int borderTransparency)
{
    if (!p.ok)
        return;
    p.items[1] = "'" + CanvasColor(border, std::clamp(borderTransparency, 0, 255)) + "'";
    if (!p.gradient && p.items[4] != "''")
        p.items[4] = "'" + CanvasColor(fill, std::clamp(fillTransparency, 0, 255)) + "'";
}

// The bytes `text` takes deflated, as a page is served.
std::size_t Deflated(const std::string& text)
{
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<Bytef> out(size);
    if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9) !=
        Z_OK)
        return text.size();
    return size;
}

std::string Joined(const VectorPath& p)
{
    std::string s;
    for (std::size_t i = 0; i < p.items.size(); ++i)
        s += (i ? "," : "") + p.items[i];
    return s;
}

// A vector array as declared: each line and curve after the first point
// from the point before it ($r dx dy, $q cx cy x y), which the runtime adds
// up again. An outline of many short edges repeats the same few numbers.
std::string Declared(const std::string& joined)
{
    std::vector<std::string> items;
    std::string item;
    int depth = 0;
    char quote = 0;
    for (char c : joined) {
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            items.push_back(std::move(item));
            item.clear();
            continue;
        }
        item += c;
    }
    items.push_back(std::move(item));
    std::string px, py;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool line = items[i] == "$l" && i + 2 < items.size();
        const bool curve = items[i] == "$c" && i + 4 < items.size();
        if (items[i] == "$m" && i + 2 < items.size()) {
            px = items[i + 1], py = items[i + 2];
            i += 2;
        } else if ((line || curve) && !px.empty()) {
            const std::size_t n = line ? 2 : 4;
            std::vector<std::string> moved;
            for (std::size_t j = 0; j < n; ++j)
                moved.push_back(DecimalDifference(items[i + 1 + j], j % 2 ? py : px));
            const std::string x = items[i + n - 1], y = items[i + n];
            if (std::none_of(moved.begin(), moved.end(), [](const std::string& m) { return m.empty(); })) {
                items[i] = line ? "$r" : "$q";
                std::copy(moved.begin(), moved.end(), items.begin() + static_cast<std::ptrdiff_t>(i + 1));
            }
            px = x, py = y;
            i += n;
        } else if (line || curve) {
            i += line ? 2 : 4;
        }
    }
    // Every outline starts with a line to its own first point: `$n x y` is
    // the move and that line.
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == "$m" && i + 5 < items.size() && items[i + 3] == "$r" && items[i + 4] == "0" &&
            items[i + 5] == "0") {
            s += (i ? ",$n," : "$n,") + items[i + 1] + "," + items[i + 2];
            i += 5;
            continue;
        }
        s += (i ? "," : "") + items[i];
    }
    return s;
}

std::string Declared(const VectorPath& p) { return Declared(Joined(p)); }

// Straight tweens of an object's values from key frame to key frame. While
// each tween of a value begins where its last one ended, they are written as
// one call with the value at each key frame: a tween call per value
// per key frame made pages several times their movie's size. Values that
// tween through the same frames share one call (`K`) with the values of
// all of them at each frame: a moving outline of many corners is then one
// array per key frame, not a call per number.
class KeyRuns {
public:
    KeyRuns(std::ostream& out, std::string name) : m_Out(out), m_Name(std::move(name))
    {
    }
    // The tween of `prop` from `from` at frame `a` to `to` at the key frame
    // `b`; alone it is written as the tween to `last` at frame `end` (the
    // frame before the key frame's, one step short of it), `tail` after.
    void Add(const std::string& prop, int a, const std::string& from, int b, const std::string& to, int end,
             const std::string& last, const std::string& tail = {}, const std::string& options = {})
    {
        Run next{prop, options, tail, {a, b}, {from, to}, end, last};
        for (Run& run : m_Runs)
            if (run.prop == prop) {
                if (run.frames.back() == a && run.values.back() == from) {
                    run.frames.push_back(b);
                    run.values.push_back(to);
                    return;
                }
                m_Done.push_back(std::move(run));
                run = std::move(next);
                return;
            }
        m_Runs.push_back(std::move(next));
    }
    // The path as the object is declared: a group of its numbers is then
    // written as changes, from the declared value to the first frame's and
    // from each frame's to the next's (`P`), which are short and repeat
    // where an outline moves or grows as one.
    void Declared(const VectorPath& path)
    {
        m_Items = path.items;
        for (std::size_t i = 0; i < path.numbers.size(); ++i)
            if (path.numbers[i] < path.items.size())
                m_Declared["src[" + std::to_string(path.numbers[i]) + "]"] = path.items[path.numbers[i]];
    }
    // Path numbers `numbers` that morph through `frames` from the declared
    // path: at each frame the declared number and its change times the
    // frame's progress (0 at the first frame, 1 at the last, `progress`
    // between), as a tween eases one outline into another.
    void Morph(const std::vector<int>& frames, const std::vector<std::size_t>& numbers,
               const std::vector<std::string>& changes, const std::vector<std::string>& progress)
    {
        const bool run = frames.back() - frames.front() + 1 == static_cast<int>(frames.size());
        std::string list = "[" + std::to_string(frames.front());
        for (std::size_t i = 1; i < frames.size() && !run; ++i)
            list += "," + std::to_string(frames[i]);
        list += run ? ",-" + std::to_string(frames.back()) + "]" : "]";
        m_Out << m_Name << ".M(" << list << ",[" << NumberList(numbers) << "],[";
        for (std::size_t i = 0; i < changes.size(); ++i)
            m_Out << (i ? "," : "") << changes[i];
        m_Out << "],[";
        for (std::size_t i = 0; i < progress.size(); ++i)
            m_Out << (i ? "," : "") << progress[i];
        m_Out << "]);" << kOwnEol;
    }
    // Writes every run: what is written after them comes after them in
    // the object's tween lists too.
    void Flush()
    {
        for (Run& run : m_Runs)
            m_Done.push_back(std::move(run));
        m_Runs.clear();
        // A value's runs keep their order: its n-th run goes with the
        // other values' n-th runs.
        std::map<std::string, int> seen;
        // (generation, frames) per run; the declared path's numbers apart
        // from other values, as they are written as changes.
        std::vector<std::pair<int, std::string>> keys;
        for (const Run& run : m_Done)
            keys.emplace_back(seen[run.prop]++, !run.tail.empty() || !run.options.empty() ? std::string()
                                                : (m_Declared.count(run.prop) ? "P" : "K") + Frames(run));
        std::vector<bool> written(m_Done.size(), false);
        for (int generation = 0; generation < static_cast<int>(m_Done.size()); ++generation)
            for (std::size_t i = 0; i < m_Done.size(); ++i) {
                if (written[i] || keys[i].first != generation)
                    continue;
                std::vector<std::size_t> group{i};
                for (std::size_t j = i + 1; j < m_Done.size() && !keys[i].second.empty(); ++j)
                    if (!written[j] && keys[j] == keys[i])
                        group.push_back(j);
                for (std::size_t j : group)
                    written[j] = true;
                if (group.size() == 1)
                    Write(m_Done[i]);
                else
                    WriteGroup(group);
                for (std::size_t j : group)
                    m_Tweened.insert(m_Done[j].prop);
            }
        m_Done.clear();
    }

private:
    struct Run {
        std::string prop, options, tail;
        std::vector<int> frames;
        std::vector<std::string> values;
        int end;
        std::string last;
        // A single step is written to `end` and `last`.
        std::vector<int> Frames() const { return frames.size() == 2 ? std::vector<int>{frames[0], end} : frames; }
        const std::string& Value(std::size_t i) const { return frames.size() == 2 && i == 1 ? last : values[i]; }
    };
    static std::string Frames(const Run& run)
    {
        std::string s = "[";
        const std::vector<int> frames = run.Frames();
        for (std::size_t i = 0; i < frames.size(); ++i)
            s += (i ? "," : "") + std::to_string(frames[i]);
        return s + "]";
    }
    // The frame list as it stands, three or more frames that follow on one
    // another as the first and the last negated: a list named once and
    // used by name came out larger gzipped than the list written out.
    std::string FrameList(const Run& run, bool two)
    {
        const std::vector<int> list = run.Frames();
        if (two || list.size() < 3 || !std::is_sorted(list.begin(), list.end()) || list.front() < 0)
            return Frames(run);
        std::string s = "[";
        for (std::size_t i = 0; i < list.size();) {
            std::size_t j = i;
            while (j + 1 < list.size() && list[j + 1] == list[j] + 1)
                ++j;
            s += (i ? "," : "") + std::to_string(list[i]);
            if (j >= i + 2)
                s += ",-" + std::to_string(list[j]);
            else
                j = i;
            i = j + 1;
        }
        return s + "]";
    }
    // Whether the path item `prop` is declared as `value`, a text or an
    // array: such a value steps, holding until its tween's last frame.
    bool DeclaredSteps(const std::string& prop, const std::string& value) const
    {
        if (value.empty() || (value[0] != '\'' && value[0] != '"' && value[0] != '['))
            return false;
        const std::string at = PropName(prop);
        if (at.empty() || at[0] == '\'')
            return false;
        const std::size_t i = std::stoul(at);
        return i < m_Items.size() && m_Items[i] == value;
    }
    // The first tween of a stepping value from what was declared shows
    // the declared value until its last frame: a hold there. (Dropping the
    // first frame of a longer list breaks the repeats deflate finds.)
    bool FromDeclared(const Run& run) const
    {
        return run.frames.size() == 2 && !m_Tweened.count(run.prop) && run.tail.empty() && run.options.empty() &&
               DeclaredSteps(run.prop, run.values[0]);
    }
    void Write(const Run& run)
    {
        if (FromDeclared(run)) {
            m_Out << m_Name << ".t(" << run.end << "," << run.end << ",'" << run.prop << "'," << run.last << ");"
                  << kOwnEol;
            return;
        }
        if (run.frames.size() == 2) {
            m_Out << m_Name << ".t(" << run.frames[0] << "," << run.end << ",'" << run.prop << "'," << run.values[0]
                  << "," << run.last << run.tail << ");" << kOwnEol;
            return;
        }
        const std::string list = FrameList(run, false);
        m_Out << m_Name << ".k(" << list << ",'" << run.prop << "',[";
        for (std::size_t i = 0; i < run.values.size(); ++i)
            m_Out << (i ? "," : "") << run.values[i];
        m_Out << "]" << (run.options.empty() ? "" : ",") << run.options << ");" << kOwnEol;
    }
    // A path number is named by its place alone.
    static std::string PropName(const std::string& prop)
    {
        if (prop.size() > 5 && prop.compare(0, 4, "src[") == 0 && prop.back() == ']')
            return prop.substr(4, prop.size() - 5);
        return "'" + prop + "'";
    }
    // The group's values as changes, each from the value before it; empty
    // when some value is not a path number of the declared path.
    std::vector<std::string> Changes(const std::vector<std::size_t>& group) const
    {
        std::vector<std::string> changes;
        const std::size_t frames = m_Done[group[0]].frames.size();
        for (std::size_t f = 0; f < frames; ++f)
            for (std::size_t j : group) {
                const Run& run = m_Done[j];
                const auto declared = m_Declared.find(run.prop);
                if (declared == m_Declared.end())
                    return {};
                const std::string change = DecimalDifference(run.Value(f), f ? run.Value(f - 1) : declared->second);
                if (change.empty())
                    return {};
                changes.push_back(change);
            }
        return changes;
    }
    // The group's path numbers, where three or more follow on one another
    // with nothing but the path's markers between: the first, then the
    // last negated (every number of the path from one to the other).
    std::string Numbers(const std::vector<std::size_t>& group) const
    {
        std::vector<std::size_t> numbers;
        for (std::size_t j : group)
            numbers.push_back(std::stoul(PropName(m_Done[j].prop)));
        return NumberList(numbers);
    }
    std::string NumberList(const std::vector<std::size_t>& numbers) const
    {
        auto follows = [&](std::size_t a, std::size_t b) {
            if (b <= a || b >= m_Items.size())
                return false;
            for (std::size_t i = a + 1; i < b; ++i)
                if (m_Items[i].empty() || m_Items[i][0] != '$')
                    return false;
            return true;
        };
        std::string s;
        for (std::size_t j = 0; j < numbers.size();) {
            std::size_t end = j;
            while (end + 1 < numbers.size() && follows(numbers[end], numbers[end + 1]))
                ++end;
            s += (j ? "," : "") + std::to_string(numbers[j]);
            if (end == j + 1)
                s += "," + std::to_string(numbers[end]);
            else if (end > j + 1)
                s += ",-" + std::to_string(numbers[end]);
            j = end + 1;
        }
        return s;
    }
    void WriteGroup(const std::vector<std::size_t>& group)
    {
        const Run& first = m_Done[group[0]];
        const std::string list = FrameList(first, first.frames.size() == 2);
        if (const std::vector<std::string> changes = Changes(group); !changes.empty()) {
            const auto zeros = [&](std::size_t from) {
                return std::all_of(changes.begin() + static_cast<std::ptrdiff_t>(from),
                                   changes.begin() + static_cast<std::ptrdiff_t>(from + group.size()),
                                   [](const std::string& c) { return c == "0"; });
            };
            // A hold at one frame is that frame alone, its second row left
            // out; where the first frame has the numbers as declared, its
            // row of zeros is left out.
            const std::vector<int> frames = first.Frames();
            const bool hold = frames.size() == 2 && frames[0] == frames[1] && zeros(group.size());
            const bool declaredFirst = !hold && zeros(0);
            const std::size_t from = declaredFirst ? group.size() : 0;
            const std::size_t to = hold ? group.size() : changes.size();
            // The changes of an outline that bends as it moves vary little
            // from a point to the next: a row may give each change from the
            // one two before it (the same axis of the point before), `R`:
            // where that is much shorter, or smaller deflated (numbers of
            // the same length repeat).
            std::string plain, along;
            std::vector<std::string> steps;
            bool exact = true;
            for (std::size_t i = from; i < to; ++i) {
                plain += (i > from ? "," : "") + changes[i];
                const std::size_t j = (i - from) % group.size();
                steps.push_back(j < 2 ? changes[i] : DecimalDifference(changes[i], changes[i - 2]));
                exact = exact && !steps.back().empty();
            }
            // The last row's steps of zero at its end are left out, its
            // first kept: a row that moves the outline as one is two numbers.
            const std::size_t lastRow = steps.size() - group.size();
            while (steps.size() > lastRow + 1 && steps.back() == "0")
                steps.pop_back();
            for (std::size_t i = 0; i < steps.size(); ++i)
                along += (i ? "," : "") + steps[i];
            const bool r = exact && (along.size() * 10 < plain.size() * 9 || Deflated(along) < Deflated(plain));
            m_Out << m_Name << (r ? ".R(" : ".P(") << (hold ? "[" + std::to_string(frames[0]) + "]" : list) << ",["
                  << Numbers(group) << "],[" << (r ? along : plain) << "]);" << kOwnEol;
            return;
        }
        m_Out << m_Name << ".K(" << list << ",[";
        for (std::size_t j = 0; j < group.size(); ++j)
            m_Out << (j ? "," : "") << PropName(m_Done[group[j]].prop);
        m_Out << "],[";
        for (std::size_t f = 0; f < first.frames.size(); ++f)
            for (std::size_t j = 0; j < group.size(); ++j)
                m_Out << (f || j ? "," : "") << m_Done[group[j]].Value(f);
        m_Out << "]);" << kOwnEol;
    }
    std::ostream& m_Out;
    std::vector<Run> m_Runs, m_Done;
    std::map<std::string, std::string> m_Declared;
    // The declared path's items, to tell which numbers follow on one another.
    std::vector<std::string> m_Items;
    // The properties tweened already.
    std::set<std::string> m_Tweened;
    std::string m_Name;
};

// A placed object's matrix terms, place and alpha at one frame.
struct Placement {
    bool present = false;
    double v[7] = {1, 0, 0, 1, 0, 0, 1};  // ma mb mc md x y alpha
    unsigned colour = 0;                   // the body colour, red first
};

class OwnWriter {
public:
    OwnWriter(TimelineContext& c, CZevMovie& movie, int x0, int y0) : m_C(c), m_Out(c.out), m_Movie(movie), m_X0(x0), m_Y0(y0)
    {
    }
    void Write();

private:
    TimelineContext& m_C;
    std::ostream& m_Out;
    CZevMovie& m_Movie;
    int m_X0, m_Y0;
    std::vector<CVKeyFrame*> m_Keys;
    std::vector<int> m_S;  // first frame of each key frame, and one past the end
    int m_K = 0;
    int m_Button = 0, m_Effect = 0, m_Object = 0, m_Wrapper = 0, m_Line = 0, m_State = 0;
    // One frame index for all the tweens the timeline builds: each build
    // with an index of its own walked every key frame again.
    CTimelineTweens m_Tweens{m_Movie};
    CFrameTweens TweensOf(int k) { return m_Tweens.Build(m_Movie.m_KeyFrames.Find(m_Keys[k])); }

    int T(int k) const { return m_K == 1 ? 0 : std::max(0, m_Keys[k]->GetTweens()); }
    std::string Px(int32_t twips, int origin) const
    {
        return PathNumber(static_cast<double>(twips) / 20.0 - origin, m_C.precision);
    }
    void Skip(const std::string& why) { ++m_C.skipped[why]; }
    VectorPath Path(const SwfOutline& o, unsigned fill, bool filled, float thickness, unsigned border, int dx, int dy) const;
    // The "$g" items of a gradient fill laid over a box of the stage.
    // `fade`: a body transparency laid over the bands, as the stage draws it.
    std::vector<std::string> GradientItems(const CGradient& g, float left, float top, float width, float height,
                                           int fade = 0) const;
    // The "$b" items of a picture fill: its matrix terms and its place
    // (page pixels); the picture goes beside the page.
    std::vector<std::string> BitmapItems(const CShapeBitmap& bitmap, const double (&terms)[6]);
    // The outline a masked object is drawn through, declared once for all
    // that share it; empty without a mask.
    std::string MaskText(const ShapeByFrame* mask) const;
    std::string MaskText(const SwfOutline& o) const;
    std::string MaskName(const std::string& text);
    std::map<std::string, std::string> m_Masks;
    // A mask whose outline `paths` at the frames from `start` on stands in
    // one object whose points tween, shared with a mask already written
    // that stands so at those frames; empty where the outlines differ in
    // their points or are too few.
    std::string MovingMask(int start, const std::vector<VectorPath>& paths);
    // The mask of an object shown at `frame` alone, of outline `text` there:
    // a moving mask that stands so there, else the still one.
    std::string MaskAt(int frame, const std::string& text);
    struct Moving {
        std::string name;
        std::map<int, std::string> outlines;  // by frame
    };
    std::vector<Moving> m_Moving;
    Sample SampleOf(const ShapeByFrame& r) const;
    bool Declare(ShapeByFrame& r, const std::string& name, const std::string& wrapper, const std::string& colour,
                 bool wrap, int ox, int oy);
    void DeclareText(std::ostream& out, const ShapeByFrame& r, const std::string& v, const std::string& text, float x,
                     float y, bool place, const std::string& colour);
    bool DeclareOutlinedText(std::ostream& out, const ShapeByFrame& r, const std::string& v, float ox, float oy);
    void DeclareButton(ShapeByFrame& r, const std::string& name);
    // Whether `d`, a shape filled with a picture, is that picture upright
    // at its own size at every frame from key frame `first` to `last`: one
    // picture object that its tweens carry. The spans whose in-betweens do
    // not move and fade it straight (an eased span) go to m_PictureSteps.
    bool PictureObject(CShapeParent& d, int first, int last);
    // The picture's place and alpha at each in-between of `tween` over its
    // `n` frames; false where it is not upright at its own size there.
    // `straight`: they lie on the straight line from `a` to `b`.
    bool PictureSteps(CTweenShape& tween, int n, const ShapeByFrame& a, const ShapeByFrame& b,
                      const CShapeBitmap& bitmap, std::vector<Sample>& steps, bool& straight) const;
    // The in-betweens after each key frame of the picture being written,
    // where they are not straight.
    std::map<int, std::vector<Sample>> m_PictureSteps;
    // The picture object of `d`; one its script drives when it has one.
    void DeclarePicture(CShapeParent& d, const std::string& v);
    void WriteObject(CShapeParent& d);
    void WriteTransitions(const CShapeParent& d, const std::string& name, int k, int last, int E);
    // Whether a symbol shown from key frame `first` to `last` is drawn at
    // every frame as the stage draws it, as a clip is.
    bool FollowsTheStage(CShapeParent& d, int first, int last) const;
    // A vector shape's record, outline, sample and mask at each key frame
    // from `first` to `last` (none where it is absent); `split`: its
    // colours carry their own transparencies.
    struct VectorKey {
        ShapeByFrame* record = nullptr;
        VectorPath path;
        Sample sample;
        const ShapeByFrame* mask = nullptr;
        std::string maskText;
    };
    std::vector<VectorKey> VectorKeys(CShapeParent& d, int first, int last, bool split);
    void WriteVector(CShapeParent& d, int first, int last);
    // Whether the model's in-betweens of `tween` over its `n` steps are the
    // straight blend from `a` to `b` that value tweens draw.
    bool Straight(CTweenShape& tween, int n, const VectorPath& a, const VectorPath& b, bool filled, unsigned colourA,
                  unsigned colourB) const;
    // A border that does not fade with the body in some key frame from
    // `first` to `last`: the shape's colours then carry their own
    // transparencies.
    bool BorderFadesAlone(CShapeParent& d, int first, int last) const;
    // One-frame tweens that stand the shape `name` at `frame` as a key
    // frame has it: the path numbers that tween (`started`), its colour and
    // its alpha when theirs do. The numbers are written as changes from
    // `declared`, the object's path as declared.
    void HoldAt(const std::string& name, const VectorPath& declared, int frame, const VectorPath& path,
                const Sample& sample, const std::vector<bool>& started, bool colour, bool alpha);
    void WriteEffectVector(CShapeParent& d, int first, int last);
    // A frame the stage's own shape draws: its path, the name of the mask
    // it is drawn through (empty without) and its alpha.
    struct StepShape {
        int at = 0;
        VectorPath path;
        std::string mask;
        double alpha = 1;
    };
    // Writes `steps` (by frame) to `out`: the frames that follow on one
    // another and differ in their numbers and colours alone are one object
    // stepping through them, the others an object each.
    void WriteStepShapes(std::ostream& out, const std::vector<StepShape>& steps);
    // Tweens of the path numbers `numbers` (items of each of `paths`, the
    // path at each of `frames`) as straight steps whose frames every number
    // lies on within `near`: the numbers share their steps, so they share
    // one call a step list (a morph without easing is one step).
    void ChainNumbers(KeyRuns& runs, const std::vector<int>& frames, const std::vector<const VectorPath*>& paths,
                      const std::vector<std::size_t>& numbers, double near);
    // Writes the numbers of `moving` in `paths` at `frames` as one morph
    // from the first path to the last, eased, that every such number at
    // each frame lies within `near` of; false where too few do.
    // `moving` keeps the numbers the morph leaves.
    bool Morph(KeyRuns& runs, const std::vector<int>& frames, const std::vector<const VectorPath*>& paths,
               std::vector<std::size_t>& moving, double near) const;
    // A mask's outlines at `frames` as one morph of the numbers that move;
    // the numbers it leaves.
    std::vector<std::size_t> MorphAll(KeyRuns& runs, const std::vector<int>& frames,
                                      const std::vector<const VectorPath*>& paths) const;
    // A movie clip: a container of its timeline's first key frame, placed
    // by chains of its matrix terms, place and alpha frame by frame.
    void WriteClip(CShapeParent& d, int first, int last);
    void WriteColourChain(const std::string& name, int start, const std::vector<Placement>& frames);
    // Declares what a clip's first key frame draws into `container`, in
    // the clip's own coordinates.
    void DeclareClipContents(CShapeParent& clip, const std::string& container, int depth);
    // The terms, place and alpha of an object that stands still in a clip.
    void WritePlacement(const std::string& v, const Placement& at);
    // Tweens of `prop` of `name` as a chain of straight steps over the runs
    // of frames (from `start`) that have a value, each step as long as the
    // frames it spans lie on its line within `near`.
    // The steps go to `runs`, shared by the values that tween together.
    void Chain(KeyRuns& runs, const std::string& prop, int start, const std::vector<std::optional<double>>& values,
               double near, int places);
    // What the object `name` of `d` is drawn through over its life, key
    // frames `first` to `last`: a still mask shared, one that moves a
    // vector of its own whose points chain from frame to frame.
    void WriteMaskOf(CShapeParent& d, const std::string& name, int first, int last);
    // A shape's vector array, its gradient laid over `box` (page pixels).
    // A vector shape of a clip or a button state as its record has it, its
    // gradient or picture laid over its box, declared as `v`.
    bool DeclareMemberVector(ShapeByFrame& r, const std::string& v);
    // `fade`: a body transparency laid over a gradient's bands.
    VectorPath StyledPath(const SwfOutline& o, unsigned fill, float thickness, unsigned border,
                          const CGradient* gradient, float left, float top, float width, float height,
                          int fade = 0) const;
    std::string Visibility(const std::vector<std::pair<int, int>>& shown, bool always) const;
    std::string FontText(const CShapeParent& d) const;
};

std::string OwnWriter::FontText(const CShapeParent& d) const
{
    const CShapeFont* f = d.GetFont();
    std::string s;
    if (f && f->IsItalic())
        s += "italic ";
    if (f && f->GetWeight() > 500)
        s += "bold ";
    const unsigned size = static_cast<unsigned>(std::max(0, d.GetFontSize()));
    if (f && f->GetSizeUnits() == 1)
        s += std::to_string(static_cast<int>(size * 0.75f)) + "pt ";
    else
        s += std::to_string(static_cast<int>(size * 0.87f)) + "px ";
    std::string family = f ? f->GetName() : "sans-serif";
    if (family.find(' ') != std::string::npos)
        family = "\"" + family + "\"";
    return s + family;
}

VectorPath OwnWriter::Path(const SwfOutline& o, unsigned fill, bool filled, float thickness, unsigned border, int dx,
                           int dy) const
{
    VectorPath p;
    if (o.Vertices.empty())
        return p;
    p.items = {"$s", "'#" + Hex6(border) + "'", PlainFloat(thickness), "$f", filled ? "'#" + Hex6(fill) + "'" : "''"};
    auto number = [&](int32_t twips, int origin) {
        p.numbers.push_back(p.items.size());
        const std::string text = Px(twips, origin);
        p.values.push_back(std::stof(text));
        p.items.push_back(text);
    };
    auto point = [&](const char* marker, int32_t x, int32_t y) {
        p.items.push_back(marker);
        p.layout += marker[1];
        number(x, dx), number(y, dy);
    };
    // The edge to a vertex: a curve through its control point, or a line.
    auto edge = [&](const SwfOutlineVertex& v) {
        if (v.Curve) {
            p.items.push_back("$c");
            p.layout += 'c';
            number(v.ControlX, dx), number(v.ControlY, dy), number(v.X, dx), number(v.Y, dy);
        } else {
            point("$l", v.X, v.Y);
        }
    };
    std::size_t start = 0;
    auto close = [&]() {
        if (o.Closed)
            edge(o.Vertices[start]);
    };
    for (std::size_t i = 0; i < o.Vertices.size(); ++i) {
        const SwfOutlineVertex& v = o.Vertices[i];
        if (i == 0 || v.Restart) {
            if (i > 0)
                close();
            start = i;
            point("$m", v.X, v.Y);
            // A first point on a curve starts the closing edge: an open
            // outline has none, and its control point draws nothing.
            if (!v.Curve)
                point("$l", v.X, v.Y);
            continue;
        }
        edge(v);
    }
    close();
    p.items.push_back("$d");
    p.ok = true;
    return p;
}

std::vector<std::string> OwnWriter::GradientItems(const CGradient& g, float left, float top, float w, float h,
                                                  int fade) const
{
    std::string colours = "[", ratios = "[";
    for (int i = 0; i < g.GetBandCount(); ++i) {
        const CGradientBand* band = g.GetBand(i);
        int t = std::clamp(band->m_Transparency, 0, 255);
        if (fade > 0)
            t = std::clamp(t + ((255 - t) * std::min(fade, 255) >> 8), 0, 255);
        colours += (i ? "," : "") + JsString(CanvasColor(band->m_Color, t));
        ratios += (i ? "," : "") + ShortNumber(std::clamp(band->m_Position, 0.0f, 1.0f));
    }
    // The gradient's square [-1, 1] on the box, as the stage lays it.
    return {"$g",
            colours + "]",
            ratios + "]",
            g.m_Linear ? "1" : "0",
            PlainFloat(g.m_ScaleX * 0.5f * w),
            PlainFloat(w * (g.m_RotateSkew0 * 0.5f)),
            PlainFloat(h * (g.m_RotateSkew1 * 0.5f)),
            PlainFloat(g.m_ScaleY * 0.5f * h),
            PlainFloat(left + w * g.m_CenterX - static_cast<float>(m_X0)),
            PlainFloat(top + h * g.m_CenterY - static_cast<float>(m_Y0))};
}

std::vector<std::string> OwnWriter::BitmapItems(const CShapeBitmap& bitmap, const double (&t)[6])
{
    const std::string id = BitmapAssetName(m_C.media, bitmap);
    const std::pair<std::string, std::string> file{MediaSource(bitmap.GetFileName()), id};
    if (std::find(m_C.mediaFiles.begin(), m_C.mediaFiles.end(), file) == m_C.mediaFiles.end())
        m_C.mediaFiles.push_back(file);
    // The stage lays the picture's corner on a whole pixel.
    const auto whole = [](double v) { return std::floor(v + 0.5); };
    std::string place = "[";
    for (int i = 0; i < 4; ++i)
        place += PlainFloat(static_cast<float>(t[i])) + ",";
    place += PlainFloat(static_cast<float>(whole(t[4]) - m_X0)) + "," +
             PlainFloat(static_cast<float>(whole(t[5]) - m_Y0)) + "]";
    return {"$b", JsString(id), place};
}

std::string OwnWriter::MaskText(const SwfOutline& o) const
{
    const VectorPath p = Path(o, 0, true, 0.0f, 0, m_X0, m_Y0);
    return p.ok ? Joined(p) : std::string();
}

std::string OwnWriter::MaskText(const ShapeByFrame* mask) const
{
    if (!mask || !mask->GetShape() || !ClipsOnPage(*mask->GetShape()))
        return {};
    return MaskText(FrameShapeOutline(*mask, 0, 0, SwfShapeTransform{}));
}

std::string OwnWriter::MaskName(const std::string& text)
{
    if (text.empty())
        return {};
    if (auto found = m_Masks.find(text); found != m_Masks.end())
        return found->second;
    const std::string name = "v" + std::to_string(m_Object++);
    m_Out << "var " << name << " = D.v([" << Declared(text) << "]);" << kOwnEol;
    return m_Masks[text] = name;
}

std::string OwnWriter::MaskAt(int frame, const std::string& text)
{
    for (const Moving& m : m_Moving)
        if (const auto at = m.outlines.find(frame); at != m.outlines.end() && at->second == text)
            return m.name;
    return MaskName(text);
}

std::string OwnWriter::MovingMask(int start, const std::vector<VectorPath>& paths)
{
    if (paths.size() < 2)
        return {};
    for (const VectorPath& p : paths)
        if (!p.ok || p.layout != paths[0].layout || p.values.size() != paths[0].values.size())
            return {};
    std::vector<std::string> texts;
    for (const VectorPath& p : paths)
        texts.push_back(Joined(p));
    if (std::all_of(texts.begin(), texts.end(), [&](const std::string& t) { return t == texts[0]; }))
        return MaskName(texts[0]);
    for (const Moving& m : m_Moving) {
        bool same = true;
        for (std::size_t f = 0; f < paths.size() && same; ++f) {
            const auto at = m.outlines.find(start + static_cast<int>(f));
            same = at != m.outlines.end() && at->second == texts[f];
        }
        if (same)
            return m.name;
    }
    Moving m{"v" + std::to_string(m_Object++), {}};
    m_Out << "var " << m.name << " = D.v([" << Declared(texts[0]) << "]);" << kOwnEol;
    KeyRuns chains(m_Out, m.name);
    chains.Declared(paths[0]);
    std::vector<int> frames;
    std::vector<const VectorPath*> at;
    for (std::size_t f = 0; f < paths.size(); ++f) {
        frames.push_back(start + static_cast<int>(f));
        at.push_back(&paths[f]);
    }
    const std::vector<std::size_t> left = MorphAll(chains, frames, at);
    for (std::size_t i = 0; i < paths[0].values.size(); ++i) {
        if (!std::binary_search(left.begin(), left.end(), paths[0].numbers[i]))
            continue;
        std::vector<std::optional<double>> values;
        bool moves = false;
        for (const VectorPath& p : paths) {
            values.emplace_back(p.values[i]);
            moves = moves || std::fabs(p.values[i] - paths[0].values[i]) > 0.005;
        }
        if (moves)
            Chain(chains, "src[" + std::to_string(paths[0].numbers[i]) + "]", start, values, 0.1, 2);
    }
    chains.Flush();
    for (std::size_t f = 0; f < paths.size(); ++f)
        m.outlines[start + static_cast<int>(f)] = texts[f];
    m_Moving.push_back(std::move(m));
    return m_Moving.back().name;
}

namespace {

// Where a text drawn by its outlines stands: the left of its letters.
bool OutlinedTextLeft(const ShapeByFrame& r, float& left)
{
    SwfOutline o;
    float top = 0;
    return r.IsText() && TextRecordOutline(r, o) && OutlineCorner(o, left, top);
}

// A tapered line stands as its band, opaque in the line colour, as the
// stage draws a key frame's.
SwfOutline DrawnOutline(const ShapeByFrame& r) { return DrawnFrameOutline(r, 0, 0, SwfShapeTransform{}); }
unsigned DrawnFill(const ShapeByFrame& r) { return DrawnAsTaperedBand(r) ? r.GetOutlineColor() : r.GetBodyColor(); }
int DrawnTransparency(const ShapeByFrame& r, int body) { return DrawnAsTaperedBand(r) ? 0 : body; }
const CGradient* DrawnGradient(const ShapeByFrame& r) { return DrawnAsTaperedBand(r) ? nullptr : r.GetGradient(); }

}  // namespace

Sample OwnWriter::SampleOf(const ShapeByFrame& r) const
{
    Sample s;
    const CShapeParent* d = r.GetShape();
    CRect b;
    r.GetBoundingRect(b, CPoint{0, 0}, 1.0f);
    const bool picture = d && d->GetFillBitmap() && !d->IsVectorShape();
    if (float left = 0; OutlinedTextLeft(r, left))
        s.x = left - static_cast<float>(m_X0);
    else if (r.IsText() || picture)
        s.x = static_cast<float>(b.left - m_X0);
    else
        s.x = r.GetXTranslate() - static_cast<float>(m_X0);
    if (r.IsText())
        s.y = r.GetYTranslate() - static_cast<float>(m_Y0);
    else if (picture)
        s.y = static_cast<float>(b.top - m_Y0 - 1);
    else
        s.y = r.GetYTranslate() - static_cast<float>(m_Y0) - 1;
    // A symbol and a button stand by their own origin, as the stage has it.
    if (d && (d->IsNonText() || d->IsButton()))
        s.y += 1;
    CPlacementMatrix m;
    if (const auto* placed = dynamic_cast<const CSymbolPlacement*>(&r))
        m = placed->GetPlacementMatrix();
    const float sx = m.m_Sx, sy = m.m_Sy, c = m.m_Cos, sn = m.m_Sin;
    if (c == 0.0f) {
        s.scaleX = sx, s.scaleY = sy;
    } else if (std::fabs(sx) < 0.01f) {
        s.rotation = c > 0 ? 90.0f : -90.0f;
        s.scaleX = c, s.scaleY = -sn;
    } else if (std::fabs(sn) < 0.01f) {
        s.scaleX = sx, s.scaleY = sy;
    } else {
        const float t = std::atan2(c, sx);
        s.rotation = t * 180.0f / 3.141592f;
        s.scaleX = sx / std::cos(t), s.scaleY = sy / std::cos(t);
    }
    auto three = [](float v) { return static_cast<float>(static_cast<int>(v * 1000.0f + 0.5f)) / 1000.0f; };
    s.scaleX = three(s.scaleX), s.scaleY = three(s.scaleY);
    s.colour = DrawnFill(r) & 0xFFFFFF;
    const int tr = std::clamp(DrawnTransparency(r, r.GetBodyTransparency()), 0, 255);
    s.alpha = tr == 0 ? 1.0f : tr == 255 ? 0.0f : 1.0f - static_cast<float>(tr) / 255.0f;
    return s;
}

void OwnWriter::DeclareText(std::ostream& out, const ShapeByFrame& r, const std::string& v, const std::string& text,
                            float x, float y, bool place, const std::string& colour)
{
    std::string escaped;
    for (char ch : text) {
        if (ch == '\'' || ch == '"' || ch == '\\')
            escaped += '\\';
        if (ch == '\n')
            escaped += "\\n";
        else if (ch == '\r')
            escaped += "\\r";
        else
            escaped += ch;
    }
    // The text ends the script's string, never the script element.
    std::string safe;
    for (std::size_t i = 0; i < escaped.size(); ++i)
        safe += escaped[i] == '<' ? std::string("\\x3c") : std::string(1, escaped[i]);
    out << "var " << v << " = new D(D.TEXT, '" << safe;
    if (place)
        out << "',{x:" << PlainFloat(std::fabs(x) < 0.001f ? 0 : x) << ",y:" << PlainFloat(std::fabs(y) < 0.001f ? 0 : y)
            << "});" << kOwnEol;
    else
        out << "');" << kOwnEol;
    out << v << ".setOptions({font:'" << FontText(*r.GetShape()) << "',color:'#" << colour << "'});" << kOwnEol;
}

bool OwnWriter::DeclareOutlinedText(std::ostream& out, const ShapeByFrame& r, const std::string& v, float ox, float oy)
{
    SwfOutline o;
    if (!TextRecordOutline(r, o))
        return false;
    const auto dx = static_cast<int32_t>(std::lround(ox * 20.0f)), dy = static_cast<int32_t>(std::lround(oy * 20.0f));
    for (SwfOutlineVertex& p : o.Vertices) {
        p.X -= dx, p.Y -= dy;
        p.ControlX -= dx, p.ControlY -= dy;
    }
    const VectorPath p = Path(o, r.GetBodyColor(), true, 0.0f, 0, 0, 0);
    if (!p.ok)
        return false;
    out << "var " << v << " = D.v([" << Declared(p) << "]);" << kOwnEol;
    return true;
}

// The object-form declaration of one record; false when nothing was
// declared.
bool OwnWriter::Declare(ShapeByFrame& r, const std::string& name, const std::string& wrapper, const std::string& colour,
                        bool wrap, int ox, int oy)
{
    CShapeParent& d = *r.GetShape();
    const std::string v = wrap ? wrapper : name;
    std::ostringstream decl;
    if (r.IsText()) {
        std::string text;
        d.GetText(text);
        if (float left = 0; !OutlinedTextLeft(r, left) || !DeclareOutlinedText(decl, r, v, left, r.GetYTranslate()))
            DeclareText(decl, r, v, text, 0, 0, false, colour);
    } else if (const CShapeBitmap* bitmap = d.GetFillBitmap(); bitmap && !d.IsVectorShape()) {
        const std::string id = BitmapAssetName(m_C.media, *bitmap);
        decl << "var " << v << " = new D(D.BITMAP, " << JsString(id) << ");" << kOwnEol;
        m_C.mediaFiles.emplace_back(MediaSource(bitmap->GetFileName()), id);
    } else if (d.IsNonText()) {
        CGlyphHolder* holder = d.GetGlyphHolder();
        ShapeByFrame* o = holder ? holder->GetCurrentShape() : nullptr;
        if (!o || !o->IsNSided())
            return false;
        const SwfOutline outline = DrawnOutline(*o);
        const int dx = -static_cast<int>(o->GetXTranslate()), dy = -static_cast<int>(o->GetYTranslate());
        // A tapered line's band has its own line colour, not the symbol's.
        const bool band = DrawnAsTaperedBand(*o);
        VectorPath p = Path(outline, band ? o->GetOutlineColor() : r.GetBodyColor(), outline.Filled,
                            outline.Lined ? o->GetScaledOutlineThickness() : 0.0f, o->GetOutlineColor(), dx, dy);
        if (!p.ok)
            return false;
        // A gradient drawing shows its bands, not the symbol's colour.
        if (const CGradient* g = DrawnGradient(*o); g && outline.Filled && g->GetBandCount() > 0) {
            float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
            for (const SwfOutlineVertex& vertex : outline.Vertices) {
                left = std::min(left, vertex.X / 20.0f), right = std::max(right, vertex.X / 20.0f);
                top = std::min(top, vertex.Y / 20.0f), bottom = std::max(bottom, vertex.Y / 20.0f);
            }
            AddGradient(p, GradientItems(*g, left - static_cast<float>(dx - m_X0), top - static_cast<float>(dy - m_Y0),
                                         right - left, bottom - top));
        } else if (const CShapeBitmap* bitmap = PictureOf(d); bitmap && outline.Filled) {
            // A picture placed as a symbol: its drawing is filled with the picture.
            const double terms[6] = {o->GetBsx(), o->GetBco(), o->GetBsi(), o->GetBsy(),
                                     o->GetFillBitmapX() - dx + m_X0, o->GetFillBitmapY() - dy + m_Y0};
            AddBitmap(p, BitmapItems(*bitmap, terms));
        }
        decl << "var " << v << " = new D(D.VECTOR, [" << Joined(p) << "]);" << kOwnEol;
    } else {
        return false;
    }
    if (wrap)
        m_Out << "var " << name << " = new D(D.CONTAINER);" << kOwnEol;
    m_Out << decl.str();
    if (wrap) {
        m_Out << v << ".setFrameProp(0,'x'," << -ox << ");" << kOwnEol << v << ".setFrameProp(0,'y'," << -oy << ");"
              << kOwnEol;
        // Its transitions scale the wrapper; the object keeps its own scale
        // inside it.
        if (const Sample own = SampleOf(r); own.scaleX != 1 || own.scaleY != 1)
            m_Out << v << ".setFrameProp(0,'scaleX'," << Real(own.scaleX) << ");" << kOwnEol << v
                  << ".setFrameProp(0,'scaleY'," << Real(own.scaleY) << ");" << kOwnEol;
        m_Out << name << ".addChild(" << v << ");" << kOwnEol;
    }
    return true;
}

void OwnWriter::DeclareButton(ShapeByFrame& r, const std::string& name)
{
    CShapeParent& d = *r.GetShape();
    m_Out << "var " << name << " = new D(D.BUTTON);" << kOwnEol;
    CZevMovie* own = d.GetMovie();
    if (!own)
        return;
    const std::string k = name.substr(3);
    int left = 99999999, top = 99999999;
    static const char kLetters[] = {'u', 'o', 'd'};
    static const char* const kMembers[] = {"up", "over", "down"};
    for (int s = 0; s < 3 && own->GetKeyFrameCount() > 0; ++s) {
        const CVKeyFrame* frame = own->m_KeyFrames.GetAt(std::min(s, own->GetKeyFrameCount() - 1));
        if (!frame || frame->IsGroup() || frame->CurrentShapes().empty())
            continue;
        const std::string state = std::string(1, kLetters[s]) + k;
        m_Out << "var " << state << " = D.c();" << kOwnEol;
        for (ShapeByFrame* member : DrawnRecords(*frame)) {
            const CShapeParent* md = member ? member->GetShape() : nullptr;
            if (!md)
                continue;
            if (!(member->IsText() || md->GetFillBitmap() || md->IsNonText() || md->IsVectorShape())) {
                Skip(KindShownName(md->GetRuntimeClass()) + " in a button on the own runtime");
                continue;
            }
            const std::string mname = std::string(1, kLetters[s]) + "_" + std::to_string(m_State++);
            const std::string colour = Hex6(member->GetBodyColor());
            bool declared = false;
            if (member->IsText()) {
                // By its letters' outlines where its font has them, as the
                // stage draws it whatever fonts the browser has.
                if (!DeclareOutlinedText(m_Out, *member, mname, 0, 0)) {
                    CRect b;
                    member->GetBoundingRect(b, CPoint{0, 0}, 1.0f);
                    std::string text;
                    md->GetText(text);
                    DeclareText(m_Out, *member, mname, text, static_cast<float>(b.left), member->GetYTranslate(),
                                true, colour);
                }
                declared = true;
            } else if (md->IsVectorShape()) {
                // A state draws about the button's origin.
                const int x0 = m_X0, y0 = m_Y0;
                m_X0 = m_Y0 = 0;
                declared = DeclareMemberVector(*member, mname);
                m_X0 = x0, m_Y0 = y0;
            } else {
                const Sample at = SampleOf(*member);
                declared = Declare(*member, mname, {}, colour, false, 0, 0);
                if (declared)
                    m_Out << mname << ".x = " << IntText(at.x + m_X0) << ";" << kOwnEol << mname << ".y = "
                          << IntText(at.y + m_Y0) << ";" << kOwnEol;
            }
            if (!declared)
                continue;
            m_Out << state << ".addChild(" << mname << ");" << kOwnEol;
            if (s == 0) {
                CRect b;
                member->GetBoundingRect(b, CPoint{0, 0}, 1.0f);
                // A symbol draws from its place; the box around it lies a
                // pixel out.
                if (md->IsNonText() && !md->GetFillBitmap() && !member->IsText())
                    b.left = static_cast<int>(member->GetXTranslate()), b.top = static_cast<int>(member->GetYTranslate());
                left = std::min<int>(left, b.left);
                top = std::min<int>(top, b.top);
            }
        }
        m_Out << name << "." << kMembers[s] << " = " << state << ";" << kOwnEol;
    }
    CRect b;
    r.GetBoundingRect(b, CPoint{0, 0}, 1.0f);
    // The button's own timeline draws about its origin; the hit box is its
    // up state's box there.
    m_Out << name << ".setBounds(" << left << "," << top << "," << (b.right - b.left) << "," << (b.bottom - b.top)
          << ");" << kOwnEol;
    for (int i = 0; i < d.GetActionCount(); ++i)
        if (CAction* action = d.GetActionAt(i))
            action->WriteHtml5ButtonScript(name, m_Out);
    if (const CSwfSound* down = d.GetDownSound()) {
        const std::string id = PageAudioElement(m_C, *down);
        if (!id.empty())
            m_Out << name << ".action = (function(before){ return function(){" << kOwnEol
                  << "  if (before) before.call(this);" << kOwnEol << "  var " << id << " = document.getElementById(\""
                  << id << "\");" << kOwnEol << "  " << id << ".play();" << kOwnEol << "};})(" << name
                  << ".hasOwnProperty(\"action\") ? " << name << ".action : null);" << kOwnEol;
    }
}

std::string OwnWriter::Visibility(const std::vector<std::pair<int, int>>& shown, bool always) const
{
    if (always)
        return {};
    std::string s;
    for (const auto& [a, b] : shown)
        s += "," + std::to_string(a) + "," + std::to_string(b);
    return s;
}

void OwnWriter::HoldAt(const std::string& name, const VectorPath& declared, int frame, const VectorPath& path,
                       const Sample& sample, const std::vector<bool>& started, bool colour, bool alpha)
{
    const std::string at = name + ".t(" + std::to_string(frame) + "," + std::to_string(frame) + ",";
    // Absolute: the values stand in the page already, and the repeated
    // row costs next to nothing.
    KeyRuns holds(m_Out, name);
    holds.Declared(declared);
    for (std::size_t i = 0; i < path.values.size() && i < started.size(); ++i)
        if (started[i]) {
            const std::string v = PathNumber(path.values[i], m_C.precision);
            holds.Add("src[" + std::to_string(path.numbers[i]) + "]", frame, v, frame, v, frame, v);
        }
    holds.Flush();
    // A hold needs no blend: the colour as the page writes it; a tween
    // given one value holds it.
    if (colour)
        m_Out << at << "'src[4]','#" << Hex6(sample.colour) << "');" << kOwnEol;
    if (alpha)
        m_Out << at << "'alpha'," << Real(sample.alpha) << ");" << kOwnEol;
}

bool OwnWriter::BorderFadesAlone(CShapeParent& d, int first, int last) const
{
    for (int k = first; k <= last; ++k)
        if (const ShapeByFrame* r = m_Keys[k]->FindShapeByDefinition(&d);
            r && r->GetScaledOutlineThickness() > 0.0f && r->GetOutlineTransparency() != r->GetBodyTransparency())
            return true;
    return false;
}

bool OwnWriter::Straight(CTweenShape& tween, int n, const VectorPath& a, const VectorPath& b, bool filled,
                         unsigned colourA, unsigned colourB) const
{
    for (int step = 1; step < n; ++step) {
        const float q = static_cast<float>(step) / static_cast<float>(n);
        const SwfOutline o = TweenShapeOutline(tween, step, 0, 0);
        VectorPath p = Path(o, tween.GetBodyColorAt(step), o.Filled, 0.0f, 0, m_X0, m_Y0);
        if (p.ok)
            TweenBorderWidth(p, o.Lined ? tween.GetScaledBorderWidthAt(step) : 0.0f);
        if (a.gradient) {
            // The stage's gradient at the step: the same bands, its place
            // on the step's box.
            const CGradient* g = tween.GetFrameGradient(step);
            if (!p.ok || !g || !o.Filled || g->GetBandCount() == 0)
                return false;
            PixelRect box;
            tween.GetFrameBoundsWithEffects(box, IntPoint{}, 1.0f, step);
            AddGradient(p, GradientItems(*g, static_cast<float>(box.left), static_cast<float>(box.top),
                                         static_cast<float>(box.Width()), static_cast<float>(box.Height())));
            if (!std::equal(a.items.begin() + 5, a.items.begin() + 9, p.items.begin() + 5))
                return false;
            TweenGradientPlace(p);
        }
        if (p.layout != a.layout || p.values.size() != a.values.size())
            return false;
        for (std::size_t i = 0; i < p.values.size(); ++i)
            if (std::fabs(a.values[i] + (b.values[i] - a.values[i]) * q - p.values[i]) > 0.75f)
                return false;
        const unsigned c = tween.GetBodyColorAt(step) & 0xFFFFFF;
        for (int s = 0; s < 24 && filled; s += 8) {
            const float ca = static_cast<float>((colourA >> s) & 0xFF);
            const float cb = static_cast<float>((colourB >> s) & 0xFF);
            if (std::fabs(ca + (cb - ca) * q - static_cast<float>((c >> s) & 0xFF)) > 3.0f)
                return false;
        }
    }
    return true;
}

std::vector<OwnWriter::VectorKey> OwnWriter::VectorKeys(CShapeParent& d, int first, int last, bool split)
{
    const CShapeBitmap* bitmap = d.GetFillBitmap();
    std::vector<VectorKey> keys(m_K);
    for (int k = first; k <= last; ++k) {
        ShapeByFrame* r = m_Keys[k]->FindShapeByDefinition(&d);
        if (!r)
            continue;
        const SwfOutline o = DrawnOutline(*r);
        keys[k].record = r;
        keys[k].path = Path(o, DrawnFill(*r), o.Filled, o.Lined ? r->GetScaledOutlineThickness() : 0.0f,
                            r->GetOutlineColor(), m_X0, m_Y0);
        if (const CGradient* g = DrawnGradient(*r); g && o.Filled && g->GetBandCount() > 0 && keys[k].path.ok) {
            CRect box;
            r->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
            // Split from its border, the body's transparency is in its bands.
            AddGradient(keys[k].path,
                        GradientItems(*g, static_cast<float>(box.left), static_cast<float>(box.top),
                                      static_cast<float>(box.right - box.left), static_cast<float>(box.bottom - box.top),
                                      split ? r->GetBodyTransparency() : 0));
        } else if (bitmap && o.Filled && keys[k].path.ok) {
            const double terms[6] = {r->GetBsx(), r->GetBco(), r->GetBsi(), r->GetBsy(), r->GetFillBitmapX(),
                                     r->GetFillBitmapY()};
            AddBitmap(keys[k].path, BitmapItems(*bitmap, terms));
        }
        keys[k].sample = SampleOf(*r);
        if (split) {
            SeparateTransparencies(keys[k].path, DrawnFill(*r), DrawnTransparency(*r, r->GetBodyTransparency()), r->GetOutlineColor(),
                                   r->GetOutlineTransparency());
            keys[k].sample.alpha = 1;
        }
        if (keys[k].path.ok) {
            TweenBorderWidth(keys[k].path, o.Lined ? r->GetScaledOutlineThickness() : 0.0f);
            TweenGradientPlace(keys[k].path);
        }
        m_Keys[k]->ResolveMasks(0);
        keys[k].mask = r->m_MaskRecord;
        keys[k].maskText = MaskText(keys[k].mask);
    }
    return keys;
}

namespace {

// The items of a step shape whose changes are written as changes of
// numbers: its path numbers, the border's width and a gradient's place.
std::vector<std::size_t> SteppingNumbers(const VectorPath& p)
{
    std::vector<std::size_t> out{2};
    if (p.gradient)
        for (std::size_t i = 0; i < p.placeSize; ++i)
            out.push_back(p.placeAt + i);
    out.insert(out.end(), p.numbers.begin(), p.numbers.end());
    return out;
}

}  // namespace

bool OwnWriter::Morph(KeyRuns& runs, const std::vector<int>& frames, const std::vector<const VectorPath*>& paths,
                      std::vector<std::size_t>& moving, double near) const
{
    if (paths.size() < 3 || moving.size() < 2)
        return false;
    const std::size_t last = paths.size() - 1;
    const auto value = [&](std::size_t f, std::size_t at) { return std::stod(paths[f]->items[at]); };
    const auto change = [&](std::size_t at) { return value(last, at) - value(0, at); };
    const auto fits = [&](std::size_t f, std::size_t at, double p) {
        return std::fabs(value(0, at) + change(at) * p - value(f, at)) <= near;
    };
    const auto fitting = [&](const auto& progressAt) {
        std::vector<std::size_t> out;
        for (std::size_t at : moving) {
            bool all = true;
            for (std::size_t f = 1; f < last && all; ++f)
                all = fits(f, at, progressAt(f));
            if (all)
                out.push_back(at);
        }
        return out;
    };
    // Each frame's progress as the least squares fit of the numbers, as
    // written: first of all of them, then of those that fit it. A few
    // numbers far off the rest (a gradient's box) can pull the first fit
    // from every other number: those that follow the straight blend are
    // then the ones to fit.
    std::vector<std::size_t> fitted = moving;
    std::vector<std::string> progress;
    for (int round = 0; round < 2; ++round) {
        progress.clear();
        for (std::size_t f = 1; f < last; ++f) {
            double dot = 0, square = 0;
            for (std::size_t at : fitted)
                dot += change(at) * (value(f, at) - value(0, at)), square += change(at) * change(at);
            if (square < 1e-6)
                return false;
            progress.push_back(Fixed(dot / square, 4));
        }
        fitted = fitting([&](std::size_t f) { return std::stod(progress[f - 1]); });
        if (round == 0) {
            std::vector<std::size_t> straight = fitting([&](std::size_t f) {
                return static_cast<double>(frames[f] - frames[0]) / static_cast<double>(frames[last] - frames[0]);
            });
            if (straight.size() > fitted.size())
                fitted = std::move(straight);
        }
        // A morph of a few of the numbers saves nothing.
        if (fitted.size() < 2 || fitted.size() * 2 < moving.size())
            return false;
    }
    std::vector<std::string> changes;
    for (std::size_t at : fitted) {
        changes.push_back(DecimalDifference(paths[last]->items[at], paths[0]->items[at]));
        if (changes.back().empty())
            return false;
    }
    std::vector<std::size_t> left;
    std::set_difference(moving.begin(), moving.end(), fitted.begin(), fitted.end(), std::back_inserter(left));
    moving = left;
    // Where every frame lies on the straight blend, one tween.
    bool straight = true;
    for (std::size_t f = 1; f < last && straight; ++f)
        for (std::size_t at : fitted)
            straight = straight && fits(f, at, static_cast<double>(frames[f] - frames[0]) /
                                                   static_cast<double>(frames[last] - frames[0]));
    if (!straight) {
        runs.Morph(frames, fitted, changes, progress);
        return true;
    }
    for (std::size_t at : fitted)
        runs.Add("src[" + std::to_string(at) + "]", frames[0], paths[0]->items[at], frames[last],
                 paths[last]->items[at], frames[last], paths[last]->items[at]);
    return true;
}

std::vector<std::size_t> OwnWriter::MorphAll(KeyRuns& runs, const std::vector<int>& frames,
                                             const std::vector<const VectorPath*>& paths) const
{
    std::vector<std::size_t> moving;
    for (std::size_t at : paths[0]->numbers)
        for (std::size_t f = 1; f < paths.size(); ++f)
            if (paths[f]->items[at] != paths[0]->items[at]) {
                moving.push_back(at);
                break;
            }
    Morph(runs, frames, paths, moving, 0.25);
    return moving;
}

void OwnWriter::ChainNumbers(KeyRuns& runs, const std::vector<int>& frames, const std::vector<const VectorPath*>& paths,
                             const std::vector<std::size_t>& numbers, double near)
{
    const auto value = [&](std::size_t f, std::size_t at) { return std::stod(paths[f]->items[at]); };
    std::vector<std::size_t> moving;
    for (std::size_t at : numbers)
        for (std::size_t f = 1; f < paths.size(); ++f)
            if (paths[f]->items[at] != paths[0]->items[at]) {
                moving.push_back(at);
                break;
            }
    const auto straight = [&](std::size_t f, std::size_t h) {
        for (std::size_t at : moving) {
            const double from = value(f, at), to = value(h, at);
            for (std::size_t g = f + 1; g < h; ++g) {
                const double q = static_cast<double>(frames[g] - frames[f]) / static_cast<double>(frames[h] - frames[f]);
                if (std::fabs(from + (to - from) * q - value(g, at)) > near)
                    return false;
            }
        }
        return true;
    };
    const auto breaksOf = [&] {
        std::vector<std::size_t> breaks{0};
        while (breaks.back() + 1 < paths.size()) {
            std::size_t h = breaks.back() + 1;
            while (h + 1 < paths.size() && straight(breaks.back(), h + 1))
                ++h;
            breaks.push_back(h);
        }
        return breaks;
    };
    std::vector<std::size_t> breaks = breaksOf();
    // What the morph leaves steps on its own.
    if (breaks.size() > 2 && Morph(runs, frames, paths, moving, near))
        breaks = breaksOf();
    for (std::size_t at : moving)
        for (std::size_t b = 0; b + 1 < breaks.size(); ++b) {
            const std::size_t f = breaks[b], h = breaks[b + 1];
            runs.Add("src[" + std::to_string(at) + "]", frames[f], paths[f]->items[at], frames[h],
                     paths[h]->items[at], frames[h], paths[h]->items[at]);
        }
}

void OwnWriter::WriteStepShapes(std::ostream& out, const std::vector<StepShape>& steps)
{
    // One object steps through frames whose markers stand alike: what else
    // differs (colours, bands, a mask) steps with them.
    const auto alike = [](const StepShape& a, const StepShape& b) {
        if (b.at != a.at + 1 || a.path.layout != b.path.layout || a.path.items.size() != b.path.items.size() ||
            a.path.numbers != b.path.numbers || a.path.gradient != b.path.gradient ||
            a.path.bitmap != b.path.bitmap || a.path.placeAt != b.path.placeAt)
            return false;
        for (std::size_t i = 0; i < a.path.items.size(); ++i)
            if ((a.path.items[i].starts_with('$') || b.path.items[i].starts_with('$')) &&
                a.path.items[i] != b.path.items[i])
                return false;
        return true;
    };
    for (std::size_t i = 0; i < steps.size();) {
        std::size_t j = i;
        while (j + 1 < steps.size() && alike(steps[j], steps[j + 1]))
            ++j;
        const StepShape& s = steps[i];
        const std::string name = "v" + std::to_string(m_Object++);
        out << "var " << name << " = D.v([" << Declared(s.path) << "]);" << kOwnEol;
        if (!s.mask.empty())
            out << name << ".mask = " << s.mask << ";" << kOwnEol;
        if (s.alpha < 1)
            out << name << ".alpha = " << Real(s.alpha) << ";" << kOwnEol;
        if (j > i) {
            // One object through the frames: a row of changes a frame costs
            // less than each frame's shape declared again.
            VectorPath declared;
            declared.items = s.path.items;
            declared.numbers = SteppingNumbers(s.path);
            std::vector<bool> number(s.path.items.size(), false);
            for (std::size_t at : declared.numbers)
                number[at] = true;
            KeyRuns runs(out, name);
            runs.Declared(declared);
            const auto changes = [&](const auto& value) {
                for (std::size_t f = i + 1; f <= j; ++f)
                    if (value(steps[f]) != value(s))
                        return true;
                return false;
            };
            const auto itemAt = [](std::size_t at) { return [at](const StepShape& t) { return t.path.items[at]; }; };
            std::vector<int> frames;
            std::vector<const VectorPath*> paths;
            for (std::size_t f = i; f <= j; ++f) {
                frames.push_back(steps[f].at);
                paths.push_back(&steps[f].path);
            }
            ChainNumbers(runs, frames, paths, declared.numbers, 0.25);
            const auto stepping = [&](const std::string& prop, const auto& value) {
                for (std::size_t f = i; changes(value) && f < j; ++f)
                    runs.Add(prop, steps[f].at, value(steps[f]), steps[f + 1].at, value(steps[f + 1]),
                             steps[f + 1].at, value(steps[f + 1]));
            };
            for (std::size_t at = 0; at < s.path.items.size(); ++at)
                if (!number[at] && !s.path.items[at].starts_with('$'))
                    stepping("src[" + std::to_string(at) + "]", itemAt(at));
            stepping("alpha", [](const StepShape& t) { return Real(t.alpha); });
            stepping("mask", [](const StepShape& t) { return t.mask.empty() ? std::string("null") : t.mask; });
            runs.Flush();
        }
        out << "root.addChild(" << name << "," << s.at << "," << steps[j].at << ");" << kOwnEol;
        i = j + 1;
    }
}

// A vector shape: its outline at its first key frame, and value tweens of
// its path, colour and alpha from key frame to key frame; spans the tweens
// cannot draw are drawn from the model's in-between shapes.
void OwnWriter::WriteVector(CShapeParent& d, int first, int last)
{
    const std::string name = "v" + std::to_string(m_Object++);
    using Key = VectorKey;
    const CShapeBitmap* bitmap = d.GetFillBitmap();
    const bool split = BorderFadesAlone(d, first, last);
    const std::vector<Key> keys = VectorKeys(d, first, last, split);
    const Key& f = keys[first];
    if (!f.path.ok) {
        Skip("vector shape without outline");
        return;
    }
    // A picture placed as it stands, in one key frame and with no script of
    // its own to drive it, is the picture itself.
    std::string script;
    const bool motion = bitmap && FirstHtml5MotionScript(d, script, name);
    if (bitmap && first == last && !motion && !IsBitmapRecordDrawnAsPath(f.record)) {
        float l = 0, t = 0, r = 0, b = 0;
        f.record->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
        const std::string id = BitmapAssetName(m_C.media, *bitmap);
        m_Out << "var " << name << " = new D(D.BITMAP, '" << id << "',{x:" << Real(l - m_X0) << ",y:" << Real(t - m_Y0)
              << "});" << kOwnEol;
        m_C.mediaFiles.emplace_back(MediaSource(bitmap->GetFileName()), id);
    } else
        m_Out << "var " << name << " = D.v([" << Declared(f.path) << "]);" << kOwnEol;
    if (f.sample.alpha < 1)
        m_Out << name << ".alpha = " << Real(f.sample.alpha) << ";" << kOwnEol;
    // A picture's page motion script drives the object from its declaration.
    if (motion)
        m_Out << script << kOwnEol;

    ShownFrames frames;
    auto show = [&](int a, int b) { frames.Add(a, b); };
    std::vector<std::pair<int, int>>& shown = frames.runs;
    std::vector<float> last_(f.path.values);
    std::vector<bool> started(f.path.values.size(), false);
    unsigned lastColour = f.sample.colour;
    float lastAlpha = f.sample.alpha;
    bool colourStarted = false, alphaStarted = false;
    const bool filled = f.path.items[4] != "''";
    // A gradient's bands draw the fill, whatever its colour.
    const bool coloured = filled && !f.path.gradient;
    std::ostringstream sampled;
    // The model's tween of the shape from key frame k, kept in `built`
    // until its DeleteTweenShapes.
    CFrameTweens built;
    auto tweenFor = [&](int k) -> CTweenShape* {
        built = TweensOf(k);
        return built.FindFrom(keys[k].record);
    };
    // The stage's own shapes for the in-betweens after key frame k.
    auto sample = [&](int k, CTweenShape& tween) {
        // A moving mask clips the steps as one object whose points tween.
        std::string movingMask;
        if (keys[k].mask)
            if (CTweenShape* moving = built.FindFrom(keys[k].mask)) {
                std::vector<VectorPath> steps;
                for (int step = 1; step < m_S[k + 1] - m_S[k]; ++step)
                    steps.push_back(
                        Path(TweenShapeOutline(*moving, step, 0, 0), 0, true, 0.0f, 0, m_X0, m_Y0));
                movingMask = MovingMask(m_S[k] + 1, steps);
            }
        std::vector<StepShape> shapes;
        for (int step = 1; step < m_S[k + 1] - m_S[k]; ++step) {
            const SwfOutline o = TweenShapeOutline(tween, step, 0, 0);
            VectorPath p = Path(o, tween.GetBodyColorAt(step), o.Filled,
                                o.Lined ? tween.GetScaledBorderWidthAt(step) : 0.0f, tween.GetBorderColorAt(step),
                                m_X0, m_Y0);
            if (!p.ok)
                continue;
            if (split)
                SeparateTransparencies(p, tween.GetBodyColorAt(step), tween.GetBodyTransparencyAt(step),
                                       tween.GetBorderColorAt(step), tween.GetBorderTransparencyAt(step));
            const std::unique_ptr<CGradient> stepGradient = StepGradient(tween, step);
            if (const CGradient* g = stepGradient.get(); g && o.Filled && g->GetBandCount() > 0) {
                PixelRect box;
                tween.GetFrameBoundsWithEffects(box, IntPoint{}, 1.0f, step);
                AddGradient(p, GradientItems(*g, static_cast<float>(box.left), static_cast<float>(box.top),
                                             static_cast<float>(box.Width()), static_cast<float>(box.Height())));
                // The bands carry the fade, which the border then needs too.
                if (!split)
                    SeparateTransparencies(p, tween.GetBodyColorAt(step), tween.GetBodyTransparencyAt(step),
                                           tween.GetBorderColorAt(step), tween.GetBorderTransparencyAt(step));
            } else if (bitmap && o.Filled) {
                const double terms[6] = {tween.GetBitmapScaleXAt(step, false), tween.GetBitmapSkew0At(step, false),
                                         tween.GetBitmapSkew1At(step, false),  tween.GetBitmapScaleYAt(step, false),
                                         tween.GetBitmapXAt(step, false),      tween.GetBitmapYAt(step, false)};
                AddBitmap(p, BitmapItems(*bitmap, terms));
            }
            // A masked step is drawn through its mask's own step, or the
            // mask as it stands.
            std::string mask = movingMask;
            if (mask.empty()) {
                std::string maskText = keys[k].maskText;
                if (keys[k].mask)
                    if (CTweenShape* moving = built.FindFrom(keys[k].mask))
                        maskText = MaskText(TweenShapeOutline(*moving, step, 0, 0));
                mask = MaskAt(m_S[k] + step, maskText);
            }
            const int tr = p.gradient || split ? 0 : std::clamp(tween.GetBodyTransparencyAt(step), 0, 255);
            shapes.push_back({m_S[k] + step, std::move(p), mask, 1.0 - tr / 255.0});
        }
        WriteStepShapes(sampled, shapes);
    };
    // Toward a key frame without the shape: the stage's in-betweens when
    // the model tweens it there, else the shape as it is.
    auto toAbsent = [&](int k) {
        if (k + 1 >= m_K || keys[k + 1].record)
            return;
        if (CTweenShape* tween = T(k) > 0 ? tweenFor(k) : nullptr)
            sample(k, *tween);
        else
            show(m_S[k], m_S[k + 1] - 1);
        built.DeleteTweenShapes();
    };
    // A picture stays where it was laid while value tweens move the
    // points: such a shape is declared by each key frame. So is a shape
    // whose mask changes, and one whose gradient's bands change (its place
    // tweens).
    bool steady = !split;
    for (int k = first; k <= last; ++k)
        if (keys[k].record && (keys[k].path.bitmap || keys[k].maskText != f.maskText ||
                               keys[k].path.gradient != f.path.gradient ||
                               (f.path.gradient && !std::equal(f.path.items.begin() + 5, f.path.items.begin() + 9,
                                                               keys[k].path.items.begin() + 5))))
            steady = false;
    // A gradient shape is declared once only where the stage's in-betweens
    // are the straight blend: after a span it samples, holding every number
    // costs more than declaring the next key frame.
    for (int k = first; steady && f.path.gradient && k < last; ++k) {
        if (!keys[k].record || !keys[k + 1].record || T(k) <= 0 || m_S[k + 1] - m_S[k] < 2)
            continue;
        CTweenShape* tween = tweenFor(k);
        steady = tween && keys[k].path.layout == keys[k + 1].path.layout &&
                 keys[k].path.values.size() == keys[k + 1].path.values.size() &&
                 Straight(*tween, m_S[k + 1] - m_S[k], keys[k].path, keys[k + 1].path, filled, keys[k].sample.colour,
                          keys[k + 1].sample.colour);
        built.DeleteTweenShapes();
    }
    for (int k = first; k <= last; ++k)
        if (keys[k].record && (keys[k].path.layout != f.path.layout || keys[k].path.values.size() != f.path.values.size() ||
                               keys[k].path.items[1] != f.path.items[1] ||
                               (keys[k].path.items[4] == "''") != (f.path.items[4] == "''")))
            steady = false;
    if (!steady) {
        // The points change: each key frame's outline is an object of its
        // own, and its in-betweens the stage's shapes.
        for (int k = first; k <= last; ++k) {
            if (!keys[k].record || !keys[k].path.ok)
                continue;
            shown.clear();
            const std::string each = k == first ? name : "v" + std::to_string(m_Object++);
            if (k != first) {
                m_Out << "var " << each << " = D.v([" << Declared(keys[k].path) << "]);" << kOwnEol;
                if (keys[k].sample.alpha < 1)
                    m_Out << each << ".alpha = " << Real(keys[k].sample.alpha) << ";" << kOwnEol;
            }
            if (const std::string mask = MaskName(keys[k].maskText); !mask.empty())
                m_Out << each << ".mask = " << mask << ";" << kOwnEol;
            show(m_S[k], m_S[k]);
            if (k + 1 < m_K && keys[k + 1].record) {
                if (CTweenShape* tween = T(k) > 0 ? tweenFor(k) : nullptr)
                    sample(k, *tween);
                else
                    show(m_S[k], m_S[k + 1] - 1);
                built.DeleteTweenShapes();
            } else {
                toAbsent(k);
            }
            m_Out << "root.addChild(" << each << Visibility(shown, false) << ");" << kOwnEol;
        }
        m_Out << sampled.str();
        return;
    }
    KeyRuns runs(m_Out, name);
    runs.Declared(f.path);
    int prev = first, heldAt = -1;
    for (int k = first; k <= last; ++k) {
        if (!keys[k].record)
            continue;
        const int m = m_S[prev], w = m_S[k];
        if (k == first) {
            show(w, w);
            toAbsent(k);
            prev = k;
            continue;
        }
        const Key& a = keys[prev];
        const Key& b = keys[k];
        const bool adjacent = prev + 1 == k;
        const bool sameLayout = a.path.layout == b.path.layout && a.path.values.size() == b.path.values.size();
        const int n = w - m;
        // Whether the model's in-betweens are the straight blend the value
        // tweens give.
        bool linear = sameLayout && adjacent;
        CTweenShape* tween = nullptr;
        if (adjacent && n > 1) {
            tween = tweenFor(prev);
            linear = linear && tween && Straight(*tween, n, a.path, b.path, filled, a.sample.colour, b.sample.colour);
        }
        const bool atLast = k == m_K - 1;
        if (linear) {
            heldAt = -1;
            const int end = atLast ? w : w - 1;
            for (std::size_t i = 0; i < b.path.values.size(); ++i) {
                const float to = b.path.values[i];
                if (to == last_[i] && !started[i])
                    continue;
                started[i] = true;
                runs.Add("src[" + std::to_string(b.path.numbers[i]) + "]", m, PathNumber(last_[i], m_C.precision), w,
                         PathNumber(to, m_C.precision), end,
                         PathNumber(atLast ? to : Short(last_[i], to, n), m_C.precision));
                last_[i] = to;
            }
            if (coloured && (b.sample.colour != lastColour || colourStarted)) {
                colourStarted = true;
                const unsigned v = atLast ? b.sample.colour : ShortColour(lastColour, b.sample.colour, n);
                runs.Add("src[4]", m, "0x" + Hex6(lastColour), w, "0x" + Hex6(b.sample.colour), end, "0x" + Hex6(v),
                         kColourTail, kColourOptions);
                lastColour = b.sample.colour;
            }
            if (b.sample.alpha != lastAlpha || alphaStarted) {
                alphaStarted = true;
                runs.Add("alpha", m, Real(lastAlpha), w, Real(b.sample.alpha), end,
                         Real(atLast ? b.sample.alpha : Short(lastAlpha, b.sample.alpha, n)));
                lastAlpha = b.sample.alpha;
            }
            show(m, w);
            // No tween starts here: the key frame's own values from its
            // first frame.
            if (!atLast && (k == last || !keys[k + 1].record)) {
                runs.Flush();
                HoldAt(name, f.path, w, b.path, b.sample, started, colourStarted, alphaStarted);
            }
        } else {
            runs.Flush();
            // The span from the sampled shapes; the object jumps to the key
            // frame's values at its first frame. At the span's own first
            // frame it stands as that key frame has it, not where a tween
            // toward it left it one step short.
            // Unless the span before it, sampled too, held it there already.
            if (heldAt != m)
                HoldAt(name, f.path, m, a.path, a.sample, started, colourStarted, alphaStarted);
            if (tween && adjacent) {
                sample(prev, *tween);
            } else if (adjacent && n > 1) {
                show(m, w - 1);
            }
            // The key frame's own values at its first frame, held as one.
            if (sameLayout) {
                for (std::size_t i = 0; i < b.path.values.size(); ++i)
                    if (b.path.values[i] != last_[i] || started[i]) {
                        started[i] = true;
                        last_[i] = b.path.values[i];
                    }
                show(w, w);
            }
            const bool colour = coloured && (b.sample.colour != lastColour || colourStarted);
            const bool alpha = b.sample.alpha != lastAlpha || alphaStarted;
            HoldAt(name, f.path, w, b.path, b.sample, sameLayout ? started : std::vector<bool>{}, colour, alpha);
            heldAt = sameLayout ? w : -1;
            if (colour)
                colourStarted = true, lastColour = b.sample.colour;
            if (alpha)
                alphaStarted = true, lastAlpha = b.sample.alpha;
        }
        if (tween)
            built.DeleteTweenShapes();
        toAbsent(k);
        prev = k;
    }
    runs.Flush();
    if (const std::string mask = MaskName(f.maskText); !mask.empty())
        m_Out << name << ".mask = " << mask << ";" << kOwnEol;
    const bool always = shown.size() == 1 && shown[0].first == 0 && shown[0].second >= m_S[m_K - 1];
    m_Out << "root.addChild(" << name << Visibility(shown, always) << ");" << kOwnEol;
    m_Out << sampled.str();
}

namespace {

// A drawn symbol without a fill, or with a gradient or a picture, shows
// its colour nowhere: a colour tween of its drawing would fill it plain.
bool ColourlessDrawing(CShapeParent& d)
{
    const CGlyphHolder* holder = d.IsNonText() ? d.GetGlyphHolder() : nullptr;
    const ShapeByFrame* drawing = holder ? holder->GetCurrentShape() : nullptr;
    return drawing && (!drawing->HasFill() || drawing->GetGradient() || PictureOf(d));
}

// A drawn symbol without a fill: a colour tween would give it one. The
// runtime draws a gradient's or a picture's drawing by its bands or its
// picture whatever colour it holds.
bool UnfilledDrawing(CShapeParent& d)
{
    const CGlyphHolder* holder = d.IsNonText() ? d.GetGlyphHolder() : nullptr;
    const ShapeByFrame* drawing = holder ? holder->GetCurrentShape() : nullptr;
    return drawing && !drawing->HasFill();
}

}  // namespace

bool OwnWriter::DeclareMemberVector(ShapeByFrame& r, const std::string& v)
{
    const SwfOutline o = DrawnOutline(r);
    CRect box;
    r.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    VectorPath p = StyledPath(o, DrawnFill(r), r.GetScaledOutlineThickness(), r.GetOutlineColor(), DrawnGradient(r),
                              static_cast<float>(box.left), static_cast<float>(box.top),
                              static_cast<float>(box.right - box.left), static_cast<float>(box.bottom - box.top));
    if (const CShapeBitmap* bitmap = r.GetShape()->GetFillBitmap(); bitmap && o.Filled && p.ok) {
        const double terms[6] = {r.GetBsx(), r.GetBco(), r.GetBsi(), r.GetBsy(), r.GetFillBitmapX(), r.GetFillBitmapY()};
        AddBitmap(p, BitmapItems(*bitmap, terms));
    }
    if (!p.ok)
        return false;
    m_Out << "var " << v << " = D.v([" << Declared(p) << "]);" << kOwnEol;
    if (const int tr = std::clamp(r.GetBodyTransparency(), 0, 255); tr > 0 && !p.gradient)
        m_Out << v << ".alpha = " << Real(1.0 - tr / 255.0) << ";" << kOwnEol;
    return true;
}

VectorPath OwnWriter::StyledPath(const SwfOutline& o, unsigned fill, float thickness, unsigned border,
                                 const CGradient* gradient, float left, float top, float width, float height,
                                 int fade) const
{
    VectorPath p = Path(o, fill, o.Filled, o.Lined ? thickness : 0.0f, border, m_X0, m_Y0);
    if (p.ok && gradient && o.Filled && gradient->GetBandCount() > 0)
        AddGradient(p, GradientItems(*gradient, left, top, width, height, fade));
    return p;
}

namespace {

// A frame of a shape as the stage draws it, its transitions and turns
// applied.
struct FrameLook {
    bool present = false;
    SwfOutline outline;
    VectorPath path;
    float thickness = 0;
    int transparency = 0;
    // The outline of the mask the frame is drawn through; empty without.
    std::string mask;
};

// Where the wrapper of a shape stands at a frame: x' = R(rotation) ·
// S(scaleX, scaleY) · p + (x, y), and its alpha.
struct WrapperPlace {
    bool fits = false;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
};

// The points of an outline in page pixels, control points included.
std::vector<std::pair<double, double>> OutlinePoints(const SwfOutline& o)
{
    std::vector<std::pair<double, double>> out;
    for (const SwfOutlineVertex& v : o.Vertices) {
        if (v.Curve)
            out.emplace_back(v.ControlX / 20.0, v.ControlY / 20.0);
        out.emplace_back(v.X / 20.0, v.Y / 20.0);
    }
    return out;
}

WrapperPlace FitPlaceAsWalked(const SwfOutline& from, const SwfOutline& to);

// The map that takes the points of `from` to those of `to` within a
// fraction of a pixel: a turn and a scale on each axis, and a shift. The
// two may walk one contour from different starts (a shape's outline starts
// at its topmost point, which a turn moves).
WrapperPlace FitPlace(const SwfOutline& from, const SwfOutline& to)
{
    WrapperPlace w = FitPlaceAsWalked(from, to);
    const std::size_t n = to.Vertices.size();
    bool single = n > 1 && n == from.Vertices.size() && n <= 256;
    for (std::size_t i = 1; i < n && single; ++i)
        single = !to.Vertices[i].Restart;
    for (std::size_t by = 1; by < n && single && !w.fits; ++by) {
        SwfOutline shifted = to;
        for (std::size_t i = 0; i < n; ++i)
            shifted.Vertices[i] = to.Vertices[(i + by) % n];
        for (std::size_t i = 0; i < n; ++i)
            shifted.Vertices[i].Restart = i == 0 && to.Vertices[0].Restart;
        w = FitPlaceAsWalked(from, shifted);
    }
    return w;
}

WrapperPlace FitPlaceAsWalked(const SwfOutline& from, const SwfOutline& to)
{
    WrapperPlace w;
    if (from.Vertices.size() != to.Vertices.size() || from.Filled != to.Filled || from.Lined != to.Lined ||
        from.Closed != to.Closed)
        return w;
    for (std::size_t i = 0; i < from.Vertices.size(); ++i)
        if (from.Vertices[i].Curve != to.Vertices[i].Curve ||
            (i > 0 && from.Vertices[i].Restart != to.Vertices[i].Restart))
            return w;
    const auto p = OutlinePoints(from), q = OutlinePoints(to);
    // Least squares for (a, c, tx) and (b, d, ty) over the points.
    double m[3][3] = {}, rx[3] = {}, ry[3] = {};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double v[3] = {p[i].first, p[i].second, 1.0};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                m[r][c] += v[r] * v[c];
            rx[r] += v[r] * q[i].first;
            ry[r] += v[r] * q[i].second;
        }
    }
    const auto det3 = [](const double (&a)[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double det = det3(m);
    if (std::fabs(det) < 1e-6)
        return w;
    auto solve = [&](const double (&rhs)[3], double (&out)[3]) {
        for (int col = 0; col < 3; ++col) {
            double t[3][3];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    t[r][c] = c == col ? rhs[r] : m[r][c];
            out[col] = det3(t) / det;
        }
    };
    double ux[3], uy[3];
    solve(rx, ux), solve(ry, uy);
    const double a = ux[0], c = ux[1], tx = ux[2], b = uy[0], d = uy[1], ty = uy[2];
    for (std::size_t i = 0; i < p.size(); ++i)
        if (std::fabs(a * p[i].first + c * p[i].second + tx - q[i].first) > 0.75 ||
            std::fabs(b * p[i].first + d * p[i].second + ty - q[i].second) > 0.75)
            return w;
    // R(t)·S(sx, sy) = [cos·sx, -sin·sy; sin·sx, cos·sy].
    double t = 0, sx = a, sy = d;
    if (std::fabs(b) > 1e-4 || std::fabs(c) > 1e-4) {
        t = std::atan2(b, a);
        sx = std::hypot(a, b);
        sy = (a * d - b * c) / sx;
        if (std::fabs(-std::sin(t) * sy - c) > 2e-3 || std::fabs(std::cos(t) * sy - d) > 2e-3)
            return w;
    }
    w.fits = true;
    w.x = static_cast<float>(tx), w.y = static_cast<float>(ty);
    w.rotation = static_cast<float>(t * 180.0 / 3.14159265358979);
    w.scaleX = static_cast<float>(sx), w.scaleY = static_cast<float>(sy);
    return w;
}

}  // namespace

// A vector shape with transitions or turns. The stage scales, turns and
// fades it about its box at every frame, key frames and in-betweens: its
// first key frame's outline goes in a wrapper whose place, turn, scale and
// alpha follow each frame's drawing, as a chain of straight steps. A frame
// that no such wrapper draws (its points change shape, its colour, border
// or gradient changes, a gradient turned or mirrored) is drawn from its own
// sampled shape.
void OwnWriter::WriteEffectVector(CShapeParent& d, int first, int last)
{
    const int start = m_S[first];
    const int E = m_S[last] + (last == m_K - 1 ? 0 : T(last));
    // A picture fill is drawn frame by frame, each in its own place.
    const CShapeBitmap* bitmap = d.GetFillBitmap();
    std::vector<FrameLook> looks(static_cast<std::size_t>(E - start + 1));
    // A border that does not fade with the body: each carries its own
    // transparency in its colour, and the shape none of its own.
    const bool split = BorderFadesAlone(d, first, last);
    CFrameTweens built;
    for (int k = first; k <= last; ++k) {
        ShapeByFrame* r = m_Keys[k]->FindShapeByDefinition(&d);
        if (!r)
            continue;
        m_Movie.NumberAppearances(m_Movie.m_KeyFrames.Find(m_Keys[k]), 0);
        const KeyFrameEffect effect = KeyFrameEffectOf(*r);
        FrameLook key;
        key.present = true;
        key.outline = DrawnOutline(*r);
        ApplyToOutline(effect, key.outline);
        key.thickness = r->GetScaledOutlineThickness();
        key.transparency = DrawnTransparency(*r, effect.body);
        m_Keys[k]->ResolveMasks(0);
        const ShapeByFrame* maskRecord = r->m_MaskRecord;
        key.mask = MaskText(maskRecord);
        CRect box;
        r->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
        float left = static_cast<float>(box.left), top = static_cast<float>(box.top);
        float width = static_cast<float>(box.right - box.left), height = static_cast<float>(box.bottom - box.top);
        const CGradient* gradient = DrawnGradient(*r);
        const std::unique_ptr<CGradient> turned = gradient ? TurnedGradient(*gradient, effect) : nullptr;
        if (turned)
            left = effect.box[0], top = effect.box[1], width = effect.box[2] - left, height = effect.box[3] - top;
        // Split from its border, the body's transparency is in its bands.
        key.path = StyledPath(key.outline, DrawnFill(*r), key.thickness, r->GetOutlineColor(),
                              turned ? turned.get() : gradient, left, top, width, height,
                              split ? DrawnTransparency(*r, effect.body) : 0);
        if (bitmap && key.outline.Filled && key.path.ok) {
            float t[6] = {r->GetBsx(), r->GetBco(), r->GetBsi(), r->GetBsy(), r->GetFillBitmapX(), r->GetFillBitmapY()};
            if (effect.moves)
                effect.Compose(t);
            const double terms[6] = {t[0], t[1], t[2], t[3], t[4], t[5]};
            AddBitmap(key.path, BitmapItems(*bitmap, terms));
        }
        if (split) {
            SeparateTransparencies(key.path, DrawnFill(*r), DrawnTransparency(*r, effect.body), r->GetOutlineColor(),
                                   effect.border);
            key.transparency = 0;
        }
        looks[static_cast<std::size_t>(m_S[k] - start)] = key;
        const int steps = std::min(m_S[k + 1] - 1, E) - m_S[k];
        if (steps <= 0)
            continue;
        built = TweensOf(k);
        CTweenShape* tween = T(k) > 0 ? built.FindFrom(r) : nullptr;
        // The steps' masks, one object whose points tween where they can.
        std::vector<VectorPath> maskSteps;
        for (int step = 1; step <= steps; ++step) {
            FrameLook& look = looks[static_cast<std::size_t>(m_S[k] + step - start)];
            if (!tween) {
                // Without a tween the stage holds the key frame.
                look = key;
                continue;
            }
            look.present = true;
            // A step is drawn through its mask's own step.
            look.mask = key.mask;
            if (CTweenShape* moving = maskRecord ? built.FindFrom(maskRecord) : nullptr) {
                maskSteps.push_back(Path(TweenShapeOutline(*moving, step, 0, 0), 0, true, 0.0f, 0, m_X0, m_Y0));
                look.mask = maskSteps.back().ok ? Joined(maskSteps.back()) : std::string();
            }
            look.outline = TweenShapeOutline(*tween, step, 0, 0);
            look.thickness = tween->GetScaledBorderWidthAt(step);
            // An in-between's gradient has its transparency in its bands.
            const std::unique_ptr<CGradient> stepGradient = StepGradient(*tween, step);
            look.transparency = stepGradient ? 0 : tween->GetBodyTransparencyAt(step);
            PixelRect frameBox;
            tween->GetFrameBoundsWithEffects(frameBox, IntPoint{}, 1.0f, step);
            look.path = StyledPath(look.outline, tween->GetBodyColorAt(step), look.thickness,
                                   tween->GetBorderColorAt(step), stepGradient.get(),
                                   static_cast<float>(frameBox.left), static_cast<float>(frameBox.top),
                                   static_cast<float>(frameBox.Width()), static_cast<float>(frameBox.Height()));
            // The bands carry the fade, which the border then needs too.
            if (stepGradient && !split)
                SeparateTransparencies(look.path, tween->GetBodyColorAt(step), tween->GetBodyTransparencyAt(step),
                                       tween->GetBorderColorAt(step), tween->GetBorderTransparencyAt(step));
            if (bitmap && look.outline.Filled && look.path.ok) {
                // The fill turns and scales with the step's effects, as its points do.
                double terms[6];
                StepPictureTerms(*tween, step, terms);
                AddBitmap(look.path, BitmapItems(*bitmap, terms));
            }
            if (split) {
                SeparateTransparencies(look.path, tween->GetBodyColorAt(step), tween->GetBodyTransparencyAt(step),
                                       tween->GetBorderColorAt(step), tween->GetBorderTransparencyAt(step));
                look.transparency = 0;
            }
        }
        if (maskSteps.size() == static_cast<std::size_t>(steps))
            MovingMask(m_S[k] + 1, maskSteps);
        built.DeleteTweenShapes();
    }
    // The shape without its effects at its first key frame stands in the
    // wrapper.
    ShapeByFrame* r0 = m_Keys[first]->FindShapeByDefinition(&d);
    const SwfOutline base = FrameShapeOutline(*r0, 0, 0, SwfShapeTransform{});
    CRect box0;
    r0->GetBoundingRect(box0, CPoint{0, 0}, 1.0f);
    const float thickness0 = base.Lined ? r0->GetScaledOutlineThickness() : 0.0f;
    VectorPath inner = StyledPath(base, r0->GetBodyColor(), thickness0, r0->GetOutlineColor(), r0->GetGradient(),
                                  static_cast<float>(box0.left), static_cast<float>(box0.top),
                                  static_cast<float>(box0.right - box0.left),
                                  static_cast<float>(box0.bottom - box0.top), split ? r0->GetBodyTransparency() : 0);
    if (!inner.ok) {
        Skip("vector shape without outline");
        return;
    }
    if (split)
        SeparateTransparencies(inner, r0->GetBodyColor(), r0->GetBodyTransparency(), r0->GetOutlineColor(),
                               r0->GetOutlineTransparency());
    const float alpha0 =
        split ? 1.0f : 1.0f - static_cast<float>(std::clamp(r0->GetBodyTransparency(), 0, 255)) / 255.0f;
    // What of a declaration a wrapper cannot change: everything but the
    // path numbers and a gradient's place.
    auto style = [](const VectorPath& p) {
        std::string s;
        std::size_t n = 0;
        for (std::size_t i = 0; i < p.items.size(); ++i) {
            if (n < p.numbers.size() && p.numbers[n] == i) {
                ++n;
                continue;
            }
            if (p.placeAt != 0 && i >= p.placeAt && i < p.placeAt + p.placeSize)
                continue;
            s += p.items[i] + ",";
        }
        return s;
    };
    const std::string innerStyle = style(inner);
    std::vector<WrapperPlace> places(looks.size());
    for (std::size_t f = 0; f < looks.size(); ++f) {
        const FrameLook& look = looks[f];
        // The wrapper is drawn through its first frame's mask.
        if (bitmap || !look.present || !look.path.ok || style(look.path) != innerStyle || look.mask != looks[0].mask)
            continue;
        WrapperPlace w = FitPlace(base, look.outline);
        if (!w.fits)
            continue;
        // A gradient is laid over each frame's box: a wrapper only scales
        // and moves it the same way when it neither turns nor mirrors.
        if (inner.gradient && (w.rotation != 0 || w.scaleX <= 0 || w.scaleY <= 0))
            continue;
        const float scale = std::sqrt(std::fabs(w.scaleX * w.scaleY));
        if (std::fabs(thickness0 * scale - (look.outline.Lined ? look.thickness : 0.0f)) > 0.5f)
            continue;
        const float alpha = 1.0f - static_cast<float>(std::clamp(look.transparency, 0, 255)) / 255.0f;
        if (alpha0 <= 0 || alpha > alpha0 + 0.002f)
            continue;
        w.alpha = std::min(1.0f, alpha / alpha0);
        // The inner path stands less the stage origin, as the wrapper's
        // place does.
        const float ox = static_cast<float>(m_X0), oy = static_cast<float>(m_Y0);
        const float t = w.rotation * 3.14159265f / 180.0f;
        const float a = std::cos(t) * w.scaleX, b = std::sin(t) * w.scaleX, c = -std::sin(t) * w.scaleY,
                    dd = std::cos(t) * w.scaleY;
        w.x = a * ox + c * oy + w.x - ox;
        w.y = b * ox + dd * oy + w.y - oy;
        places[f] = w;
    }
    // Turns run on without a jump at the half turn.
    for (std::size_t f = 1; f < places.size(); ++f)
        if (places[f].fits && places[f - 1].fits) {
            while (places[f].rotation - places[f - 1].rotation > 180)
                places[f].rotation -= 360;
            while (places[f].rotation - places[f - 1].rotation < -180)
                places[f].rotation += 360;
        }

    const bool anyFits = std::any_of(places.begin(), places.end(), [](const WrapperPlace& w) { return w.fits; });
    const std::string name = anyFits ? "v" + std::to_string(m_Object++) : std::string();
    const std::string wrapper = anyFits ? "v_" + std::to_string(m_Wrapper++) : std::string();
    if (anyFits)
        m_Out << "var " << wrapper << " = D.c();" << kOwnEol;
    if (anyFits) {
        m_Out << "var " << name << " = D.v([" << Declared(inner) << "]);" << kOwnEol;
        if (alpha0 < 1)
            m_Out << name << ".alpha = " << Real(alpha0) << ";" << kOwnEol;
        m_Out << wrapper << ".addChild(" << name << ");" << kOwnEol;
        if (const std::string mask = MaskName(looks[0].mask); !mask.empty())
            m_Out << wrapper << ".mask = " << mask << ";" << kOwnEol;
    }
    // Each property a chain of straight steps over the runs of frames the
    // wrapper draws.
    struct Property {
        const char* name;
        float WrapperPlace::*value;
        float rest, tolerance;
        int places;
    };
    static const Property kProperties[] = {{"x", &WrapperPlace::x, 0, 0.25f, 2},
                                           {"y", &WrapperPlace::y, 0, 0.25f, 2},
                                           {"rotation", &WrapperPlace::rotation, 0, 0.2f, 2},
                                           {"scaleX", &WrapperPlace::scaleX, 1, 0.003f, 3},
                                           {"scaleY", &WrapperPlace::scaleY, 1, 0.003f, 3},
                                           {"alpha", &WrapperPlace::alpha, 1, 0.004f, 3}};
    for (const Property& prop : kProperties) {
        bool rests = true;
        for (const WrapperPlace& w : places)
            if (w.fits && std::fabs(w.*prop.value - prop.rest) > prop.tolerance / 4)
                rests = false;
        if (rests)
            continue;
        const auto text = [&](float v) { return Fixed(v, prop.places); };
        std::size_t f = 0;
        while (f < places.size()) {
            if (!places[f].fits) {
                ++f;
                continue;
            }
            // The longest step from f whose frames lie on its straight line.
            std::size_t g = f;
            for (std::size_t h = f + 1; h < places.size() && places[h].fits; ++h) {
                const float from = places[f].*prop.value, to = places[h].*prop.value;
                bool straight = true;
                for (std::size_t i = f + 1; i < h && straight; ++i) {
                    const float q = static_cast<float>(i - f) / static_cast<float>(h - f);
                    straight = std::fabs(from + (to - from) * q - places[i].*prop.value) <= prop.tolerance;
                }
                if (!straight)
                    break;
                g = h;
            }
            const int a = start + static_cast<int>(f), b = start + static_cast<int>(g);
            m_Out << wrapper << ".t(" << a << "," << b << ",'" << prop.name << "'," << text(places[f].*prop.value)
                  << "," << text(places[g].*prop.value) << ");" << kOwnEol;
            f = g == f ? f + 1 : g;
            // A step that reaches the run's end closes it.
            if (g + 1 >= places.size() || !places[g + 1].fits)
                f = g + 1;
        }
    }
    ShownFrames shown;
    std::ostringstream sampled;
    std::vector<StepShape> shapes;
    for (std::size_t f = 0; f < looks.size(); ++f) {
        const int at = start + static_cast<int>(f);
        if (places[f].fits) {
            shown.Add(at, at);
            continue;
        }
        const FrameLook& look = looks[f];
        if (!look.present || !look.path.ok)
            continue;
        const int tr = std::clamp(look.transparency, 0, 255);
        shapes.push_back({at, look.path, MaskAt(at, look.mask), 1.0 - tr / 255.0});
    }
    WriteStepShapes(sampled, shapes);
    if (!shown.runs.empty())
        m_Out << "root.addChild(" << wrapper << Visibility(shown.runs, false) << ");" << kOwnEol;
    m_Out << sampled.str();
}

// A clip of its own timeline: not a button, slide show, placed film,
// imported clip or the like.
bool IsPlainClip(const CShapeParent& d)
{
    return d.IsSprite() && !d.IsButton() && !d.IsSlideShow() && !d.IsFlvSprite() && !d.IsSpriteImport() &&
           !d.IsGifSprite() && !d.IsImported3DSprite() && !d.IsComponent() && !d.IsGlyphParent();
}

// With a tween, `state` is its state at `step`, turned and scaled by the
// tween's effects there.
Placement PlacementOf(const ShapeByFrame& state, int transparency, int x0, int y0, const CTweenShape* tween = nullptr,
                      int step = 0)
{
    Placement p;
    p.present = true;
    CPlacementMatrix m;
    if (const auto* symbol = dynamic_cast<const CSymbolPlacement*>(&state))
        m = symbol->GetPlacementMatrix();
    float t[6] = {m.m_Sx, m.m_Cos, m.m_Sin, m.m_Sy, state.GetXTranslate(), state.GetYTranslate()};
    if (const KeyFrameEffect effect = KeyFrameEffectOf(state, tween, step); effect.moves)
        effect.Compose(t);
    for (int i = 0; i < 6; ++i)
        p.v[i] = t[i];
    p.v[4] -= x0, p.v[5] -= y0;
    p.v[6] = 1.0 - std::clamp(transparency, 0, 255) / 255.0;
    p.colour = state.GetBodyColor() & 0xFFFFFF;
    return p;
}

// The terms an object does not stand at until told: unturned, at 0, opaque.
void OwnWriter::WritePlacement(const std::string& v, const Placement& at)
{
    static const char* const kTerms[] = {"ma", "mb", "mc", "md", "x", "y", "alpha"};
    static const char* const kRest[] = {"1", "0", "0", "1", "0", "0", "1"};
    for (int i = 0; i < 7; ++i)
        if (const std::string value = Fixed(at.v[i], i < 4 || i == 6 ? 4 : 2); value != kRest[i])
            m_Out << v << "." << kTerms[i] << " = " << value << ";" << kOwnEol;
}

void OwnWriter::DeclareClipContents(CShapeParent& clip, const std::string& container, int depth)
{
    CZevMovie* movie = clip.GetMovie();
    CVKeyFrame* frame = nullptr;
    for (int i = 0; movie && !frame && i < movie->GetKeyFrameCount(); ++i)
        if (CVKeyFrame* f = movie->m_KeyFrames.GetAt(i); f && !f->IsGroup())
            frame = f;
    if (!frame)
        return;
    if (depth > 16) {
        Skip("clip nested too deeply");
        return;
    }
    // The clip draws about its own origin.
    const int x0 = m_X0, y0 = m_Y0;
    m_X0 = m_Y0 = 0;
    frame->ResolveMasks(0);
    for (ShapeByFrame* r : DrawnRecords(*frame)) {
        CShapeParent* md = r ? r->GetShape() : nullptr;
        if (!md || !md->m_Visible || ClipsOnPage(*md))
            continue;
        const std::string v = "v" + std::to_string(m_Object++);
        bool declared = false;
        if (md->IsVectorShape()) {
            declared = DeclareMemberVector(*r, v);
        } else if (r->IsText()) {
            declared = DeclareOutlinedText(m_Out, *r, v, 0, 0);
        } else if (dynamic_cast<const CNonTextByFrame*>(r)) {
            // A drawn shape made a symbol: its drawing about its corner, its
            // terms placing it, as on the main timeline.
            if (Declare(*r, v, {}, Hex6(r->GetBodyColor()), false, 0, 0)) {
                WritePlacement(v, PlacementOf(*r, r->GetBodyTransparency(), 0, 0));
                declared = true;
            }
        } else if (IsPlainClip(*md)) {
            m_Out << "var " << v << " = D.c();" << kOwnEol;
            DeclareClipContents(*md, v, depth + 1);
            WritePlacement(v, PlacementOf(*r, r->GetBodyTransparency(), 0, 0));
            declared = true;
        }
        if (!declared) {
            Skip(KindShownName(md->GetRuntimeClass()) + " in a clip on the own runtime");
            continue;
        }
        if (const std::string mask = MaskName(MaskText(r->m_MaskRecord)); !mask.empty())
            m_Out << v << ".mask = " << mask << ";" << kOwnEol;
        m_Out << container << ".addChild(" << v << ");" << kOwnEol;
    }
    m_X0 = x0, m_Y0 = y0;
}

void OwnWriter::Chain(KeyRuns& runs, const std::string& prop, int start,
                      const std::vector<std::optional<double>>& values, double near, int places)
{
    std::size_t f = 0;
    while (f < values.size()) {
        if (!values[f]) {
            ++f;
            continue;
        }
        std::size_t g = f;
        for (std::size_t h = f + 1; h < values.size() && values[h]; ++h) {
            const double from = *values[f], to = *values[h];
            bool straight = true;
            for (std::size_t i = f + 1; i < h && straight; ++i) {
                const double q = static_cast<double>(i - f) / static_cast<double>(h - f);
                straight = std::fabs(from + (to - from) * q - *values[i]) <= near;
            }
            if (!straight)
                break;
            g = h;
        }
        const int b = start + static_cast<int>(g);
        const std::string to = Fixed(*values[g], places);
        runs.Add(prop, start + static_cast<int>(f), Fixed(*values[f], places), b, to, b, to);
        // A step that reaches the run's end closes it.
        f = g == f || g + 1 >= values.size() || !values[g + 1] ? g + 1 : g;
    }
}

void OwnWriter::WriteMaskOf(CShapeParent& d, const std::string& name, int first, int last)
{
    const int start = m_S[first];
    const int E = m_S[last] + (last == m_K - 1 ? 0 : T(last));
    // The mask's outline at each frame that shows the object; not ok
    // where the object stands unmasked.
    std::vector<VectorPath> paths(static_cast<std::size_t>(E - start + 1));
    std::vector<bool> shown(paths.size(), false);
    bool masked = false;
    for (int k = first; k <= last; ++k) {
        ShapeByFrame* r = m_Keys[k]->FindShapeByDefinition(&d);
        if (!r)
            continue;
        m_Keys[k]->ResolveMasks(0);
        const ShapeByFrame* mask = r->m_MaskRecord;
        VectorPath key;
        if (mask && mask->GetShape())
            key = Path(FrameShapeOutline(*mask, 0, 0, SwfShapeTransform{}), 0, true, 0.0f, 0, m_X0, m_Y0);
        const int steps = std::min(m_S[k + 1] - 1, E) - m_S[k];
        // In the in-betweens the mask stands where its own tween has it.
        CFrameTweens built;
        CTweenShape* moving = nullptr;
        if (key.ok && steps > 0 && T(k) > 0) {
            built = TweensOf(k);
            moving = built.FindFrom(mask);
        }
        for (int step = 0; step <= steps; ++step) {
            const auto f = static_cast<std::size_t>(m_S[k] + step - start);
            shown[f] = true;
            paths[f] = step > 0 && moving ? Path(TweenShapeOutline(*moving, step, 0, 0), 0, true, 0.0f, 0, m_X0, m_Y0)
                                          : key;
            masked = masked || paths[f].ok;
        }
        built.DeleteTweenShapes();
    }
    if (!masked)
        return;
    // Frames whose masks have the same points and markers share one mask
    // object; the object changes masks where they differ.
    auto kind = [&](std::size_t f) {
        return paths[f].ok ? paths[f].layout + "/" + std::to_string(paths[f].values.size()) : std::string();
    };
    struct Run {
        std::size_t a, b;
        std::string mask;
    };
    std::vector<Run> runs;
    for (std::size_t f = 0; f < paths.size(); ++f) {
        if (!shown[f])
            continue;
        if (!runs.empty() && kind(runs.back().a) == kind(f))
            runs.back().b = f;
        else
            runs.push_back({f, f, {}});
    }
    for (Run& run : runs) {
        if (!paths[run.a].ok) {
            run.mask = "null";
            continue;
        }
        const VectorPath& p = paths[run.a];
        bool still = true;
        for (std::size_t f = run.a; f <= run.b && still; ++f)
            still = !shown[f] || Joined(paths[f]) == Joined(p);
        if (still) {
            run.mask = MaskName(Joined(p));
            continue;
        }
        run.mask = "v" + std::to_string(m_Object++);
        m_Out << "var " << run.mask << " = D.v([" << Declared(p) << "]);" << kOwnEol;
        KeyRuns chains(m_Out, run.mask);
        chains.Declared(p);
        std::vector<int> morphFrames;
        std::vector<const VectorPath*> morphPaths;
        for (std::size_t f = run.a; f <= run.b; ++f)
            if (shown[f]) {
                morphFrames.push_back(start + static_cast<int>(f));
                morphPaths.push_back(&paths[f]);
            }
        const std::vector<std::size_t> left = MorphAll(chains, morphFrames, morphPaths);
        for (std::size_t i = 0; i < p.values.size(); ++i) {
            if (!std::binary_search(left.begin(), left.end(), p.numbers[i]))
                continue;
            std::vector<std::optional<double>> values(run.b - run.a + 1);
            bool moves = false;
            for (std::size_t f = run.a; f <= run.b; ++f)
                if (shown[f]) {
                    values[f - run.a] = paths[f].values[i];
                    moves = moves || std::fabs(paths[f].values[i] - p.values[i]) > 0.005;
                }
            if (moves)
                Chain(chains, "src[" + std::to_string(p.numbers[i]) + "]", start + static_cast<int>(run.a), values,
                      0.1, 2);
        }
        chains.Flush();
        Moving moving{run.mask, {}};
        for (std::size_t f = run.a; f <= run.b; ++f)
            if (shown[f])
                moving.outlines[start + static_cast<int>(f)] = Joined(paths[f]);
        m_Moving.push_back(std::move(moving));
    }
    if (runs.front().mask != "null")
        m_Out << name << ".mask = " << runs.front().mask << ";" << kOwnEol;
    // What is no number steps: its mask from run to run, each from its
    // run's first frame.
    if (runs.size() > 1) {
        std::string frames, masks;
        for (const Run& run : runs) {
            frames += (frames.empty() ? "" : ",") + std::to_string(start + static_cast<int>(run.a));
            masks += (masks.empty() ? "" : ",") + run.mask;
        }
        m_Out << name << ".k([" << frames << "],'mask',[" << masks << "]);" << kOwnEol;
    }
}

void OwnWriter::WriteClip(CShapeParent& d, int first, int last)
{
    const int start = m_S[first];
    const int E = m_S[last] + (last == m_K - 1 ? 0 : T(last));
    std::vector<Placement> frames(static_cast<std::size_t>(E - start + 1));
    for (int k = first; k <= last; ++k) {
        ShapeByFrame* r = m_Keys[k]->FindShapeByDefinition(&d);
        if (!r)
            continue;
        // Transitions act by the record's place among the key frames that
        // show it.
        m_Movie.NumberAppearances(m_Movie.m_KeyFrames.Find(m_Keys[k]), 0);
        const Placement key = PlacementOf(*r, KeyFrameEffectOf(*r).body, m_X0, m_Y0);
        frames[static_cast<std::size_t>(m_S[k] - start)] = key;
        const int steps = std::min(m_S[k + 1] - 1, E) - m_S[k];
        if (steps <= 0)
            continue;
        CFrameTweens built = TweensOf(k);
        CTweenShape* tween = T(k) > 0 ? built.FindFrom(r) : nullptr;
        for (int step = 1; step <= steps; ++step) {
            Placement& at = frames[static_cast<std::size_t>(m_S[k] + step - start)];
            // Without a tween the stage holds the key frame.
            std::unique_ptr<ShapeByFrame> state(tween ? tween->CreateFrameState(step) : nullptr);
            if (!state) {
                at = key;
                continue;
            }
            // The step's own terms and the tween's effects there, not a
            // transition's at the key frame.
            at = PlacementOf(*state, tween->GetBodyTransparencyAt(step), m_X0, m_Y0, tween, step);
        }
        built.DeleteTweenShapes();
    }
    ShapeByFrame* r = m_Keys[first]->FindShapeByDefinition(&d);
    // A button takes the terms itself.
    const std::string name = d.IsButton() ? "btn" + std::to_string(m_Button++) : "v" + std::to_string(m_Object++);
    // The drawing whose colour the stage changes, when there is one.
    std::string drawing;
    if (d.IsButton() && r) {
        DeclareButton(*r, name);
    } else if (r && !IsPlainClip(d) && !r->IsText() && Declare(*r, name, {}, Hex6(r->GetBodyColor()), false, 0, 0)) {
        // A symbol's drawing is the object itself, about its corner: its
        // terms place it as a container's would, with one line less.
        if (d.IsNonText() && !ColourlessDrawing(d))
            drawing = name;
    } else {
        m_Out << "var " << name << " = D.c();" << kOwnEol;
        if (IsPlainClip(d)) {
            DeclareClipContents(d, name, 0);
        } else if (r && r->IsText()) {
            // Its letters about its translation, where the terms turn it.
            drawing = name + "_";
            if (!DeclareOutlinedText(m_Out, *r, drawing, r->GetXTranslate(), r->GetYTranslate())) {
                CRect b;
                r->GetBoundingRect(b, CPoint{0, 0}, 1.0f);
                std::string text;
                d.GetText(text);
                DeclareText(m_Out, *r, drawing, text, static_cast<float>(b.left) - r->GetXTranslate(), 0, true,
                            Hex6(r->GetBodyColor()));
                drawing.clear();
            }
            m_Out << name << ".addChild(" << name << "_);" << kOwnEol;
        }
    }
    if (!drawing.empty())
        WriteColourChain(drawing, start, frames);
    // Each term a chain of straight steps over the runs of frames that
    // show the clip; a term that never changes is set once.
    static const char* const kTerms[] = {"ma", "mb", "mc", "md", "x", "y", "alpha"};
    static const double kNear[] = {0.002, 0.002, 0.002, 0.002, 0.1, 0.1, 0.004};
    static const int kPlaces[] = {4, 4, 4, 4, 2, 2, 3};
    static const double kRest[] = {1, 0, 0, 1, 0, 0, 1};
    KeyRuns chains(m_Out, name);
    std::size_t firstShown = 0;
    while (firstShown < frames.size() && !frames[firstShown].present)
        ++firstShown;
    const auto still = [&](int term) {
        for (const Placement& p : frames)
            if (p.present && std::fabs(p.v[term] - frames[firstShown].v[term]) > kNear[term] / 4)
                return false;
        return true;
    };
    // An object stands unturned, in place and opaque until told: a term at
    // that value throughout needs no line.
    const auto rests = [&](int term) {
        return still(term) && Fixed(frames[firstShown].v[term], kPlaces[term]) == Fixed(kRest[term], kPlaces[term]);
    };
    // A turn with an even scale has md = ma and mc = -mb at every frame:
    // `ms` and `mr` stand for the four terms.
    bool even = true;
    for (const Placement& p : frames)
        even = even && (!p.present || (Fixed(p.v[0], 4) == Fixed(p.v[3], 4) && Fixed(p.v[1], 4) == Fixed(-p.v[2], 4)));
    std::string held;
    for (int term = 0; term < 7; ++term) {
        const auto text = [&](double v) { return Fixed(v, kPlaces[term]); };
        if (rests(term) || (even && (term == 2 || term == 3)))
            continue;
        const std::string prop = even && term < 2 ? (term == 0 ? "ms" : "mr") : kTerms[term];
        if (still(term)) {
            held += (held.empty() ? "" : ",") + prop + ":" + text(frames[firstShown].v[term]);
            continue;
        }
        std::vector<std::optional<double>> values(frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].present)
                values[i] = frames[i].v[term];
        Chain(chains, prop, start, values, kNear[term], kPlaces[term]);
    }
    if (!held.empty())
        m_Out << name << ".S({" << held << "});" << kOwnEol;
    chains.Flush();
    WriteMaskOf(d, name, first, last);
    ShownFrames shown;
    for (std::size_t f = 0; f < frames.size(); ++f)
        if (frames[f].present)
            shown.Add(start + static_cast<int>(f), start + static_cast<int>(f));
    const bool always = shown.runs.size() == 1 && shown.runs[0].first == 0 && shown.runs[0].second >= m_S[m_K - 1];
    m_Out << "root.addChild(" << name << Visibility(shown.runs, always) << ");" << kOwnEol;
}

// The stage's colour of a drawing frame by frame: a tween over each
// straight run of the frames that show it; nothing when it never changes.
void OwnWriter::WriteColourChain(const std::string& name, int start, const std::vector<Placement>& frames)
{
    std::vector<std::size_t> shown;
    for (std::size_t f = 0; f < frames.size(); ++f)
        if (frames[f].present)
            shown.push_back(f);
    if (std::all_of(shown.begin(), shown.end(), [&](std::size_t f) { return frames[f].colour == frames[shown[0]].colour; }))
        return;
    auto channel = [](unsigned c, int i) { return static_cast<double>((c >> (8 * i)) & 0xFF); };
    auto straight = [&](std::size_t a, std::size_t b) {
        for (std::size_t f = a + 1; f < b; ++f) {
            const double q = static_cast<double>(f - a) / static_cast<double>(b - a);
            for (int i = 0; i < 3; ++i) {
                const double from = channel(frames[a].colour, i), to = channel(frames[b].colour, i);
                if (!frames[f].present || std::fabs(from + (to - from) * q - channel(frames[f].colour, i)) > 1.5)
                    return false;
            }
        }
        return true;
    };
    // Runs that follow on one another are one call through their frames.
    KeyRuns runs(m_Out, name);
    auto tween = [&](std::size_t a, std::size_t b) {
        const int from = start + static_cast<int>(a), to = start + static_cast<int>(b);
        const std::string colour = "0x" + Hex6(frames[b].colour);
        runs.Add("src[4]", from, "0x" + Hex6(frames[a].colour), to, colour, to, colour,
                 kColourTail, kColourOptions);
    };
    for (std::size_t i = 0; i < shown.size();) {
        std::size_t j = i;
        while (j + 1 < shown.size() && shown[j + 1] == shown[j] + 1 && straight(shown[i], shown[j + 1]))
            ++j;
        tween(shown[i], shown[j]);
        // A run's last frame starts the next run.
        i = j > i ? j : j + 1;
        if (j + 1 == shown.size())
            break;
    }
    runs.Flush();
}

// A transition that scales: the stage scales a symbol's drawing about its
// box at every frame, which no straight tween of its scale follows. A fade
// only fades it.
bool ScalingTransition(const CShapeParent& d)
{
    for (int i = 0; i < d.GetTransitionCount(); ++i)
        if (const CEffect* e = d.GetTransitionAt(i); e && !e->IsFadeIn() && !e->IsFadeOut())
            return true;
    return false;
}

// A picture whose first motion script has a form for the page.
bool HasHtml5MotionScript(const CShapeParent& d)
{
    const CEffect* effect = d.GetMotionScriptEffectCount() > 0 ? d.GetMotionScriptEffectAt(0) : nullptr;
    std::string script;
    return PictureOf(d) && effect && effect->IsHtml5Script() && WriteHtml5Script(*effect, "e", script);
}

bool OwnWriter::FollowsTheStage(CShapeParent& d, int first, int last) const
{
    // A symbol that turns, scales or fades by its effects moves as the
    // stage draws it at every frame, as a clip does.
    // So does a symbol whose terms change from key frame to key frame: the
    // stage blends them as they are, it does not turn the symbol whole.
    bool turns = false;
    const ShapeByFrame* firstRecord = m_Keys[first]->FindShapeByDefinition(&d);
    for (int k = first + 1; k <= last && !turns && !d.IsVectorShape(); ++k) {
        const auto* a = dynamic_cast<const CSymbolPlacement*>(firstRecord);
        const auto* b = dynamic_cast<const CSymbolPlacement*>(m_Keys[k]->FindShapeByDefinition(&d));
        if (a && b) {
            const CPlacementMatrix p = a->GetPlacementMatrix(), q = b->GetPlacementMatrix();
            turns = p.m_Sx != q.m_Sx || p.m_Sy != q.m_Sy || p.m_Cos != q.m_Cos || p.m_Sin != q.m_Sin;
        }
    }
    // An eased span moves as the stage's easing has it, not straight.
    for (int k = first; k < last && !turns && !d.IsVectorShape(); ++k)
        if (const ShapeByFrame* r = m_Keys[k]->FindShapeByDefinition(&d); dynamic_cast<const CSymbolPlacement*>(r))
            turns = r->GetEasing() != 0 && T(k) > 0;
    return IsPlainClip(d) || turns ||
           (d.IsNonText() && !d.IsButton() && (ScalingTransition(d) || d.GetSpinRotateEffectCount() > 0)) ||
           (d.IsButton() && ScalingTransition(d)) ||
           (d.IsText() && !d.IsTextField() && d.GetSpinRotateEffectCount() > 0);
}

bool OwnWriter::PictureSteps(CTweenShape& tween, int n, const ShapeByFrame& a, const ShapeByFrame& b,
                             const CShapeBitmap& bitmap, std::vector<Sample>& steps, bool& straight) const
{
    const double xa = a.GetFillBitmapX(), ya = a.GetFillBitmapY(), xb = b.GetFillBitmapX(), yb = b.GetFillBitmapY();
    const int ta = a.GetBodyTransparency(), tb = b.GetBodyTransparency();
    const double w = bitmap.GetWidth(), h = bitmap.GetHeight();
    straight = true;
    steps.clear();
    for (int step = 1; step < n; ++step) {
        if (std::fabs(tween.GetBitmapScaleXAt(step, false) - 1) > 1e-3 ||
            std::fabs(tween.GetBitmapScaleYAt(step, false) - 1) > 1e-3 ||
            std::fabs(tween.GetBitmapSkew0At(step, false)) > 1e-3 || std::fabs(tween.GetBitmapSkew1At(step, false)) > 1e-3)
            return false;
        const double x = tween.GetBitmapXAt(step, false), y = tween.GetBitmapYAt(step, false);
        // The outline still frames the picture whole.
        const SwfOutline o = TweenShapeOutline(tween, step, 0, 0);
        if (o.Vertices.empty())
            return false;
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (const SwfOutlineVertex& v : o.Vertices) {
            left = std::min(left, v.X / 20.0), right = std::max(right, v.X / 20.0);
            top = std::min(top, v.Y / 20.0), bottom = std::max(bottom, v.Y / 20.0);
        }
        if (std::fabs(left - x) > 0.75 || std::fabs(top - y) > 0.75 || std::fabs(right - left - w) > 0.75 ||
            std::fabs(bottom - top - h) > 0.75)
            return false;
        const double q = static_cast<double>(step) / n;
        const int tr = std::clamp(tween.GetBodyTransparencyAt(step), 0, 255);
        if (std::fabs(x - (xa + (xb - xa) * q)) > 0.5 || std::fabs(y - (ya + (yb - ya) * q)) > 0.5 ||
            std::fabs(tr - (ta + (tb - ta) * q)) > 2.0)
            straight = false;
        Sample at;
        // The stage draws the picture on whole pixels.
        at.x = static_cast<float>(std::round(x) - m_X0), at.y = static_cast<float>(std::round(y) - m_Y0);
        at.alpha = 1.0f - static_cast<float>(tr) / 255.0f;
        steps.push_back(at);
    }
    return true;
}

bool OwnWriter::PictureObject(CShapeParent& d, int first, int last)
{
    m_PictureSteps.clear();
    const CShapeBitmap* bitmap = d.GetFillBitmap();
    if (!d.IsVectorShape() || !bitmap || d.IsMask() || d.GetTransitionCount() > 0 || d.GetSpinRotateEffectCount() > 0)
        return false;
    // In one key frame and with no script it is the placed picture.
    if (first == last && !HasHtml5MotionScript(d))
        return false;
    for (int k = first; k <= last; ++k)
        if (const ShapeByFrame* r = m_Keys[k]->FindShapeByDefinition(&d); r && IsBitmapRecordDrawnAsPath(r))
            return false;
    for (int k = first; k <= last && k + 1 < m_K; ++k) {
        ShapeByFrame* a = m_Keys[k]->FindShapeByDefinition(&d);
        const int n = m_S[k + 1] - m_S[k];
        if (!a || n < 2 || T(k) <= 0)
            continue;
        const ShapeByFrame* b = m_Keys[k + 1]->FindShapeByDefinition(&d);
        CFrameTweens built = TweensOf(k);
        CTweenShape* tween = built.FindFrom(a);
        // Toward a key frame without it the stage's in-betweens are its own
        // shapes; where they are not tweened it holds still.
        std::vector<Sample> steps;
        bool straight = true;
        const bool upright = b ? tween && PictureSteps(*tween, n, *a, *b, *bitmap, steps, straight) : !tween;
        built.DeleteTweenShapes();
        if (!upright)
            return false;
        if (!straight)
            m_PictureSteps[k] = std::move(steps);
    }
    return true;
}

void OwnWriter::DeclarePicture(CShapeParent& d, const std::string& v)
{
    const CShapeBitmap& bitmap = *d.GetFillBitmap();
    const std::string id = BitmapAssetName(m_C.media, bitmap);
    m_C.mediaFiles.emplace_back(MediaSource(bitmap.GetFileName()), id);
    std::string script;
    if (HasHtml5MotionScript(d) && FirstHtml5MotionScript(d, script, v))
        m_Out << "var " << v << " = new ImageEffect(" << JsSingleQuoted(id) << ");" << kOwnEol << script << kOwnEol;
    else
        m_Out << "var " << v << " = new D(D.BITMAP, " << JsSingleQuoted(id) << ");" << kOwnEol;
}

// The transitions of `d`, named `name`, that first appears in key frame
// `k` and last in `last`, whose life ends at frame `E`.
void OwnWriter::WriteTransitions(const CShapeParent& d, const std::string& name, int k, int last, int E)
{
    const int w = m_S[k];
    for (int i = 0; i < d.GetTransitionCount(); ++i) {
        const CEffect* e = d.GetTransitionAt(i);
        if (!e)
            continue;
        const int n = e->GetKeyFrameCount();
        int a = 0, b = 0;
        bool cut = false;
        if (e->AppliesAtStart() && n > 0 && k + n <= last) {
            // The stage ends it on the first frame of its last key
            // frame, at its full value.
            a = w;
            b = m_S[k + n];
        } else if (e->AppliesAtStart()) {
            a = b = w;
            for (int j = k, counted = 0; j <= last && counted <= n; ++j, ++counted)
                b += (j == last ? 0 : T(j)) + 1;
            if (k + n + 1 != m_K)
                --b, cut = true;
        } else {
            int sum = 0;
            for (int j = std::max(0, last - n); j < last; ++j)
                sum += T(j) + 1;
            a = std::max(0, E - sum);
            b = E;
            if (last + 1 != m_K)
                --b, cut = true;
        }
        const int dd = b - a;
        auto v = [&](float p, float q) { return Real(dd == 0 ? p : q - (q - p) / static_cast<float>(dd)); };
        const std::string head = name + ".t(" + std::to_string(a) + "," + std::to_string(b);
        const std::string head2 = name + ".t2(" + std::to_string(a) + "," + std::to_string(b);
        const std::string z = std::to_string(e->GetZoomPercent() / 100);
        // A fade of its own, over the object's transparency and its
        // tweens: the stage draws the product of the two.
        if (e->IsFadeIn())
            m_Out << head << ",'fade',0," << (cut ? v(0, 1) : "1") << ");" << kOwnEol;
        else if (e->IsFadeOut())
            m_Out << head << ",'fade',1,0);" << kOwnEol;
        else if (e->IsExpand())
            m_Out << head2 << ",'scaleX',.05," << (cut ? v(0.05f, 1) : "1") << ",'scaleY',.05,"
                  << (cut ? v(0.05f, 1) : "1") << ");" << kOwnEol;
        else if (e->IsZoomIn())
            m_Out << head2 << ",'scaleX'," << z << "," << (cut ? v(std::stof(z), 1) : "1") << ",'scaleY',"
                  << z << "," << (cut ? v(std::stof(z), 1) : "1") << ");" << kOwnEol;
        else if (e->IsShrink())
            m_Out << head2 << ",'scaleX',1," << (cut ? v(1, 0.05f) : ".05") << ",'scaleY',1,"
                  << (cut ? v(1, 0.05f) : ".05") << ");" << kOwnEol;
        else if (e->IsZoomOut())
            m_Out << head2 << ",'scaleX',1," << (cut ? v(1, std::stof(z)) : z) << ",'scaleY',1,"
                  << (cut ? v(1, std::stof(z)) : z) << ");" << kOwnEol;
    }
}

void OwnWriter::WriteObject(CShapeParent& d)
{
    int first = -1, last = -1;
    for (int k = 0; k < m_K; ++k)
        if (m_Keys[k]->FindShapeByDefinition(&d))
            (first < 0 ? first : last) = k, last = k;
    if (first < 0)
        return;
    if (FollowsTheStage(d, first, last)) {
        WriteClip(d, first, last);
        return;
    }
    const bool picture = PictureObject(d, first, last);
    if (d.IsVectorShape() && !picture) {
        if (d.GetTransitionCount() > 0 || d.GetSpinRotateEffectCount() > 0)
            WriteEffectVector(d, first, last);
        else
            WriteVector(d, first, last);
        return;
    }
    // Transitions and turns scale and turn the object about its centre: a
    // wrapper holds it, offset by half its size.
    bool scaling = false;
    for (int i = 0; i < d.GetTransitionCount(); ++i)
        if (const CEffect* e = d.GetTransitionAt(i); e && (e->IsExpand() || e->IsZoomIn() || e->IsShrink() || e->IsZoomOut()))
            scaling = true;
    for (int i = 0; i < d.GetSpinRotateEffectCount(); ++i)
        if (const CEffect* e = d.GetSpinRotateEffectAt(i); e && (e->IsSpin() || e->IsRotate()))
            scaling = true;
    const int E = m_S[last] + (last == m_K - 1 ? 0 : T(last));
    std::string name, wrapper;
    int cx = 0, cy = 0;
    Sample prev, firstSample, lastSample;
    int firstFrame = 0, holdStart = 0;
    int closing[5] = {0, 0, 0, 0, 0};  // position, scale, rotation, alpha, colour
    bool started[5] = {false, false, false, false, false};
    bool appeared = false, isText = false;
    // A picture shows no colour of its own.
    const bool unfilled = UnfilledDrawing(d) || picture;
    std::vector<std::pair<int, int>> gaps;
    int visibleFrom = 0;
    for (int k = 0; k <= last; ++k) {
        const bool atLast = k == m_K - 1;
        const int m = k > 0 ? m_S[k - 1] : 0, w = m_S[k];
        ShapeByFrame* r = m_Keys[k]->FindShapeByDefinition(&d);
        if (!r) {
            if (!appeared) {
                visibleFrom = m_S[k + 1];
            } else {
                if (w - 1 >= holdStart)
                    m_Out << name << ".t2(" << holdStart << "," << (w - 1) << ",'x', " << IntText(prev.x) << ","
                          << IntText(lastSample.x) << ",'y', " << IntText(prev.y) << "," << IntText(lastSample.y) << ");" << kOwnEol;
                gaps.emplace_back(w, m_S[k + 1] - 1);
                for (int& c : closing)
                    c = m_S[k + 1];
            }
            continue;
        }
        Sample s = SampleOf(*r);
        // A picture stands by its corner, where the stage draws it.
        if (picture)
            s.x = r->GetFillBitmapX() - static_cast<float>(m_X0), s.y = r->GetFillBitmapY() - static_cast<float>(m_Y0);
        if (!appeared) {
            CRect b;
            r->GetBoundingRect(b, CPoint{0, 0}, 1.0f);
            std::string text;
            d.GetText(text);
            const bool multi = r->IsText() && text.find_first_of("\r\n") != std::string::npos;
            if (multi || scaling) {
                cx = static_cast<int>((b.right - b.left) * 0.5);
                cy = static_cast<int>((b.bottom - b.top) * 0.5);
                if (!multi && r->IsText())
                    cy = -cy;
            }
        }
        s.x += static_cast<float>(cx);
        s.y += static_cast<float>(cy);
        lastSample = s;
        if (!appeared) {
            appeared = true;
            // A text drawn by its outlines takes the colour of its fill.
            SwfOutline letters;
            isText = r->IsText() && !(TextRecordOutline(*r, letters) && !letters.Vertices.empty());
            holdStart = firstFrame = w;
            for (int& c : closing)
                c = w;
            prev = firstSample = s;
            if (r->IsButton())
                name = "btn" + std::to_string(m_Button++);
            else if (HasHtml5MotionScript(d))
                name = "e" + std::to_string(m_Effect++);
            else
                name = "v" + std::to_string(m_Object++);
            if (scaling)
                wrapper = "v_" + std::to_string(m_Wrapper++);
            const std::string colour = Hex6(s.colour);
            std::string text;
            d.GetText(text);
            if (r->IsButton()) {
                DeclareButton(*r, name);
            } else if (picture) {
                DeclarePicture(d, name);
            } else if (r->IsText() && text.find_first_of("\r\n") != std::string::npos &&
                       DeclareOutlinedText(m_Out, *r, name, s.x + static_cast<float>(m_X0),
                                           s.y + static_cast<float>(m_Y0))) {
                // Its lines in one outline, about the same centre.
            } else if (r->IsText() && text.find_first_of("\r\n") != std::string::npos) {
                m_Out << "var " << name << " = D.c();" << kOwnEol;
                const CShapeFont* font = d.GetFont();
                const int step = font ? static_cast<int>(static_cast<float>(font->GetLineHeight()) *
                                                         (static_cast<float>(d.GetFontSize()) / 51.0f) *
                                                         (static_cast<float>(d.GetLineSpacing()) / 100.0f))
                                      : d.GetFontSize();
                float y = static_cast<float>(-cy);
                std::size_t from = 0;
                std::string all;
                for (std::size_t i = 0; i < text.size(); ++i)
                    if (text[i] == '\r') {
                        all += '\n';
                        if (i + 1 < text.size() && text[i + 1] == '\n')
                            ++i;
                    } else {
                        all += text[i];
                    }
                for (int lines = 0; lines < 1000 && from <= all.size(); ++lines) {
                    const std::size_t end = std::min(all.find('\n', from), all.size());
                    const std::string line = all.substr(from, end - from);
                    if (!line.empty()) {
                        const std::string ln = "l_" + std::to_string(m_Line++);
                        DeclareText(m_Out, *r, ln, line, static_cast<float>(-cx), y, true, colour);
                        m_Out << name << ".addChild(" << ln << ");" << kOwnEol;
                    }
                    y += static_cast<float>(step);
                    from = end + 1;
                }
            } else if (!Declare(*r, name, wrapper, colour, scaling, cx, cy)) {
                Skip("object the own runtime cannot declare");
                return;
            }
            WriteTransitions(d, name, k, last, E);
            // Spins and turns, a half turn at a time.
            for (int i = 0; i < d.GetSpinRotateEffectCount(); ++i) {
                const CEffect* e = d.GetSpinRotateEffectAt(i);
                if (!e || !(e->IsSpin() || (e->IsRotate() && e->GetAllFramesFlag())) || e->GetDegrees() <= 0)
                    continue;
                const int half = static_cast<int>((std::max(0, m_Keys[k]->GetTweens()) + 1) * 180 / e->GetDegrees());
                if (half <= 0)
                    continue;
                int len = 0;
                for (int j = k; j <= last; ++j)
                    len += (j == last ? 0 : T(j)) + 1;
                const int turns = len / half, end = w + len;
                const bool dir = e->GetDirection() != 0;
                const std::string axis = dir ? "'scaleY'" : "'scaleX'";
                int a = w, b = a + half;
                for (int t = 0; t < turns; t += 2) {
                    if (e->IsSpin())
                        m_Out << name << ".t(" << a << "," << b << "," << axis << ",1,-1,Ease.IN_OUT_COS);" << kOwnEol;
                    else
                        m_Out << name << ".t(" << a << "," << b << ",'rotation',0," << (dir ? "-180" : "180") << ");"
                              << kOwnEol;
                    a = b, b = a + half;
                    if (e->IsSpin())
                        m_Out << name << ".t(" << a << "," << b << "," << axis << ",-1,1,Ease.IN_OUT_COS);" << kOwnEol;
                    else
                        m_Out << name << ".t(" << a << "," << b << ",'rotation'," << (dir ? "-180,-360" : "180,360")
                              << ");" << kOwnEol;
                    a = b, b = a + half;
                    if (a < end - 1 && end - 1 < b)
                        m_Out << name << ".t(" << a << "," << (end - 1) << ","
                              << (e->IsSpin() ? axis + ",1,1)" : std::string("'rotation',0,0);")) << kOwnEol;
                }
            }
            continue;
        }
        // A later key frame: each property that moves tweens from the last
        // key frame to the frame before this one.
        const int end = atLast ? w : w - 1;
        const int n = w - m;
        // A picture's eased span stands where the stage has it at each frame.
        const auto eased = picture ? m_PictureSteps.find(k - 1) : m_PictureSteps.end();
        const std::vector<Sample>* steps = eased != m_PictureSteps.end() ? &eased->second : nullptr;
        const auto stepAt = [&](int f) -> const Sample& { return f == m ? prev : f == w ? s : (*steps)[f - m - 1]; };
        if (s.x != prev.x || s.y != prev.y || started[0] || steps) {
            if (!started[0] && firstFrame < m)
                m_Out << name << ".t2(" << firstFrame << "," << (m - 1) << ",'x', " << IntText(firstSample.x) << ","
                      << IntText(firstSample.x) << ",'y', " << IntText(firstSample.y) << "," << IntText(firstSample.y) << ");"
                      << kOwnEol;
            started[0] = true;
            closing[0] = holdStart = w;
            for (int f = m; steps && f <= end; ++f)
                m_Out << name << ".t2(" << f << "," << f << ",'x', " << Real(stepAt(f).x) << "," << Real(stepAt(f).x)
                      << ",'y', " << Real(stepAt(f).y) << "," << Real(stepAt(f).y) << ");" << kOwnEol;
            if (!steps)
                m_Out << name << ".t2(" << m << "," << end << ",'x', " << IntText(prev.x) << ","
                      << IntText(atLast ? s.x : Short(prev.x, s.x, n)) << ",'y', " << IntText(prev.y) << ","
                      << IntText(atLast ? s.y : Short(prev.y, s.y, n)) << ");" << kOwnEol;
            prev.x = s.x, prev.y = s.y;
        }
        if (!scaling && (s.scaleX != prev.scaleX || s.scaleY != prev.scaleY ||
                         (started[1] && (s.scaleX != 1 || s.scaleY != 1)))) {
            started[1] = true;
            closing[1] = w;
            m_Out << name << ".t2(" << m << "," << end << ",'scaleX', " << Real(prev.scaleX) << ","
                  << Real(atLast ? s.scaleX : Short(prev.scaleX, s.scaleX, n)) << ",'scaleY', " << Real(prev.scaleY)
                  << "," << Real(atLast ? s.scaleY : Short(prev.scaleY, s.scaleY, n)) << ");" << kOwnEol;
            prev.scaleX = s.scaleX, prev.scaleY = s.scaleY;
        }
        if (s.rotation != prev.rotation || (started[2] && s.rotation != 0)) {
            started[2] = true;
            closing[2] = w;
            m_Out << name << ".t(" << m << "," << end << ",'rotation', " << Real(prev.rotation) << ","
                  << Real(atLast ? s.rotation : Short(prev.rotation, s.rotation, n)) << ");" << kOwnEol;
            prev.rotation = s.rotation;
        }
        const bool fades = steps && std::any_of(steps->begin(), steps->end(),
                                                [&](const Sample& at) { return at.alpha != prev.alpha; });
        if (s.alpha != prev.alpha || (started[3] && s.alpha < 1) || fades) {
            started[3] = true;
            closing[3] = w;
            for (int f = m; steps && f <= end; ++f)
                m_Out << name << ".t(" << f << "," << f << ",'alpha', " << Real(stepAt(f).alpha) << ","
                      << Real(stepAt(f).alpha) << ");" << kOwnEol;
            if (!steps)
                m_Out << name << ".t(" << m << "," << end << ",'alpha', " << Real(prev.alpha) << ","
                      << Real(atLast ? s.alpha : Short(prev.alpha, s.alpha, n)) << ");" << kOwnEol;
            prev.alpha = s.alpha;
        }
        if (!unfilled && (s.colour != prev.colour || (started[4] && s.colour != firstSample.colour))) {
            started[4] = true;
            closing[4] = w;
            m_Out << name << ".t(" << m << "," << end << (isText ? ",'color', " : ",'src[4]', ") << "0x"
                  << Hex6(prev.colour) << ",0x" << Hex6(atLast ? s.colour : ShortColour(prev.colour, s.colour, n))
                  << kColourTail << ");" << kOwnEol;
            prev.colour = s.colour;
        }
    }
    if (!appeared)
        return;
    const int w = m_S[last];
    const Sample& s = lastSample;
    if (!started[0])
        m_Out << name << ".t2(" << closing[0] << "," << w << ",'x'," << IntText(prev.x) << "," << IntText(s.x) << ",'y',"
              << IntText(prev.y) << "," << IntText(s.y) << ");" << kOwnEol;
    if (!started[3] && prev.alpha < 1)
        m_Out << name << ".t(" << closing[3] << "," << w << ",'alpha', " << Real(prev.alpha) << "," << Real(s.alpha)
              << ");" << kOwnEol;
    if (!started[2] && s.rotation != 0)
        m_Out << name << ".t(" << closing[2] << "," << w << ",'rotation', " << Real(prev.rotation) << ","
              << Real(s.rotation) << ");" << kOwnEol;
    if (!scaling && !started[1] && (s.scaleX != 1 || s.scaleY != 1))
        m_Out << name << ".t2(" << closing[1] << "," << w << ",'scaleX', " << Real(prev.scaleX) << ","
              << Real(s.scaleX) << ",'scaleY', " << Real(prev.scaleY) << "," << Real(s.scaleY) << ");" << kOwnEol;
    WriteMaskOf(d, name, first, last);
    m_Out << "root.addChild(" << name;
    if (visibleFrom != 0 || !gaps.empty() || last + 1 < m_K) {
        m_Out << "," << visibleFrom << ",";
        for (const auto& [g1, g2] : gaps)
            m_Out << (g1 - 1) << "," << (g2 + 1) << ",";
        m_Out << E;
    }
    m_Out << ");" << kOwnEol;
}

void OwnWriter::Write()
{
    for (int i = 0; i < m_Movie.GetKeyFrameCount(); ++i)
        if (CVKeyFrame* frame = m_Movie.m_KeyFrames.GetAt(i); frame && !frame->IsGroup())
            m_Keys.push_back(frame);
    m_K = static_cast<int>(m_Keys.size());
    if (m_K == 0)
        return;
    m_S.assign(m_K + 1, 0);
    for (int k = 0; k < m_K; ++k)
        m_S[k + 1] = m_S[k] + T(k) + 1;
    for (int k = 0; k < m_K; ++k) {
        CVKeyFrame* frame = m_Keys[k];
        for (int i = 0; i < frame->GetActionCount(); ++i)
            if (CAction* action = frame->GetActionAt(i))
                action->WriteHtml5FrameScript("root", m_S[k], m_Out, &m_Movie);
        for (int i = 0; i < frame->GetSoundCount(); ++i)
            if (const CSwfSound* sound = frame->GetSoundAt(i)) {
                const std::string id = PageAudioElement(m_C, *sound);
                if (!id.empty())
                    m_Out << "root.sound({at:" << m_S[k] << ", id:\"" << id << "\"});" << kOwnEol;
            }
    }
    // Objects in the order the stage draws them: each definition where a key
    // frame first draws it.
    std::vector<CShapeParent*> order;
    for (CVKeyFrame* frame : m_Keys)
        for (ShapeByFrame* r : DrawnRecords(*frame)) {
            CShapeParent* d = r ? r->GetShape() : nullptr;
            if (d && std::find(order.begin(), order.end(), d) == order.end())
                order.push_back(d);
        }
    // Stacked by depth, as the movie stacks them, whichever key frame first
    // shows them.
    std::stable_sort(order.begin(), order.end(),
                     [](const CShapeParent* a, const CShapeParent* b) { return a->GetLevel() < b->GetLevel(); });
    for (CShapeParent* d : order) {
        if (!d->m_Visible || ClipsOnPage(*d) ||
            std::find(m_C.elements.begin(), m_C.elements.end(), d) != m_C.elements.end())
            continue;
        const bool handled = d->IsText() || d->IsButton() || d->GetFillBitmap() || d->IsNonText() ||
                             d->IsVectorShape() || IsPlainClip(*d);
        if (!handled) {
            Skip(KindShownName(d->GetRuntimeClass()) + " on the own runtime");
            continue;
        }
        WriteObject(*d);
    }
}

}  // namespace

int OwnTimelineFrameCount(CZevMovie& movie)
{
    std::vector<const CVKeyFrame*> keys;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i); frame && !frame->IsGroup())
            keys.push_back(frame);
    int n = 1;
    for (std::size_t k = 0; k + 1 < keys.size(); ++k)
        n += std::max(0, keys[k]->GetTweens()) + 1;
    return n;
}

void WriteHtml5Timeline(TimelineContext& context, CZevMovie& movie, int x0, int y0)
{
    OwnWriter(context, movie, x0, y0).Write();
}

}  // namespace html5
