// CSS3 animation and textillate sets: library sets whose definitions give
// only parameter names and defaults; at export they write the value of a
// CSS "animation" declaration or the data attributes of a text's element.
#pragma once

#include <memory>
#include <string>

#include "effects/LibrarySets.h"
#include "model/effect/EffectFactory.h"

class CCSSEffectBaseParameters : public CMotionScriptParameters {
public:
    PELLWICK_RUNTIME_CLASS(CCSSEffectBaseParameters)
    CCSSEffectBaseParameters() = default;
    CCSSEffectBaseParameters(std::string name, std::string library)
        : CMotionScriptParameters(std::move(name)), m_Library(std::move(library))
    {
    }
    virtual bool IsHtml5Only() const { return true; }
    bool IsHtml5Script() const override { return true; }
    std::string GetShortName() const override { return m_Name; }
    std::string GetCssLibrary() const override { return m_Library; }
    void SetCssLibrary(const std::string& library) { m_Library = library; }
    int LocateLibraryFile() { return 1; }
    // The set's text (Algorithms of each kind); 0 for a malformed
    // definition.
    int WriteCssAnimation(std::string& out) override;

protected:
    const char* RecordClass() const override { return "CCSSEffectParameters"; }
    // The style library's file name follows the set's name.
    bool LoadExtraFields(CRecordReader& reader) override;
    void SaveExtraFields(CRecordWriter& writer) const override;
    // The definition's code names with their values, read as needed.
    bool Values(std::vector<effects::Replacement>& values);
    std::string m_Library = "animate.min.css";
};

class CCSSEffectParameters : public CCSSEffectBaseParameters {
public:
    PELLWICK_RUNTIME_CLASS(CCSSEffectParameters)
    using CCSSEffectBaseParameters::CCSSEffectBaseParameters;
    const char* GetTag() const override { return "$css$"; }
    bool IsCssEffect() const override { return true; }
    CEffect* Clone() const override;
    std::string GetDefinitionPath() const override;
    int WriteCssAnimation(std::string& out) override;
};

class CTextillateInEffectParameters : public CCSSEffectBaseParameters {
public:
    PELLWICK_RUNTIME_CLASS(CTextillateInEffectParameters)
    using CCSSEffectBaseParameters::CCSSEffectBaseParameters;
    const char* GetTag() const override { return "$tii$"; }
    CEffect* Clone() const override;
    std::string GetDefinitionPath() const override;
    int WriteCssAnimation(std::string& out) override;

protected:
    virtual const char* Prefix() const { return "in"; }
};

class CTextillateOutEffectParameters : public CTextillateInEffectParameters {
public:
    PELLWICK_RUNTIME_CLASS(CTextillateOutEffectParameters)
    using CTextillateInEffectParameters::CTextillateInEffectParameters;
    const char* GetTag() const override { return "$tio$"; }
    CEffect* Clone() const override;

protected:
    const char* Prefix() const override { return "out"; }
};

class CTextillateEffectOptions : public CCSSEffectBaseParameters {
public:
    PELLWICK_RUNTIME_CLASS(CTextillateEffectOptions)
    using CCSSEffectBaseParameters::CCSSEffectBaseParameters;
    const char* GetTag() const override { return "$tip$"; }
    CEffect* Clone() const override;
    std::string GetDefinitionPath() const override;
    int WriteCssAnimation(std::string& out) override;
};

// A text animated letter by letter: how it comes in, how it goes out and
// the general options, each a set it owns and may lack.
class CTextillateEffect : public CEffect {
public:
    PELLWICK_RUNTIME_CLASS(CTextillateEffect)
    CTextillateEffect() = default;
    CTextillateEffect(const CTextillateEffect&) = delete;
    CTextillateEffect& operator=(const CTextillateEffect&) = delete;
    ~CTextillateEffect() override;
    bool IsTextillateEffect() const { return true; }
    bool IsHtml5Script() const override { return true; }
    // "$till$", then the record of each set present: in, out, options.
    int Save(CRecordWriter& writer) const override;
    // Reads nothing: the sets follow as records of their own.
    int Load(CRecordReader& /*reader*/) override { return 1; }
    CEffect* Clone() const override;
    // The options' attributes, then the in-effect's and the out-effect's.
    int WriteCssAnimation(std::string& out) override;
    int WriteTextillateAttributes(std::string& out) { return WriteCssAnimation(out); }
    // An out animation plays only between the texts of a list.
    bool HasTextillateTexts() const { return m_Out != nullptr; }
    void WriteTextillateReadyScript(const std::string& className, std::string& out) const;
    // The style libraries of the in and out animations, each once.
    void GetTextillateFiles(std::vector<std::string>& out) const;
    // Store the set; one it replaces stays the caller's.
    void SetTextillateInEffect(CTextillateInEffectParameters* set) { m_In = set; }
    void SetTextillateOutEffect(CTextillateOutEffectParameters* set) { m_Out = set; }
    void SetTextillateOptions(CTextillateEffectOptions* set) { m_Options = set; }
    CTextillateInEffectParameters* GetTextillateInEffect() const { return m_In; }
    CTextillateOutEffectParameters* GetTextillateOutEffect() const { return m_Out; }
    CTextillateEffectOptions* GetTextillateOptions() const { return m_Options; }

private:
    CTextillateInEffectParameters* m_In = nullptr;
    CTextillateOutEffectParameters* m_Out = nullptr;
    CTextillateEffectOptions* m_Options = nullptr;
};

class CHeldEffect;

namespace effects {

// The textillate effect of a held "$till$" record with its sets; null for
// any other record or one whose sets do not read.
std::unique_ptr<CTextillateEffect> TextillateFromHeld(const CHeldEffect& held);

// The page's view of a textillate effect, or of the record the reader kept
// of one (the writer the model calls).
bool WriteTextillatePage(const CEffect& effect, const std::string& className, TextillateOutput& out);

// The document-ready script that starts the plug-in on the elements of
// class `className`, and the form for jQuery Mobile pages.
void WriteTextillateReady(const std::string& className, std::string& out);
void WriteTextillatePageScript(const std::string& className, std::string& out);

}  // namespace effects
