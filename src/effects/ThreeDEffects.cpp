/*
 * Turns a text or a shape into a sprite by running a template script for each letter of each frame
 * and drawing what the script leaves behind. BuildSprite drives this: it loads and compiles the
 * template, fills the named variables, runs the script, reads pose and light back from those same
 * variables and hands the outline to a C3dProjection. The variable list is thus the channel
 * between settings, script and drawing, and has to be refilled before each frame. The rest looks
 * after the settings: their record, old versions of it, copying, and finding a kind by its tag.
 */
#include "effects/ThreeDEffects.h"

#include "effects/ThreeDCatalogue.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <fstream>

#include "effects/Parameters.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "format/swf/ExportSwf.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "script/compiler/ActionScriptCompiler.h"

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The cast matters: std::tolower must not be given a negative value other than EOF, and a
    // plain char above 127 can be negative.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

constexpr effects::ParmLabel kDirection{2993, "Direction of effect"};

}  // namespace

// ---- Record ----

int C3dEffect::Save(CRecordWriter& out) const
{
    // Load reads these keys in the same order, so the two change together. The last two stay at
    // the end because Load stops before them for records older than version 78.
    out.Int("$nf$", m_nFrames);
    out.Int("$lo$", m_bLoop);
    out.Int("$fl$", m_nFocalLength);
    out.Int("$t$", m_nThickness);
    out.Int("$lt$", m_nLineThickness);
    out.Int("$pa$", m_nPercentAmbient);
    out.Int("$lx$", m_nLightAngleX);
    out.Int("$ly$", m_nLightAngleY);
    out.Int("$lz$", m_nLightAngleZ);
    out.Int("$ms$", m_nMinSeparation);
    out.Real("$hf$", m_fHueCycles);
    return 1;
}

// Returns 0 at the first setting that cannot be read. Below version 82 the light angles are
// converted; below 78 the minimum separation and the hue cycles are not read and keep the values
// the object already has.
int C3dEffect::Load(CRecordReader& in)
{
    in.SetClass("C3dEffect");
    const int version = in.Version();
    if (!in.LooseInt(m_nFrames, "$nf$") || !in.LooseInt(m_bLoop, "$lo$") || !in.LooseInt(m_nFocalLength, "$fl$") ||
        !in.LooseInt(m_nThickness, "$t$") || !in.LooseInt(m_nLineThickness, "$lt$") ||
        !in.LooseInt(m_nPercentAmbient, "$pa$") || !in.LooseInt(m_nLightAngleX, "$lx$") ||
        !in.LooseInt(m_nLightAngleY, "$ly$") || !in.LooseInt(m_nLightAngleZ, "$lz$"))
        return 0;
    // Before 82 the light came from other angles: no x angle, and the y
    // angle a quarter turn short.
    if (version < 82) {
        m_nLightAngleX = 0;
        // Wide: a saturated angle must not overflow on the way.
        long long y = static_cast<long long>(m_nLightAngleY) + 270;
        // A stored 6 becomes 276 and stays, while a stored 100 becomes 370 and wraps to 10;
        // exactly 360 is left alone.
        if (y > 360)
            y -= 360;
        m_nLightAngleY = static_cast<int>(std::min<long long>(y, INT_MAX));
    }
    if (version < 78)
        return 1;
    return in.LooseInt(m_nMinSeparation, "$ms$") && in.LooseFloat(m_fHueCycles, "$hf$") ? 1 : 0;
}

// The values go through virtual setters, so a class that overrides one sees the copy too. Kind id,
// name and script folder are not copied: the target must already be of the right kind. A target
// that is no C3dEffect gets only what the base class copies.
void C3dEffect::CopyTo(CEffect& target) const
{
    CMotionScriptEffect::CopyTo(target);
    auto* to = dynamic_cast<C3dEffect*>(&target);
    if (!to)
        return;
    to->SetLoop(m_bLoop);
    to->SetFrameCount(m_nFrames);
    to->SetFocalLength(m_nFocalLength);
    to->SetThickness(m_nThickness);
    to->SetLineThickness(m_nLineThickness);
    to->SetPercentAmbient(m_nPercentAmbient);
    to->SetLightAngleX(m_nLightAngleX);
    to->SetLightAngleY(m_nLightAngleY);
    to->SetLightAngleZ(m_nLightAngleZ);
    to->SetMinSeparation(m_nMinSeparation);
    to->SetHueCycles(m_fHueCycles);
}

std::string C3dEffect::GetDisplayNameLower() const
{
    return Lower(GetDisplayName());
}

void C3dEffect::SetKind(int kindId, const char* name, const char* folder)
{
    m_nKindId = kindId;
    m_strName = name;
    m_strScriptFolder = folder;
}

// ---- Script variables ----

float C3dEffect::GetScriptVariable(std::string_view name) const
{
    const std::string sought = Lower(name);
    for (const auto& variable : m_Variables)
        if (Lower(variable->m_strName) == sought)
            return variable->m_fValue;
    return 0.0f;
}

void C3dEffect::SetScriptVariable(std::string_view name, float value)
{
    const std::string sought = Lower(name);
    for (const auto& variable : m_Variables)
        if (Lower(variable->m_strName) == sought) {
            variable->m_fValue = value;
            return;
        }
    m_Variables.push_back(std::make_unique<C3dParm>(std::string(name), value));
}

void C3dEffect::ClearScriptVariables()
{
    while (!m_Variables.empty())
        m_Variables.pop_back();
}

// Emptying the list first keeps what a script stored in one frame out of the next. Within a frame
// values do stay: each run of the template starts from what the run before it left.
void C3dEffect::SetFrameVariables(const Stage& stage)
{
    ClearScriptVariables();
    for (const char* name : {"xscale", "yscale", "zscale"})
        SetScriptVariable(name, 1.0f);
    for (const char* name : {"xrotate", "yrotate", "zrotate", "tx", "ty", "tz"})
        SetScriptVariable(name, 0.0f);
    SetScriptVariable("focallength", static_cast<float>(m_nFocalLength));
    SetScriptVariable("thickness", static_cast<float>(m_nThickness));
    // Letters turn about their own centres unless the template clears this; BuildSprite then draws
    // them about the object's centre with DrawShape.
    SetScriptVariable("bGlyphCentered", 1.0f);
    SetScriptVariable("linethickness", static_cast<float>(m_nLineThickness));
    // A quarter turn in radians, whereas the projection reads the rotate and light angles as
    // degrees.
    SetScriptVariable("deg90", 1.5707964f);
    SetScriptVariable("moviewidth", static_cast<float>(stage.movieWidth));
    SetScriptVariable("movieheight", static_cast<float>(stage.movieHeight));
    // Frames count from 0, so 50 frames end at 49.
    SetScriptVariable("lastsubframe", static_cast<float>(m_nFrames - 1));
    SetScriptVariable("left", static_cast<float>(stage.left));
    SetScriptVariable("top", static_cast<float>(stage.top));
    SetScriptVariable("right", static_cast<float>(stage.right));
    SetScriptVariable("bottom", static_cast<float>(stage.bottom));
    SetScriptVariable("width", static_cast<float>(stage.right - stage.left));
    SetScriptVariable("height", static_cast<float>(stage.bottom - stage.top));
    SetScriptVariable("__x", 0.0f);
    SetScriptVariable("__y", 0.0f);
    SetScriptVariable("alpha", 100.0f);
    SetScriptVariable("perAmbient", static_cast<float>(m_nPercentAmbient));
    SetScriptVariable("lightAng_x", static_cast<float>(m_nLightAngleX));
    SetScriptVariable("lightAng_y", static_cast<float>(m_nLightAngleY));
    SetScriptVariable("lightAng_z", static_cast<float>(m_nLightAngleZ));
    // Last, so that a kind can replace a shared value by setting the same name.
    WriteScriptVariables();
}

// ---- Template scripts ----

std::string C3dEffect::GetTemplatePath() const
{
    // Kinds write their folder with backslashes, which outside Windows would be taken as part of a
    // file name.
    std::string folder = m_strScriptFolder;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return (platform::ProgramFolder() / folder / "effect.txt").string();
}

bool C3dEffect::ReadTemplate(const std::string& path, std::string& text)
{
    // Binary mode leaves the line ends to the code below, which drops each CR and joins the lines
    // again. The length is tested before that, so a CR counts toward the limit.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.clear();
    std::string line;
    bool first = true;
    // A line too long for the reader's buffer ends the text before it.
    while (std::getline(in, line) && line.size() < 2560) {
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        if (!first)
            text += "\r\n";
        text += line;
        first = false;
    }
    return true;
}

void C3dEffect::RunTemplate(const CJSCompiler& compiled)
{
    // A template that failed to compile leaves the frame's values as set.
    if (compiled.HasError())
        return;
    // Evaluating the statements in order is what runs the script. Their values are dropped; what
    // counts is that names are read and stored through this adapter in m_Variables, where ReadPose
    // and ReadLighting find them.
    Variables variables(*this);
    for (int i = 0; i < compiled.GetStatementCount(); ++i)
        if (Cstmt* statement = compiled.GetStatement(i))
            statement->GetConstantValue(variables);
}

// ---- The sprite ----

void C3dEffect::ReadPose(C3dPose& pose, bool& glyphCentred) const
{
    pose.xscale = GetScriptVariable("xscale");
    pose.yscale = GetScriptVariable("yscale");
    pose.zscale = GetScriptVariable("zscale");
    pose.xrotate = GetScriptVariable("xrotate");
    pose.yrotate = GetScriptVariable("yrotate");
    pose.zrotate = GetScriptVariable("zrotate");
    pose.tx = GetScriptVariable("tx");
    pose.ty = GetScriptVariable("ty");
    pose.tz = GetScriptVariable("tz");
    pose.focalLength = GetScriptVariable("focallength");
    // Script values are floats and the casts drop the fraction: a thickness of 20.9 is 20, and a
    // flag of 0.5 counts as false.
    pose.thickness = static_cast<int>(GetScriptVariable("thickness"));
    glyphCentred = static_cast<int>(GetScriptVariable("bGlyphCentered")) != 0;
}

void C3dEffect::ReadLighting(C3dLighting& light, float& alpha) const
{
    light.lineThickness = static_cast<int>(GetScriptVariable("linethickness"));
    alpha = GetScriptVariable("alpha");
    light.percentAmbient = static_cast<int>(GetScriptVariable("perAmbient"));
    light.angleX = GetScriptVariable("lightAng_x");
    light.angleY = GetScriptVariable("lightAng_y");
    light.angleZ = GetScriptVariable("lightAng_z");
}

// The hue moves by cycles * 360 * frame / frames. With one cycle over 50 frames, frame 25 adds 180
// degrees, so a hue of 300 becomes 480 and wraps to 120. Dividing by the count, not by the last
// index, leaves frame 49 a step short of a full turn, so a loop of whole cycles does not show its
// first colour twice running.
uint32_t C3dEffect::FrameColour(uint32_t body, int frame) const
{
    int r = static_cast<int>(body & 0xFF), g = static_cast<int>((body >> 8) & 0xFF),
        b = static_cast<int>((body >> 16) & 0xFF);
    // Without cycles the colour skips the trip through HSV, whose truncation can shift a channel:
    // (255, 0, 128) would come back with a blue of 131.
    if (m_fHueCycles != 0.0f && m_nFrames > 0) {
        int h0 = 0, s = 0, v = 0;
        RgbToHsv(r, g, b, h0, s, v);
        int hue = static_cast<int>(h0 + m_fHueCycles * 360.0f * static_cast<float>(frame) / m_nFrames);
        // More than a turn, or a turn backward, comes round again.
        hue %= 360;
        if (hue < 0)
            hue += 360;
        HsvToRgb(hue, s, v, r, g, b);
    }
    AdjustForLight(r, g, b);
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}

// The script is compiled once and run many times. A text needs two runs per letter and frame, one
// for the depth and one for drawing, because the variables hold only the latest run's result.
// m_ptCentre is the projection's origin while the frames are drawn and is replaced by the sprite's
// position at the end.
bool C3dEffect::BuildSprite(CExportSwf& writer, const C3dSubject& subject, const ScriptDocument* document,
                            int& counter)
{
    const std::string path = GetTemplatePath();
    std::string script;
    if (!ReadTemplate(path, script)) {
        platform::AfxMessageBox("Could not open the file " + path);
        return false;
    }
    // ActionScript 3 movies get the sprite as a version 8 player draws it.
    const int version = writer.m_Version;
    const bool as3 = version >= 9;
    // Changed only once the template has been read, so the failure return above leaves the
    // writer's version as it was. It is put back after the sprite is written.
    if (as3)
        writer.m_Version = 8;
    C3dScriptCompiler compiler(document);
    compiler.ParseTemplate(script);

    m_ptCentre = {(subject.left + subject.right) / 2, (subject.top + subject.bottom) / 2};
    const Stage stage{subject.movieWidth, subject.movieHeight, subject.left, subject.top, subject.right,
                      subject.bottom};
    const int n = static_cast<int>(subject.letters.size());
    const float L = subject.scale, halfW = subject.boxWidth / 2, halfH = subject.boxHeight / 2;
    // __x and __y are the letter's centre measured from the middle of the text's box. With a scale
    // of 0.5, penX + gx of 300 and a box 200 wide, __x is 150 - 100 = 50.
    auto placeLetter = [&](int index) {
        const C3dLetter& letter = subject.letters[static_cast<size_t>(index)];
        SetScriptVariable("letter", static_cast<float>(index));
        SetScriptVariable("numletters", static_cast<float>(n));
        if (subject.isText) {
            SetScriptVariable("__x", (letter.penX + letter.gx) * L - halfW);
            SetScriptVariable("__y", (letter.penY - letter.gy) * L - halfH);
        }
    };
    for (int f = 0; f < m_nFrames; ++f) {
        writer.BeginEffectShape(counter + f);
        // A new projection per frame, because the first polygon of each shape has to open that
        // shape's styles.
        C3dProjection projection;
        projection.Init(&writer, m_ptCentre);
        SetFrameVariables(stage);
        const uint32_t colour = FrameColour(subject.bodyColour, f);
        C3dPose pose;
        C3dLighting light;
        bool centred = true;
        float alpha = 100;
        if (subject.isText) {
            // Depths first, then the letters farthest first; equal depths
            // keep text order.
            std::vector<float> depth(static_cast<size_t>(n));
            std::vector<int> order(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                const C3dLetter& letter = subject.letters[static_cast<size_t>(i)];
                SetScriptVariable("frame", static_cast<float>(f));
                placeLetter(i);
                RunTemplate(compiler);
                ReadPose(pose, centred);
                depth[static_cast<size_t>(i)] = projection.GetDepth(*letter.outline, centred, letter.gx, letter.gy,
                                                                    L, letter.penX, letter.penY, pose);
                order[static_cast<size_t>(i)] = i;
            }
            // Each pass carries the nearest letter not yet settled to the end, so eleven passes
            // settle twelve letters in any order. Depths 4, 9, 6 give the order 1, 2, 0 in one
            // pass; the next finds nothing to swap and ends the loop.
            for (int pass = 0; pass < 11; ++pass) {
                bool swapped = false;
                for (int i = 0; i + 1 < n; ++i)
                    if (depth[static_cast<size_t>(order[i])] < depth[static_cast<size_t>(order[i + 1])]) {
                        std::swap(order[i], order[i + 1]);
                        swapped = true;
                    }
                if (!swapped)
                    break;
            }
            for (int index : order) {
                const C3dLetter& letter = subject.letters[static_cast<size_t>(index)];
                // The pose left in the variables belongs to whichever letter ran last, so this
                // letter's has to be made again. "frame" is set each time because a script can
                // store to that name as well.
                SetScriptVariable("frame", static_cast<float>(f));
                placeLetter(index);
                RunTemplate(compiler);
                ReadPose(pose, centred);
                ReadLighting(light, alpha);
                if (centred)
                    projection.DrawGlyphCentred(*letter.outline, alpha, letter.gx, letter.gy, L, letter.penX,
                                                letter.penY, colour, pose, light);
                else
                    projection.DrawShape(*letter.outline, alpha, L, letter.penX, 19.0f, colour, pose, light);
            }
        } else if (n > 0) {
            // A symbol or shape is a single outline, drawn unscaled about the object's centre; the
            // centring flag is read but does not matter here.
            SetScriptVariable("letter", 0);
            SetScriptVariable("numletters", 1);
            SetScriptVariable("frame", static_cast<float>(f));
            RunTemplate(compiler);
            ReadPose(pose, centred);
            ReadLighting(light, alpha);
            projection.DrawShape(*subject.letters.front().outline, alpha, 1, 0, 0, colour, pose, light);
        }
        const int minX = writer.m_EffectMinX, maxX = writer.m_EffectMaxX;
        const int minY = writer.m_EffectMinY, maxY = writer.m_EffectMaxY;
        writer.EndEffectShape();
        if (f == m_nFrames - 1) {
            // The bounds are in twentieths of a pixel: 2000 to 4000 has its middle at 3000, which
            // is 150 pixels. The preview offset must be taken before m_ptCentre is overwritten,
            // and both wait for the last frame because Init uses the object's centre in each one.
            const int cx = static_cast<int>((minX + maxX) * 0.5 * 0.05), cy = static_cast<int>((minY + maxY) * 0.5 * 0.05);
            m_ptPreviewOffset = {m_ptCentre.x - 304, m_ptCentre.y - 203};
            m_ptCentre = {m_ptCentre.x - cx, m_ptCentre.y - cy};
        }
    }
    writer.WriteFrameSequenceSprite(counter, m_nFrames, m_bLoop == 1, as3, subject.name);
    writer.m_Version = version;
    return true;
}

// ---- Colours ----

void C3dEffect::RgbToHsv(int r, int g, int b, int& hue, int& s, int& v)
{
    // The hue is in whole degrees, s and v run from 0 to 255. (200, 100, 50) has d = 150, giving s
    // = 191 and a hue of 0.333 * 60 = 20; (255, 0, 128) gives -30.1, which wraps to 329.
    const int max = std::max({r, g, b}), min = std::min({r, g, b});
    v = max;
    const double d = max - min;
    // A grey has no hue, and leaving here also avoids dividing by a maximum of 0 for black.
    if (d == 0) {
        s = 0;
        hue = 0;
        return;
    }
    s = static_cast<int>(d / max * 255.0);
    double sixths;
    if (r == max)
        sixths = (g - b) / d;
    else if (g == max)
        sixths = (b - r) / d + 2.0;
    else
        sixths = (r - g) / d + 4.0;
    double degrees = sixths * 60.0;
    if (degrees < 0)
        degrees += 360.0;
    hue = static_cast<int>(degrees);
    if (hue == 360)
        hue = 0;
}

void C3dEffect::HsvToRgb(int hue, int s, int v, int& r, int& g, int& b)
{
    // v is the highest channel and m the lowest, d apart; the hue's sector decides which channel
    // is which, and the third lies between. Hue 90 with s 255 and v 200 gives d = 200 and m = 0,
    // so green is 200 and red is 0 - (1.5 - 2) * 200 = 100.
    const double d = static_cast<double>(s) * v / 255.0, m = v - d, h = hue;
    double red, green, blue;
    if (hue <= 60 || hue > 300) {
        red = v;
        if (hue > 300) {
            green = m;
            blue = m + (360.0 - h) / 60.0 * d;
        } else {
            blue = m;
            green = m + h / 60.0 * d;
        }
    } else if (hue < 180) {
        green = v;
        if (hue < 120) {
            blue = m;
            red = m - (h / 60.0 - 2.0) * d;
        } else {
            red = m;
            blue = m + (h / 60.0 - 2.0) * d;
        }
    } else {
        blue = v;
        if (hue < 240) {
            red = m;
            green = m - (h / 60.0 - 4.0) * d;
        } else {
            green = m;
            red = m + (h / 60.0 - 4.0) * d;
        }
    }
    r = static_cast<int>(red);
    g = static_cast<int>(green);
    b = static_cast<int>(blue);
}

void C3dEffect::AdjustForLight(int& r, int& g, int& b)
{
    // Integer division makes the pull weaken in steps of 100 in the sum. (30, 30, 30) sums to 90,
    // takes the full 0.6 and rises by 58 to 88 each; (240, 240, 240) takes 0.1 and falls to 229.
    // Each channel is drawn toward 128 on its own, so (255, 0, 0) becomes (245, 10, 10). A sum of
    // exactly 382 is left unchanged.
    const int sum = r + g + b;
    double factor = 0.0;
    if (sum < 382)
        factor = 0.6 * std::exp(-static_cast<double>(sum / 100));
    else if (sum > 382)
        factor = 0.1 * std::exp(-static_cast<double>((765 - sum) / 100));
    for (int* c : {&r, &g, &b})
        *c = std::clamp(*c - static_cast<int>((*c - 128) * factor), 0, 255);
}

// ---- Parameter rows ----

void C3dEffect::AddDirectionParameter(int value)
{
    AddChoiceRow(kDirection, {"left to right", "right to left", "first/last to middle", "middle to first/last",
                                 "all at once"},
                 value < 0 || value > 4 ? 0 : value);
}

// ---- The kinds ----

CTest3d::CTest3d()
{
    SetKind(991, "Test 3D", "3D Scripts\\Test");
}

int CTest3d::Save(CRecordWriter& out) const
{
    // Create3dEffect recognises the kind by this tag, so the two strings must stay equal.
    out.Tag("$t3d$");
    return C3dEffect::Save(out);
}

CEffect* CTest3d::Clone() const
{
    // The constructor supplies the kind id, name and folder, which CopyTo leaves out. The caller
    // owns the copy.
    auto* copy = new CTest3d;
    CopyTo(*copy);
    return copy;
}

namespace effects {

CEffect* Create3dEffect(std::string_view tag)
{
    if (tag == "$t3d$")
        return new CTest3d;
    // A slot's position gives its kind id, so the order matters: "$3d3$" at index 2 asks for 6016.
    static constexpr std::string_view slots[] = {"$3d1$", "$3d2$", "$3d3$", "$3d4$", "$3d5$"};
    for (int i = 0; i < 5; ++i)
        if (tag == slots[i])
            return Create3dEffectForKind(6014 + i);
    // Bound by reference because a C3dNamedEffect holds a pointer to its kind; a copied row would
    // be gone after the iteration.
    for (const auto& kind : Named3dKinds())
        if (tag == kind.tag)
            return new C3dNamedEffect(kind);
    return nullptr;
}

}  // namespace effects
