#include "export/html5/script/TimelineScript.h"

#include <charconv>
#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/ZevDoc.h"
#include "export/html5/script/Escape.h"
#include "export/html5/page/MediaNames.h"
#include "export/html5/script/ClipWalkers.h"
#include "export/html5/script/KeyFrameEffect.h"
#include "export/html5/script/TextOutline.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/DocumentHost.h"
#include "model/sound/SwfSound.h"
#include "export/swf/ShapeTags.h"
#include "format/swf/SwfRecords.h"
#include "model/action/Action.h"
#include "model/action/ActionOutput.h"
#include "model/effect/Effect.h"
#include "model/effect/EffectFactory.h"
#include "model/easing/EasingEqn.h"
#include "model/gradient/Gradient.h"
#include "model/tween/TweenShapeWV.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/tween/TweenFrameIndex.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeDraw.h"
#include "model/shape/ShapeParent.h"
#include "model/effect/ComponentSkin.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/Messages.h"
#include "model/font/Glyph.h"
#include "model/font/ShapeFont.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/movie/SymbolPlacement.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/TweenShape.h"
#include "model/vertex/VertexByFrame.h"

namespace html5 {

std::size_t FormatPathNumber(double value, int precision, char* buf, float* parsed)
{
    if (std::fabs(value) < 0.001)
        value = 0;
    const int digits = precision ? 2 : 1;
    const double scale = digits == 2 ? 100.0 : 10.0;
    const bool negative = value < 0;
    // Rounding the scaled value gives the digits of a correctly rounded
    // fixed form unless it lies near a half, where the product's own
    // rounding could tip it: those, and values too large for the margin,
    // go through to_chars.
    if (std::fabs(value) < 1e7) {
        const double scaled = std::fabs(value) * scale;
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 1e-6) {
            const auto n = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            const uint64_t unit = digits == 2 ? 100 : 10;
            char* at = buf;
            if (negative)
                *at++ = '-';
            at = std::to_chars(at, buf + 32, n / unit).ptr;
            if (const auto rest = static_cast<unsigned>(n % unit)) {
                *at++ = '.';
                if (digits == 2) {
                    *at++ = static_cast<char>('0' + rest / 10);
                    if (rest % 10)
                        *at++ = static_cast<char>('0' + rest % 10);
                } else {
                    *at++ = static_cast<char>('0' + rest);
                }
            }
            if (parsed) {
                // n / unit is the text's value; its double lies far closer
                // to it than any half-way point between two floats (below
                // 2^24), so the float is the one reading the text gives.
                const auto f = static_cast<float>(static_cast<double>(n) / static_cast<double>(unit));
                *parsed = negative ? -f : f;
            }
            return static_cast<std::size_t>(at - buf);
        }
    }
    // The digits printf's "%.2f" / "%.1f" gives, trailing zeros dropped.
    char* end = std::to_chars(buf, buf + 400, value, std::chars_format::fixed, digits).ptr;
    if (std::find(buf, end, '.') != end) {
        while (end > buf && end[-1] == '0')
            --end;
        if (end > buf && end[-1] == '.')
            --end;
    }
    if (parsed) {
        *parsed = 0;
        std::from_chars(buf, end, *parsed);
    }
    return static_cast<std::size_t>(end - buf);
}

std::string PathNumber(double value, int precision)
{
    // A page script formats every point of every outline.
    char buf[400];
    return std::string(buf, FormatPathNumber(value, precision, buf, nullptr));
}

std::string ShortNumber(double value) { return PathNumber(value, 1); }

namespace {

// A decimal number's digits as an integer at `places` decimals; false for
// any other text.
bool ScaledDecimal(const std::string& text, int places, long long& out)
{
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    i += negative ? 1 : 0;
    long long v = 0;
    int decimals = -1, digits = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (text[i] < '0' || text[i] > '9' || ++digits > 15)
            return false;
        v = v * 10 + (text[i] - '0');
        decimals += decimals >= 0 ? 1 : 0;
    }
    if (digits == 0 || std::max(decimals, 0) > places)
        return false;
    for (int d = std::max(decimals, 0); d < places; ++d)
        v *= 10;
    out = negative ? -v : v;
    return true;
}

}  // namespace

std::string DecimalDifference(const std::string& a, const std::string& b)
{
    constexpr int kPlaces = 6;
    long long x = 0, y = 0;
    if (!ScaledDecimal(a, kPlaces, x) || !ScaledDecimal(b, kPlaces, y))
        return {};
    long long d = x - y;
    std::string text = d < 0 ? "-" : "";
    d = d < 0 ? -d : d;
    long long whole = d, fraction = 0;
    for (int i = 0; i < kPlaces; ++i)
        whole /= 10;
    fraction = d - whole * 1000000;
    text += std::to_string(whole);
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits = std::string(static_cast<std::size_t>(kPlaces) - digits.size(), '0') + digits;
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return text == "-0" ? "0" : text;
}

std::string KindShownName(std::string_view runtimeClass)
{
    std::string_view kind = runtimeClass;
    if (kind.size() > 1 && kind[0] == 'C' && std::isupper(static_cast<unsigned char>(kind[1])))
        kind.remove_prefix(1);
    if (kind.size() > 7 && kind.substr(kind.size() - 7) == "ByFrame")
        kind.remove_suffix(7);
    std::string out;
    for (std::size_t i = 0; i < kind.size(); ++i) {
        const auto c = static_cast<unsigned char>(kind[i]);
        // A new word at each capital that follows a small letter or starts
        // one ("HTMLText" is "html text").
        const bool lowerBefore = i > 0 && std::islower(static_cast<unsigned char>(kind[i - 1]));
        const bool lowerAfter = i + 1 < kind.size() && std::islower(static_cast<unsigned char>(kind[i + 1]));
        if (i > 0 && std::isupper(c) && (lowerBefore || lowerAfter))
            out += ' ';
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

std::string PlainFloat(double value)
{
    if (!std::isfinite(value))
        value = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

std::string ColorHex6(unsigned color)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return buf;
}

std::string ColorHex(unsigned color)
{
    const std::string hex = ColorHex6(color);
    if (hex == "ffffff")
        return "FFF";
    if (hex == "000000")
        return "000";
    return hex;
}

std::string CanvasColor(unsigned color, int transparency)
{
    if (transparency <= 0)
        return "#" + ColorHex(color);
    const double alpha = transparency >= 255 ? 0.0 : 1.0 - transparency / 255.0;
    return "rgba(" + std::to_string(color & 0xFF) + "," + std::to_string((color >> 8) & 0xFF) + "," +
           std::to_string((color >> 16) & 0xFF) + "," + ShortNumber(alpha) + ")";
}

namespace {

// What a vector declaration draws besides its outline.
struct VectorStyle {
    bool filled = false;
    unsigned fill = 0;
    int fillTransparency = 0;
    const CGradient* gradient = nullptr;
    // The gradient square's box, in page pixels.
    float boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
    float thickness = 0;
    unsigned border = 0;
    int borderTransparency = 0;
    bool closed = true;
    // A bitmap fill: its asset name and its transform (scale x, skew b,
    // skew c, scale y, place) in page pixels.
    std::string image;
    float bitmapTerms[6] = {1, 0, 0, 1, 0, 0};
    // The definition whose drop shadow the object casts.
    const CShapeParent* shadow = nullptr;
    // A key frame's transparency (a fade) over every band of its gradient,
    // as the stage draws it; an in-between's gradient has it in its bands.
    int gradientTransparency = 0;
};

// The gradient's square in page pixels, from its box less the page's
// offset: scale x, skew b, skew c, scale y, place.
void GradientTerms(const CGradient& g, const VectorStyle& s, float ox, float oy, float t[6])
{
    const float w = s.boxWidth, h = s.boxHeight;
    t[0] = g.m_ScaleX * 0.5f * w;
    t[1] = w * (g.m_RotateSkew0 * 0.5f);
    t[2] = h * (g.m_RotateSkew1 * 0.5f);
    t[3] = g.m_ScaleY * 0.5f * h;
    t[4] = s.boxLeft + w * g.m_CenterX - ox;
    t[5] = s.boxTop + h * g.m_CenterY - oy;
}

// An in-between's gradient, in its square of the step's box; null for a
// plain fill.
std::unique_ptr<CGradient> StepGradientStyle(CTweenShape& tween, int step, VectorStyle& s)
{
    std::unique_ptr<CGradient> g = StepGradient(tween, step);
    if (g) {
        PixelRect box;
        tween.GetFrameBoundsWithEffects(box, IntPoint{}, 1.0f, step);
        s.gradient = g.get();
        s.boxLeft = static_cast<float>(box.left);
        s.boxTop = static_cast<float>(box.top);
        s.boxWidth = static_cast<float>(box.Width());
        s.boxHeight = static_cast<float>(box.Height());
    }
    return g;
}

// The band of a tapered line as the stage draws a key frame's: opaque in the
// line colour, with no line and no shadow of its own.
VectorStyle TaperedBandStyle(const ShapeByFrame& record)
{
    VectorStyle s;
    s.filled = true;
    s.fill = record.GetOutlineColor();
    return s;
}

// The line that places an object drawn in its own coordinates; a place
// within a thousandth of nought is nought.
std::string PositionLine(const std::string& name, float x, float y)
{
    auto snapped = [](float v) { return std::fabs(v) < 0.001f ? 0.0f : v; };
    return name + ".set({x:" + PlainFloat(snapped(x)) + ",y:" + PlainFloat(snapped(y)) + "});\r\n";
}

// The drop shadow of a definition cast by the object `v`, as a CreateJS
// shadow; empty without one. A mask casts none.
std::string ShadowLine(const CShapeParent& d, const std::string& v)
{
    if (!d.HasShadow() || d.IsMask())
        return {};
    const unsigned c = d.GetShadowColor();
    const int t = d.GetShadowTransparency();
    const double alpha = t <= 0 ? 1.0 : t >= 255 ? 0.0 : 1.0 - t / 255.0;
    return v + ".shadow=new createjs.Shadow(\"rgba(" + std::to_string(c & 0xFF) + "," +
           std::to_string((c >> 8) & 0xFF) + "," + std::to_string((c >> 16) & 0xFF) + "," + PlainFloat(alpha) + ")\"," +
           std::to_string(d.GetShadowOffsetX()) + "," + std::to_string(d.GetShadowOffsetY()) + ",5);\r\n";
}

}  // namespace

KeyFrameEffect KeyFrameEffectOf(const ShapeByFrame& record, const CTweenShape* tween, int step)
{
    KeyFrameEffect k;
    k.body = record.GetBodyTransparency();
    k.border = record.GetOutlineTransparency();
    const CShapeParent* d = record.GetShape();
    if (!d || d->m_AppearanceCount <= 0)
        return k;
    ShapeDrawRequest request;
    if (tween) {
        // A step's effects are the tween's, its fades in its transparency.
        k.body = tween->GetBodyTransparencyAt(step);
        k.border = tween->GetBorderTransparencyAt(step);
        if (d->GetTransitionCount() > 0)
            request.effectScale = tween->GetZoomAt(step);
        if (d->GetSpinRotateEffectCount() > 0) {
            request.effectScaleX = tween->GetScaleXFactorAt(step);
            request.effectScaleY = tween->GetScaleYFactorAt(step);
            if (tween->HasRotateEffect()) {
                request.effectRotation1 = tween->GetSkew0FactorAt(step);
                request.effectRotation2 = tween->GetSkew1FactorAt(step);
            }
        }
    } else {
        for (int i = 0; i < d->GetTransitionCount(); ++i)
            if (const CEffect* effect = d->GetTransitionAt(i))
                effect->ApplyTransparency(record.m_EffectFrame, 0, d->m_AppearanceCount, 0, k.body, k.border);
    }
    const EffectTransform e = record.ApplyEffectTransform(request);
    if (e.scale == 1.0f && e.scaleX == 1.0f && e.scaleY == 1.0f && e.rotation1 == 0.0f &&
        e.rotation2 == 0.0f)
        return k;
    k.moves = true;
    if (const auto* vector = dynamic_cast<const ShapeWVByFrame*>(&record); vector && d->HasRotateEffect()) {
        PixelRect box;
        vector->GetEffectBoundingRect(box, IntPoint{0, 0}, 1.0f, request);
        k.turnsGradient = true;
        k.turn[0] = e.scaleX, k.turn[1] = e.scaleY, k.turn[2] = e.rotation1, k.turn[3] = e.rotation2;
        k.box[0] = static_cast<float>(box.left), k.box[1] = static_cast<float>(box.top);
        k.box[2] = static_cast<float>(box.right), k.box[3] = static_cast<float>(box.bottom);
    }
    k.a = e.scale * e.scaleX;
    k.c = e.scale * e.rotation1;
    k.b = e.scale * e.rotation2;
    k.d = e.scale * e.scaleY;
    // The centre the draw turns and scales about.
    CRect box;
    record.GetBoundingRect(box, CPoint{}, 1.0f);
    k.cx = static_cast<float>(box.left + box.right) / 2.0f;
    k.cy = static_cast<float>(box.top + box.bottom) / 2.0f;
    return k;
}

void StepPictureTerms(CTweenShape& tween, int step, double (&terms)[6])
{
    const double A = tween.GetBitmapScaleXAt(step, false), B = tween.GetBitmapScaleYAt(step, false);
    const double C = tween.GetBitmapSkew0At(step, false), D = tween.GetBitmapSkew1At(step, false);
    const auto tx = static_cast<float>(tween.GetBitmapXAt(step, false));
    const auto ty = static_cast<float>(tween.GetBitmapYAt(step, false));
    CTweenShape::EffectTransform e;
    e.refX = tx / 2.0f;
    e.refY = ty / 2.0f;
    tween.ComputeEffectTransform(e, step, false);
    const double k = e.zoom, a = e.sx, b = e.k0, c = e.k1, d = e.sy;
    terms[0] = (A * a + C * b) * k;
    terms[1] = (C * d + A * c) * k;
    terms[2] = (D * a + B * b) * k;
    terms[3] = (B * d + D * c) * k;
    terms[4] = (tx / 2.0 + e.dx) * k * a + e.refX * k + (ty / 2.0 + e.dy) * k * b;
    terms[5] = (ty / 2.0 + e.dy) * k * d + e.refY * k + (tx / 2.0 + e.dx) * k * c;
}

std::unique_ptr<CGradient> StepGradient(CTweenShape& tween, int step)
{
    std::unique_ptr<CGradient> g = StepBandsGradient(tween, step);
    if (g && (tween.HasRotateEffect() || tween.HasSpinningGroup())) {
        CTweenShape::EffectTransform e;
        e.refX = tween.m_fStartX;
        e.refY = tween.m_fStartY;
        tween.ComputeEffectTransform(e, step, false);
        g->SetTerms(g->TermsTurnedBy(e.sx, e.sy, e.k0, e.k1));
    }
    return g;
}

std::unique_ptr<CGradient> TurnedGradient(const CGradient& g, const KeyFrameEffect& k)
{
    if (!k.turnsGradient)
        return nullptr;
    std::unique_ptr<CGradient> turned = g.Clone();
    turned->SetTerms(g.TermsTurnedBy(k.turn[0], k.turn[1], k.turn[2], k.turn[3]));
    return turned;
}

void ApplyToOutline(const KeyFrameEffect& k, SwfOutline& o)
{
    if (!k.moves)
        return;
    for (SwfOutlineVertex& v : o.Vertices) {
        k.MapTwips(v.X, v.Y);
        if (v.Curve)
            k.MapTwips(v.ControlX, v.ControlY);
    }
}

namespace {

// The audio element of a sound, written once per page: its id, or empty
// when its file cannot stand in the page's folder.
std::string PageAudioElementIn(TimelineContext& context, const CSwfSound& sound)
{
    if (auto found = context.soundIds.find(&sound); found != context.soundIds.end())
        return found->second;
    std::string& id = context.soundIds[&sound];
    const std::string resolved = MediaSource(sound.GetFileName());
    std::string problem;
    const std::string name = PageMediaName(context.media, sound.GetFileName(), problem);
    if (name.empty()) {
        ++context.skipped["sound: " + problem];
        return id;
    }
    id = "aud" + std::to_string(context.soundIds.size() - 1);
    context.mediaFiles.emplace_back(resolved, name);
    std::string ext = std::filesystem::path(name).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::pair<const char*, const char*> kTypes[] = {{".mp3", "audio/mpeg"}, {".wav", "audio/wav"},
                                                                 {".ogg", "audio/ogg"}};
    std::ostringstream& a = context.audio;
    a << "<audio preload=\"auto\" id=\"" << id << "\"" << (sound.m_bShowControls ? " controls=\"controls\"" : "")
      << ">\r\n";
    const char* type = nullptr;
    for (const auto& [e, t] : kTypes)
        if (ext == e)
            type = t;
    if (!type) {
        a << "  <source src=\"" << HtmlEscape(UrlPath(name)) << "\" />\r\n";
    } else {
        a << "  <source src=\"" << HtmlEscape(UrlPath(name)) << "\" type=\"" << type << "\">\r\n";
        // The same sound in the other formats, when they lie beside it.
        for (const auto& [e, t] : kTypes) {
            if (ext == e)
                continue;
            const std::filesystem::path other = std::filesystem::path(resolved).replace_extension(e);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(other, ec))
                continue;
            const std::string otherName = std::filesystem::path(name).replace_extension(e).generic_string();
            context.mediaFiles.emplace_back(other.string(), otherName);
            a << "  <source src=\"" << HtmlEscape(UrlPath(otherName)) << "\" type=\"" << t << "\">\r\n";
        }
    }
    a << "  If you are reading this, it is because your browser does not support the HTML5 audio element.\r\n"
      << "</audio>\r\n";
    return id;
}

// The outline of a vector declaration as M, L and Q items; the closing
// segment of each contour follows it, uncounted, so that an open outline
// can be stroked open. Which items are numbers, their values, and the
// markers in order, tell whether two outlines tween value by value.
struct PathItems {
    std::vector<std::string> items;
    std::vector<std::size_t> numbers;
    std::vector<float> values;
    std::string layout;
    int count = 0, closingCurve = 0;
};

PathItems MakePathItems(const SwfOutline& o, float ox, float oy, int precision)
{
    PathItems p;
    // At most five items and four numbers a vertex, and a closing item.
    p.items.reserve(o.Vertices.size() * 5 + 5);
    p.numbers.reserve(o.Vertices.size() * 4 + 4);
    p.values.reserve(o.Vertices.size() * 4 + 4);
    auto number = [&](int32_t twips, float offset) {
        char text[400];
        float parsed = 0;
        const std::size_t size = FormatPathNumber(twips / 20.0 - offset, precision, text, &parsed);
        p.numbers.push_back(p.items.size());
        p.values.push_back(parsed);
        p.items.emplace_back(text, size);
    };
    auto item = [&](const char* marker, std::initializer_list<std::pair<int32_t, float>> values) {
        p.items.push_back(marker);
        p.layout += marker;
        for (const auto& [v, offset] : values)
            number(v, offset);
    };
    std::size_t contour = 0;
    auto closeContour = [&]() {
        const SwfOutlineVertex& p0 = o.Vertices[contour];
        if (p0.Curve)
            item("Q", {{p0.ControlX, ox}, {p0.ControlY, oy}, {p0.X, ox}, {p0.Y, oy}});
        else
            item("L", {{p0.X, ox}, {p0.Y, oy}});
    };
    for (std::size_t i = 0; i < o.Vertices.size(); ++i) {
        const SwfOutlineVertex& v = o.Vertices[i];
        const bool starts = i == 0 || v.Restart;
        if (starts) {
            if (i > 0)
                closeContour();
            contour = i;
            item("M", {{v.X, ox}, {v.Y, oy}});
            p.count += 3;
            if (v.Curve) {
                if (i == 0)
                    p.closingCurve = 1;
                continue;
            }
        } else if (v.Curve) {
            item("Q", {{v.ControlX, ox}, {v.ControlY, oy}, {v.X, ox}, {v.Y, oy}});
            p.count += 5;
            continue;
        }
        item("L", {{v.X, ox}, {v.Y, oy}});
        p.count += 3;
    }
    if (!o.Vertices.empty())
        closeContour();
    return p;
}

// The easing argument of a step: empty for a straight one.
std::string EaseText(const char* ease)
{
    return ease ? std::string(",") + ease : std::string();
}

// Appends one step to a chain of `name`, the chain begun on its first step:
// a wait from the chain's last step to `from`, then `step` over `frames`;
// the chain's last step then ends at `to`.
void ChainStep(std::string& chain, int& end, const std::string& timeline, const std::string& name, int from, int to,
               const std::string& step, int frames, const char* ease = nullptr)
{
    if (chain.empty())
        chain = timeline + ".tw(Tw.get(" + name + ")";
    if (from > end)
        chain += ".w(" + std::to_string(from - end) + ")";
    chain += ".t({" + step + "}," + std::to_string(frames) + EaseText(ease) + ")";
    end = to;
}

// The runtime's easing function of the same curve as the stage's easing
// `kind`; null for linear and for the kinds a page samples frame by frame.
const char* RuntimeEaseName(int kind)
{
    static const char* const kNames[] = {
        nullptr,
        "createjs.Ease.quadIn",   "createjs.Ease.quadOut",   "createjs.Ease.quadInOut",
        "createjs.Ease.cubicIn",  "createjs.Ease.cubicOut",  "createjs.Ease.cubicInOut",
        "createjs.Ease.quartIn",  "createjs.Ease.quartOut",  "createjs.Ease.quartInOut",
        "createjs.Ease.quintIn",  "createjs.Ease.quintOut",  "createjs.Ease.quintInOut",
        "createjs.Ease.sineIn",   "createjs.Ease.sineOut",   "createjs.Ease.sineInOut",
        nullptr,                  nullptr,                   nullptr,
        "createjs.Ease.circIn",   "createjs.Ease.circOut",   "createjs.Ease.circInOut",
        nullptr,                  nullptr,                   nullptr,
        nullptr,                  nullptr,                   nullptr,
        "createjs.Ease.bounceIn", "createjs.Ease.bounceOut", "createjs.Ease.bounceInOut",
    };
    return kind > 0 && kind < static_cast<int>(std::size(kNames)) ? kNames[kind] : nullptr;
}

// One step of a path number's chain: a wait (no value) or a morph to the
// value over its frames.
struct NumberStep {
    std::string value;
    int frames = 0;
    // The runtime's easing of the step, null for a straight one.
    const char* ease = nullptr;
};

std::string StepsText(const std::vector<NumberStep>& steps)
{
    std::string text;
    for (const NumberStep& step : steps)
        text += step.value.empty() ? ".w(" + std::to_string(step.frames) + ")"
                                   : ".m(" + step.value + "," + std::to_string(step.frames) + EaseText(step.ease) + ")";
    return text;
}

// The morph steps of one path number, by frame (none where another
// outline of the object shows): from the key frame's value a straight run
// up to the next key frame is one step, any other span a step a frame, and
// the number holds where it does not change. Empty when it never changes.
std::vector<NumberStep> NumberSteps(const std::vector<std::optional<float>>& values, const std::vector<int>& keyStarts,
                                    int precision)
{
    std::size_t c = 0;
    while (c < values.size() && !values[c])
        ++c;
    if (c == values.size())
        return {};
    std::vector<NumberStep> steps;
    std::size_t end = 0;
    auto next = [&](std::size_t from) {
        std::size_t f = from + 1;
        while (f < values.size() && !values[f])
            ++f;
        return f;
    };
    auto straight = [&](std::size_t a, std::size_t b) {
        for (std::size_t f = a + 1; f < b; ++f)
            if (values[f] && std::fabs(*values[a] + (*values[b] - *values[a]) * static_cast<float>(f - a) /
                                                       static_cast<float>(b - a) - *values[f]) > 0.15f)
                return false;
        return true;
    };
    for (std::size_t h = next(c); h < values.size(); h = next(c)) {
        // The span's end: the next key frame's start.
        const auto bound = std::upper_bound(keyStarts.begin(), keyStarts.end(), static_cast<int>(c));
        const std::size_t limit = bound == keyStarts.end() ? values.size() - 1 : static_cast<std::size_t>(*bound);
        std::size_t g = h;
        if (h <= limit) {
            std::size_t far = h;
            for (std::size_t f = next(h); f <= limit && f < values.size(); f = next(f))
                far = f;
            if (far > h && straight(c, far))
                g = far;
        }
        const std::string from = PathNumber(*values[c], precision), to = PathNumber(*values[g], precision);
        if (to != from) {
            if (c > end)
                steps.push_back({{}, static_cast<int>(c - end)});
            steps.push_back({to, static_cast<int>(g - c)});
            end = g;
        }
        c = g;
    }
    return steps;
}

// The morph chain of one path number, as its key frames come: a step to
// each change, the frames it holds between changes written as one step to
// the value it holds.
struct MorphValue {
    float last = 0;
    int stepEnd = 0, sameRun = 0, held = 0;
    bool started = false;
    // The easing of the span the number last stepped or held in.
    const char* ease = nullptr;
    std::vector<NumberStep> steps;  // the chain's

    // The number's value at the key frame at frame `to`, reached over
    // `frames` from frame `from`, the span eased by `spanEase`.
    void Take(float value, int from, int to, int frames, const char* spanEase, int precision)
    {
        const bool changed = value != last;
        if (!changed && !started)
            return;
        const std::string number = PathNumber(value, precision);
        if (!started) {
            steps.clear();
            if (from != stepEnd)
                steps.push_back({{}, from - stepEnd});
            steps.push_back({number, frames, spanEase});
            sameRun = held = 0;
        } else {
            sameRun = changed ? 0 : sameRun + 1;
            if (sameRun == 0) {
                if (held > 0)
                    steps.push_back({PathNumber(last, precision), held, ease});
                held = 0;
                if (from != stepEnd)
                    steps.push_back({{}, from - stepEnd});
                steps.push_back({number, frames, spanEase});
            } else if (sameRun == 1) {
                held = frames;
            } else {
                held += frames;
            }
        }
        stepEnd = to;
        started = true;
        last = value;
        ease = spanEase;
    }
};

// Chains of path numbers ("$:" targets), written once all of a shape's are
// known: numbers whose chains wait and step alike share one chain with an
// array of the numbers and one of their values at each step. A moving
// outline of many corners is then one chain, not a chain per number.
class NumberChains {
public:
    void Add(std::size_t number, std::vector<NumberStep> steps) { m_Chains.push_back({number, std::move(steps)}); }
    // Without `grouped` each number has a chain of its own.
    void Write(std::ostream& out, const std::string& timeline, const std::string& name, bool grouped = true) const
    {
        // Chains wait and step alike when their steps' kinds and frames are
        // the same.
        auto alike = [](const std::vector<NumberStep>& a, const std::vector<NumberStep>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const NumberStep& x, const NumberStep& y) {
                return x.value.empty() == y.value.empty() && x.frames == y.frames && x.ease == y.ease;
            });
        };
        std::vector<bool> written(m_Chains.size(), false);
        for (std::size_t i = 0; i < m_Chains.size(); ++i) {
            if (written[i])
                continue;
            std::vector<std::size_t> group{i};
            for (std::size_t j = i + 1; j < m_Chains.size() && grouped; ++j)
                if (!written[j] && alike(m_Chains[j].second, m_Chains[i].second))
                    group.push_back(j);
            for (std::size_t j : group)
                written[j] = true;
            out << timeline << ".tw(Tw.get(" << name << ",{$:";
            if (group.size() == 1) {
                out << m_Chains[i].first << "})" << StepsText(m_Chains[i].second) << ");\r\n";
                continue;
            }
            out << "[";
            for (std::size_t j = 0; j < group.size(); ++j)
                out << (j ? "," : "") << m_Chains[group[j]].first;
            out << "]})";
            // After the first step each is written as its change (`d`):
            // short, and alike where an outline moves as one.
            // The step before's morph, by its place in the chains.
            std::optional<std::size_t> before;
            for (std::size_t k = 0; k < m_Chains[i].second.size(); ++k) {
                const NumberStep& step = m_Chains[i].second[k];
                if (step.value.empty()) {
                    out << ".w(" << step.frames << ")";
                    continue;
                }
                std::vector<std::string> row;
                for (std::size_t j = 0; j < group.size() && before; ++j) {
                    const std::vector<NumberStep>& steps = m_Chains[group[j]].second;
                    row.push_back(DecimalDifference(steps[k].value, steps[*before].value));
                    if (row.back().empty()) {
                        row.clear();
                        break;
                    }
                }
                const bool changes = !row.empty();
                if (!changes)
                    for (std::size_t j : group)
                        row.push_back(m_Chains[j].second[k].value);
                out << (changes ? ".d([" : ".m([");
                for (std::size_t j = 0; j < row.size(); ++j)
                    out << (j ? "," : "") << row[j];
                out << "]," << step.frames << EaseText(step.ease) << ")";
                before = k;
            }
            out << ");\r\n";
        }
    }

private:
    std::vector<std::pair<std::size_t, std::vector<NumberStep>>> m_Chains;
};

class TimelineWriter {
public:
    TimelineWriter(TimelineContext& c, CZevMovie& movie, std::string timeline, float ox, float oy)
        : m_C(c), m_Out(c.out), m_Movie(movie), m_Timeline(std::move(timeline)), m_OffsetX(ox), m_OffsetY(oy)
    {
    }

    void Write();
    void WriteTimeline();

private:
    TimelineContext& m_C;
    std::ostream& m_Out;
    CZevMovie& m_Movie;
    std::string m_Timeline;
    float m_OffsetX, m_OffsetY;
    // Frame of each key frame (groups: -1) and the frame count.
    std::vector<int> m_Start;
    std::vector<int> m_KeyIndex;
    // Placed objects by definition: their name, the last key frame (in
    // m_KeyIndex) that held them and the mask they are drawn through.
    struct Instance {
        std::string name;
        std::size_t last = 0;
        const CShapeParent* mask = nullptr;
    };
    std::map<const CShapeParent*, Instance> m_Instances;
    int m_FrameCount = 0;
    // One frame index for all the tweens the timeline builds: each build
    // with an index of its own walked every key frame again.
    CTimelineTweens m_Tweens{m_Movie};
    CFrameTweens TweensOf(int keyIndex) { return m_Tweens.Build(keyIndex); }

    void Skip(const std::string& kind) { ++m_C.skipped[kind]; }
    void WriteFrameActions();
    // Declares one record as `name`; false when the page cannot show it.
    // `effect`: a tween's effects at the record's step, where the record
    // alone does not know them.
    // With `place` an outline is drawn about the record's translation and
    // a line of its own places it; without, its points are less (ox, oy).
    bool Declare(ShapeByFrame& record, const std::string& name, float ox, float oy, std::ostream* to = nullptr,
                 const KeyFrameEffect* effect = nullptr, bool place = true);
    // The picture fill of a tween at a step, as the stage lays it.
    void StepPicture(CTweenShape& tween, int step, VectorStyle& s) const;
    bool DeclareVector(const std::string& name, const SwfOutline& o, const VectorStyle& s, bool mask, float ox,
                       float oy, std::ostream* to = nullptr);
    // An outline of the stage's numbers, placed on the page by a line of its own.
    bool DeclarePlaced(const std::string& name, const SwfOutline& o, const VectorStyle& s, std::ostream& out)
    {
        if (!DeclareVector(name, o, s, false, 0, 0, &out))
            return false;
        out << PositionLine(name, -m_OffsetX, -m_OffsetY);
        return true;
    }
    // With `opaque` the colour takes no transparency: a chain fades the text.
    bool DeclareText(ShapeByFrame& record, const std::string& name, float ox, float oy, std::ostream* to = nullptr,
                     bool opaque = false, const KeyFrameEffect* effect = nullptr);
    void WriteMotionScript(const CShapeParent& d, const std::string& name);
    bool DeclareClip(ShapeByFrame& record, const std::string& name, float ox, float oy);
    bool DeclareButton(ShapeByFrame& record, const std::string& name, float ox, float oy);
    bool DeclareSlideShow(ShapeByFrame& record, const std::string& name, const std::string& suffix);
    // Set when a slide show found no skin: the timeline ends there.
    bool m_Stopped = false;
    bool DeclareSymbol(ShapeByFrame& record, const std::string& name);
    void WriteKeys(const std::string& name, const ShapeByFrame& record, CTweenShape* tween, int start, int steps);
    // Each placed object's sampled place and transparency, by frame:
    // [frame, a, b, c, d, x, y, alpha], written when the timeline is done.
    std::vector<std::pair<std::string, std::vector<std::array<double, 8>>>> m_Tracks;
    // A drawn symbol's body colour by frame, [frame, colour]: its drawing
    // (the object's inner vector) takes it.
    std::map<std::string, std::vector<std::pair<int, unsigned>>> m_Tints;
    // Each placed object's eased spans: [first frame] = (easing kind, frames).
    std::map<std::string, std::map<int, std::pair<int, int>>> m_Eases;
    // Drawn symbols filled with a gradient: the stage draws its bands, the
    // symbol's colour shows nowhere.
    std::set<std::string> m_Untinted;
    // Symbols declared as their drawing, without a container.
    std::set<std::string> m_OwnDrawing;
    void WriteTracks();
    void WriteTint(const std::string& name, const std::vector<std::pair<int, unsigned>>& samples);
    void Place(const std::string& name, int first, int end);
    // The objects added next stand at the definition's depth, as the movie
    // stacks them, whichever key frame first shows them.
    // Objects added before a timeline's first depth stand under all
    // others, as depth 0 does while no definition stands lower: a first
    // depth of 0 then goes unsaid.
    void Depth(const CShapeParent& d)
    {
        if (d.GetLevel() == m_Depth)
            return;
        const bool unsaid = m_Depth == INT_MIN && d.GetLevel() == 0 && !AnyLevelBelowZero();
        m_Depth = d.GetLevel();
        if (!unsaid)
            m_Out << m_Timeline << ".z(" << m_Depth << ");\r\n";
    }
    bool AnyLevelBelowZero() const
    {
        for (int i = 0; i < m_Movie.GetShapeParentCount(); ++i)
            if (const CShapeParent* d = m_Movie.GetShapeParent(i); d && d->GetLevel() < 0)
                return true;
        return false;
    }
    int m_Depth = INT_MIN;
    std::string AudioElement(const CSwfSound& sound);
    void WriteButtonSounds(const CShapeParent& button, const std::string& name);
    std::string NextName(const char* prefix, int& counter) { return prefix + std::to_string(counter++); }
    // Vector shapes written once with tween chains: each one's block, put
    // where the timeline first draws the shape.
    std::map<const CShapeParent*, std::string> m_Chains;
    void PrepareChains();
    SwfOutline KeyOutline(const ShapeByFrame& r);
    // Each mask of the timeline is one object for its whole life, its
    // outline's numbers moved by tween chains: its name, and the key frames
    // (in m_KeyIndex) that show it.
    struct MaskObject {
        std::string name;
        std::vector<bool> shown;
    };
    std::map<const CShapeParent*, MaskObject> m_Masks;
    void WriteMasks();
    // The mask a record is drawn through (its definition), when the page
    // can draw it.
    const CShapeParent* MaskOf(const ShapeByFrame* record) const;
    std::string MaskName(const CShapeParent* mask) const { return mask ? m_Masks.at(mask).name : std::string(); }
    // Whether an object drawn through `mask` at key frame `n` draws there
    // as `record` does.
    bool SameMask(const CShapeParent* mask, const ShapeByFrame* record, std::size_t n) const;
    // The one mask that an object of these records (by key frame) is drawn
    // through for its whole life; false when its records need others.
    bool LifeMask(const std::vector<const ShapeByFrame*>& records, const CShapeParent*& mask) const;
    void PrepareTextChains();
    std::set<const CShapeParent*> m_Turned;
    // Objects held in a container that their transitions and turns scale
    // and turn about its origin: the inner object's offset in it.
    struct Wrap {
        std::string inner;
        int dx = 0, dy = 0;
        bool fades = false;
    };
    // The object whose colour a placed object's tint sets: its drawing.
    std::string Drawing(const std::string& name) const
    {
        const auto wrap = m_Wrapped.find(name);
        const std::string& held = wrap == m_Wrapped.end() ? name : wrap->second.inner;
        return m_OwnDrawing.count(held) ? held : held + "_";
    }
    std::map<std::string, Wrap> m_Wrapped;
    bool Wraps(const CShapeParent& d) const;
    bool DeclareWrapped(ShapeByFrame& record, const std::string& name, std::size_t n);
    void WriteEffectTweens(const CShapeParent& d, const std::string& name, std::size_t first, std::ostream& out);
    bool DeclareTurnedText(ShapeByFrame& record, const std::string& name);
    void PrepareMoveChains();
    void PrepareWrappedPictures();
    // The line that adds `name` to the timeline on the frames it shows.
    std::string AddLine(const std::string& name, const ShownFrames& frames) const;
};

namespace {

constexpr const char* kPlaceMark = "\x01place ";

// A timeline's text with each place mark (kPlaceMark name first end '\x01')
// of an object gathered into its first: one add with every frame range, a
// range that starts where the one before it ends joined to it. The runtime
// joins a second add of an object to its first in the same way.
std::string JoinPlaces(const std::string& text, const std::string& timeline, int frameCount)
{
    struct Runs {
        std::size_t at;
        std::vector<std::pair<int, int>> runs;
    };
    std::map<std::string, Runs> objects;
    std::vector<std::pair<std::size_t, std::size_t>> marks;  // [begin, end) in the text
    for (std::size_t at = text.find(kPlaceMark); at != std::string::npos; at = text.find(kPlaceMark, at)) {
        const std::size_t begin = at + std::strlen(kPlaceMark), end = text.find('\x01', begin);
        std::istringstream mark(text.substr(begin, end - begin));
        std::string name;
        int first = 0, last = 0;
        mark >> name >> first >> last;
        auto& runs = objects.try_emplace(name, Runs{marks.size(), {}}).first->second.runs;
        if (!runs.empty() && runs.back().second == first)
            runs.back().second = last;
        else
            runs.emplace_back(first, last);
        marks.emplace_back(at, end + 1);
        at = end + 1;
    }
    std::vector<std::string> lines(marks.size());
    for (const auto& [name, object] : objects) {
        std::ostringstream line;
        line << timeline << ".add(" << name;
        const auto& runs = object.runs;
        if (!(runs.size() == 1 && runs[0].first == 0 && runs[0].second >= frameCount)) {
            line << ",[";
            for (std::size_t i = 0; i < runs.size(); ++i)
                line << (i ? "," : "") << runs[i].first << "," << runs[i].second;
            line << "]";
        }
        line << ");\r\n";
        lines[object.at] = line.str();
    }
    std::string out;
    std::size_t from = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        out.append(text, from, marks[i].first - from);
        out += lines[i];
        from = marks[i].second;
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

void TimelineWriter::Write()
{
    std::stringbuf body;
    struct Restore {
        std::ostream& out;
        std::streambuf* page;
        ~Restore() { out.rdbuf(page); }
    };
    {
        const Restore restore{m_Out, m_Out.rdbuf(&body)};
        WriteTimeline();
    }
    m_Out << JoinPlaces(body.str(), m_Timeline, m_FrameCount);
}

void TimelineWriter::WriteTimeline()
{
    int position = 0, last = -1;
    m_Start.assign(m_Movie.GetKeyFrameCount(), -1);
    for (int i = 0; i < m_Movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* frame = m_Movie.m_KeyFrames.GetAt(i);
        if (!frame || frame->IsGroup())
            continue;
        if (last >= 0)
            position += std::max(0, m_Movie.m_KeyFrames.GetAt(last)->GetTweens()) + 1;
        m_Start[i] = position;
        m_KeyIndex.push_back(i);
        last = i;
    }
    m_FrameCount = last >= 0 ? position + 1 : 0;
    // A mobile page is a still: its clips show their own first frame.
    const bool still = m_C.onlyKeyFrame >= 0;
    if (still) {
        const int only = m_C.depth == 0 ? m_C.onlyKeyFrame : (m_KeyIndex.empty() ? -1 : m_KeyIndex.front());
        m_KeyIndex.clear();
        if (only >= 0 && only < static_cast<int>(m_Start.size()) && m_Start[only] >= 0)
            m_KeyIndex.push_back(only), m_Start[only] = 0;
        m_FrameCount = 1;
    }
    // A timeline has one frame until told more.
    if (m_FrameCount > 1)
        m_Out << m_Timeline << ".frames(" << m_FrameCount << ");\r\n";
    if (m_Movie.m_IsMainMovie && m_C.depth == 0)
        m_C.mainFrameCount = m_FrameCount;

    if (!still)
        WriteFrameActions();
    WriteMasks();
    // Texts that a key frame turns or scales: placed objects, their letters
    // about their translation and their terms sampled as the stage blends
    // them.
    for (int i = 0; i < m_Movie.GetShapeParentCount(); ++i) {
        const CShapeParent* d = m_Movie.GetShapeParent(i);
        // A script that moves the letters places them itself.
        if (!d || !d->IsText() || d->IsTextField() || d->GetMotionScriptEffectCount() > 0)
            continue;
        for (std::size_t n = 0; n < m_KeyIndex.size(); ++n)
            if (const auto* r = dynamic_cast<const CTextByFrame*>(
                    m_Movie.m_KeyFrames.GetAt(m_KeyIndex[n])->FindShapeByDefinition(d));
                r && (r->m_fSx != 1.0f || r->m_fSy != 1.0f || r->m_fCos != 0.0f || r->m_fSin != 0.0f)) {
                m_Turned.insert(d);
                break;
            }
    }
    if (!still)
        PrepareChains();

    for (std::size_t n = 0; n < m_KeyIndex.size(); ++n) {
        const int k = m_KeyIndex[n];
        CVKeyFrame* frame = m_Movie.m_KeyFrames.GetAt(k);
        const int start = m_Start[k];
        // The in-between steps of the key frame's tweens, each sampled as
        // the stage draws it at that step.
        const int tweens = frame->GetTweens();
        const bool between = !still && n + 1 < m_KeyIndex.size() && tweens > 0;
        // Transitions and turns act by each record's place among the key
        // frames that show its definition, as the stage draws the frame; the
        // tweens take their fades from it, so it comes first.
        if (still) {
            // No transition or turn acts on a still.
            for (int i = 0; i < m_Movie.GetShapeParentCount(); ++i)
                if (CShapeParent* p = m_Movie.GetShapeParent(i))
                    p->m_AppearanceCount = 0;
        } else {
            m_Movie.NumberAppearances(k, 0);
        }
        CFrameTweens built;
        if (between)
            built = TweensOf(k);
        const int tweenCount = built.GetTweenShapeCount();
        auto tweenOf = [&](const ShapeByFrame* record) { return built.FindFrom(record); };
        std::vector<const CTweenShape*> sampled;
        frame->ResolveMasks(0);
        // Drawn through the mask object, linked once: the mask moves itself.
        auto link = [&](const std::string& name, const ShapeByFrame* record) {
            if (const std::string mask = MaskName(MaskOf(record)); !mask.empty())
                m_Out << name << ".mask=" << mask << ";\r\n";
        };
        for (ShapeByFrame* record : DrawnRecords(*frame)) {
            if (!record || !record->GetShape() || !record->GetShape()->m_Visible)
                continue;
            if (ClipsOnPage(*record->GetShape()))
                continue;
            const CShapeParent& d = *record->GetShape();
            const auto field = m_C.placedFields.find(&d);
            if (field == m_C.placedFields.end() &&
                std::find(m_C.elements.begin(), m_C.elements.end(), &d) != m_C.elements.end())
                continue;
            Depth(d);
            if (auto chain = m_Chains.find(&d); chain != m_Chains.end()) {
                m_Out << chain->second;
                chain->second.clear();
                continue;
            }
            CTweenShape* tween = tweenOf(record);
            const bool placed = d.IsButton() || (d.IsSprite() && !d.IsComponent() && d.GetMovie()) ||
                                dynamic_cast<CNonTextByFrame*>(record) || d.IsSlideShow() || m_Turned.count(&d) ||
                                field != m_C.placedFields.end();
            std::string name;
            bool ok = false;
            // A placed object that an earlier key frame held is the same
            // instance, through the same mask: its timeline goes on from
            // where it was, its add line lists each run of frames showing it.
            auto kept = placed ? m_Instances.find(&d) : m_Instances.end();
            const bool keeps = kept != m_Instances.end() && SameMask(kept->second.mask, record, n);
            if (keeps) {
                name = kept->second.name;
                kept->second.last = n;
                ok = true;
            } else if (field != m_C.placedFields.end()) {
                // The page's text area or video, shown, moved and faded as
                // the stage has the object.
                name = NextName("v", m_C.counters.object);
                m_Out << "var " << name << "=D.f(" << JsString(field->second.id) << "," << field->second.dx << ","
                      << field->second.dy << ");\r\n";
                ok = true;
            } else if (d.IsSlideShow()) {
                const std::string suffix = std::to_string(m_C.counters.slides);
                name = NextName("slides", m_C.counters.slides);
                ok = DeclareSlideShow(*record, name, suffix);
                // Without its controls the show cannot be written, nor what
                // the timeline holds after it.
                if (m_Stopped)
                    return;
            } else if (d.IsButton()) {
                name = NextName("btn", m_C.counters.button);
                ok = DeclareButton(*record, name, m_OffsetX, m_OffsetY);
            } else if (d.IsSprite() && !d.IsComponent() && d.GetMovie()) {
                name = NextName("mc", m_C.counters.clip);
                ok = DeclareClip(*record, name, m_OffsetX, m_OffsetY);
            } else if (dynamic_cast<CNonTextByFrame*>(record)) {
                name = NextName("v", m_C.counters.object);
                ok = !still && Wraps(d) ? DeclareWrapped(*record, name, n) : DeclareSymbol(*record, name);
            } else if (m_Turned.count(&d)) {
                name = NextName("v", m_C.counters.object);
                ok = DeclareTurnedText(*record, name);
            } else {
                name = NextName("v", m_C.counters.object);
                ok = Declare(*record, name, m_OffsetX, m_OffsetY);
            }
            if (!ok)
                continue;
            if (!keeps) {
                link(name, record);
                if (placed)
                    m_Instances[&d] = {name, n, MaskOf(record)};
            }
            if (placed) {
                // Placed objects keep their drawing and move: their place
                // and transparency sampled at the key frame and every step.
                WriteKeys(name, *record, tween, start, tween ? tweens : 0);
                if (tween)
                    sampled.push_back(tween);
                Place(name, start, start + 1 + (tween ? tweens : 0));
            } else {
                // Without a tween to the next key frame it stays through the
                // in-betweens.
                Place(name, start, start + 1 + (between && !tween ? tweens : 0));
            }
        }
        if (!between)
            continue;
        for (int step = 1; step <= tweens; ++step) {
            for (int i = 0; i < tweenCount; ++i) {
                CTweenShape* tween = built.GetAt(i);
                // What stands over the canvas as an element is not drawn on
                // it between key frames either.
                if (!tween || (tween->GetDefinition() && ClipsOnPage(*tween->GetDefinition())) ||
                    m_Chains.count(tween->GetDefinition()) ||
                    std::find(sampled.begin(), sampled.end(), tween) != sampled.end() ||
                    std::find(m_C.elements.begin(), m_C.elements.end(), tween->GetDefinition()) != m_C.elements.end())
                    continue;
                if (const CShapeParent* d = tween->GetDefinition())
                    Depth(*d);
                const SwfOutline o = TweenShapeOutline(*tween, step, 0, 0);
                if (o.Vertices.empty() && tween->IsTextTween()) {
                    // A text that no chain moves: its step's own record.
                    std::unique_ptr<ShapeByFrame> state(tween->CreateFrameState(step));
                    const std::string name = NextName("v", m_C.counters.object);
                    const KeyFrameEffect effect =
                        state ? KeyFrameEffectOf(*state, tween, step) : KeyFrameEffect{};
                    if (state && state->GetShape() && Declare(*state, name, m_OffsetX, m_OffsetY, nullptr, &effect)) {
                        link(name, tween->GetStartState());
                        Place(name, start + step, start + step + 1);
                        continue;
                    }
                }
                if (o.Vertices.empty()) {
                    if (step == 1)
                        Skip(std::string("tween of ") + (tween->IsTextTween() ? "text" : "object"));
                    continue;
                }
                VectorStyle s;
                s.filled = o.Filled;
                s.fill = tween->GetBodyColorAt(step);
                s.fillTransparency = tween->GetBodyTransparencyAt(step);
                const std::unique_ptr<CGradient> stepGradient = StepGradientStyle(*tween, step, s);
                s.thickness = o.Lined ? tween->GetScaledBorderWidthAt(step) : 0.0f;
                s.border = tween->GetBorderColorAt(step);
                s.borderTransparency = tween->GetBorderTransparencyAt(step);
                s.closed = o.Closed;
                s.shadow = tween->GetDefinition();
                if (s.filled)
                    StepPicture(*tween, step, s);
                const std::string name = NextName("v", m_C.counters.object);
                if (!DeclarePlaced(name, o, s, m_Out))
                    continue;
                // A masked tween is drawn through the mask object, which
                // stands where the mask's own tween has it at this step.
                link(name, tween->GetStartState());
                Place(name, start + step, start + step + 1);
            }
        }
    }

    WriteTracks();
    // The counts back, for whoever reads them before the stage draws again.
    if (still && !m_KeyIndex.empty())
        m_Movie.NumberAppearances(m_KeyIndex.front(), 0);
    // A looping main movie goes back to its first frame after the last.
    if (!still && m_Movie.m_IsMainMovie && m_C.depth == 0 && m_C.doc.m_Loop && m_FrameCount > 0)
        m_Out << m_Timeline << ".action({at:" << m_FrameCount << ", gotoframe:0, play:true});\r\n";
}

// A vector shape that keeps its points from key frame to key frame is one
// object: a chain of morph steps for each number of its path that changes,
// and chains of its fill colour and opacity. A span whose in-betweens the
// chains would not draw as the stage does (an easing, a path that turns or
// bends, a change of points) shows the stage's in-between shapes instead.
// A key frame's outline with a point for every vertex of its shape's
// definition, so that each key frame lists the same path numbers: a shape
// that gained points after the key frame was made gets them there too.
SwfOutline TimelineWriter::KeyOutline(const ShapeByFrame& r)
{
    const CShapeParent* d = r.GetShape();
    if (!d || d->GetVertexParentCount() == r.GetVertexCount())
        return FrameShapeOutline(r, 0, 0, SwfShapeTransform{});
    m_Movie.PrepareTweenVertices(r);
    std::vector<const CVertexByFrame*> vertices;
    for (int i = 0; i < m_Movie.GetTweenVertexCount(); ++i)
        vertices.push_back(m_Movie.GetTweenVertex(i));
    SwfOutline outline = VertexListOutline(r, vertices, 0, 0, SwfShapeTransform{});
    // The scratch points count as uses of the definition's vertices.
    m_Movie.ClearTweenVertices();
    return outline;
}

// A mask is one object whatever it does: the objects under it are linked to
// it once. Its outline at every frame, as the stage clips with it (the key
// frame's record, at an in-between its own tween, else none), is an
// outline for each set of points it has, chains of their numbers, and a
// chain of which outline clips.
void TimelineWriter::WriteMasks()
{
    const std::size_t K = m_KeyIndex.size();
    std::vector<const CShapeParent*> used;
    for (std::size_t n = 0; n < K; ++n) {
        CVKeyFrame* frame = m_Movie.m_KeyFrames.GetAt(m_KeyIndex[n]);
        frame->ResolveMasks(0);
        for (const ShapeByFrame* r : DrawnRecords(*frame))
            if (r && r->m_MaskRecord && r->m_MaskRecord->GetShape() && ClipsOnPage(*r->m_MaskRecord->GetShape()) &&
                std::find(used.begin(), used.end(), r->m_MaskRecord->GetShape()) == used.end())
                used.push_back(r->m_MaskRecord->GetShape());
    }
    if (used.empty())
        return;
    const bool between = K > 1 && m_C.onlyKeyFrame < 0;
    std::map<const CShapeParent*, std::vector<std::optional<PathItems>>> outlines;
    for (const CShapeParent* d : used) {
        outlines[d].resize(static_cast<std::size_t>(std::max(1, m_FrameCount)));
        m_Masks[d].shown.assign(K, false);
    }
    std::vector<int> keyStarts;
    for (std::size_t n = 0; n < K; ++n) {
        const int k = m_KeyIndex[n];
        CVKeyFrame* frame = m_Movie.m_KeyFrames.GetAt(k);
        const int F = m_Start[k];
        keyStarts.push_back(F);
        const int tweens = between && n + 1 < K ? std::max(0, frame->GetTweens()) : 0;
        CFrameTweens built;
        if (tweens > 0)
            built = TweensOf(k);
        frame->ResolveMasks(0);
        for (const CShapeParent* d : used) {
            ShapeByFrame* r = frame->FindShapeByDefinition(d);
            if (!r)
                continue;
            auto& at = outlines[d];
            if (const SwfOutline o = FrameShapeOutline(*r, 0, 0, SwfShapeTransform{}); !o.Vertices.empty()) {
                at[static_cast<std::size_t>(F)] = MakePathItems(o, 0, 0, m_C.precision);
                m_Masks[d].shown[n] = true;
            }
            CTweenShape* tween = tweens > 0 ? built.FindFrom(r) : nullptr;
            for (int step = 1; tween && step <= tweens && F + step < m_FrameCount; ++step)
                if (const SwfOutline o = TweenShapeOutline(*tween, step, 0, 0); !o.Vertices.empty())
                    at[static_cast<std::size_t>(F + step)] = MakePathItems(o, 0, 0, m_C.precision);
        }
    }
    for (const CShapeParent* d : used) {
        const auto& at = outlines[d];
        // The sets of points, in the order they come, and each frame's.
        std::vector<std::size_t> firsts;
        std::vector<int> outline(at.size(), -1);
        for (std::size_t f = 0; f < at.size(); ++f) {
            if (!at[f])
                continue;
            for (std::size_t i = 0; i < firsts.size() && outline[f] < 0; ++i)
                if (at[firsts[i]]->layout == at[f]->layout && at[firsts[i]]->values.size() == at[f]->values.size())
                    outline[f] = static_cast<int>(i);
            if (outline[f] < 0) {
                outline[f] = static_cast<int>(firsts.size());
                firsts.push_back(f);
            }
        }
        if (firsts.empty()) {
            Skip("mask of this kind");
            continue;
        }
        const std::string name = NextName("v", m_C.counters.object);
        m_Masks[d].name = name;
        m_Out << "var " << name << "=D.mask(";
        std::size_t offset = 0;
        std::vector<std::size_t> offsets;
        for (std::size_t i = 0; i < firsts.size(); ++i) {
            const PathItems& p = *at[firsts[i]];
            offsets.push_back(offset);
            offset += p.items.size();
            m_Out << (i ? "," : "") << "[";
            for (std::size_t j = 0; j < p.items.size(); ++j)
                m_Out << (j ? "," : "") << p.items[j];
            m_Out << "]";
        }
        m_Out << ")";
        if (outline[0] != 0)
            m_Out << ".set({seg:" << outline[0] << "})";
        m_Out << ";\r\n" << PositionLine(name, -m_OffsetX, -m_OffsetY);
        NumberChains chains;
        for (std::size_t i = 0; i < firsts.size(); ++i) {
            const PathItems& p = *at[firsts[i]];
            for (std::size_t v = 0; v < p.values.size(); ++v) {
                std::vector<std::optional<float>> values(at.size());
                for (std::size_t f = 0; f < at.size(); ++f)
                    if (outline[f] == static_cast<int>(i))
                        values[f] = at[f]->values[v];
                if (std::vector<NumberStep> steps = NumberSteps(values, keyStarts, m_C.precision); !steps.empty())
                    chains.Add(offsets[i] + p.numbers[v], std::move(steps));
            }
        }
        chains.Write(m_Out, m_Timeline, name);
        // Where the mask's points change or it is gone, a one-frame step
        // to the outline that clips.
        std::string chain;
        int end = 0;
        for (std::size_t f = 1; f < outline.size(); ++f)
            if (outline[f] != outline[f - 1])
                ChainStep(chain, end, m_Timeline, name, static_cast<int>(f) - 1, static_cast<int>(f),
                          "seg:" + std::to_string(outline[f]), 1);
        if (!chain.empty())
            m_Out << chain << ");\r\n";
    }
}

const CShapeParent* TimelineWriter::MaskOf(const ShapeByFrame* record) const
{
    const CShapeParent* d = record && record->m_MaskRecord ? record->m_MaskRecord->GetShape() : nullptr;
    const auto found = d ? m_Masks.find(d) : m_Masks.end();
    return found != m_Masks.end() && !found->second.name.empty() ? d : nullptr;
}

bool TimelineWriter::SameMask(const CShapeParent* mask, const ShapeByFrame* record, std::size_t n) const
{
    const CShapeParent* own = MaskOf(record);
    if (own == mask)
        return true;
    if (!mask)
        return false;
    // Unmasked where the mask is gone: the mask object clips nothing there.
    return !own && m_Masks.at(mask).shown.size() > n && !m_Masks.at(mask).shown[n];
}

bool TimelineWriter::LifeMask(const std::vector<const ShapeByFrame*>& records, const CShapeParent*& mask) const
{
    mask = nullptr;
    for (const ShapeByFrame* r : records)
        if (const CShapeParent* own = r ? MaskOf(r) : nullptr) {
            if (mask && own != mask)
                return false;
            mask = own;
        }
    for (std::size_t n = 0; n < records.size(); ++n)
        if (records[n] && mask && !SameMask(mask, records[n], n))
            return false;
    return true;
}

// Whether a key frame's drawing can be one link of a chain of outlines:
// a plain vector whose border blends with its body. An open path whose key
// frame lacks points of its definition would get them round its gap,
// stroked: each key frame draws its own.
static bool DrawsAsChain(ShapeByFrame& r, const CShapeParent& definition)
{
    return dynamic_cast<ShapeWVByFrame*>(&r) && !DrawnAsTaperedBand(r) &&
           (r.GetScaledOutlineThickness() <= 0.0f || r.GetOutlineTransparency() == r.GetBodyTransparency()) &&
           (r.IsClosed() || definition.GetVertexParentCount() == r.GetVertexCount());
}

// Whether two gradients differ only in their square: the same bands, the
// same kind.
static bool SameBands(const CGradient& a, const CGradient& b)
{
    if (a.m_Linear != b.m_Linear || a.GetBandCount() != b.GetBandCount())
        return false;
    for (int i = 0; i < a.GetBandCount(); ++i) {
        const CGradientBand &x = *a.GetBand(i), &y = *b.GetBand(i);
        if (x.m_Color != y.m_Color || x.m_Position != y.m_Position || x.m_Transparency != y.m_Transparency)
            return false;
    }
    return true;
}

// A gradient's square stands in the shape's box.
static void GradientBox(const ShapeByFrame& r, VectorStyle& s)
{
    if (!r.GetGradient())
        return;
    CRect box;
    r.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    s.gradient = r.GetGradient();
    s.boxLeft = static_cast<float>(box.left), s.boxTop = static_cast<float>(box.top);
    s.boxWidth = static_cast<float>(box.right - box.left), s.boxHeight = static_cast<float>(box.bottom - box.top);
}

// A key frame's gradient square in `terms`; false when its gradient is not
// the one of the key frame before, but for its square.
static bool KeyGradient(const ShapeByFrame& r, const ShapeByFrame* earlier, float ox, float oy, float terms[6])
{
    const CGradient* g = r.GetGradient();
    const CGradient* before = earlier ? earlier->GetGradient() : nullptr;
    if (earlier && (!g != !before || (g && !SameBands(*g, *before))))
        return false;
    VectorStyle boxed;
    GradientBox(r, boxed);
    if (g)
        GradientTerms(*g, boxed, ox, oy, terms);
    return true;
}

// A gradient whose square keeps its size and turn from key frame to key
// frame: the shape only moves, a place chain.
template <class Key>
static bool SquareKept(const std::vector<Key>& keys)
{
    const Key* first = nullptr;
    for (const Key& key : keys)
        if (key.record && key.record->GetGradient()) {
            first = first ? first : &key;
            if (!std::equal(key.terms, key.terms + 4, first->terms))
                return false;
        }
    return first != nullptr;
}

static std::string GradientStep(const float t[6])
{
    return "ta:" + ShortNumber(t[0]) + ",tb:" + ShortNumber(t[1]) + ",tc:" + ShortNumber(t[2]) +
           ",td:" + ShortNumber(t[3]) + ",tx:" + ShortNumber(t[4]) + ",ty:" + ShortNumber(t[5]);
}

void TimelineWriter::PrepareChains()
{
    const std::size_t K = m_KeyIndex.size();
    struct Key {
        ShapeByFrame* record = nullptr;
        SwfOutline outline;
        PathItems path;
        unsigned colour = 0;
        float alpha = 1, width = 0;
        // A gradient fill's square.
        float terms[6] = {};
    };
    struct Step {
        SwfOutline outline;
        VectorStyle style;
        PathItems path;
        std::unique_ptr<CGradient> gradient;
        float terms[6] = {};
    };
    struct Chain {
        std::vector<Key> keys;
        // In-between shapes by the key frame they start from.
        std::map<std::size_t, std::vector<Step>> spans;
        // The mask the shape is drawn through.
        const CShapeParent* mask = nullptr;
    };
    std::map<const CShapeParent*, Chain> chains;
    for (int i = 0; i < m_Movie.GetShapeParentCount(); ++i) {
        const CShapeParent* d = m_Movie.GetShapeParent(i);
        if (d && d->m_Visible && d->IsVectorShape() && !d->IsMask() && !d->GetFillBitmap() &&
            d->GetTransitionCount() == 0 && d->GetSpinRotateEffectCount() == 0 &&
            d->GetMotionScriptEffectCount() == 0 &&
            std::find(m_C.elements.begin(), m_C.elements.end(), d) == m_C.elements.end())
            chains[d].keys.resize(K);
    }
    for (std::size_t n = 0; n < K && !chains.empty(); ++n) {
        CVKeyFrame* frame = m_Movie.m_KeyFrames.GetAt(m_KeyIndex[n]);
        frame->ResolveMasks(0);
        for (auto it = chains.begin(); it != chains.end();) {
            ShapeByFrame* r = frame->FindShapeByDefinition(it->first);
            if (r && !DrawsAsChain(*r, *it->first)) {
                it = chains.erase(it);
                continue;
            }
            if (r) {
                Key& key = it->second.keys[n];
                key.record = r;
                key.outline = KeyOutline(*r);
                // One declaration draws the border and the fill's presence
                // of every key frame.
                const Key* earlier = nullptr;
                for (std::size_t j = 0; j < n && !earlier; ++j)
                    if (it->second.keys[j].record)
                        earlier = &it->second.keys[j];
                if (!KeyGradient(*r, earlier ? earlier->record : nullptr, 0, 0, key.terms)) {
                    it = chains.erase(it);
                    continue;
                }
                if (earlier && (earlier->outline.Filled != key.outline.Filled ||
                                earlier->outline.Lined != key.outline.Lined ||
                                earlier->outline.Closed != key.outline.Closed ||
                                (key.outline.Lined && earlier->record->GetOutlineColor() != r->GetOutlineColor()))) {
                    it = chains.erase(it);
                    continue;
                }
                key.path = MakePathItems(key.outline, 0, 0, m_C.precision);
                key.colour = r->GetBodyColor() & 0xFFFFFF;
                key.alpha = 1.0f - static_cast<float>(std::clamp(r->GetBodyTransparency(), 0, 255)) / 255.0f;
                key.width = key.outline.Lined ? r->GetScaledOutlineThickness() : 0.0f;
            }
            ++it;
        }
    }
    // The shape is drawn through one mask object for its whole life; a
    // gradient that only moves is left to the place chains.
    for (auto it = chains.begin(); it != chains.end();) {
        std::vector<const ShapeByFrame*> records;
        for (const Key& key : it->second.keys)
            records.push_back(key.record);
        it = LifeMask(records, it->second.mask) && !SquareKept(it->second.keys) ? std::next(it) : chains.erase(it);
    }
    // The stage's in-betweens of each span, when the shape has a tween there.
    for (std::size_t n = 0; n + 1 < K && !chains.empty(); ++n) {
        const int k = m_KeyIndex[n];
        const int tweens = m_Movie.m_KeyFrames.GetAt(k)->GetTweens();
        if (tweens <= 0)
            continue;
        const CFrameTweens built = TweensOf(k);
        for (auto& [d, chain] : chains) {
            const ShapeByFrame* from = chain.keys[n].record;
            CTweenShape* tween = from ? built.FindFrom(from) : nullptr;
            if (!tween)
                continue;
            std::vector<Step>& steps = chain.spans[n];
            for (int step = 1; step <= tweens; ++step) {
                Step s;
                s.outline = TweenShapeOutline(*tween, step, 0, 0);
                s.path = MakePathItems(s.outline, 0, 0, m_C.precision);
                s.style.filled = s.outline.Filled;
                s.style.fill = tween->GetBodyColorAt(step);
                s.style.fillTransparency = tween->GetBodyTransparencyAt(step);
                s.style.thickness = s.outline.Lined ? tween->GetScaledBorderWidthAt(step) : 0.0f;
                s.style.border = tween->GetBorderColorAt(step);
                s.style.borderTransparency = tween->GetBorderTransparencyAt(step);
                s.style.closed = s.outline.Closed;
                s.style.shadow = d;
                if ((s.gradient = StepGradientStyle(*tween, step, s.style)))
                    GradientTerms(*s.gradient, s.style, 0, 0, s.terms);
                steps.push_back(std::move(s));
            }
        }
    }
    auto channel = [](unsigned c, int shift) { return static_cast<float>((c >> shift) & 0xFF); };
    for (auto& [d, chain] : chains) {
        std::size_t first = K, last = 0;
        for (std::size_t n = 0; n < K; ++n)
            if (chain.keys[n].record)
                first = std::min(first, n), last = n;
        if (first == K || chain.keys[first].outline.Vertices.empty())
            continue;
        std::ostringstream out;
        const std::string name = NextName("v", m_C.counters.object);
        const Key& f = chain.keys[first];
        VectorStyle style;
        style.filled = f.outline.Filled;
        style.fill = f.colour;
        style.thickness = f.outline.Lined ? f.record->GetScaledOutlineThickness() : 0.0f;
        style.border = f.record->GetOutlineColor();
        style.closed = f.outline.Closed;
        style.shadow = d;
        GradientBox(*f.record, style);
        if (!DeclarePlaced(name, f.outline, style, out))
            continue;
        const std::string maskName = MaskName(chain.mask);
        if (!maskName.empty())
            out << name << ".mask=" << maskName << ";\r\n";
        // Frames on which the object shows: [first, last] pairs.
        ShownFrames frames;
        auto show = [&](int a, int b) { frames.Add(a, b); };
        std::vector<MorphValue> values(f.path.values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i].last = f.path.values[i];
        // The border's width chains as the alpha does.
        std::string colourChain, alphaChain, widthChain, gradientChain;
        int colourEnd = 0, alphaEnd = 0, widthEnd = 0, gradientEnd = 0;
        const float* lastTerms = f.terms;
        unsigned lastColour = f.colour;
        float lastAlpha = f.alpha, lastWidth = f.width;
        if (f.alpha < 1)
            out << name << ".set({alpha:" << PlainFloat(f.alpha) << "});\r\n";
        std::ostringstream sampled;
        int previous = m_Start[m_KeyIndex[first]];
        std::size_t previousKey = first;
        bool layoutKept = true;
        for (std::size_t n = first; n <= last; ++n) {
            const int F = m_Start[m_KeyIndex[n]];
            const Key& key = chain.keys[n];
            // The stage's own shapes for the in-betweens after key frame `at`.
            auto sample = [&](std::size_t at) {
                int frame = m_Start[m_KeyIndex[at]];
                for (const Step& s : chain.spans[at]) {
                    ++frame;
                    if (s.outline.Vertices.empty())
                        continue;
                    const std::string shape = NextName("v", m_C.counters.object);
                    if (DeclarePlaced(shape, s.outline, s.style, sampled))
                        sampled << (maskName.empty() ? "" : shape + ".mask=" + maskName + ";\r\n") << m_Timeline
                                << ".add(" << shape << ",[" << frame << "," << frame + 1 << "]);\r\n";
                }
            };
            // Toward a key frame without the shape: the stage's in-betweens
            // when it has a tween there, else the shape as it is.
            auto hold = [&](std::size_t at) {
                if (at + 1 >= K || chain.keys[at + 1].record)
                    return;
                if (chain.spans.count(at))
                    sample(at);
                else
                    show(m_Start[m_KeyIndex[at]], m_Start[m_KeyIndex[at + 1]] - 1);
            };
            if (n == first || !key.record) {
                previous = F;
                if (key.record) {
                    show(F, F);
                    hold(n);
                }
                continue;
            }
            const int dFrames = F - previous;
            // The span from the last key frame that held the shape.
            auto span = previousKey + 1 == n ? chain.spans.find(previousKey) : chain.spans.end();
            const Key& from = chain.keys[previousKey];
            const bool sameLayout = key.path.layout == from.path.layout && key.path.values.size() == values.size();
            // Whether the stage's in-betweens blend the key frames along
            // `curve` (null: straight).
            auto blends = [&](const CEasingEqn* curve) {
                bool linear = true;
                const std::vector<Step>& steps = span->second;
                const float total = static_cast<float>(steps.size() + 1);
                for (std::size_t s = 0; s < steps.size() && linear; ++s) {
                    float q = static_cast<float>(s + 1) / total;
                    if (curve)
                        q = static_cast<float>(curve->Evaluate(q));
                    const PathItems& p = steps[s].path;
                    if (p.layout != from.path.layout || p.values.size() != values.size()) {
                        linear = false;
                        break;
                    }
                    for (std::size_t i = 0; i < values.size() && linear; ++i) {
                        const float a = from.path.values[i], b = key.path.values[i];
                        linear = std::fabs(a + (b - a) * q - p.values[i]) <= 0.75f;
                    }
                    // The stage puts an in-between's square on whole pixels.
                    for (int i = 0; i < 6 && linear && style.gradient; ++i) {
                        const float a = from.terms[i], b = key.terms[i];
                        linear = steps[s].gradient && std::fabs(a + (b - a) * q - steps[s].terms[i]) <= 1.0f;
                    }
                    for (int shift = 0; shift < 24 && linear && style.filled && !style.gradient; shift += 8) {
                        const float a = channel(from.colour, shift), b = channel(key.colour, shift);
                        linear = std::fabs(a + (b - a) * q - channel(steps[s].style.fill, shift)) <= 3.0f;
                    }
                    const float alpha = 1.0f - static_cast<float>(std::clamp(steps[s].style.fillTransparency, 0, 255)) / 255.0f;
                    linear = linear && std::fabs(from.alpha + (key.alpha - from.alpha) * q - alpha) <= 0.02f;
                    linear = linear && std::fabs(from.width + (key.width - from.width) * q - steps[s].style.thickness) <= 0.75f;
                }
                return linear;
            };
            bool linear = sameLayout && span != chain.spans.end() && blends(nullptr);
            // An easing the runtime has: one eased step.
            const int kind = from.record->GetEasing();
            const char* ease = nullptr;
            if (!linear && sameLayout && span != chain.spans.end() && RuntimeEaseName(kind) &&
                blends(StandardEasingEqns().at(static_cast<std::size_t>(kind)).get()))
                linear = true, ease = RuntimeEaseName(kind);
            if (span != chain.spans.end()) {
                if (linear) {
                    show(previous + 1, F - 1);
                } else {
                    sample(previousKey);  // for this span only
                }
            } else if (previousKey + 1 == n && dFrames > 1) {
                show(previous + 1, F - 1);  // no tween: held, then a jump
            }
            show(F, F);
            hold(n);
            // Held, then a jump: the step takes the span's last frame only.
            if (previousKey + 1 == n && span == chain.spans.end() && dFrames > 1)
                previous = F - 1;
            if (!sameLayout) {
                // Another set of points: the rest of the shape's life is
                // written by the key frames as they come.
                layoutKept = false;
                break;
            }
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i].Take(key.path.values[i], previous, F, dFrames, ease, m_C.precision);
            if (style.gradient && (!std::equal(key.terms, key.terms + 6, lastTerms) || !gradientChain.empty())) {
                ChainStep(gradientChain, gradientEnd, m_Timeline, name, previous, F, GradientStep(key.terms), dFrames,
                          ease);
                lastTerms = key.terms;
            }
            if (style.filled && !style.gradient && (key.colour != lastColour || !colourChain.empty())) {
                ChainStep(colourChain, colourEnd, m_Timeline, name, previous, F,
                          "r:" + std::to_string(key.colour & 0xFF) + ",g:" + std::to_string((key.colour >> 8) & 0xFF) +
                              ",b:" + std::to_string(key.colour >> 16),
                          dFrames, ease);
                lastColour = key.colour;
            }
            if (key.alpha != lastAlpha || !alphaChain.empty()) {
                ChainStep(alphaChain, alphaEnd, m_Timeline, name, previous, F, "alpha:" + ShortNumber(key.alpha),
                          dFrames, ease);
                lastAlpha = key.alpha;
            }
            if (key.width != lastWidth || !widthChain.empty()) {
                ChainStep(widthChain, widthEnd, m_Timeline, name, previous, F, "lw:" + ShortNumber(key.width), dFrames,
                           ease);
                lastWidth = key.width;
            }
            previous = F;
            previousKey = n;
        }
        if (!layoutKept)
            continue;  // not one object after all: the key frames declare the shape
        for (const std::string* c : {&colourChain, &alphaChain, &widthChain, &gradientChain})
            if (!c->empty())
                out << *c << ");\r\n";
        NumberChains chains;  // the layout kept: the first key frame's numbers
        for (std::size_t i = 0; i < values.size(); ++i)
            if (MorphValue& v = values[i]; v.started) {
                if (v.held > 0)
                    v.steps.push_back({PathNumber(v.last, m_C.precision), v.held, v.ease});
                chains.Add(f.path.numbers[i], std::move(v.steps));
            }
        chains.Write(out, m_Timeline, name, false);
        out << AddLine(name, frames) << sampled.str();
        m_Chains[d] = out.str();
    }
    PrepareTextChains();
    PrepareWrappedPictures();
    PrepareMoveChains();
}

std::string TimelineWriter::AddLine(const std::string& name, const ShownFrames& frames) const
{
    const auto& shown = frames.runs;
    std::string line = m_Timeline + ".add(" + name;
    const bool always = shown.size() == 1 && shown[0].first == 0 && shown[0].second + 1 >= m_FrameCount;
    if (!always) {
        line += ",[";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            line += (i ? "," : "") + std::to_string(shown[i].first);
            if (shown[i].second + 1 < m_FrameCount)
                line += "," + std::to_string(shown[i].second + 1);
        }
        line += "]";
    }
    return line + ");\r\n";
}

// A text that keeps its words and colour and moves and fades in straight
// blends from key frame to key frame is one object with chains of its place
// and opacity. Any other text is declared by each key frame.
void TimelineWriter::PrepareTextChains()
{
    const std::size_t K = m_KeyIndex.size();
    struct Key {
        ShapeByFrame* record = nullptr;
        float x = 0, y = 0, alpha = 1;
        int width = 0, height = 0;
        unsigned colour = 0;
        // A spin's turn and size, which the track gives the letters.
        KeyFrameEffect effect;
    };
    auto sampleOf = [&](ShapeByFrame& r) {
        Key key;
        CRect box;
        r.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
        key.record = &r;
        key.x = static_cast<float>(box.left) - m_OffsetX;
        key.y = static_cast<float>(box.top) - m_OffsetY;
        // A text drawn by its outlines stands by their corner, as it is
        // declared.
        if (SwfOutline letters; TextRecordOutline(r, letters)) {
            float left = 0, top = 0;
            if (OutlineCorner(letters, left, top))
                key.x = left - m_OffsetX, key.y = top - m_OffsetY;
        }
        key.width = box.right - box.left;
        key.height = box.bottom - box.top;
        key.alpha = 1.0f - static_cast<float>(std::clamp(r.GetBodyTransparency(), 0, 255)) / 255.0f;
        key.colour = r.GetBodyColor() & 0xFFFFFF;
        return key;
    };
    std::map<const CShapeParent*, std::vector<Key>> texts;
    for (int i = 0; i < m_Movie.GetShapeParentCount(); ++i) {
        const CShapeParent* d = m_Movie.GetShapeParent(i);
        if (d && d->m_Visible && d->IsText() && !d->IsTextField() && !ClipsOnPage(*d) && !m_Turned.count(d) &&
            d->GetTransitionCount() == 0 && d->GetMotionScriptEffectCount() == 0 &&
            std::find(m_C.elements.begin(), m_C.elements.end(), d) == m_C.elements.end())
            texts[d].resize(K);
    }
    // A text drawn by its letters' outlines is a vector whose colour a
    // chain moves; one the browser draws keeps its colour.
    std::map<const CShapeParent*, unsigned> colours;
    std::map<const CShapeParent*, bool> outlined;
    for (std::size_t n = 0; n < K && !texts.empty(); ++n) {
        CVKeyFrame* frame = m_Movie.m_KeyFrames.GetAt(m_KeyIndex[n]);
        frame->ResolveMasks(0);
        m_Movie.NumberAppearances(m_KeyIndex[n], 0);
        for (auto it = texts.begin(); it != texts.end();) {
            ShapeByFrame* r = frame->FindShapeByDefinition(it->first);
            if (r && r->IsText() && !outlined.count(it->first)) {
                SwfOutline letters;
                outlined[it->first] = TextRecordOutline(*r, letters) && !letters.Vertices.empty();
            }
            const auto colour = colours.find(it->first);
            // Only letters drawn by their outlines turn with a spin.
            const bool spins = it->first->GetSpinRotateEffectCount() > 0;
            if (r && (!r->IsText() || (spins && !outlined[it->first]) ||
                      (!outlined[it->first] && colour != colours.end() &&
                       colour->second != (r->GetBodyColor() & 0xFFFFFF)))) {
                it = texts.erase(it);
                continue;
            }
            if (r) {
                colours[it->first] = r->GetBodyColor() & 0xFFFFFF;
                it->second[n] = sampleOf(*r);
                if (spins)
                    it->second[n].effect = KeyFrameEffectOf(*r);
            }
            ++it;
        }
    }
    // Each span the stage tweens must keep the text's drawing and blend its
    // colour straight; its place and opacity may take any path, sampled at
    // each step.
    std::map<const CShapeParent*, std::vector<bool>> tweened, easedColours;
    // Spans along an easing the runtime has, by key frame: the easing; and
    // those whose colour alone blends so.
    std::map<const CShapeParent*, std::map<std::size_t, int>> easedSpans, easedTints;
    std::map<const CShapeParent*, std::vector<std::vector<Key>>> stepped;
    for (std::size_t n = 0; n + 1 < K && !texts.empty(); ++n) {
        const int tweens = m_Movie.m_KeyFrames.GetAt(m_KeyIndex[n])->GetTweens();
        if (tweens <= 0)
            continue;
        m_Movie.NumberAppearances(m_KeyIndex[n], 0);
        const CFrameTweens built = TweensOf(m_KeyIndex[n]);
        for (auto it = texts.begin(); it != texts.end();) {
            const Key& a = it->second[n];
            const Key& b = it->second[n + 1];
            CTweenShape* tween = a.record ? built.FindFrom(a.record) : nullptr;
            bool straight = true, linear = true, eased = false;
            // Whether the colour blends along the curve of the span's easing,
            // when the runtime has it.
            const int kind = a.record ? a.record->GetEasing() : 0;
            const CEasingEqn* tintCurve =
                RuntimeEaseName(kind) ? StandardEasingEqns().at(static_cast<std::size_t>(kind)).get() : nullptr;
            bool tintAlong = tintCurve != nullptr;
            std::vector<Key> steps;
            for (int step = 1; tween && b.record && step <= tweens && straight; ++step) {
                const std::unique_ptr<ShapeByFrame> state(tween->CreateFrameState(step));
                if (!state || !state->GetShape()) {
                    straight = false;
                    break;
                }
                Key at = sampleOf(*state);
                at.alpha = 1.0f - static_cast<float>(std::clamp(tween->GetBodyTransparencyAt(step), 0, 255)) / 255.0f;
                if (it->first->GetSpinRotateEffectCount() > 0)
                    at.effect = KeyFrameEffectOf(*state, tween, step);
                steps.push_back(at);
                const float q = static_cast<float>(step) / static_cast<float>(tweens + 1);
                const unsigned c = tween->GetBodyColorAt(step) & 0xFFFFFF;
                bool blended = true;
                for (int shift = 0; shift < 24; shift += 8) {
                    const float from = static_cast<float>((a.colour >> shift) & 0xFF);
                    const float to = static_cast<float>((b.colour >> shift) & 0xFF);
                    blended = blended && std::fabs(static_cast<float>((c >> shift) & 0xFF) - (from + (to - from) * q)) <= 2.0f;
                }
                for (int shift = 0; shift < 24 && tintAlong; shift += 8) {
                    const float from = static_cast<float>((a.colour >> shift) & 0xFF);
                    const float to = static_cast<float>((b.colour >> shift) & 0xFF);
                    const auto qe = static_cast<float>(tintCurve->Evaluate(q));
                    tintAlong = std::fabs(static_cast<float>((c >> shift) & 0xFF) - (from + (to - from) * qe)) <= 2.0f;
                }
                // A colour that does not blend straight takes a step a frame.
                at.colour = c;
                eased = eased || !blended;
                // Its box is on whole pixels, each edge rounded on its own.
                straight = std::abs(at.width - a.width) <= 2 && std::abs(at.height - a.height) <= 2;
                linear = linear && std::fabs(at.x - (a.x + (b.x - a.x) * q)) <= 1.0f &&
                         std::fabs(at.y - (a.y + (b.y - a.y) * q)) <= 1.0f &&
                         std::fabs(at.alpha - (a.alpha + (b.alpha - a.alpha) * q)) <= 0.02f;
            }
            if (tween && (!b.record || !straight)) {
                it = texts.erase(it);
                continue;
            }
            auto& spans = tweened[it->first];
            spans.resize(K, false);
            spans[n] = tween != nullptr;
            auto& tinted = easedColours[it->first];
            tinted.resize(K, false);
            tinted[n] = eased;
            // A straight span is one step from key frame to key frame: its
            // steps on the line, not on the whole pixels of their boxes; so
            // is a span along the curve of an easing the runtime has.
            if (eased && tintAlong)
                easedTints[it->first][n] = kind;
            const CEasingEqn* curve = nullptr;
            if (!linear && tween && RuntimeEaseName(kind)) {
                curve = StandardEasingEqns().at(static_cast<std::size_t>(kind)).get();
                for (std::size_t i = 0; i < steps.size() && curve; ++i) {
                    const auto q = static_cast<float>(
                        curve->Evaluate(static_cast<float>(i + 1) / static_cast<float>(tweens + 1)));
                    if (std::fabs(steps[i].x - (a.x + (b.x - a.x) * q)) > 1.0f ||
                        std::fabs(steps[i].y - (a.y + (b.y - a.y) * q)) > 1.0f ||
                        std::fabs(steps[i].alpha - (a.alpha + (b.alpha - a.alpha) * q)) > 0.02f)
                        curve = nullptr;
                }
                if (curve)
                    easedSpans[it->first][n] = kind;
            }
            if (linear || curve)
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    float q = static_cast<float>(i + 1) / static_cast<float>(tweens + 1);
                    if (curve)
                        q = static_cast<float>(curve->Evaluate(q));
                    steps[i].x = a.x + (b.x - a.x) * q;
                    steps[i].y = a.y + (b.y - a.y) * q;
                    steps[i].alpha = a.alpha + (b.alpha - a.alpha) * q;
                }
            auto& samples = stepped[it->first];
            samples.resize(K);
            samples[n] = std::move(steps);
            ++it;
        }
    }
    for (auto& [d, keys] : texts) {
        std::size_t first = K, last = 0;
        std::vector<const ShapeByFrame*> records;
        for (std::size_t n = 0; n < K; ++n) {
            records.push_back(keys[n].record);
            if (keys[n].record)
                first = std::min(first, n), last = n;
        }
        const CShapeParent* mask = nullptr;
        if (first == K || !LifeMask(records, mask))
            continue;
        std::vector<bool> spans = tweened[d], eased = easedColours[d];
        spans.resize(K, false);
        eased.resize(K, false);
        std::ostringstream out;
        const std::string name = NextName("v", m_C.counters.object);
        const KeyFrameEffect unturned;
        if (!DeclareText(*keys[first].record, name, m_OffsetX, m_OffsetY, &out, true, &unturned))
            continue;
        if (mask)
            out << name << ".mask=" << MaskName(mask) << ";\r\n";
        const Key& f = keys[first];
        if (f.alpha < 1)
            out << name << ".set({alpha:" << PlainFloat(f.alpha) << "});\r\n";
        ShownFrames frames;
        std::string tint;
        int tintEnd = 0, previous = m_Start[m_KeyIndex[first]];
        std::vector<std::vector<Key>> steps = stepped[d];
        steps.resize(K);
        // Its place and opacity at each key frame and each step: a track,
        // the straight runs of which are one step each.
        std::vector<std::array<double, 8>> track;
        auto sample = [&](int frame, const Key& k) {
            // The spin turns the letters about a centre: their corner moves.
            const KeyFrameEffect& e = k.effect;
            float x = k.x + m_OffsetX, y = k.y + m_OffsetY;
            e.Map(x, y);
            track.push_back({static_cast<double>(frame), e.a, e.b, e.c, e.d, x - m_OffsetX, y - m_OffsetY, k.alpha});
        };
        const Key* last_ = &f;
        for (std::size_t n = first; n <= last; ++n) {
            const int F = m_Start[m_KeyIndex[n]];
            const Key& key = keys[n];
            if (!key.record) {
                previous = F;
                continue;
            }
            frames.Add(F, F);
            if (n + 1 < K)
                frames.Add(F, m_Start[m_KeyIndex[n + 1]] - 1);  // tweened or held
            sample(F, key);
            if (spans[n])
                for (std::size_t i = 0; i < steps[n].size(); ++i)
                    sample(F + 1 + static_cast<int>(i), steps[n][i]);
            if (n == first) {
                previous = F;
                continue;
            }
            // After a span held without a tween the text changes on its
            // last frame.
            if (n > 0 && keys[n - 1].record && !spans[n - 1] && F - previous > 1)
                previous = F - 1;
            auto rgb = [](unsigned c) {
                return "r:" + std::to_string(c & 0xFF) + ",g:" + std::to_string((c >> 8) & 0xFF) +
                       ",b:" + std::to_string(c >> 16);
            };
            const auto tintEase = easedTints[d].find(n - 1);
            const char* tintName = tintEase == easedTints[d].end() ? nullptr : RuntimeEaseName(tintEase->second);
            const bool stepwise = spans[n - 1] && eased[n - 1] && !tintName;
            if (stepwise)
                for (const Key& at : steps[n - 1]) {
                    ChainStep(tint, tintEnd, m_Timeline, name, previous, previous + 1, rgb(at.colour), 1);
                    ++previous;
                }
            if (key.colour != last_->colour || !tint.empty())
                ChainStep(tint, tintEnd, m_Timeline, name, previous, F, rgb(key.colour), F - previous, tintName);
            last_ = &key;
            previous = F;
        }
        if (!tint.empty())
            out << tint << ");\r\n";
        for (const auto& [n, kind] : easedSpans[d])
            m_Eases[name][m_Start[m_KeyIndex[n]]] = {kind, static_cast<int>(steps[n].size()) + 1};
        m_Tracks.push_back({name, std::move(track)});
        out << AddLine(name, frames);
        m_Chains[d] = out.str();
    }
}

namespace {

// Two declarations that differ in no more than a pixel in any number: the
// stage puts an in-between's gradient on whole pixels, its points not.
bool SameDrawing(const std::string& a, const std::string& b)
{
    // The text with each number replaced by '#', and the numbers.
    auto split = [](const std::string& text, std::vector<double>& values) {
        std::string rest;
        auto digit = [&](std::size_t at) {
            return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
        };
        for (std::size_t i = 0; i < text.size();) {
            if (!digit(i) && !(text[i] == '-' && digit(i + 1))) {
                rest += text[i++];
                continue;
            }
            std::size_t end = i + 1;
            while (digit(end) || (end < text.size() && text[end] == '.'))
                ++end;
            values.push_back(std::strtod(text.substr(i, end - i).c_str(), nullptr));
            rest += '#';
            i = end;
        }
        return rest;
    };
    std::vector<double> x, y;
    if (split(a, x) != split(b, y) || x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i] - y[i]) > 1.0)
            return false;
    return true;
}

}  // namespace

// A shape with a gradient or picture fill that keeps its drawing and only
// moves in straight blends from key frame to key frame is one object with a
// chain of its place: a morph of its points would leave the fill behind.
void TimelineWriter::PrepareMoveChains()
{
    const std::size_t K = m_KeyIndex.size();
    struct Key {
        ShapeByFrame* record = nullptr;
        float x = 0, y = 0;
    };
    // Where the shape stands (its first point) and its drawing declared
    // from there: equal drawings are the same shape moved.
    auto drawingOf = [&](ShapeByFrame& r, Key& key, std::string& text) {
        const CShapeBitmap* bitmap = r.GetShape() ? r.GetShape()->GetFillBitmap() : nullptr;
        if (!dynamic_cast<ShapeWVByFrame*>(&r) || (!r.GetGradient() && !bitmap) ||
            r.GetVertexCount() == 0 || !r.GetVertexAt(0))
            return false;
        // A picture the preloader does not hold is left to the key frames,
        // which say so.
        if (bitmap && std::find(m_C.preloaded.begin(), m_C.preloaded.end(), BitmapAssetName(m_C.media, *bitmap)) ==
                          m_C.preloaded.end())
            return false;
        key.record = &r;
        key.x = r.GetVertexAt(0)->GetX() + r.GetXTranslate();
        key.y = r.GetVertexAt(0)->GetY() + r.GetYTranslate();
        std::ostringstream out;
        if (!Declare(r, "v", m_OffsetX + key.x, m_OffsetY + key.y, &out, nullptr, false))
            return false;
        text = out.str();
        return true;
    };
    std::map<const CShapeParent*, std::vector<Key>> shapes;
    for (int i = 0; i < m_Movie.GetShapeParentCount(); ++i) {
        const CShapeParent* d = m_Movie.GetShapeParent(i);
        if (d && d->m_Visible && d->IsVectorShape() && !d->IsMask() && !m_Chains.count(d) &&
            d->GetTransitionCount() == 0 && d->GetSpinRotateEffectCount() == 0 &&
            d->GetMotionScriptEffectCount() == 0 &&
            std::find(m_C.elements.begin(), m_C.elements.end(), d) == m_C.elements.end())
            shapes[d].resize(K);
    }
    std::map<const CShapeParent*, std::string> drawings;
    for (std::size_t n = 0; n < K && !shapes.empty(); ++n) {
        CVKeyFrame* frame = m_Movie.m_KeyFrames.GetAt(m_KeyIndex[n]);
        frame->ResolveMasks(0);
        for (auto it = shapes.begin(); it != shapes.end();) {
            ShapeByFrame* r = frame->FindShapeByDefinition(it->first);
            std::string text;
            if (r && (!drawingOf(*r, it->second[n], text) ||
                      (drawings.count(it->first) && !SameDrawing(drawings[it->first], text)))) {
                it = shapes.erase(it);
                continue;
            }
            if (r)
                drawings[it->first] = text;
            ++it;
        }
    }
    // Each span the stage tweens must be the same drawing moved in a
    // straight line.
    std::map<const CShapeParent*, std::vector<bool>> tweened;
    for (std::size_t n = 0; n + 1 < K && !shapes.empty(); ++n) {
        const int tweens = m_Movie.m_KeyFrames.GetAt(m_KeyIndex[n])->GetTweens();
        if (tweens <= 0)
            continue;
        const CFrameTweens built = TweensOf(m_KeyIndex[n]);
        for (auto it = shapes.begin(); it != shapes.end();) {
            const Key& a = it->second[n];
            const Key& b = it->second[n + 1];
            CTweenShape* tween = a.record ? built.FindFrom(a.record) : nullptr;
            bool straight = true;
            for (int step = 1; tween && b.record && step <= tweens && straight; ++step) {
                const std::unique_ptr<ShapeByFrame> state(tween->CreateFrameState(step));
                Key at;
                std::string text;
                if (!state || !state->GetShape() || !drawingOf(*state, at, text) ||
                    !SameDrawing(text, drawings[it->first])) {
                    straight = false;
                    break;
                }
                const float q = static_cast<float>(step) / static_cast<float>(tweens + 1);
                straight = std::fabs(at.x - (a.x + (b.x - a.x) * q)) <= 0.75f &&
                           std::fabs(at.y - (a.y + (b.y - a.y) * q)) <= 0.75f;
            }
            if (tween && (!b.record || !straight)) {
                it = shapes.erase(it);
                continue;
            }
            auto& spans = tweened[it->first];
            spans.resize(K, false);
            spans[n] = tween != nullptr;
            ++it;
        }
    }
    for (auto& [d, keys] : shapes) {
        std::size_t first = K, last = 0;
        std::vector<const ShapeByFrame*> records;
        for (std::size_t n = 0; n < K; ++n) {
            records.push_back(keys[n].record);
            if (keys[n].record)
                first = std::min(first, n), last = n;
        }
        const CShapeParent* mask = nullptr;
        if (first == K || !LifeMask(records, mask))
            continue;
        std::vector<bool> spans = tweened[d];
        spans.resize(K, false);
        const Key& f = keys[first];
        // Still shapes are drawn as before, but for a masked one: one
        // object under the moving mask.
        bool moves = mask != nullptr;
        for (std::size_t n = first; n <= last; ++n)
            moves = moves || (keys[n].record && (keys[n].x != f.x || keys[n].y != f.y));
        if (!moves)
            continue;
        std::ostringstream out;
        const std::string name = NextName("v", m_C.counters.object);
        if (!Declare(*f.record, name, m_OffsetX, m_OffsetY, &out))
            continue;
        if (mask)
            out << name << ".mask=" << MaskName(mask) << ";\r\n";
        // A picture drawn as an image object stands where its place says; an
        // outline where its translation stands.
        float baseX = f.record->GetXTranslate() - m_OffsetX - f.x;
        float baseY = f.record->GetYTranslate() - m_OffsetY - f.y;
        if (d->GetFillBitmap() && out.str().find("=D.i(") != std::string::npos) {
            baseX = f.record->GetFillBitmapX() - m_OffsetX - f.x;
            baseY = f.record->GetFillBitmapY() - m_OffsetY - f.y;
        }
        ShownFrames frames;
        std::string place;
        int placeEnd = 0, previous = m_Start[m_KeyIndex[first]];
        const Key* before = &f;
        for (std::size_t n = first; n <= last; ++n) {
            const int F = m_Start[m_KeyIndex[n]];
            const Key& key = keys[n];
            if (!key.record) {
                previous = F;
                continue;
            }
            frames.Add(F, F);
            if (n + 1 < K)
                frames.Add(F, m_Start[m_KeyIndex[n + 1]] - 1);  // tweened or held
            if (n == first) {
                previous = F;
                continue;
            }
            // After a span held without a tween the shape jumps on its last
            // frame.
            if (keys[n - 1].record && !spans[n - 1] && F - previous > 1)
                previous = F - 1;
            if (key.x != before->x || key.y != before->y)
                ChainStep(place, placeEnd, m_Timeline, name, previous, F,
                          "x:" + PlainFloat(baseX + key.x) + ",y:" + PlainFloat(baseY + key.y), F - previous);
            before = &key;
            previous = F;
        }
        if (!place.empty())
            out << place << ");\r\n";
        out << AddLine(name, frames);
        m_Chains[d] = out.str();
    }
}

// Whether the effects of `d` are all a container's tweens can hold: some
// transition or turn, and no spin.
static bool WrappedEffects(const CShapeParent& d)
{
    if (d.GetTransitionCount() == 0 && d.GetSpinRotateEffectCount() == 0)
        return false;
    for (int i = 0; i < d.GetSpinRotateEffectCount(); ++i)
        if (const CEffect* e = d.GetSpinRotateEffectAt(i); !e || !e->IsRotate())
            return false;
    return true;
}

// Whether one of the transitions of `d` fades it in or out.
static bool FadesByTransition(const CShapeParent& d)
{
    for (int i = 0; i < d.GetTransitionCount(); ++i)
        if (const CEffect* e = d.GetTransitionAt(i); e && (e->IsFadeIn() || e->IsFadeOut()))
            return true;
    return false;
}

// A picture its transitions or turns scale, turn or fade: one image in a
// container about the middle of its box, which the effects' tweens move and
// a chain of its place carries from key frame to key frame. Only where that
// draws it as the stage does: the same upright picture at every key frame,
// moved in straight lines, opaque where it fades, shown without a break,
// under the same mask throughout.
void TimelineWriter::PrepareWrappedPictures()
{
    const std::size_t K = m_KeyIndex.size();
    for (int i = 0; i < m_Movie.GetShapeParentCount(); ++i) {
        const CShapeParent* d = m_Movie.GetShapeParent(i);
        const CShapeBitmap* bitmap = d ? d->GetFillBitmap() : nullptr;
        if (!bitmap || !d->m_Visible || !d->IsVectorShape() || d->IsMask() || m_Chains.count(d) ||
            d->GetMotionScriptEffectCount() > 0 || !WrappedEffects(*d) ||
            std::find(m_C.elements.begin(), m_C.elements.end(), d) != m_C.elements.end())
            continue;
        const std::string image = BitmapAssetName(m_C.media, *bitmap);
        if (std::find(m_C.preloaded.begin(), m_C.preloaded.end(), image) == m_C.preloaded.end())
            continue;
        const bool fades = FadesByTransition(*d);
        std::vector<CRect> boxes(K);
        std::vector<ShapeByFrame*> records(K, nullptr);
        std::size_t first = K, last = 0;
        bool fits = true;
        auto width = [](const CRect& r) { return r.right - r.left; };
        auto height = [](const CRect& r) { return r.bottom - r.top; };
        for (std::size_t n = 0; n < K && fits; ++n) {
            ShapeByFrame* r = m_Movie.m_KeyFrames.GetAt(m_KeyIndex[n])->FindShapeByDefinition(d);
            if (!r)
                continue;
            records[n] = r;
            r->GetBoundingRect(boxes[n], CPoint{0, 0}, 1.0f);
            fits = dynamic_cast<ShapeWVByFrame*>(r) && r->IsNSided() && !IsBitmapRecordDrawnAsPath(r) &&
                   r->GetEasing() == 0 && !(fades && r->GetBodyTransparency() != 0) &&
                   (first == K || (n == last + 1 && MaskOf(r) == MaskOf(records[first]) &&
                                   width(boxes[n]) == width(boxes[first]) && height(boxes[n]) == height(boxes[first])));
            first = std::min(first, n), last = n;
        }
        if (!fits || first == K)
            continue;
        const CRect& box = boxes[first];
        const int dx = static_cast<int>(width(box) * 0.5), dy = static_cast<int>(height(box) * 0.5);
        const std::string name = NextName("v", m_C.counters.object);
        const std::string inner = NextName("v_", m_C.counters.wrapper);
        std::ostringstream out;
        out << "var " << name << "=D.c();\r\n"
            << "var " << inner << "=D.i(_preloader.getAsset(" << JsSingleQuoted(image) << "))";
        if (const int t = std::clamp(records[first]->GetBodyTransparency(), 0, 255); t > 0)
            out << ".set({alpha:" << PlainFloat(static_cast<float>((255 - t) / 255.0)) << "})";
        out << ";\r\n" << ShadowLine(*d, inner) << inner << ".set({x:" << -dx << ",y:" << -dy << "});\r\n"
            << name << ".addChild(" << inner << ");\r\n";
        // A still mask cuts the container as it would the picture.
        if (const std::string mask = MaskName(MaskOf(records[first])); !mask.empty())
            out << name << ".mask=" << mask << ";\r\n";
        auto x = [&](std::size_t n) { return PlainFloat(static_cast<float>(boxes[n].left + dx) - m_OffsetX); };
        auto y = [&](std::size_t n) { return PlainFloat(static_cast<float>(boxes[n].top + dy) - m_OffsetY); };
        out << name << ".set({x:" << x(first) << ",y:" << y(first) << "});\r\n";
        WriteEffectTweens(*d, name, first, out);
        ShownFrames frames;
        std::string place;
        int placeEnd = 0;
        for (std::size_t n = first; n <= last; ++n) {
            const int F = m_Start[m_KeyIndex[n]];
            frames.Add(F, n + 1 < K ? m_Start[m_KeyIndex[n + 1]] - 1 : F);
            if (n == first || (x(n) == x(n - 1) && y(n) == y(n - 1)))
                continue;
            // Held without a tween, it jumps on the key frame.
            const int from = m_Movie.m_KeyFrames.GetAt(m_KeyIndex[n - 1])->GetTweens() > 0 ? m_Start[m_KeyIndex[n - 1]]
                                                                                            : F - 1;
            ChainStep(place, placeEnd, m_Timeline, name, from, F, "x:" + x(n) + ",y:" + y(n), F - from);
        }
        if (!place.empty())
            out << place << ");\r\n";
        out << AddLine(name, frames);
        m_Chains[d] = out.str();
    }
}

void TimelineWriter::WriteFrameActions()
{
    for (std::size_t n = 0; n < m_KeyIndex.size(); ++n) {
        const int k = m_KeyIndex[n];
        CVKeyFrame* frame = m_Movie.m_KeyFrames.GetAt(k);
        for (int i = 0; i < frame->GetActionCount(); ++i) {
            CAction* action = frame->GetActionAt(i);
            if (!action)
                continue;
            // A go-to in the last key frame runs once its frame has been shown.
            int at = m_Start[k];
            if (n + 1 == m_KeyIndex.size() && action->GetKind() == CAction::kGoToFrame)
                at = m_FrameCount;
            action->WriteHtml5FrameScript(m_Timeline, at, m_Out, &m_Movie);
        }
        for (int i = 0; i < frame->GetSoundCount(); ++i)
            if (const CSwfSound* sound = frame->GetSoundAt(i)) {
                const std::string id = AudioElement(*sound);
                if (!id.empty())
                    m_Out << m_Timeline << ".action({at:" << m_Start[k] << ", sound:" << JsString(id) << "});\r\n";
            }
    }
}

// A mark that `Write` turns into the object's add, with its other places.
void TimelineWriter::Place(const std::string& name, int first, int end)
{
    m_Out << kPlaceMark << name << ' ' << first << ' ' << end << '\x01';
}

std::string TimelineWriter::AudioElement(const CSwfSound& sound) { return PageAudioElementIn(m_C, sound); }

bool TimelineWriter::Declare(ShapeByFrame& record, const std::string& name, float ox, float oy, std::ostream* to,
                             const KeyFrameEffect* effect, bool place)
{
    const CShapeParent& d = *record.GetShape();
    if (d.IsText() && !d.IsTextField()) {
        const bool ok = DeclareText(record, name, ox, oy, nullptr, false, effect);
        if (ok)
            WriteMotionScript(d, name);
        return ok;
    }
    if (!dynamic_cast<ShapeWVByFrame*>(&record)) {
        Skip(KindShownName(record.GetRuntimeClass()));
        return false;
    }
    // Only drawn outlines are the picture: a bone is the rig they move by.
    if (!record.IsNSided())
        return false;
    // A tapered line shows its band, filled in the line colour.
    const bool band = DrawnAsTaperedBand(record);
    SwfOutline o = DrawnFrameOutline(record, 0, 0, SwfShapeTransform{});
    if (o.Vertices.empty())
        return false;
    const KeyFrameEffect keyEffect = effect ? *effect : KeyFrameEffectOf(record);
    ApplyToOutline(keyEffect, o);
    VectorStyle s;
    // The outline in its own coordinates, its place a line of its own.
    const float tx = place ? record.GetXTranslate() : ox, ty = place ? record.GetYTranslate() : oy;
    auto outline = [&](const VectorStyle& style) {
        if (!DeclareVector(name, o, style, d.IsMask(), tx, ty, to))
            return false;
        if (place)
            (to ? *to : m_Out) << PositionLine(name, tx - ox, ty - oy);
        return true;
    };
    if (band)
        return outline(TaperedBandStyle(record));
    if (const CShapeBitmap* bitmap = d.GetFillBitmap(); bitmap && o.Filled) {
        // The image comes from the page's preloader, which loaded it
        // before the timeline was built.
        s.image = BitmapAssetName(m_C.media, *bitmap);
        if (std::find(m_C.preloaded.begin(), m_C.preloaded.end(), s.image) == m_C.preloaded.end()) {
            Skip("bitmap fill");
            return false;
        }
        const float terms[6] = {record.GetBsx(), record.GetBco(), record.GetBsi(), record.GetBsy(),
                                record.GetFillBitmapX(), record.GetFillBitmapY()};
        std::copy(std::begin(terms), std::end(terms), s.bitmapTerms);
        if (keyEffect.moves)
            keyEffect.Compose(s.bitmapTerms);
    }
    // The plain picture is an image object; a transition that moves it
    // needs its outline.
    if (!s.image.empty() && !d.IsMask() && !keyEffect.moves && !IsBitmapRecordDrawnAsPath(&record)) {
        std::ostream& out = to ? *to : m_Out;
        std::string script;
        out << "var " << name << (FirstHtml5MotionScript(d, script, name) ? "=new BitmapEffect(" : "=D.i(")
            << "_preloader.getAsset(" << JsSingleQuoted(s.image) << "))";
        if (const int t = std::clamp(keyEffect.body, 0, 255); t > 0)
            out << ".set({alpha:" << PlainFloat(static_cast<float>((255 - t) / 255.0)) << "})";
        out << ".set({x:" << PlainFloat(s.bitmapTerms[4] - ox) << ",y:" << PlainFloat(s.bitmapTerms[5] - oy)
            << "});\r\n" << ShadowLine(d, name);
        WriteMotionScript(d, name);
        return true;
    }
    s.filled = o.Filled;
    s.fill = record.GetBodyColor();
    s.fillTransparency = keyEffect.body;
    s.gradientTransparency = keyEffect.body;
    std::unique_ptr<CGradient> turned;
    if (const CGradient* g = record.GetGradient(); g && (turned = TurnedGradient(*g, keyEffect))) {
        s.gradient = turned.get();
        s.boxLeft = keyEffect.box[0], s.boxTop = keyEffect.box[1];
        s.boxWidth = keyEffect.box[2] - keyEffect.box[0], s.boxHeight = keyEffect.box[3] - keyEffect.box[1];
    } else if (g) {
        CRect box;
        record.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
        s.gradient = g;
        // The square scales with the shape.
        float left = static_cast<float>(box.left), top = static_cast<float>(box.top);
        float right = static_cast<float>(box.right), bottom = static_cast<float>(box.bottom);
        keyEffect.Map(left, top);
        keyEffect.Map(right, bottom);
        s.boxLeft = std::min(left, right);
        s.boxTop = std::min(top, bottom);
        s.boxWidth = std::fabs(right - left);
        s.boxHeight = std::fabs(bottom - top);
    }
    s.thickness = o.Lined ? record.GetScaledOutlineThickness() : 0.0f;
    s.border = record.GetOutlineColor();
    s.borderTransparency = keyEffect.border;
    s.closed = o.Closed;
    s.shadow = &d;
    const bool ok = outline(s);
    if (ok && !s.image.empty() && !d.IsMask())
        WriteMotionScript(d, name);
    return ok;
}

// A text's or a picture's first motion script, run on the object declared
// as `name`.
void TimelineWriter::WriteMotionScript(const CShapeParent& d, const std::string& name)
{
    std::string script;
    // A picture's effect starts again each time the looping main movie
    // does: the script is kept on the object for the loop point to rerun,
    // on a stand-in for the object that the run before can no longer move.
    // A one-frame movie "loops" on every tick and would never show it.
    if (d.GetFillBitmap() && m_Movie.m_IsMainMovie && m_C.depth == 0 && m_C.onlyKeyFrame < 0 && m_C.doc.m_Loop &&
        m_FrameCount > 1) {
        if (!FirstHtml5MotionScript(d, script, "effect"))
            return;
        m_Out << name << ".effect=function(effect){" << script << "};\r\n";
        m_Out << m_Timeline << ".action({at:" << m_FrameCount << ", reset:" << name << "});\r\n";
        m_Out << "D.fx(" << name << ");\r\n";
        return;
    }
    if (FirstHtml5MotionScript(d, script, name))
        m_Out << script << "\r\n";
}

void TimelineWriter::StepPicture(CTweenShape& tween, int step, VectorStyle& s) const
{
    const CShapeBitmap* bitmap = tween.GetDefinition() ? tween.GetDefinition()->GetFillBitmap() : nullptr;
    if (!bitmap || bitmap->m_LoadFailed)
        return;
    const std::string asset = BitmapAssetName(m_C.media, *bitmap);
    if (std::find(m_C.preloaded.begin(), m_C.preloaded.end(), asset) == m_C.preloaded.end())
        return;
    s.image = asset;
    double terms[6];
    StepPictureTerms(tween, step, terms);
    for (int i = 0; i < 6; ++i)
        s.bitmapTerms[i] = static_cast<float>(terms[i]);
}

bool TimelineWriter::DeclareVector(const std::string& name, const SwfOutline& o, const VectorStyle& s, bool mask,
                                   float ox, float oy, std::ostream* to)
{
    std::ostream& out = to ? *to : m_Out;
    const PathItems p = MakePathItems(o, ox, oy, m_C.precision);
    out << "var " << name << (mask ? "=D.mask(" : "=D.v(") << "[";
    const auto& items = p.items;
    for (std::size_t i = 0; i < items.size(); ++i)
        out << (i ? "," : "") << items[i];
    out << "]";
    const int count = p.count, closingCurve = p.closingCurve;
    if (mask) {
        out << ");\r\n";
        return true;
    }
    const bool closed = s.closed || s.thickness <= 0;
    if (closed)
        out << ",0,0";
    else
        out << "," << count << "," << closingCurve;
    const bool image = s.filled && !s.image.empty();
    const bool gradient = !image && s.filled && s.gradient && s.gradient->GetBandCount() > 0;
    if (!s.filled || gradient || image)
        out << ",null";
    else
        out << "," << JsString(CanvasColor(s.fill, s.fillTransparency));
    if (s.thickness > 0)
        out << "," << PlainFloat(s.thickness) << "," << JsString(CanvasColor(s.border, s.borderTransparency));
    else if (gradient || image)
        out << ",null,null";
    if (image) {
        const float* t = s.bitmapTerms;
        out << ",null,null,null,{ta:" << PlainFloat(t[0]) << ",tb:" << PlainFloat(t[1]) << ",tc:" << PlainFloat(t[2])
              << ",td:" << PlainFloat(t[3]) << ",tx:" << PlainFloat(t[4] - ox) << ",ty:" << PlainFloat(t[5] - oy)
              << "},_preloader.getAsset(" << JsSingleQuoted(s.image) << ")";
        // A fading picture: its opacity, as the fill's colour carries a
        // plain fill's.
        if (const int t = std::clamp(s.fillTransparency, 0, 255); t > 0)
            out << "," << ShortNumber(1.0 - t / 255.0);
    }
    if (gradient) {
        const CGradient& g = *s.gradient;
        out << ",[";
        const int body = std::clamp(s.gradientTransparency, 0, 255);
        for (int i = 0; i < g.GetBandCount(); ++i) {
            const CGradientBand* band = g.GetBand(i);
            const int own = std::clamp(band->m_Transparency, 0, 255);
            out << (i ? "," : "") << JsString(CanvasColor(band->m_Color, 255 - (255 - own) * (255 - body) / 255));
        }
        out << "],[";
        for (int i = 0; i < g.GetBandCount(); ++i)
            out << (i ? "," : "") << ShortNumber(std::clamp(g.GetBand(i)->m_Position, 0.0f, 1.0f));
        out << "]," << (g.m_Linear ? 1 : 0);
        float t[6];
        GradientTerms(g, s, ox, oy, t);
        out << ",{ta:" << PlainFloat(t[0]) << ",tb:" << PlainFloat(t[1]) << ",tc:" << PlainFloat(t[2])
            << ",td:" << PlainFloat(t[3]) << ",tx:" << PlainFloat(t[4]) << ",ty:" << PlainFloat(t[5]) << "}";
    }
    out << ");\r\n";
    if (s.shadow)
        out << ShadowLine(*s.shadow, name);
    return true;
}

// A placed object's matrix, place and transparency at the key frame and
// at each step of its tween.
void TimelineWriter::WriteKeys(const std::string& name, const ShapeByFrame& record, CTweenShape* tween, int start,
                               int steps)
{
    auto track = std::find_if(m_Tracks.begin(), m_Tracks.end(), [&](const auto& t) { return t.first == name; });
    if (track == m_Tracks.end())
        track = m_Tracks.insert(m_Tracks.end(), {name, {}});
    if (tween && steps > 0 && RuntimeEaseName(record.GetEasing()))
        m_Eases[name][start] = {record.GetEasing(), steps + 1};
    for (int step = 0; step <= steps; ++step) {
        std::unique_ptr<ShapeByFrame> owned;
        const ShapeByFrame* state = &record;
        if (step > 0 && tween) {
            owned.reset(tween->CreateFrameState(step));
            if (owned)
                state = owned.get();
        }
        CPlacementMatrix m;
        if (const auto* symbol = dynamic_cast<const CSymbolByFrame*>(state))
            m = symbol->GetPlacementMatrix();
        float t[6] = {m.m_Sx, m.m_Cos, m.m_Sin, m.m_Sy, state->GetXTranslate(), state->GetYTranslate()};
        // A slide show stands by the centre of its box.
        if (dynamic_cast<const CSlideShowByFrame*>(state)) {
            CRect box;
            state->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
            t[4] = static_cast<float>((box.left + box.right) * 0.5);
            t[5] = static_cast<float>((box.top + box.bottom) * 0.5);
        }
        // The definition's transitions and turns, at the key frame and at
        // each step, as the stage draws them.
        KeyFrameEffect effect =
            step > 0 && owned ? KeyFrameEffectOf(*state, tween, step) : KeyFrameEffectOf(record);
        if (const auto wrap = m_Wrapped.find(name); wrap != m_Wrapped.end()) {
            effect = KeyFrameEffect{};
            effect.body = wrap->second.fades ? 0 : state->GetBodyTransparency();
            t[4] += static_cast<float>(wrap->second.dx);
            t[5] += static_cast<float>(wrap->second.dy);
        }
        int transparency = effect.body;
        if (effect.moves)
            effect.Compose(t);
        transparency = std::clamp(transparency, 0, 255);
        track->second.push_back({static_cast<double>(start + step), t[0], t[1], t[2], t[3], t[4] - m_OffsetX,
                                 t[5] - m_OffsetY, 1.0 - transparency / 255.0});
        const auto wrap = m_Wrapped.find(name);
        if ((dynamic_cast<const CNonTextByFrame*>(state) || state->IsText()) &&
            !m_Untinted.count(wrap == m_Wrapped.end() ? name : wrap->second.inner))
            m_Tints[name].emplace_back(start + step, state->GetBodyColor() & 0xFFFFFF);
    }
}

// A drawn symbol's colour as the stage blends it: a step for each straight
// run of frames or span along the runtime's curve of its easing, on the
// symbol's drawing. Nothing for a colour that never changes.
void TimelineWriter::WriteTint(const std::string& name, const std::vector<std::pair<int, unsigned>>& samples)
{
    if (std::all_of(samples.begin(), samples.end(), [&](const auto& s) { return s.second == samples[0].second; }))
        return;
    auto channel = [](unsigned c, int i) { return static_cast<double>((c >> (8 * i)) & 0xFF); };
    auto straight = [&](std::size_t i, std::size_t j) {
        for (std::size_t k = i + 1; k < j; ++k) {
            const double q = static_cast<double>(samples[k].first - samples[i].first) /
                             static_cast<double>(samples[j].first - samples[i].first);
            for (int c = 0; c < 3; ++c) {
                const double a = channel(samples[i].second, c), b = channel(samples[j].second, c);
                if (std::fabs(a + (b - a) * q - channel(samples[k].second, c)) > 1.5)
                    return false;
            }
        }
        return true;
    };
    // The end of the span from `i` that an easing the runtime has blends
    // along its curve, and the easing's name.
    const auto eases = m_Eases.find(name);
    auto eased = [&](std::size_t i, std::size_t& j) -> const char* {
        if (eases == m_Eases.end())
            return nullptr;
        const auto span = eases->second.find(samples[i].first);
        if (span == eases->second.end())
            return nullptr;
        const auto [kind, length] = span->second;
        j = i + static_cast<std::size_t>(length);
        if (j >= samples.size() || samples[j].first != samples[i].first + length)
            return nullptr;
        const CEasingEqn& curve = *StandardEasingEqns().at(static_cast<std::size_t>(kind));
        for (std::size_t k = i + 1; k < j; ++k) {
            const double q = curve.Evaluate(static_cast<float>(k - i) / static_cast<float>(length));
            for (int c = 0; c < 3; ++c) {
                const double a = channel(samples[i].second, c), b = channel(samples[j].second, c);
                if (std::fabs(a + (b - a) * q - channel(samples[k].second, c)) > 1.5)
                    return nullptr;
            }
        }
        return RuntimeEaseName(kind);
    };
    std::string chain;
    int end = 0;
    for (std::size_t i = 0; i + 1 < samples.size();) {
        std::size_t j = i + 1;
        const char* ease = eased(i, j);
        if (!ease)
            j = i + 1;
        // A run of consecutive frames on one line is one step.
        while (!ease && samples[j].first == samples[j - 1].first + 1 && j + 1 < samples.size() &&
               samples[j + 1].first == samples[j].first + 1 && straight(i, j + 1))
            ++j;
        const unsigned c = samples[j].second;
        // Across frames the symbol is not shown it keeps its colour.
        const int from = samples[j].first == samples[j - 1].first + 1 ? samples[i].first : samples[j].first - 1;
        if (c != samples[i].second || !chain.empty())
            ChainStep(chain, end, m_Timeline, Drawing(name), from, samples[j].first,
                      "r:" + std::to_string(c & 0xFF) + ",g:" + std::to_string((c >> 8) & 0xFF) +
                          ",b:" + std::to_string(c >> 16),
                      samples[j].first - from, ease);
        i = j;
    }
    if (!chain.empty())
        m_Out << chain << ");\r\n";
}

// A placed object whose samples lie on straight lines over runs of frames
// is one object with chains: a step per run, each term moved evenly as the
// stage's in-betweens move it; a span eased by a curve the runtime has is
// one step along it. Any other span that eases, turns or curves has a
// one-frame step per sample. An object with no such run keeps its list of
// samples.
void TimelineWriter::WriteTracks()
{
    static const char* const kTerms[] = {"ma", "mb", "mc", "md", "x", "y", "alpha"};
    // Matrix terms, pixels and opacity each as fine as the page shows them.
    static const double kNear[] = {0.002, 0.002, 0.002, 0.002, 0.1, 0.1, 0.004};
    for (const auto& [name, samples] : m_Tracks) {
        // The colour's chain follows the others.
        auto tint = [&, &name = name]() {
            if (const auto found = m_Tints.find(name); found != m_Tints.end() && !found->second.empty())
                WriteTint(name, found->second);
        };
        if (samples.empty()) {
            tint();
            continue;
        }
        const std::unique_ptr<CEasingEqn>* curve = nullptr;
        auto between = [&](std::size_t i, std::size_t k, std::size_t j) {
            double q = (samples[k][0] - samples[i][0]) / (samples[j][0] - samples[i][0]);
            if (curve)
                q = (*curve)->Evaluate(static_cast<float>(q));
            for (int v = 1; v < 8; ++v)
                if (std::fabs(samples[k][v] - (samples[i][v] + (samples[j][v] - samples[i][v]) * q)) > kNear[v - 1])
                    return false;
            return true;
        };
        // The span an easing the runtime has moves along its curve from key
        // frame to key frame is one eased step.
        const auto eases = m_Eases.find(name);
        auto easedRun = [&](std::size_t i) -> const char* {
            if (eases == m_Eases.end())
                return nullptr;
            const auto span = eases->second.find(static_cast<int>(samples[i][0]));
            if (span == eases->second.end())
                return nullptr;
            const auto [kind, length] = span->second;
            const std::size_t j = i + static_cast<std::size_t>(length);
            if (j >= samples.size() || samples[j][0] != samples[i][0] + length)
                return nullptr;
            curve = &StandardEasingEqns().at(static_cast<std::size_t>(kind));
            bool along = true;
            for (std::size_t k = i + 1; k < j && along; ++k)
                along = between(i, k, j);
            curve = nullptr;
            return along ? RuntimeEaseName(kind) : nullptr;
        };
        // Runs of consecutive frames on one line: each run's last sample.
        std::vector<std::size_t> ends;
        std::map<std::size_t, const char*> easedEnds;
        bool merged = false;
        auto still = [&](std::size_t i, std::size_t k) {
            for (int v = 1; v < 8; ++v)
                if (!(samples[k][v] == samples[i][v]))
                    return false;
            return true;
        };
        for (std::size_t i = 0; i + 1 < samples.size();) {
            std::size_t j = i + 1;
            if (const char* ease = easedRun(i)) {
                j = i + static_cast<std::size_t>(eases->second.at(static_cast<int>(samples[i][0])).second);
                easedEnds[j] = ease;
            } else if (samples[j][0] == samples[i][0] + 1) {
                // While every sample of the run equals its first, each lies
                // on the line exactly: a long still run is not checked
                // again at every step.
                bool unmoved = still(i, j);
                while (j + 1 < samples.size() && samples[j + 1][0] == samples[j][0] + 1) {
                    unmoved = unmoved && still(i, j + 1);
                    bool straight = true;
                    for (std::size_t k = i + 1; k <= j && straight && !unmoved; ++k)
                        straight = between(i, k, j + 1);
                    if (!straight)
                        break;
                    ++j;
                }
            }
            merged = merged || j > i + 1;
            ends.push_back(j);
            i = j;
        }
        // In a chain's steps the place and the opacity to two decimals, in
        // a set line as the number reads.
        auto term = [&](const std::array<double, 8>& e, int v, bool chained = true) {
            const bool decimals = chained && v >= 5;
            return kTerms[v - 1] + std::string(":") + (decimals ? ShortNumber(e[v]) : PlainFloat(e[v]));
        };
        // The samples as a list of keys, each frame's terms at once; or the
        // first place and a chain of steps, each naming the terms that
        // change, the shorter where both show the frames alike.
        std::ostringstream keys;
        if (!merged) {
            keys << name << ".keys([";
            for (std::size_t i = 0; i < samples.size(); ++i) {
                const auto& e = samples[i];
                keys << (i ? "," : "") << "[" << static_cast<int>(e[0]);
                for (int v = 1; v < 7; ++v)
                    keys << "," << PlainFloat(e[v]);
                keys << "," << ShortNumber(e[7]) << "]";
            }
            keys << "]);\r\n";
        }
        // Chains by group: place, matrix terms and opacity, each stepping
        // where it changes and at every run after, once it has begun. Place
        // and matrix are always set first; an opacity when it steps, else
        // held as it stands.
        struct Group {
            int first, last;
            std::string chain;
            int end = 0;
            std::size_t at = 0;
        };
        Group groups[] = {{5, 6, {}, 0, 0}, {1, 4, {}, 0, 0}, {7, 7, {}, 0, 0}};
        auto changed = [&](const Group& g, std::size_t a, std::size_t b) {
            for (int v = g.first; v <= g.last; ++v)
                if (term(samples[a], v) != term(samples[b], v))
                    return true;
            return false;
        };
        // Whether a sample's terms of a group are the object's own (identity,
        // opaque): a begun chain holding them adds no step.
        static const char* const kRest[] = {"1", "0", "0", "1", nullptr, nullptr, "1"};
        auto rests = [&](const Group& g, std::size_t k) {
            for (int v = g.first; v <= g.last; ++v) {
                const char* rest = kRest[v - 1];
                const std::string t = term(samples[k], v), own = kTerms[v - 1] + std::string(":");
                if (!rest || (t != own + rest && !(std::string(rest) == "0" && t == own + "-0")))
                    return false;
            }
            return true;
        };
        auto values = [&](const Group& g, std::size_t k, bool chained = true) {
            std::string text;
            for (int v = g.first; v <= g.last; ++v)
                text += (text.empty() ? "" : ",") + term(samples[k], v, chained);
            return text;
        };
        std::ostringstream sets, placed;
        bool identity = true;
        for (std::size_t k = 0; k < samples.size(); ++k)
            identity = identity && rests(groups[1], k);
        for (Group& g : groups) {
            if (g.first == 1 && identity && m_Wrapped.count(name))
                continue;
            for (const std::size_t j : ends) {
                const bool step = changed(g, g.at, j) || (!g.chain.empty() && (g.first == 5 || !rests(g, j)));
                const int to = static_cast<int>(samples[j][0]);
                // A held key frame keeps its place, then takes the next on
                // the sample's frame; across key frames the object is not
                // shown it moves from the last of them to the sample, unseen.
                int from = samples[j][0] == samples[g.at][0] + 1 || j > g.at + 1
                               ? static_cast<int>(samples[g.at][0])
                               : to - 1;
                if (j == g.at + 1)
                    for (const int key : m_Start)
                        if (key > samples[g.at][0] && key < to)
                            from = key;
                if (step) {
                    const auto eased = easedEnds.find(j);
                    ChainStep(g.chain, g.end, m_Timeline, name, from, to, values(g, j), to - from,
                              eased == easedEnds.end() ? nullptr : eased->second);
                }
                g.at = j;
            }
            if (g.chain.empty() && g.first == 7 && !rests(g, 0) && m_C.onlyKeyFrame < 0) {
                // An opacity that never changes, held to the last frame; a
                // still page sets it.
                const int from = static_cast<int>(samples[0][0]), to = static_cast<int>(samples.back()[0]);
                placed << name << ".alpha = " << PlainFloat(samples[0][7]) << ";\r\n"
                       << m_Timeline << ".tw(Tw.get(" << name << ")" << (from ? ".w(" + std::to_string(from) + ")" : "")
                       << ".t({alpha:" << ShortNumber(samples[0][7]) << "}," << to - from << "));\r\n";
                continue;
            }
            // The matrix is set even as identity: the object is then placed
            // by its terms alone, as the stage places it (a text's own
            // anchor does not move it).
            if (!g.chain.empty() || g.first != 7 || !rests(g, 0))
                sets << name << ".set({" << values(g, 0, false) << "});\r\n";
            if (!g.chain.empty())
                placed << g.chain << ");\r\n";
        }
        const std::string chained = sets.str() + placed.str(), listed = keys.str();
        m_Out << (merged || samples.size() == 1 || m_Wrapped.count(name) || chained.size() < listed.size() ? chained
                                                                                                      : listed);
        tint();
    }
}

// A drawn shape made a symbol: its outline in a container that the keys
// place and turn.
bool TimelineWriter::DeclareSymbol(ShapeByFrame& record, const std::string& name)
{
    CGlyphHolder* holder = record.GetShape() ? record.GetShape()->GetGlyphHolder() : nullptr;
    ShapeByFrame* outline = holder ? holder->GetCurrentShape() : nullptr;
    if (!outline || outline->GetVertexCount() == 0) {
        Skip("symbol without outline");
        return false;
    }
    // A tapered line shows its band, in its own line colour: no tint.
    const bool band = DrawnAsTaperedBand(*outline);
    const SwfOutline o = DrawnFrameOutline(*outline, 0, 0, SwfShapeTransform{});
    VectorStyle s = band ? TaperedBandStyle(*outline) : VectorStyle{};
    if (band) {
        m_Untinted.insert(name);
    } else {
        s.filled = o.Filled;
        s.fill = record.GetBodyColor();
        s.thickness = o.Lined ? outline->GetScaledOutlineThickness() : 0.0f;
        s.border = outline->GetOutlineColor();
        s.closed = o.Closed;
    }
    s.shadow = record.GetShape();
    // A picture placed as a symbol: its drawing is filled with the picture.
    if (const CShapeBitmap* bitmap = PictureOf(*record.GetShape()); bitmap && o.Filled && !band) {
        s.image = BitmapAssetName(m_C.media, *bitmap);
        if (std::find(m_C.preloaded.begin(), m_C.preloaded.end(), s.image) == m_C.preloaded.end()) {
            Skip("bitmap fill");
            return false;
        }
        const float terms[6] = {outline->GetBsx(), outline->GetBco(), outline->GetBsi(), outline->GetBsy(),
                                outline->GetFillBitmapX(), outline->GetFillBitmapY()};
        std::copy(std::begin(terms), std::end(terms), s.bitmapTerms);
    } else if (const CGradient* g = outline->GetGradient(); g && o.Filled && !band && !o.Vertices.empty()) {
        // The gradient's square over the drawing's box, in its own pixels.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const SwfOutlineVertex& v : o.Vertices) {
            left = std::min(left, v.X / 20.0f), right = std::max(right, v.X / 20.0f);
            top = std::min(top, v.Y / 20.0f), bottom = std::max(bottom, v.Y / 20.0f);
        }
        s.gradient = g;
        s.boxLeft = left, s.boxTop = top, s.boxWidth = right - left, s.boxHeight = bottom - top;
        m_Untinted.insert(name);
    }
    // Without a fill, or filled with a picture, the drawing shows no fill
    // colour: the runtime's tint would set nothing.
    if (!o.Filled || !s.image.empty())
        m_Untinted.insert(name);
    // Without a shadow the drawing is the object itself: the keys place a
    // shape as they place a container.
    if (!s.shadow || ShadowLine(*s.shadow, name).empty()) {
        if (!DeclareVector(name, o, s, false, 0, 0))
            return false;
        m_OwnDrawing.insert(name);
        return true;
    }
    const std::string inner = name + "_";
    if (!DeclareVector(inner, o, s, false, 0, 0))
        return false;
    m_Out << "var " << name << "=D.c();\r\n" << name << ".addChild(" << inner << ");\r\n";
    return true;
}

// Whether a symbol's transitions and turns are tweens of a container about
// the middle of its box, where those draw it as the stage does: upright and
// unscaled at every key frame, and opaque where it fades (a fade's tween
// replaces the object's own transparency). A spin's tweens flip it by half
// turns only, where the stage turns it by every key frame's degrees.
bool TimelineWriter::Wraps(const CShapeParent& d) const
{
    if (!WrappedEffects(d))
        return false;
    const bool fades = FadesByTransition(d);
    for (const int k : m_KeyIndex) {
        const ShapeByFrame* r = m_Movie.m_KeyFrames.GetAt(k)->FindShapeByDefinition(&d);
        const auto* placed = dynamic_cast<const CSymbolPlacement*>(r);
        if (!r)
            continue;
        if (!placed || (fades && r->GetBodyTransparency() != 0))
            return false;
        const CPlacementMatrix m = placed->GetPlacementMatrix();
        if (m.m_Sx != 1.0f || m.m_Sy != 1.0f || m.m_Cos != 0.0f || m.m_Sin != 0.0f)
            return false;
    }
    return true;
}

// A symbol its transitions or turns scale, turn or fade: held in a
// container about the middle of its box, which the effects' tweens move.
bool TimelineWriter::DeclareWrapped(ShapeByFrame& record, const std::string& name, std::size_t n)
{
    const std::string inner = NextName("v_", m_C.counters.wrapper);
    m_Out << "var " << name << "=D.c();\r\n";
    if (!DeclareSymbol(record, inner))
        return false;
    CRect box;
    record.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    Wrap w;
    w.inner = inner;
    w.dx = static_cast<int>((box.right - box.left) * 0.5);
    w.dy = static_cast<int>((box.bottom - box.top) * 0.5);
    const CShapeParent& d = *record.GetShape();
    w.fades = FadesByTransition(d);
    m_Out << inner << ".set({x:" << -w.dx << ",y:" << -w.dy << "});\r\n" << name << ".addChild(" << inner << ");\r\n";
    m_Wrapped[name] = w;
    WriteEffectTweens(d, name, n, m_Out);
    return true;
}

void TimelineWriter::WriteEffectTweens(const CShapeParent& d, const std::string& name, std::size_t A,
                                       std::ostream& out)
{
    const std::size_t K = m_KeyIndex.size();
    auto F = [&](std::size_t n) { return m_Start[m_KeyIndex[n]]; };
    auto span = [&](std::size_t n) { return n + 1 < K ? F(n + 1) - F(n) - 1 : 0; };
    std::size_t L = A;
    for (std::size_t n = A; n < K; ++n)
        if (m_Movie.m_KeyFrames.GetAt(m_KeyIndex[n])->FindShapeByDefinition(&d))
            L = n;
    const int E = F(L) + span(L);
    auto spanP = [&](std::size_t n) { return n == L ? 0 : span(n); };
    struct Window {
        int start, end;
    };
    auto atStart = [&](int count) {
        int end = F(A);
        for (std::size_t j = A, c = 0; j <= L && c < static_cast<std::size_t>(std::max(0, count)); ++j, ++c)
            end += spanP(j) + 1;
        return Window{F(A), end};
    };
    auto atEnd = [&](int count) {
        int sum = 0;
        for (std::size_t j = L > static_cast<std::size_t>(count) ? L - static_cast<std::size_t>(count) : 0; j < L; ++j)
            sum += span(j) + 1;
        return Window{std::max(0, E - sum), E};
    };
    // A turn throughout has its whole angle at the last key frame.
    auto throughout = [&]() { return Window{F(A), F(L)}; };
    const std::string tw = m_Timeline + ".tw(Tw.get(" + name + ")";
    bool fadeIn = false, fadeOut = false;
    int fadeInEnd = 0;
    for (int i = 0; i < d.GetTransitionCount(); ++i) {
        const CEffect* e = d.GetTransitionAt(i);
        if (!e || !(e->IsFadeIn() || e->IsFadeOut()))
            continue;
        const Window w = e->AppliesAtStart() ? atStart(e->GetKeyFrameCount()) : atEnd(e->GetKeyFrameCount());
        if (e->IsFadeIn()) {
            out << name << ".alpha = 0;\r\n" << tw << ".w(" << w.start << ").t({alpha:1}," << w.end - w.start << ")";
            fadeIn = true, fadeInEnd = w.end;
        } else {
            out << (fadeIn ? "" : tw) << ".w(" << (fadeIn ? w.start - fadeInEnd : w.start) << ").t({alpha:0},"
                  << w.end - w.start << "));\r\n";
            fadeOut = true;
        }
    }
    if (fadeIn && !fadeOut)
        out << ");\r\n";
    bool grow = false, shrink = false;
    int growEnd = 0;
    for (int i = 0; i < d.GetTransitionCount(); ++i) {
        const CEffect* e = d.GetTransitionAt(i);
        if (!e || e->IsFadeIn() || e->IsFadeOut())
            continue;
        const Window w = e->AppliesAtStart() ? atStart(e->GetKeyFrameCount()) : atEnd(e->GetKeyFrameCount());
        const std::string s = e->IsExpand() || e->IsShrink() ? "0.05" : PlainFloat(e->GetZoomPercent() * 0.01);
        if (e->IsExpand() || e->IsZoomIn()) {
            out << name << ".set({scaleX:" << s << ", scaleY:" << s << "});\r\n"
                  << tw << ".w(" << w.start << ").t({scaleX:1,scaleY:1}," << w.end - w.start << ")";
            grow = true, growEnd = w.end;
        } else {
            out << (grow ? "" : tw) << ".w(" << (grow ? w.start - growEnd : w.start) << ").t({scaleX:" << s
                  << ",scaleY:" << s << "}," << w.end - w.start << "));\r\n";
            shrink = true;
        }
    }
    if (grow && !shrink)
        out << ");\r\n";
    // Turns (a container holds no spin: see Wraps).
    for (int i = 0; i < d.GetSpinRotateEffectCount(); ++i) {
        const CEffect* e = d.GetSpinRotateEffectAt(i);
        if (!e || !e->IsRotate() || e->GetDegrees() == 0)
            continue;
        const Window w = e->GetInitialFramesFlag() ? atStart(e->GetInitialFrameCount())
                         : e->GetFinalFramesFlag() ? atEnd(e->GetFinalFrameCount())
                                                   : throughout();
        int total = 0;
        for (std::size_t j = A; j < L; ++j)
            if (F(j) >= w.start && F(j) < w.end)
                total += e->GetDirection() ? -e->GetDegrees() : e->GetDegrees();
        out << tw << ".w(" << w.start << ").t({rotation:" << total << "}," << w.end - w.start << "));\r\n";
    }
}

// A text a key frame turns or scales: its letters about its translation in
// a container whose terms the track moves.
bool TimelineWriter::DeclareTurnedText(ShapeByFrame& record, const std::string& name)
{
    const std::string inner = name + "_";
    if (!DeclareText(record, inner, record.GetXTranslate(), record.GetYTranslate(), nullptr, true))
        return false;
    m_Out << "var " << name << "=D.c();\r\n" << name << ".addChild(" << inner << ");\r\n";
    return true;
}

bool TimelineWriter::DeclareText(ShapeByFrame& record, const std::string& name, float ox, float oy,
                                 std::ostream* to, bool opaque, const KeyFrameEffect* effect)
{
    const KeyFrameEffect own = effect ? *effect : KeyFrameEffectOf(record);
    std::ostream& out = to ? *to : m_Out;
    const CShapeParent& d = *record.GetShape();
    std::string text, family;
    d.GetText(text);
    int weight = 400, italic = 0;
    const CShapeFont* shapeFont = d.GetFont();
    if (shapeFont) {
        family = shapeFont->GetName();
        weight = shapeFont->GetWeight() > 0 ? shapeFont->GetWeight() : 400;
        italic = shapeFont->IsItalic();
    }
    if (family.empty())
        d.GetFontName(family);
    CRect box;
    record.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    // The size is the font's cell height, as the stage draws it; the
    // runtime finds the em size that gives that height in the browser. A
    // font measured by its character height has the size as its em.
    const int size = std::max(1, d.GetFontSize());
    const std::string font = family.empty() ? "sans-serif" : CssString(family) + ", sans-serif";
    const std::string style = std::string(italic ? "italic " : "") + std::to_string(weight);
    std::string em;
    if (shapeFont && shapeFont->GetSizeUnits() == 1)
        em = "em:1";
    // The width of "M" at the text's size, as the font draws it here: the
    // runtime narrows or widens the text to it when the browser's face
    // differs.
    if (shapeFont) {
        auto [known, fresh] = m_C.letterM.try_emplace(shapeFont, 0.0f);
        if (fresh) {
            CGlyph m;
            const platform::LOGFONT log = shapeFont->MakeLogFont();
            if (m.Load('M', &log, nullptr))
                known->second = static_cast<float>(m.GetAdvance());
            else if (const CCharGlyph* glyph = shapeFont->FindGlyph('M'))
                known->second = glyph->m_fWidth;
        }
        const float mw = static_cast<float>(known->second * (static_cast<double>(size) / kGlyphReferenceHeight));
        if (mw > 0)
            em += std::string(em.empty() ? "" : ",") + "mw:" + PlainFloat(mw);
    }
    // Lines stand as the stage lays them out: a step of the font's line
    // height at the text's size and spacing.
    int step = 0;
    if (shapeFont && shapeFont->GetLineHeight() > 0) {
        const float spacing = static_cast<float>(d.GetLineSpacing()) / 100.0f;
        const double k = static_cast<double>(size) / kGlyphReferenceHeight;
        step = static_cast<int>(spacing * k * shapeFont->GetLineHeight());
    }
    const std::string colour = JsString(CanvasColor(record.GetBodyColor(), opaque ? 0 : own.body));
    const std::string place = ").set({x:" + PlainFloat(box.left - ox) + ", y:" + PlainFloat(box.top - oy) + "});\r\n";
    // A text script moves the letters one by one: each is an object of its
    // own, placed as its line sets it.
    const CEffect* script = d.GetMotionScriptEffectCount() > 0 ? d.GetMotionScriptEffectAt(0) : nullptr;
    if (script && std::string_view(script->GetRuntimeClass()) == "CMotionScriptHtml5TextParameters") {
        std::string chars, starts = "0", lines = "0";
        int count = 0, down = 0;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t end = i + 1;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
            const std::string c = text.substr(i, end - i);
            i = end;
            if (c == "\n") {
                down += step > 0 ? step : size;
                starts += "," + std::to_string(count);
                lines += "," + std::to_string(down);
            } else if (c.size() > 1 || static_cast<unsigned char>(c[0]) >= 0x20) {
                chars += (count++ ? "," : "") + JsString(c);
            }
        }
        out << "var " << name << "=D.te([" << chars << "],[" << starts << "],[" << lines << "],"
              << JsString(font) << "," << size << "," << colour << "," << JsString(style)
              << (em.empty() ? "" : ",{" + em + "}") << place << ShadowLine(d, name);
        // Letters that come from outside show only inside the text's own
        // picture: a rectangle a little larger than its ink, in the
        // parent's space as every mask is.
        if (ClipsToPicture(*script)) {
            const std::string mask = name + "_m";
            const float x0 = box.left - ox - 2, y0 = box.top - oy - 2;
            const float x1 = box.right - ox + 2, y1 = box.bottom - oy + 4;
            out << "var " << mask << "=D.mask([M," << PlainFloat(x0) << "," << PlainFloat(y0);
            const float corners[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
            for (const auto& c : corners)
                out << ",L," << PlainFloat(c[0]) << "," << PlainFloat(c[1]);
            out << "]);\r\n" << name << ".mask=" << mask << ";\r\n";
        }
        return true;
    }
    // Drawn by the font's outlines, the letters are the stage's on every
    // machine, whatever fonts the browser has.
    float left = 0, top = 0;
    SwfOutline letters;
    const bool outlined = TextRecordOutline(record, letters);
    // The turn and size of the text's effects at this frame, as a shape's.
    if (outlined)
        ApplyToOutline(own, letters);
    if (outlined && OutlineCorner(letters, left, top)) {
        VectorStyle vs;
        vs.filled = true;
        vs.fill = record.GetBodyColor();
        vs.fillTransparency = opaque ? 0 : own.body;
        vs.shadow = &d;
        DeclareVector(name, letters, vs, false, left, top, &out);
        out << name << ".set({x:" << PlainFloat(left - ox) << ", y:" << PlainFloat(top - oy) << "});\r\n";
        return true;
    }
    std::string layout = em;
    // Each line aligned in the box of the widest.
    const auto* shapeText = dynamic_cast<const CShapeText*>(&d);
    if (shapeText && shapeText->IsMultiLine()) {
        if (step > 0)
            layout += std::string(layout.empty() ? "" : ",") + "lh:" + std::to_string(step);
        const int alignment = d.GetTextAlignment();
        if (alignment == 1 || alignment == 2) {
            const int width = shapeText->GetBoxWidth() > 0 ? shapeText->GetBoxWidth() : box.right - box.left;
            layout += std::string(layout.empty() ? "" : ",") + "align:" +
                      JsString(alignment == 1 ? "center" : "right") + ",w:" + std::to_string(width);
        }
    }
    out << "var " << name << "=D.t(" << JsString(text) << "," << JsString(font) << "," << size << "," << colour
          << "," << JsString(style) << (layout.empty() ? "" : ",{" + layout + "}") << place << ShadowLine(d, name);
    return true;
}

bool TimelineWriter::DeclareClip(ShapeByFrame& record, const std::string& name, float ox, float oy)
{
    CZevMovie* own = record.GetShape()->GetMovie();
    (void)ox, (void)oy;
    m_Out << "var " << name << "=new MC(false, null);\r\n";
    if (own && own != &m_Movie && m_C.depth < 32) {
        ++m_C.depth;
        TimelineWriter(m_C, *own, name, 0, 0).Write();
        --m_C.depth;
    }
    return true;
}

bool TimelineWriter::DeclareButton(ShapeByFrame& record, const std::string& name, float ox, float oy)
{
    const CShapeParent& d = *record.GetShape();
    CRect box;
    record.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    m_Out << "var " << name << "=new Btn(" << PlainFloat((box.left + box.right) / 2.0 - ox) << ","
          << PlainFloat((box.top + box.bottom) / 2.0 - oy) << "," << (box.right - box.left) << ","
          << (box.bottom - box.top) << ");\r\n";
    CZevMovie* own = d.GetMovie();
    if (own && own != &m_Movie && own->GetKeyFrameCount() > 0) {
        static const char* const kStates[] = {"up", "over", "down"};
        static const char* const kSuffix[] = {"_u", "_o", "_d"};
        auto holds = [](const CVKeyFrame* f) { return f && !f->IsGroup() && !f->CurrentShapes().empty(); };
        for (int s = 0; s < 3; ++s) {
            const CVKeyFrame* frame = s < own->GetKeyFrameCount() ? own->m_KeyFrames.GetAt(s) : nullptr;
            if (!holds(frame))
                frame = holds(own->m_KeyFrames.GetAt(0)) ? own->m_KeyFrames.GetAt(0) : nullptr;
            if (!frame)
                continue;
            m_C.counters.state = 0;
            std::string list;
            const std::vector<ShapeByFrame*> records = DrawnRecords(*frame);
            for (ShapeByFrame* r : records) {
                if (!r || !r->GetShape())
                    continue;
                const std::string state = name + kSuffix[s] + std::to_string(m_C.counters.state++);
                bool declared = false;
                if (const auto* symbol = dynamic_cast<const CNonTextByFrame*>(r)) {
                    // A drawn shape made a symbol, placed by its own terms in
                    // the button's coordinates.
                    declared = DeclareSymbol(*r, state);
                    if (declared) {
                        const CPlacementMatrix m = symbol->GetPlacementMatrix();
                        const int t = std::clamp(r->GetBodyTransparency(), 0, 255);
                        m_Out << state << ".set({ma:" << PlainFloat(m.m_Sx) << ",mb:" << PlainFloat(m.m_Cos)
                              << ",mc:" << PlainFloat(m.m_Sin) << ",md:" << PlainFloat(m.m_Sy)
                              << ",x:" << PlainFloat(r->GetXTranslate()) << ",y:" << PlainFloat(r->GetYTranslate())
                              << ",alpha:" << ShortNumber(1.0 - t / 255.0) << "});\r\n";
                    }
                } else {
                    declared = Declare(*r, state, 0, 0);
                }
                if (declared)
                    list += (list.empty() ? "" : ",") + state;
            }
            m_Out << name << "." << kStates[s] << "([" << list << "]);\r\n";
        }
    }
    m_Out << name << ".init();\r\n";
    for (int i = 0; i < d.GetActionCount(); ++i)
        if (CAction* action = d.GetActionAt(i))
            action->WriteHtml5ButtonScript(name, m_Out);
    WriteButtonSounds(d, name);
    return true;
}

// A slide show at its first appearance: the controls of its skin, then the
// show of its slides' pictures, captions and time. False when no slide has
// a picture the page holds: nothing of it is written.
bool TimelineWriter::DeclareSlideShow(ShapeByFrame& record, const std::string& name, const std::string& suffix)
{
    auto* show = dynamic_cast<CShapeSlideShow*>(record.GetShape());
    if (!show)
        return false;
    show->SetInstanceSuffix(suffix);
    std::string images = "[", captions = "[", effects = "[";
    bool transitions = false;
    int width = 0, height = 0;
    unsigned sum = 0, count = 0;
    bool warned = false;
    for (const auto& slide : show->m_Slides) {
        const std::string stored = slide->GetImageFile();
        std::string problem;
        const std::string asset = PageMediaName(m_C.media, stored, problem);
        if (asset.empty() || std::find(m_C.preloaded.begin(), m_C.preloaded.end(), asset) == m_C.preloaded.end()) {
            Skip("slide without its picture");
            continue;
        }
        sum += static_cast<unsigned>(std::max(0, slide->GetSlideDuration()));
        if (count++) {
            images += ",";
            captions += ",";
            effects += ",";
        }
        transitions = transitions || !slide->m_EffectClassName.empty();
        effects += slide->m_EffectClassName.empty() ? std::string("null") : slide->m_EffectClassName;
        int w = 0, h = 0;
        CShapeBitmap::GetImageSize(MediaSource(stored), w, h);
        if (width > 0 && height > 0 && (w != width || h != height) && !std::exchange(warned, true) &&
            !m_C.quiet)
            platform::AfxMessageBox("At least one of the slides in the slide show has a different width/height than "
                                    "the rest.");
        width = w;
        height = h;
        images += "_preloader.getAsset(" + JsString(asset) + ")";
        captions += slide->m_Overlays.empty() ? std::string("null") : JsString(slide->m_Overlays.front()->GetText());
    }
    if (count == 0)
        return false;
    images += "]";
    captions += "]";
    // Frames a slide shows, less one; display times of 0 turn at every frame.
    const unsigned frames = m_C.doc.m_FrameRate * sum / count;
    const unsigned duration = frames > 0 ? frames - 1 : 0;
    if (!show->HasHtml5Skin()) {
        m_C.doc.LoadHtml5Skins();
        std::vector<const CComponentSkinHtml5Parameters*> skins;
        for (int i = 0; i < m_C.doc.GetComponentSkinHtml5ParametersCount(); ++i)
            skins.push_back(m_C.doc.GetComponentSkinHtml5Parameters(i));
        show->AttachHtml5Skin(skins);
        m_C.doc.DeleteComponentSkinHtml5Parameters();
    }
    std::string controls;
    if (!show->GetHtml5Skin() || !WriteHtml5Script(*show->GetHtml5Skin(), suffix, controls)) {
        if (!m_C.quiet)
            platform::AfxMessageBox("Html5 was not successfully attached to slideshow in ExportHtml5ComponentSkins");
        Skip("slide show without its HTML5 skin");
        m_Stopped = true;
        return false;
    }
    m_Out << controls << "\r\n";
    m_Out << "var " << name << "=new sld.SlideShow(" << width << "," << height << "," << images << "," << captions << ","
          << duration << ",sldLeftBtn" << suffix << ",sldRightBtn" << suffix << ",sldBulletBtn" << suffix
          << ",sldPlayBtn" << suffix << ",sldPauseBtn" << suffix << ",sldOptions" << suffix << ");\r\n";
    // Each slide turns in through the class of its transition.
    if (transitions)
        m_Out << name << ".setEffects(" << effects << "]);\r\n";
    return true;
}

// The over and down sounds of a button, each from its page audio element.
void TimelineWriter::WriteButtonSounds(const CShapeParent& button, const std::string& name)
{
    const std::pair<const char*, const CSwfSound*> sounds[] = {{"over", button.GetOverSound()},
                                                               {"down", button.GetDownSound()}};
    for (const auto& [event, sound] : sounds) {
        const bool own = GetActionOutput().m_OwnHtml5Runtime;
        // The own runtime plays a sound on a press only.
        if (!sound || (own && std::string_view(event) != "down"))
            continue;
        const std::string id = AudioElement(*sound);
        if (id.empty())
            continue;
        if (!own) {
            m_Out << name << ".action({mouse:" << JsString(event) << ", sound:" << JsString(id) << "});\r\n";
            continue;
        }
        // The press function of a button action, when it has one, runs first.
        m_Out << name << ".action = (function(before){ return function(){\r\n"
              << "  if (before) before.call(this);\r\n"
              << "  var " << id << " = document.getElementById(" << JsString(id) << ");\r\n"
              << "  " << id << ".play();\r\n"
              << "};})(" << name << ".hasOwnProperty(\"action\") ? " << name << ".action : null);\r\n";
    }
}

}  // namespace

std::string PageAudioElement(TimelineContext& context, const CSwfSound& sound)
{
    return PageAudioElementIn(context, sound);
}

void ExportHtml5ComponentSkins(TimelineContext& context, CZevMovie& movie, const std::string& timeline, float offsetX,
                               float offsetY)
{
    TimelineWriter(context, movie, timeline, offsetX, offsetY).Write();
}

bool IsBitmapRecordDrawnAsPath(const ShapeByFrame* record)
{
    const CShapeParent* d = record ? record->GetShape() : nullptr;
    CShapeBitmap* bitmap = d ? d->GetFillBitmap() : nullptr;
    if (!bitmap)
        return false;
    // Its size decides, and a saved document's picture is read only when
    // first used: unread, the command line would outline what the window
    // writes as an image.
    bitmap->ReadOnFirstUse(GetDocumentHost());
    // A symbol's picture is its drawing's; any other a vector shape's own.
    const ShapeByFrame* o = nullptr;
    const bool symbol = d->IsNonText();
    if (symbol) {
        const CGlyphHolder* holder = d->GetGlyphHolder();
        o = holder ? holder->GetCurrentShape() : nullptr;
        if (!o || !o->IsNSided())
            return false;
    } else if (d->IsVectorShape()) {
        o = record;
    } else {
        return false;
    }
    if (!o->IsNSided() || o->GetOutlineThickness() != 0 || o->GetVertexCount() != 4)
        return true;
    const CVertexByFrame* v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = o->GetVertexAt(i);
        if (!v[i] || v[i]->IsCurve())
            return true;
    }
    if (v[0]->GetX() != v[3]->GetX() || v[1]->GetX() != v[2]->GetX() || v[0]->GetY() != v[1]->GetY() ||
        v[2]->GetY() != v[3]->GetY())
        return true;
    if (static_cast<double>(o->GetBsx()) != 1.0 || static_cast<double>(o->GetBsy()) != 1.0 || o->GetBco() != 0.0f ||
        o->GetBsi() != 0.0f)
        return true;
    const float left = std::min(v[0]->GetX(), v[1]->GetX()), top = std::min(v[0]->GetY(), v[2]->GetY());
    if (symbol) {
        if (o->GetFillBitmapX() != 0.0f || o->GetFillBitmapY() != 0.0f)
            return true;
    } else {
        CRect r;
        record->GetBoundingRect(r, CPoint{0, 0}, 1.0f);
        if (std::fabs(o->GetFillBitmapX() - static_cast<float>(r.left)) > 1.0f ||
            std::fabs(o->GetFillBitmapY() - static_cast<float>(r.top)) > 1.0f)
            return true;
        // The fill's corner is the rectangle's: the picture stands where the
        // outline would show it.
        if (std::fabs(o->GetFillBitmapX() - left) > 1.0f || std::fabs(o->GetFillBitmapY() - top) > 1.0f)
            return true;
    }
    // An image shows the picture once at its own size: a rectangle of
    // another size shows it cut or repeated, which only the outline does.
    const float width = std::fabs(v[1]->GetX() - v[0]->GetX()), height = std::fabs(v[2]->GetY() - v[1]->GetY());
    return std::fabs(width - static_cast<float>(bitmap->GetWidth())) > 1.0f ||
           std::fabs(height - static_cast<float>(bitmap->GetHeight())) > 1.0f;
}

bool IsBitmapShapeDrawnAsPath(CZevMovie& movie, const CShapeParent* d)
{
    if (!d || !d->GetFillBitmap())
        return false;
    std::string script;
    if (FirstHtml5MotionScript(*d, script, "v"))
        return false;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup())
            continue;
        for (int i = 0; i < frame->GetShapeCount(); ++i)
            if (const ShapeByFrame* record = frame->GetShapeAt(i);
                record && record->GetShape() == d && IsBitmapRecordDrawnAsPath(record))
                return true;
    }
    return false;
}

const CEffect* FirstHtml5MotionScript(const CShapeParent& d, std::string& script, const std::string& instance)
{
    const bool kind = (d.IsText() && !d.IsTextField()) || d.GetFillBitmap();
    const CEffect* effect = kind && d.GetMotionScriptEffectCount() > 0 ? d.GetMotionScriptEffectAt(0) : nullptr;
    script.clear();
    return effect && WriteHtml5Script(*effect, instance, script) ? effect : nullptr;
}

}  // namespace html5
