// Library effects: effects described by XML definition files under the
// program folder rather than built into the program. A set keeps which
// definition it uses (id and name) and the values the user gave its
// parameters, as name and value pairs; the definition gives the typed
// parameters for editing and the code template the exporters fill.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/DefinitionXml.h"
#include "effects/MotionScriptEffect.h"
#include "effects/Parameters.h"
#include "effects/ScriptText.h"
#include "model/effect/Effect.h"

class CDocumentHost;
class CHeldEffect;
class CShapeParent;
class CShapeSprite;
class ShapeByFrame;

class CMotionScriptParameters : public CMotionScriptEffect {
public:
    PELLWICK_RUNTIME_CLASS(CMotionScriptParameters)
    CMotionScriptParameters() = default;
    explicit CMotionScriptParameters(std::string name) : m_Name(std::move(name)) {}

    bool IsBuiltInEffect() const override { return true; }
    int Load(CRecordReader& reader) override;
    int Save(CRecordWriter& writer) const override;
    void CopyTo(CEffect& target) const override;
    std::string GetDisplayName() const override { return m_Name; }
    std::string GetShortName() const override;

    // The record's class tag.
    virtual const char* GetTag() const = 0;
    // The full path of the definition file; empty for the base.
    virtual std::string GetDefinitionPath() const { return {}; }
    virtual void ReadDefinitionRoot(const LibraryDefinition& /*definition*/) {}

    int GetNameValueCount() const { return static_cast<int>(m_ValueNames.size()); }
    void GetNameValueAt(int index, std::string& name, std::string& value) const;
    int FindValueByName(const std::string& name, std::string& value) const;
    void AddNameValue(const std::string& name, const std::string& value);
    void RemoveAllNameValues();
    void SetValueByName(const std::string& name, int value);
    void CopyNameValuesTo(CMotionScriptParameters& other) const;
    void TakeValuesFrom(const CMotionScriptParameters& other);
    int IsSameAs(const CMotionScriptParameters& other) const;
    void SetDefinitionId(const std::string& id) { m_Id = id; }
    std::string GetDefinitionId() const { return m_Id; }
    std::string GetDefinitionName() const { return m_Name; }
    void SetDefinitionName(const std::string& name) { m_Name = name; }
    // The id from the first line of the file at `path`: the text between its
    // first two double quotes. 0 when the file cannot be read or the line
    // has no quote.
    static int ReadDefinitionId(const std::string& path, std::string& id);

    // Builds the typed parameters from the definition (once), taking the
    // values of `other` where it has them; later calls only refresh values.
    void ReadLibraryDefinition(const CMotionScriptParameters* other);
    // Takes the edited values back: value i from the parameter labelled
    // i + 1.
    void ReadParameters();
    // The same from the parameter grid: value i from the stored value text
    // of the row labelled i + 1; nothing when the grid has no rows.
    void ReadParameters(const CMotionScriptParmList& list) override;

    // The typed parameter builders.
    void AddIntegerParameter(int position, const LibraryDefinitionEntry& entry, const std::string& value);
    void AddNumberParameter(int position, const LibraryDefinitionEntry& entry, const std::string& value);
    void AddBooleanParameter(int position, const LibraryDefinitionEntry& entry, const std::string& value);
    void AddBooleanIntParameter(int position, const LibraryDefinitionEntry& entry, const std::string& value);
    void AddHexColorParameter(int position, const LibraryDefinitionEntry& entry, const std::string& value);
    void AddSubOrderParameter(int position, const LibraryDefinitionEntry& entry, const std::string& value);
    void AddLetterSequenceParameter(int position, const LibraryDefinitionEntry& entry, const std::string& value);
    void AddEnumeratedParameter(int position, const LibraryDefinitionEntry& entry, const std::string& value);
    void AddTypefaceFontParameter(int position, const LibraryDefinitionEntry& entry, const std::string& value);
    void AddEasingParameter(int position, const LibraryDefinitionEntry& entry, const std::string& value);

    // The definition's code names with their values (stored pair first,
    // else the default), in definition order; reads the definition when it
    // has not been read. False after the message for a malformed file.
    bool DefinitionValues(std::vector<effects::Replacement>& values);
    bool GetHtml5ParameterValues(std::vector<std::pair<std::string, std::string>>& values) override
    {
        return DefinitionValues(values);
    }
    const std::string& GetCodeText() const { return m_Code; }

protected:
    // The class the record's messages name, and the fields a kind writes
    // between the name and the pairs.
    virtual const char* RecordClass() const { return "CMotionScriptParameters"; }
    virtual bool LoadExtraFields(CRecordReader& /*reader*/) { return true; }
    virtual void SaveExtraFields(CRecordWriter& /*writer*/) const {}
    // Reads the definition's entries and code without building parameters.
    // False after the message for malformed XML; a missing file leaves the
    // cache as it was.
    bool ReadDefinitionForOutput();
    bool ReadDefinitionFile(LibraryDefinition& definition, bool& malformed);
    void AddTyped(int position, const LibraryDefinitionEntry& entry, std::unique_ptr<effects::CParameter> parameter);

    int m_bBuilt = 0;
    std::string m_Code;
    std::string m_Name;
    std::string m_Id;
    std::vector<std::string> m_ValueNames, m_Values;
    std::vector<std::string> m_DefinitionNames, m_DefinitionDefaults;
};

class CMotionScriptHtml5Parameters : public CMotionScriptParameters {
public:
    PELLWICK_RUNTIME_CLASS(CMotionScriptHtml5Parameters)
    using CMotionScriptParameters::CMotionScriptParameters;
    const char* GetTag() const override { return "$msh$"; }
    virtual bool IsHtml5Only() const { return true; }
    virtual bool IsHtml5Transition() const { return false; }
    bool IsHtml5Script() const override { return !IsHtml5Transition(); }
    bool IsHtml5MotionScript() const override { return true; }
    virtual bool ClipsToPicture() const { return false; }
    CEffect* Clone() const override;
    std::string GetDefinitionPath() const override;
    // Writes the filled template for the object named `instance` into
    // `out`; 0 only for a malformed definition.
    virtual int WriteHtml5(std::string& out, const std::string& instance);
    // Makes sure the definition exists; else takes the name of the file in
    // the kind's folder that carries the same id. 1 when a file is found.
    int LocateLibraryFile() override;

protected:
    virtual const char* Folder() const { return "Motion Scripts Html5"; }
};

class CMotionScriptHtml5TextParameters : public CMotionScriptHtml5Parameters {
public:
    PELLWICK_RUNTIME_CLASS(CMotionScriptHtml5TextParameters)
    using CMotionScriptHtml5Parameters::CMotionScriptHtml5Parameters;
    const char* GetTag() const override { return "$msht$"; }
    bool ClipsToPicture() const override;
    CEffect* Clone() const override;

protected:
    const char* Folder() const override { return "Motion Scripts Html5 Text"; }
};

class CTransitionHtml5Parameters : public CMotionScriptHtml5Parameters {
public:
    PELLWICK_RUNTIME_CLASS(CTransitionHtml5Parameters)
    using CMotionScriptHtml5Parameters::CMotionScriptHtml5Parameters;
    const char* GetTag() const override { return "$th5$"; }
    bool IsHtml5Only() const override { return false; }
    bool IsHtml5Transition() const override { return true; }
    CEffect* Clone() const override;

protected:
    const char* Folder() const override { return "Transitions Html5"; }
};

class C3DHtml5Parameters : public CMotionScriptHtml5Parameters {
public:
    PELLWICK_RUNTIME_CLASS(C3DHtml5Parameters)
    using CMotionScriptHtml5Parameters::CMotionScriptHtml5Parameters;
    const char* GetTag() const override { return "$3dh$"; }
    bool IsMotionScriptEffect() const override { return false; }
    virtual bool Is3dEffect() const { return true; }
    CEffect* Clone() const override;
    int WriteHtml5With3D(std::string& out, const Html5Scene3d& scene);
    // The filled template of a copy found by its id, so the document's set
    // stays as the user left it.
    int Write3dTextScript(std::string& out, const Html5Scene3d& scene) override;

protected:
    const char* Folder() const override { return "3D Scripts Html5"; }
};

class CMotionScriptAS3Parameters : public CMotionScriptParameters {
public:
    PELLWICK_RUNTIME_CLASS(CMotionScriptAS3Parameters)
    using CMotionScriptParameters::CMotionScriptParameters;
    const char* GetTag() const override { return "$mas3$"; }
    int GetMotionScriptEngine() const { return 3; }
    bool IsAS3Parameters() const { return true; }
    int GetRequiredPlayerVersion() const override { return m_nRequiredVersion; }
    void SetRequiredPlayerVersion(int version) { m_nRequiredVersion = version; }
    void SetAS1Equivalent(const std::string& name) { m_AS1Equivalent = name; }
    std::string GetAS1Equivalent() const { return m_AS1Equivalent; }
    CEffect* Clone() const override;
    std::string GetDefinitionPath() const override;
    void ReadDefinitionRoot(const LibraryDefinition& definition) override;
    // The first three double-quoted values of the file's first line: id,
    // required player version and ActionScript 1 equivalent.
    static int ReadDefinitionHeader(const std::string& path, std::string& id, std::string& version,
                                    std::string& equivalent);
    // The base record, then the required player version and the
    // ActionScript 1 equivalent from the definition index entry of the same
    // id (the last when several have it).
    int Load(CRecordReader& reader) override;
    // Makes sure the definition exists; else takes the name of the indexed
    // definition with the same id. 1 when a file is found.
    int LocateLibraryFile() override;
    // The filled ActionScript 3 template; 0 for a malformed definition.
    int GetAS3Code(std::string& code);
    // The clip tree the exported code runs on: an outer clip holding the
    // main clip "main__" + `number`, which holds one clip with the object,
    // its record moved so that the object sits on that clip's origin.
    // `x` and `y` receive how far the record was moved: where the outer
    // clip goes for the object to stay in place. The caller owns the tree;
    // deleting it leaves the object's shape and record alone, and the caller
    // takes them back out and moves the record back. Null for an unknown
    // engine.
    CShapeSprite* Build(CDocumentHost& document, CShapeParent& shape, int number, ShapeByFrame& record, float& x,
                        float& y);

private:
    int m_nRequiredVersion = 9;
    std::string m_AS1Equivalent;
};

namespace effects {

// The index of the program's ActionScript 3 motion scripts: one set per
// definition file, named by the file title, with the id, required player
// version and ActionScript 1 equivalent of the file's first line. Read once
// until cleared.
void LoadAS3MotionScripts();
void ClearAS3MotionScripts();
int GetMotionScriptAS3Count();
CMotionScriptAS3Parameters* GetMotionScriptAS3(int index);

// The library kind of the record tag, or null.
CEffect* CreateLibraryEffect(std::string_view tag);
// Installs the library kinds into the document reader.
void RegisterEffectKinds();
// The library set a held record stands for (an HTML5 transition a slide
// keeps, for one), read from the record; null for other records.
std::unique_ptr<CMotionScriptParameters> LibrarySetFromHeld(const CHeldEffect& held);

// The tween name of an easing choice (0 "Linear.None" ... 30
// "Bounce.InOut"); empty outside the table.
std::string EasingName(int index);

}  // namespace effects
