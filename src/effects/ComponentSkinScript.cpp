#include "effects/ComponentSkinScript.h"

#include <vector>

#include "effects/LibrarySets.h"
#include "effects/ScriptText.h"
#include "model/effect/HeldEffect.h"

namespace effects {

namespace {

// A skin read from its record: its definition stands in the folder of its
// component kind, and "##" stands for the component's suffix.
class CComponentSkinScript : public CMotionScriptHtml5Parameters {
public:
    CComponentSkinScript(const std::string& name, const std::string& kind)
        : CMotionScriptHtml5Parameters(name), m_Folder("Bin/Html5/Skins/" + kind)
    {
    }
    const char* GetTag() const override { return "$ch5$"; }
    bool IsHtml5Only() const override { return false; }
    bool IsHtml5Script() const override { return false; }

    int WriteHtml5(std::string& out, const std::string& suffix) override
    {
        std::vector<Replacement> values;
        if (!IsPlainToken(suffix) || !DefinitionValues(values))
            return 0;
        std::vector<Replacement> all{{"##", suffix}};
        all.insert(all.end(), values.begin(), values.end());
        out += PageScriptText(FillTemplate(m_Code, all, ScriptLanguage::JavaScript, 1));
        return 1;
    }

protected:
    const char* Folder() const override { return m_Folder.c_str(); }

private:
    std::string m_Folder;
};

}  // namespace

bool WriteComponentSkinScript(const CHeldEffect& skin, const std::string& suffix, std::string& out)
{
    // "$c$", "$id$", "$n$", the count, then the pairs.
    const std::vector<std::string>& v = skin.Record().Values();
    // The kind and the name are folder and file names in the skin folder.
    const auto plainName = [](const std::string& s) {
        return !s.empty() && s != "." && s != ".." && s.find_first_of("/\\:") == std::string::npos;
    };
    if (!skin.HasTag("$ch5$") || v.size() < 3 || !plainName(v[0]) || !plainName(v[2]))
        return false;
    CComponentSkinScript script(v[2], v[0]);
    script.SetDefinitionId(v[1]);
    for (size_t i = 4; i + 1 < v.size(); i += 2)
        script.AddNameValue(v[i], v[i + 1]);
    // A definition renamed since the document was saved is found by its id.
    std::string written;
    if (!script.LocateLibraryFile() || !script.WriteHtml5(written, suffix))
        return false;
    out += written;
    return true;
}

}  // namespace effects
