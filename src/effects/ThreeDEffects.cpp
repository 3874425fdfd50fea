#include "effects/ThreeDEffects.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include "effects/Parameters.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "platform/Folders.h"
#include "script/compiler/JSCompiler.h"

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

constexpr effects::ParmLabel kDirection{2993, "Direction of effect"};

}  // namespace

// ---- Record ----

int C3dEffect::Save(CRecordWriter& out) const
{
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

int C3dEffect::Load(CRecordReader& in)
{
    in.SetClass("C3dEffect");
    const int version = in.Version();
    if (!in.Int(m_nFrames, "$nf$") || !in.Int(m_bLoop, "$lo$") || !in.Int(m_nFocalLength, "$fl$") ||
        !in.Int(m_nThickness, "$t$") || !in.Int(m_nLineThickness, "$lt$") || !in.Int(m_nPercentAmbient, "$pa$") ||
        !in.Int(m_nLightAngleX, "$lx$") || !in.Int(m_nLightAngleY, "$ly$") || !in.Int(m_nLightAngleZ, "$lz$"))
        return 0;
    // Before 82 the light came from other angles: no x angle, and the y
    // angle a quarter turn short.
    if (version < 82) {
        m_nLightAngleX = 0;
        m_nLightAngleY += 270;
        if (m_nLightAngleY > 360)
            m_nLightAngleY -= 360;
    }
    if (version < 78)
        return 1;
    return in.Int(m_nMinSeparation, "$ms$") && in.Float(m_fHueCycles, "$hf$") ? 1 : 0;
}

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

void C3dEffect::SetFrameVariables(const Stage& stage)
{
    ClearScriptVariables();
    for (const char* name : {"xscale", "yscale", "zscale"})
        SetScriptVariable(name, 1.0f);
    for (const char* name : {"xrotate", "yrotate", "zrotate", "tx", "ty", "tz"})
        SetScriptVariable(name, 0.0f);
    SetScriptVariable("focallength", static_cast<float>(m_nFocalLength));
    SetScriptVariable("thickness", static_cast<float>(m_nThickness));
    SetScriptVariable("bGlyphCentered", 1.0f);
    SetScriptVariable("linethickness", static_cast<float>(m_nLineThickness));
    SetScriptVariable("deg90", 1.5707964f);
    SetScriptVariable("moviewidth", static_cast<float>(stage.movieWidth));
    SetScriptVariable("movieheight", static_cast<float>(stage.movieHeight));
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
    WriteScriptVariables();
}

// ---- Template scripts ----

std::string C3dEffect::GetTemplatePath() const
{
    std::string folder = m_strScriptFolder;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return (platform::ProgramFolder() / folder / "effect.txt").string();
}

bool C3dEffect::ReadTemplate(const std::string& path, std::string& text)
{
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
    Variables variables(*this);
    for (int i = 0; i < compiled.GetStatementCount(); ++i)
        if (Cstmt* statement = compiled.GetStatement(i))
            statement->GetConstantValue(variables);
}

// ---- Colours ----

void C3dEffect::RgbToHsv(int r, int g, int b, int& hue, int& s, int& v)
{
    const int max = std::max({r, g, b}), min = std::min({r, g, b});
    v = max;
    const double d = max - min;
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
    out.Tag("$t3d$");
    return C3dEffect::Save(out);
}

CEffect* CTest3d::Clone() const
{
    auto* copy = new CTest3d;
    CopyTo(*copy);
    return copy;
}

namespace effects {

CEffect* Create3dEffect(std::string_view tag)
{
    if (tag == "$t3d$")
        return new CTest3d;
    return nullptr;
}

}  // namespace effects
