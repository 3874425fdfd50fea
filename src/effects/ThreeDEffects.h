// The 3D text effects: the settings every kind shares, their document
// record, the named variables their template scripts read and write, and
// the colour steps of the letters they draw.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "effects/MotionScriptEffect.h"
#include "effects/ThreeDProjection.h"
#include "script/tree/Tree.h"

class CExportSwf;
class ScriptDocument;

// What a 3D effect's sprite is built from: the object's letters (a text's
// drawn glyphs in text order, or the one outline of a symbol or shape),
// laid out by the caller, and the object's look on the stage.
struct C3dLetter {
    const C3dOutline* outline = nullptr;
    // The letter's centre from its outline origin, and the pen where the
    // letter stands, in outline units.
    float gx = 0, gy = 0;
    float penX = 0, penY = 0;
};

struct C3dSubject {
    std::vector<C3dLetter> letters;
    bool isText = false;
    // A text's outline scale to pixels and its box, pixels.
    float scale = 1, boxWidth = 0, boxHeight = 0;
    uint32_t bodyColour = 0;  // 0x00BBGGRR
    // The object's bounds on the stage, pixels.
    int left = 0, top = 0, right = 0, bottom = 0;
    int movieWidth = 0, movieHeight = 0;
    // The definition's name, given to the sprite.
    std::string name;
};

// One named variable of a template script.
class C3dParm : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(C3dParm)
    C3dParm(std::string name, float value) : m_strName(std::move(name)), m_fValue(value) {}

    std::string m_strName;
    float m_fValue;
};

class C3dEffect : public CMotionScriptEffect {
public:
    PELLWICK_RUNTIME_CLASS(C3dEffect)
    C3dEffect() = default;
    C3dEffect(const C3dEffect&) = delete;
    C3dEffect& operator=(const C3dEffect&) = delete;

    bool IsMotionScriptEffect() const override { return false; }
    virtual bool Is3dEffect() const { return true; }
    // The shared record; a kind writes its class tag first and its own
    // lines after.
    int Save(CRecordWriter& out) const override;
    int Load(CRecordReader& in) override;
    CEffect* Clone() const override { return nullptr; }
    void CopyTo(CEffect& target) const override;
    std::string GetDisplayName() const override { return m_strName; }
    std::string GetDisplayNameLower() const override;
    int GetRequiredPlayerVersion() const override { return 6; }

    int GetKindId() const { return m_nKindId; }
    bool IsLooping() const { return m_bLoop == 1; }
    int GetFrameCount() const { return m_nFrames; }
    const std::string& GetScriptFolder() const { return m_strScriptFolder; }

    virtual void SetLoop(int value) { m_bLoop = value; }
    virtual void SetFrameCount(int value) { m_nFrames = value; }
    virtual void SetFocalLength(int value) { m_nFocalLength = value; }
    virtual void SetThickness(int value) { m_nThickness = value; }
    virtual void SetLineThickness(int value) { m_nLineThickness = value; }
    virtual void SetPercentAmbient(int value) { m_nPercentAmbient = value; }
    virtual void SetLightAngleX(int value) { m_nLightAngleX = value; }
    virtual void SetLightAngleY(int value) { m_nLightAngleY = value; }
    virtual void SetLightAngleZ(int value) { m_nLightAngleZ = value; }
    virtual void SetMinSeparation(int value) { m_nMinSeparation = value; }
    virtual void SetHueCycles(float value) { m_fHueCycles = value; }

    // ---- Script variables ----
    // Names match without regard to case; an unknown name reads 0.
    float GetScriptVariable(std::string_view name) const;
    // Sets the first variable of that name, else appends one under the name
    // as given.
    void SetScriptVariable(std::string_view name, float value);
    void ClearScriptVariables();
    int GetScriptVariableCount() const { return static_cast<int>(m_Variables.size()); }
    // The kind's own variables, set after the shared ones of each frame.
    virtual void WriteScriptVariables() {}
    // What a frame starts with: the shared variables, then the kind's own.
    struct Stage {
        int movieWidth = 0, movieHeight = 0;
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    void SetFrameVariables(const Stage& stage);

    // ---- Template scripts ----
    // The template's path under the program folder.
    std::string GetTemplatePath() const;
    // The script text as the build compiles it: lines joined by CR LF, a
    // line of 2,560 characters or more ending the text before it. False
    // when the file cannot be read.
    static bool ReadTemplate(const std::string& path, std::string& text);
    // Runs a compiled template once against the variables.
    void RunTemplate(const class CJSCompiler& compiled);

    // ---- The sprite ----
    // Writes one shape per frame at ids counter, counter + 1, ..., then the
    // sprite showing them; `counter` ends on the sprite's id. A template
    // that cannot be read is named in a message, and nothing is written.
    bool BuildSprite(CExportSwf& writer, const C3dSubject& subject, const ScriptDocument* document, int& counter);
    // The sprite of an object of the stage: its outline (a non-text
    // symbol's drawing) turned by the template.
    bool Write3dSprite(CExportSwf& writer, const ShapeByFrame& record, const ScriptDocument* scripts, int movieWidth,
                       int movieHeight, int& counter, int& placeX, int& placeY) override;
    int Get3dSpriteIdCount() const override { return m_nFrames + 1; }
    bool Is3dMode1() const override { return m_bLoop == 1; }
    C3dProjection::Point GetCentre() const { return m_ptCentre; }
    C3dProjection::Point GetPreviewOffset() const { return m_ptPreviewOffset; }

    // ---- Colours ----
    static void RgbToHsv(int r, int g, int b, int& hue, int& s, int& v);
    static void HsvToRgb(int hue, int s, int v, int& r, int& g, int& b);
    // Lifts dark colours toward mid grey and lowers light ones a little.
    static void AdjustForLight(int& r, int& g, int& b);

    // ---- Parameter rows ----
    // "Direction of effect" with its five ways; an index outside 0..4
    // selects the first.
    void AddDirectionParameter(int value);

protected:
    void SetKind(int kindId, const char* name, const char* folder);

    int m_nKindId = 0;
    std::string m_strName;

    int m_bLoop = 1;
    int m_nFrames = 50;
    int m_nFocalLength = 200;
    int m_nThickness = 20;
    int m_nLineThickness = 0;
    int m_nPercentAmbient = 37;
    int m_nLightAngleX = 0;
    int m_nLightAngleY = 276;
    int m_nLightAngleZ = 155;
    int m_nMinSeparation = 1;
    float m_fHueCycles = 0.0f;
    C3dProjection::Point m_ptCentre, m_ptPreviewOffset;
    std::string m_strScriptFolder;
    std::vector<std::unique_ptr<C3dParm>> m_Variables;

private:
    // The pose and light a run of the template leaves.
    void ReadPose(C3dPose& pose, bool& glyphCentred) const;
    void ReadLighting(C3dLighting& light, float& alpha) const;
    uint32_t FrameColour(uint32_t body, int frame) const;

    // The template's names read and store the effect's variables.
    class Variables : public ScriptEvaluationContext {
    public:
        explicit Variables(C3dEffect& effect) : m_Effect(effect) {}
        float GetVariable(const std::string& name) override { return m_Effect.GetScriptVariable(name); }
        void SetVariable(const std::string& name, float value) override { m_Effect.SetScriptVariable(name, value); }

    private:
        C3dEffect& m_Effect;
    };
};

// The kind with nothing of its own.
class CTest3d : public C3dEffect {
public:
    PELLWICK_RUNTIME_CLASS(CTest3d)
    CTest3d();
    int Save(CRecordWriter& out) const override;
    CEffect* Clone() const override;
};

namespace effects {

// A new 3D effect of the kind `tag` names, or null.
CEffect* Create3dEffect(std::string_view tag);

}  // namespace effects
