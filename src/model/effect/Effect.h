// The interface every effect kind answers: which kind it is, its settings,
// what it does to a drawing at a moment of the object's life, and its
// record. The base answers neutrally (false, 0, 1 or nothing); each family
// overrides its own band, and callers ask the kind queries first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Object.h"
#include "render/surface/SurfaceFilters.h"

class CExportSwf;
class CFilterGradientBand;
class CRecordReader;
class CRecordWriter;
class ScriptDocument;
class ShapeByFrame;

// What a text message preloader shows, as the ActionScript 1/2 output draws
// it. Colours are 0x00BBGGRR.
struct TextPreloaderValues {
    int percent = 100;
    std::string message;
    int fontSize = 10;
    uint32_t textColor = 0;
    std::string fontName;
    int fontWeight = 500;
    int italic = 0;
    uint8_t charSet = 0;
    int hasBar = 1;
    int barWidth = 80, barHeight = 6;
    uint32_t barColor = 0;
    int barTransparency = 0;
    int offsetX = 0, offsetY = 0;
};

// What a movie-file preloader plays and shows. The colour is 0x00BBGGRR.
// What an HTML5 3D text effect needs of its text and the page.
struct Html5Scene3d {
    // The instance ("##": the text's 3D suffix) and the element that hosts
    // the scene; the text with its line breaks as blanks.
    std::string instance, container, text;
    // Size value, height of the laid-out text, centre on the page.
    int size = 0, height = 0, x = 0, y = 0;
    int movieWidth = 0, movieHeight = 0;
    bool responsive = false;
};

struct ZevFilePreloaderValues {
    std::string fileName;
    int percent = 100;
    int hasBar = 0;
    int barWidth = 80, barHeight = 6;
    uint32_t barColor = 0;
    int barTransparency = 0;
    int offsetX = 0, offsetY = 0;
};

class CEffect : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CEffect)

    // ---- Record ----
    // Reads the lines after the class tag; 0 after the reader's message.
    virtual int Load(CRecordReader& /*reader*/) { return 0; }
    // Writes the effect's record; 0 when the kind has no record writer.
    virtual int Save(CRecordWriter& /*writer*/) const { return 0; }
    // A new effect of the same kind and settings, or null (abstract kinds).
    virtual CEffect* Clone() const { return nullptr; }
    // Copies the settings onto `target` through its setters.
    virtual void CopyTo(CEffect& /*target*/) const {}

    // ---- Moments ----
    // The moment of the per-frame operations: key index k among the key
    // frames the object shows in, sub-frame index s (0 at the key frame),
    // key count K and sub-frames S between two key frames.
    // Moves two colour components (0..255) toward 255 for a fade.
    virtual void ApplyFade(int /*k*/, int /*s*/, int /*K*/, int /*S*/, int& /*a*/, int& /*b*/) const {}
    // Replaces a scale factor for grow, shrink and zoom.
    virtual void ApplyScale(int /*k*/, int /*s*/, int /*K*/, int /*S*/, float& /*factor*/) const {}
    // Multiply a factor by the spin or rotation squeeze; 1 when the effect
    // took part.
    virtual int ApplyXScale(int /*k*/, int /*s*/, int /*K*/, int /*S*/, float& /*factor*/) const { return 0; }
    virtual int ApplyYScale(int /*k*/, int /*s*/, int /*K*/, int /*S*/, float& /*factor*/) const { return 0; }
    // The rotation's sine term and its negation; 1 when the effect rotates.
    virtual int GetRotateSkew0(int /*k*/, int /*s*/, int /*K*/, int /*S*/, float& /*value*/) const { return 0; }
    virtual int GetRotateSkew1(int /*k*/, int /*s*/, int /*K*/, int /*S*/, float& /*value*/) const { return 0; }

    // The same operations under the names the shape model calls them by.
    void ApplyTransparency(int k, int s, int K, int S, int& a, int& b) const { ApplyFade(k, s, K, S, a, b); }
    void ApplyZoom(int k, int s, int K, int S, float& factor) const { ApplyScale(k, s, K, S, factor); }
    int ApplyScaleX(int k, int s, int K, int S, float& factor) const { return ApplyXScale(k, s, K, S, factor); }
    int ApplyScaleY(int k, int s, int K, int S, float& factor) const { return ApplyYScale(k, s, K, S, factor); }
    int GetRotationSine(int k, int s, int K, int S, float& value) const { return GetRotateSkew0(k, s, K, S, value); }
    int GetRotationNegSine(int k, int s, int K, int S, float& value) const
    {
        return GetRotateSkew1(k, s, K, S, value);
    }

    // ---- Filters ----
    // A filter whose scheduled parameters change over its schedule.
    virtual bool HasVaryingSchedule() const { return false; }
    // What the stage draws of a filter at time 0..1 of its schedule; false
    // for kinds it does not draw.
    virtual bool GetFilterLook(float /*t*/, render::FilterLook& /*look*/) const { return false; }
    // The gradient bands of a gradient filter; a kind without bands lets a
    // band it is handed go.
    virtual int GetBandCount() const { return 0; }
    virtual bool AddBand(std::unique_ptr<CFilterGradientBand> band);
    // A filter's SWF record (filter id and fields) at time 0..1 of its
    // schedule; kinds that are no filter write nothing. A placement lists
    // only the filters that write a record (a count without its records
    // makes the movie unreadable).
    virtual bool WritesSwfFilter() const { return false; }
    virtual void WriteSwfFilter(CExportSwf& /*writer*/, float /*time*/) const {}

    // ---- Shader filter construction ----
    // The filter's class, without its package.
    virtual void GetScriptClassName(std::string& out) const { out.clear(); }
    // The values EmitAbcConstruct pushes.
    virtual int GetScriptArgumentCount() const { return 0; }
    // Leaves one new filter object on the operand stack of the method the
    // writer's ActionScript 3 block is assembling.
    virtual void EmitAbcConstruct(CExportSwf& /*writer*/) const {}
    // The statement "filter = new Class(arguments); " and its line end.
    virtual void WriteScriptConstruct(std::string& out) const { out.clear(); }
    // One push of `value`, the shortest instruction that holds it.
    virtual void EmitAbcPushInteger(CExportSwf& /*writer*/, int /*value*/) const {}

    // ---- Names ----
    // The name the property panel lists the effect under.
    virtual std::string GetDisplayName() const { return {}; }
    virtual std::string GetShortName() const { return {}; }
    virtual std::string GetDisplayNameLower() const { return {}; }
    // The title of its edit dialog.
    virtual std::string GetTitle() const { return {}; }
    // The lowest player version the effect's output needs.
    virtual int GetRequiredPlayerVersion() const { return 5; }

    // ---- CSS3 animations of HTML5 pages ----
    // A set of the HTML5 script library a page writes itself: motion and
    // text scripts, 3D, CSS and textillate sets (not transitions or skins).
    virtual bool IsHtml5Script() const { return false; }
    // A motion script written for the HTML5 page, which a SWF cannot run.
    virtual bool IsHtml5MotionScript() const { return false; }
    // A slide show's HTML5 skin, kept among the script-library sets.
    virtual bool IsComponentSkin() const { return false; }
    // Values that change over the effect's run; no kind keeps such values
    // yet, so every one answers no.
    virtual bool HasAnimatedValues() const { return false; }
    // Finds the set's script file, taking the library's file of the same
    // script when its own has moved; 0 when there is none.
    virtual int LocateLibraryFile() { return 0; }
    // The script of an HTML5 3D text effect: defines "init3d" + the scene's
    // instance (the text's 3D suffix), which builds the scene in the
    // element of the scene's container id. 0 when the effect has none.
    virtual int Write3dTextScript(std::string& /*out*/, const Html5Scene3d& /*scene*/) { return 0; }
    // A library set's code names with their values (its own, else the
    // definition's defaults), in definition order; false when it has none.
    virtual bool GetHtml5ParameterValues(std::vector<std::pair<std::string, std::string>>& /*values*/)
    {
        return false;
    }
    virtual bool IsCssEffect() const { return false; }
    // The value of the CSS "animation" declaration; 0 when there is none.
    virtual int WriteCssAnimation(std::string& /*out*/) { return 0; }
    // The style library the animation's keyframes come from.
    virtual std::string GetCssLibrary() const { return {}; }

    // ---- Kind queries ----
    virtual bool IsBuiltInEffect() const { return false; }
    virtual bool IsSimpleTransition() const { return false; }
    virtual bool IsSpinRotate() const { return false; }
    virtual bool IsFadeIn() const { return false; }
    virtual bool IsFadeOut() const { return false; }
    virtual bool IsExpand() const { return false; }
    virtual bool IsShrink() const { return false; }
    virtual bool IsZoomIn() const { return false; }
    virtual bool IsZoomOut() const { return false; }
    virtual bool IsSpin() const { return false; }
    virtual bool IsRotate() const { return false; }
    virtual bool RotatesInInitialFrames() const { return false; }
    virtual bool RotatesInFinalFrames() const { return false; }
    virtual bool AppliesAtStart() const { return false; }
    virtual bool AppliesAtEnd() const { return false; }
    virtual bool IsNoEffect() const { return false; }
    virtual bool IsMotionScriptEffect() const { return false; }
    // An effect that animates its object letter by letter.
    virtual bool IsByCharAS() const { return false; }
    virtual bool IsFilterEffectV8() const { return false; }
    virtual bool IsDropShadowFilter() const { return false; }
    virtual bool IsBlurFilter() const { return false; }
    virtual bool IsGlowFilter() const { return false; }
    virtual bool IsBevelFilter() const { return false; }
    virtual bool IsGradientGlowFilter() const { return false; }
    virtual bool IsAdjustColorFilter() const { return false; }
    virtual bool IsGradientBevelFilter() const { return false; }
    virtual bool IsConvolutionFilter() const { return false; }
    // The shader filters an ActionScript 3 movie constructs on its
    // instances (package "zq.filters").
    virtual bool IsFilterEffectV10() const { return false; }
    virtual bool IsDesaturationFilter() const { return false; }
    virtual bool IsHalftoneFilter() const { return false; }
    virtual bool IsPosterizeFilter() const { return false; }
    virtual bool IsReflectionFilter() const { return false; }
    virtual bool IsScanLinesFilter() const { return false; }
    virtual bool IsSharpenFilter() const { return false; }
    virtual bool IsSketchFilter() const { return false; }
    virtual bool IsTritoneFilter() const { return false; }
    virtual bool IsVignetFilter() const { return false; }
    virtual bool IsZoomFilter() const { return false; }
    virtual bool IsKeyFilter() const { return false; }
    virtual bool IsPreloader() const { return false; }
    virtual bool IsTextPreloader() const { return false; }
    virtual bool IsGlowBarPreloader() const { return false; }
    virtual bool IsMovingLinesPreloader() const { return false; }
    virtual bool IsZevFilePreloader() const { return false; }
    // A movie-file preloader's stored movie name, which a save makes relative; null for other kinds.
    virtual std::string* PreloaderMovieFile() { return nullptr; }
    virtual bool IsTolvanePreloader() const { return false; }
    virtual bool IsUserDefinedPreloader() const { return false; }
    // A particles effect emits instances of a library clip; the name the
    // clip is exported by, empty for the default particle and other kinds.
    virtual bool IsParticles() const { return false; }
    virtual void GetEmittedClipName(std::string& out) const { out.clear(); }

    // ---- Settings of the built-in kinds ----
    virtual int GetAddFramesIfNeeded() const { return 0; }
    virtual int GetKeyFrameCount() const { return 0; }
    virtual int GetZoomPercent() const { return 300; }
    virtual int GetDirection() const { return 0; }
    virtual int GetDegrees() const { return 90; }
    virtual int GetInitialFramesFlag() const { return 0; }
    virtual int GetFinalFramesFlag() const { return 0; }
    virtual int GetAllFramesFlag() const { return 0; }
    virtual int GetInitialFrameCount() const { return 0; }
    virtual int GetFinalFrameCount() const { return 0; }
    virtual void SetAddFramesIfNeeded(int /*value*/) {}
    virtual void SetKeyFrameCount(int /*value*/) {}
    virtual void SetTransitionFrameCount(int /*value*/) {}
    virtual void SetZoomPercent(int /*value*/) {}
    virtual void SetDirection(int /*value*/) {}
    virtual void SetDegrees(int /*value*/) {}
    virtual void SetInitialFramesFlag(int /*value*/) {}
    virtual void SetFinalFramesFlag(int /*value*/) {}
    virtual void SetAllFramesFlag(int /*value*/) {}
    virtual void SetInitialFrameCount(int /*value*/) {}
    virtual void SetFinalFrameCount(int /*value*/) {}

    // ---- 3D sprites ----
    // The sprite that shows `record` through the effect: its frame shapes
    // from id `counter` on, then the sprite, whose id `counter` ends on;
    // `placeX`, `placeY` give where on the stage (pixels) the sprite goes.
    // False when nothing was written.
    virtual bool Write3dSprite(CExportSwf& /*writer*/, const ShapeByFrame& /*record*/, const ScriptDocument* /*scripts*/,
                               int /*movieWidth*/, int /*movieHeight*/, int& /*counter*/, int& /*placeX*/,
                               int& /*placeY*/)
    {
        return false;
    }
    // The character ids such a sprite takes (its frames and itself); 0 for
    // the kinds that make none.
    virtual int Get3dSpriteIdCount() const { return 0; }
    // A 3D effect that plays round and round; one that does not stops on
    // its last frame.
    virtual bool Is3dMode1() const { return false; }

    // ---- Preloaders ----
    virtual void GetTextPreloaderValues(TextPreloaderValues& /*values*/) const {}
    virtual void SetTextPreloaderValues(const TextPreloaderValues& /*values*/) {}
    virtual void GetZevFilePreloaderValues(ZevFilePreloaderValues& /*values*/) const {}
    virtual void SetZevFilePreloaderValues(const ZevFilePreloaderValues& /*values*/) {}
    // The ActionScript 1/2 variable lines of a script-drawn preloader.
    virtual void WriteScriptVariables(std::string& /*text*/) const {}
    // Each appends one of the preloader's ActionScript 3 frame scripts to
    // `script`; 0 when the kind has none or the file cannot be read.
    virtual int WritePreloaderFrame1(std::string& /*script*/) const { return 0; }
    virtual int WritePreloaderFrame2(std::string& /*script*/) const { return 0; }
    virtual int WritePreloaderFrame1Dialup(std::string& /*script*/) const { return 0; }
    virtual int WritePreloaderFrame1Dsl(std::string& /*script*/) const { return 0; }

    // ---- Slots kept for kinds to come ----
    // No kind answers, writes or stores anything through these yet; a
    // document's effects all take the defaults.
    virtual bool IsReservedKindA() const { return false; }
    virtual bool IsReservedKindB() const { return false; }
    virtual bool IsReservedKindC() const { return false; }
    virtual bool IsReservedKindD() const { return false; }
    virtual CObject* GetReservedObject() const { return nullptr; }
    virtual void ReservedHookA() {}
    virtual void ReservedHookB() {}
    virtual void SetReservedA(int /*value*/) {}
    virtual void SetReservedB(int /*value*/) {}
    virtual int WriteHtml5Reserved(std::string& /*out*/) { return 0; }
    // The lines a script kind would put ahead of its own script, with and
    // without its wait; 0: none.
    virtual int WriteScriptHeader(std::string& /*script*/) const { return 0; }
    virtual int WriteScriptHeaderWait(std::string& /*script*/) const { return 0; }
};
