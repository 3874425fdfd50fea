/*
 * Keeps library effects, whose code and settings come from XML definition files in the program
 * folder, as an id, a name and a list of name/value pairs. ReadLibraryDefinition turns a
 * definition into editable parameters, and ReadParameters brings the edited values back into the
 * pairs. For output, LocateLibraryFile has to come first, since it corrects the name that the
 * definition path is built from; DefinitionValues then merges pairs with defaults and FillTemplate
 * puts them into the definition's code. ActionScript 3 sets also share one index of their folder,
 * loaded on demand. RegisterEffectKinds hands all of this to the effect factory as callbacks.
 */
#include "effects/FilterEffects.h"
#include "effects/LibrarySets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "effects/ComponentSkinScript.h"
#include "effects/CssSets.h"
#include "effects/ShaderFilters.h"
#include "effects/ThreeDEffects.h"
#include "effects/bychar/ByCharKinds.h"
#include "export/swf/as3/As3MotionScripts.h"
#include "format/zev/ReadingState.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/effect/EffectFactory.h"
#include "model/effect/HeldEffect.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

using effects::CParameter;
using effects::Replacement;

namespace {

std::string Lower(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The first line of a file, at most 255 characters; false when it cannot
// be opened.
bool FirstLine(const std::string& path, std::string& line)
{
    // Binary mode leaves a carriage return at the end of the line. The callers only look between
    // double quotes, so it does no harm there.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::AfxMessageBox("Could not open the file " + path);
        return false;
    }
    std::getline(in, line);
    // A quoted value that reaches past character 255 loses its closing quote here, and
    // QuotedValues then drops it.
    if (line.size() > 255)
        line.resize(255);
    return true;
}

// The double-quoted values of a line, in order.
std::vector<std::string> QuotedValues(const std::string& line)
{
    // For a line such as <a id="k7" v="10"> the result is k7 and 10. Each search starts after the
    // previous closing quote, so the text between two values is never taken for a value. An
    // opening quote without a partner ends the loop and adds nothing.
    std::vector<std::string> values;
    for (size_t open = line.find('"'); open != std::string::npos;) {
        const size_t close = line.find('"', open + 1);
        if (close == std::string::npos)
            break;
        values.push_back(line.substr(open + 1, close - open - 1));
        open = line.find('"', close + 1);
    }
    return values;
}

// The position in this list is the stored value: AddSubOrderParameter selects by number, so 2
// means "inner to outer". Inserting or reordering items would change what saved documents mean.
const char* const kSubOrder[] = {"normal flow", "reverse flow", "inner to outer", "outer to inner", "left to right",
    "right to left", "top to bottom", "bottom to top", "top left to bottom right", "bottom right to top left",
    "bottom left to top right", "top right to bottom left", "clockwise", "counter clockwise", "random"};
// Runs in step with kEasingNames: the index chosen here is looked up there, so index 4 is "cubic
// in" here and "Cubic.In" there. Both lists have 31 items and must change together, along with the
// bound in EasingName.
const char* const kEasingChoices[] = {"linear", "quadratic in", "quadratic out", "quadratic in out", "cubic in",
    "cubic out", "cubic in out", "quartic in", "quartic out", "quartic in out", "quintic in", "quintic out",
    "quintic in out", "sinusoidal in", "sinusoidal out", "sinusoidal in out", "exponential in", "exponential out",
    "exponential in out", "circular in", "circular out", "circular in out", "elastic in", "elastic out",
    "elastic in out", "back in", "back out", "back in out", "bounce in", "bounce out", "bounce in out"};
const char* const kEasingNames[] = {"Linear.None", "Quadratic.In", "Quadratic.Out", "Quadratic.InOut", "Cubic.In",
    "Cubic.Out", "Cubic.InOut", "Quartic.In", "Quartic.Out", "Quartic.InOut", "Quintic.In", "Quintic.Out",
    "Quintic.InOut", "Sinusoidal.In", "Sinusoidal.Out", "Sinusoidal.InOut", "Exponential.In", "Exponential.Out",
    "Exponential.InOut", "Circular.In", "Circular.Out", "Circular.InOut", "Elastic.In", "Elastic.Out",
    "Elastic.InOut", "Back.In", "Back.Out", "Back.InOut", "Bounce.In", "Bounce.Out", "Bounce.InOut"};

// The typeface font files, without their last 12 characters.
std::vector<std::string> TypefaceFonts()
{
    // A file name of 12 characters or fewer becomes an empty string instead of being left out,
    // because skipping it would shift every later index.
    std::vector<std::string> files, names;
    CZevDoc::ListTypefaceFonts(files);
    // Same indexes as the list: a 3D effect's font parameter is one.
    for (const std::string& file : files)
        names.push_back(file.size() > 12 ? file.substr(0, file.size() - 12) : std::string());
    return names;
}

// Stops at the first character that is not part of a number: "12px" gives 12, while "" and "abc"
// give 0. A value without a number therefore selects the first item of a list.
int LeadingInt(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

// ---- The set ----

int CMotionScriptParameters::Load(CRecordReader& reader)
{
    // Clearing first lets a used set be loaded again without the old pairs staying in front of the
    // new ones.
    RemoveAllNameValues();
    reader.SetClass(RecordClass());
    // The fields are read in the order Save writes them: id, name, extra fields, count, then the
    // pairs. The tag is not read here, so the reader must already be past it. A count of zero or
    // less reads no pairs and still succeeds.
    int count = 0;
    if (!reader.Text(m_Id, "$id$") || !reader.Text(m_Name, "$n$") || !LoadExtraFields(reader) ||
        !reader.LooseInt(count, "$num$"))
        return 0;
    for (int i = 0; i < count; ++i) {
        std::string name, value;
        // The pairs the count promised end early.
        if (!reader.ReadLine(name) || !reader.ReadLine(value)) {
            reader.Expected("$num$");
            return 0;
        }
        m_ValueNames.push_back(std::move(name));
        m_Values.push_back(std::move(value));
    }
    return 1;
}

// Each pair takes two lines, name then value, with nothing to mark which is which. Load depends on
// that alternation and on the count written before it, so a change to the layout has to be made in
// both methods.
int CMotionScriptParameters::Save(CRecordWriter& writer) const
{
    writer.Tag(GetTag());
    writer.Text("$id$", m_Id);
    writer.Text("$n$", m_Name);
    SaveExtraFields(writer);
    writer.Int("$num$", GetNameValueCount());
    for (size_t i = 0; i < m_ValueNames.size(); ++i) {
        writer.Line(m_ValueNames[i]);
        writer.Line(m_Values[i]);
    }
    return writer.Ok() ? 1 : 0;
}

// Copies the pairs and the id only. The name, the built parameters and the definition code stay
// behind, so a clone gets its name from its constructor and reads its definition again when it
// needs it. A target of another kind is left unchanged.
void CMotionScriptParameters::CopyTo(CEffect& target) const
{
    if (auto* other = dynamic_cast<CMotionScriptParameters*>(&target)) {
        CopyNameValuesTo(*other);
        other->SetDefinitionId(m_Id);
    }
}

std::string CMotionScriptParameters::GetShortName() const
{
    return Lower(m_Name);
}

// An index out of range leaves both outputs as the caller set them.
void CMotionScriptParameters::GetNameValueAt(int index, std::string& name, std::string& value) const
{
    if (index < 0 || index >= GetNameValueCount())
        return;
    name = m_ValueNames[static_cast<size_t>(index)];
    value = m_Values[static_cast<size_t>(index)];
}

// Leaves value untouched when the name is not found. Several callers rely on this: they put a
// default or the current value in first and ignore the result. If a name occurs twice, the first
// one counts.
int CMotionScriptParameters::FindValueByName(const std::string& name, std::string& value) const
{
    for (size_t i = 0; i < m_ValueNames.size(); ++i)
        if (m_ValueNames[i] == name) {
            value = m_Values[i];
            return 1;
        }
    return 0;
}

// The name is saved on a line of its own, so a line break inside it would split it and shift every
// pair that follows.
void CMotionScriptParameters::AddNameValue(const std::string& name, const std::string& value)
{
    m_ValueNames.push_back(effects::Without(name, "\r\n"));
    m_Values.push_back(value);
}

void CMotionScriptParameters::RemoveAllNameValues()
{
    m_ValueNames.clear();
    m_Values.clear();
}

// Changes every pair with this name, and adds none when the name is missing.
void CMotionScriptParameters::SetValueByName(const std::string& name, int value)
{
    for (size_t i = 0; i < m_ValueNames.size(); ++i)
        if (m_ValueNames[i] == name)
            m_Values[i] = std::to_string(value);
}

// The other set is emptied before the copy, so it must not be this same set.
void CMotionScriptParameters::CopyNameValuesTo(CMotionScriptParameters& other) const
{
    other.RemoveAllNameValues();
    for (size_t i = 0; i < m_ValueNames.size(); ++i)
        other.AddNameValue(m_ValueNames[i], m_Values[i]);
}

// Keeps this set's names and their order, and takes over values only for names that both sets
// have. A name missing from the other set keeps its present value.
void CMotionScriptParameters::TakeValuesFrom(const CMotionScriptParameters& other)
{
    for (size_t i = 0; i < m_ValueNames.size(); ++i)
        other.FindValueByName(m_ValueNames[i], m_Values[i]);
}

// Pairs are compared by name, so two sets that hold the same values in a different order are
// equal. The set's own name is not compared, which means a renamed definition file does not make
// two sets differ.
int CMotionScriptParameters::IsSameAs(const CMotionScriptParameters& other) const
{
    if (m_Id != other.GetDefinitionId() || GetNameValueCount() != other.GetNameValueCount())
        return 0;
    for (size_t i = 0; i < m_ValueNames.size(); ++i) {
        std::string value;
        if (!other.FindValueByName(m_ValueNames[i], value) || value != m_Values[i])
            return 0;
    }
    return 1;
}

// Reads just the first line, so the id has to be the first quoted value there. The id is left as
// it was when the file cannot be opened, and is emptied when the line has no complete quoted
// value.
int CMotionScriptParameters::ReadDefinitionId(const std::string& path, std::string& id)
{
    std::string line;
    if (!FirstLine(path, line))
        return 0;
    const std::vector<std::string> values = QuotedValues(line);
    id = values.empty() ? std::string() : values[0];
    return line.find('"') == std::string::npos ? 0 : 1;
}

// There are three outcomes. True means the definition was read; false with malformed unset means
// the file could not be read; false with malformed set means its XML did not parse.
// ReadDefinitionForOutput treats the last two differently.
bool CMotionScriptParameters::ReadDefinitionFile(LibraryDefinition& definition, bool& malformed)
{
    malformed = false;
    std::string text;
    if (!ReadTextFile(GetDefinitionPath(), text))
        return false;
    std::string error;
    if (!ParseLibraryDefinition(text, definition, error)) {
        // The message is shown only when FirstTelling accepts it, because the same broken file can
        // be read again for each effect and each output.
        if (const std::string message = m_Name + " has the following xml error:\r\n " + error;
            DefinitionErrorsTold::FirstTelling(message))
            platform::AfxMessageBox(message);
        malformed = true;
        return false;
    }
    // From here on the id in the file replaces the one the set was loaded with.
    m_Id = definition.id;
    ReadDefinitionRoot(definition);
    return true;
}

// The first call reads the file and builds the parameters; later calls only push changed values
// into the parameters that exist. The other set supplies the values to show and may be null, in
// which case the defaults are used. It must not be this set, whose pairs are cleared before they
// would be looked up.
void CMotionScriptParameters::ReadLibraryDefinition(const CMotionScriptParameters* other)
{
    if (m_bBuilt) {
        if (!other)
            return;
        // Only parameters whose displayed text differs are set. The pairs of this set do not
        // change here; ReadParameters updates them from the parameters.
        for (int i = 0; i < GetParameterCount(); ++i) {
            CParameter* parameter = GetParameterAt(i);
            std::string value;
            if (other->FindValueByName(parameter->GetVariableName(), value) &&
                value != parameter->GetDisplayValueText())
                parameter->SetValueText(value);
        }
        return;
    }
    // Set before the file is read, so a missing or malformed definition is not tried again on each
    // call. The set then simply has no parameters.
    m_bBuilt = 1;
    RemoveAllParameters();
    RemoveAllNameValues();
    m_DefinitionNames.clear();
    m_DefinitionDefaults.clear();
    LibraryDefinition definition;
    bool malformed = false;
    if (!ReadDefinitionFile(definition, malformed))
        return;
    m_Code = definition.code;
    int position = 0;
    for (const LibraryDefinitionEntry& entry : definition.entries) {
        m_DefinitionNames.push_back(entry.codeName);
        m_DefinitionDefaults.push_back(entry.defaultValue);
        // The lookup overwrites the default only if the other set has the name. With a default of
        // "5" and a stored "8" the value is "8"; without a stored pair it stays "5".
        std::string value = entry.defaultValue;
        if (other)
            other->FindValueByName(entry.codeName, value);
        AddNameValue(entry.codeName, value);
        using Builder = void (CMotionScriptParameters::*)(int, const LibraryDefinitionEntry&, const std::string&);
        // The type keyword in the definition picks the builder by exact match, so "Boolean" and
        // "Boolean_int" are separate kinds. An entry with a keyword not listed gets no parameter,
        // but its name and value still take part in the output.
        static const std::pair<const char*, Builder> builders[] = {
            {"int", &CMotionScriptParameters::AddIntegerParameter},
            {"Number", &CMotionScriptParameters::AddNumberParameter},
            {"Boolean", &CMotionScriptParameters::AddBooleanParameter},
            {"Boolean_int", &CMotionScriptParameters::AddBooleanIntParameter},
            {"HexColor", &CMotionScriptParameters::AddHexColorParameter},
            {"SubOrderCombo", &CMotionScriptParameters::AddSubOrderParameter},
            {"LetterSequenceCombo", &CMotionScriptParameters::AddLetterSequenceParameter},
            {"EnumeratedCombo", &CMotionScriptParameters::AddEnumeratedParameter},
            {"TypefaceFontCombo", &CMotionScriptParameters::AddTypefaceFontParameter},
            {"EasingCombo", &CMotionScriptParameters::AddEasingParameter},
        };
        for (const auto& [keyword, build] : builders)
            if (entry.type == keyword) {
                (this->*build)(position++, entry, value);
                break;
            }
    }
}

// The value at index i belongs to the parameter with label id i + 1, the number AddTyped gave it,
// so the order of the parameters themselves does not matter. Choices hand back their display value
// text, which is also the text ReadLibraryDefinition compares with.
void CMotionScriptParameters::ReadParameters()
{
    for (int i = 0; i < GetParameterCount() && i < GetNameValueCount(); ++i)
        for (int j = 0; j < GetParameterCount(); ++j)
            if (const CParameter* parameter = GetParameterAt(j); parameter->GetLabelId() == i + 1) {
                m_Values[static_cast<size_t>(i)] = parameter->IsChoice() ? parameter->GetDisplayValueText()
                                                                         : parameter->GetValueText();
                break;
            }
}

// The list is keyed by the same label ids, so key 1 fills the first value. An empty list changes
// nothing.
void CMotionScriptParameters::ReadParameters(const CMotionScriptParmList& list)
{
    if (list.GetItemCount() == 0)
        return;
    for (int i = 0; i < GetParameterCount() && i < GetNameValueCount(); ++i)
        list.GetValueStringByKey(i + 1, m_Values[static_cast<size_t>(i)]);
}

// Label ids start at 1 while positions start at 0. Both ReadParameters methods undo this offset,
// and ReadLibraryDefinition finds the parameter again by its variable name.
void CMotionScriptParameters::AddTyped(int position, const LibraryDefinitionEntry& entry,
                                       std::unique_ptr<CParameter> parameter)
{
    parameter->SetName(entry.title);
    parameter->SetLabelId(position + 1);
    parameter->SetVariableName(entry.codeName);
    AddParameter(std::move(parameter));
}

// Writes one builder method per parameter kind. The trailing arguments are statements that run
// with p, entry and value in scope, and __VA_ARGS__ puts back any commas that split them. They
// must run before AddTyped, which takes ownership of p.
#define PELLWICK_BUILDER(Name, Kind, ...)                                                                         \
    void CMotionScriptParameters::Name(int position, const LibraryDefinitionEntry& entry, const std::string& value) \
    {                                                                                                             \
        auto p = std::make_unique<effects::Kind>();                                                               \
        __VA_ARGS__;                                                                                              \
        AddTyped(position, entry, std::move(p));                                                                  \
    }

// The two Boolean kinds are choices in which index 0 stands for true: "true", or "1" for the int
// kind, selects 0 and any other text selects 1. The combo kinds read the value as an index into
// the items added after it. Enumerated labels are split at commas and empty pieces are skipped, so
// "slow,,fast" gives two items and index 1 is "fast".
PELLWICK_BUILDER(AddIntegerParameter, CIntegerParm, p->SetValueText(value), p->SetRangeText(entry.min, entry.max))
PELLWICK_BUILDER(AddNumberParameter, CNumericParm, p->SetValueText(value), p->SetRangeText(entry.min, entry.max))
PELLWICK_BUILDER(AddBooleanParameter, CBooleanParm, p->SetIntValue(value == "true" ? 0 : 1))
PELLWICK_BUILDER(AddBooleanIntParameter, CBooleanIntParm, p->SetIntValue(value == "1" ? 0 : 1))
PELLWICK_BUILDER(AddHexColorParameter, CHexColorParm, p->SetValueText(value))
PELLWICK_BUILDER(AddSubOrderParameter, CCboParm, p->SetIntValue(LeadingInt(value));
                 for (const char* item : kSubOrder) p->AddItem(item))
PELLWICK_BUILDER(AddLetterSequenceParameter, CCboParm, p->SetIntValue(LeadingInt(value));
                 p->AddItem("all at once"); p->AddItem("one at a time"))
PELLWICK_BUILDER(AddEnumeratedParameter, CCboParm, p->SetIntValue(LeadingInt(value));
                 std::stringstream labels(entry.labels); std::string piece;
                 while (std::getline(labels, piece, ',')) if (!piece.empty()) p->AddItem(piece))
PELLWICK_BUILDER(AddTypefaceFontParameter, CCboParm, p->SetIntValue(LeadingInt(value));
                 for (const std::string& font : TypefaceFonts()) p->AddItem(font))
PELLWICK_BUILDER(AddEasingParameter, CCboParm, p->SetIntValue(LeadingInt(value));
                 for (const char* item : kEasingChoices) p->AddItem(item))
#undef PELLWICK_BUILDER

bool CMotionScriptParameters::ReadDefinitionForOutput()
{
    // Once the parameters are built, the code, names and defaults are already in memory and the
    // file need not be read again.
    if (m_bBuilt && !m_Code.empty())
        return true;
    LibraryDefinition definition;
    bool malformed = false;
    // A file that cannot be read counts as success and leaves the set with what it already holds;
    // only malformed XML stops the output. Callers that need the file to exist check that with
    // LocateLibraryFile first.
    if (!ReadDefinitionFile(definition, malformed))
        return !malformed;
    m_DefinitionNames.clear();
    m_DefinitionDefaults.clear();
    for (const LibraryDefinitionEntry& entry : definition.entries) {
        m_DefinitionNames.push_back(entry.codeName);
        m_DefinitionDefaults.push_back(entry.defaultValue);
    }
    m_Code = definition.code;
    return true;
}

// Goes through the names in the definition, not the stored pairs. A pair the definition no longer
// has is dropped, and an entry the document never stored gets its default. The order of the
// definition is kept.
bool CMotionScriptParameters::DefinitionValues(std::vector<Replacement>& values)
{
    if (!ReadDefinitionForOutput())
        return false;
    values.clear();
    for (size_t i = 0; i < m_DefinitionNames.size(); ++i) {
        std::string value = m_DefinitionDefaults[i];
        FindValueByName(m_DefinitionNames[i], value);
        values.emplace_back(m_DefinitionNames[i], value);
    }
    return true;
}

// ---- HTML5 ----

std::string CMotionScriptHtml5Parameters::GetDefinitionPath() const
{
    return (platform::ProgramFolder() / Folder() / (m_Name + ".xml")).string();
}

// Appends to out, and adds nothing when the definition is malformed. With the instance "fx1",
// "effect." in the code becomes "fx1.".
int CMotionScriptHtml5Parameters::WriteHtml5(std::string& out, const std::string& instance)
{
    std::vector<Replacement> values;
    if (!DefinitionValues(values))
        return 0;
    // The object's name stands for "effect." as a name; one that is no
    // plain name is refused rather than written into code.
    std::vector<Replacement> all;
    if (effects::IsPlainToken(instance))
        all.emplace_back("effect.", instance + ".");
    // Counts the entries at the front that this method made itself. It has to be taken before the
    // document's values are appended, or those would be counted too.
    const size_t trusted = all.size();
    all.insert(all.end(), values.begin(), values.end());
    out += effects::PageScriptText(effects::FillTemplate(m_Code, all, effects::ScriptLanguage::JavaScript, trusted));
    return 1;
}

// Looks for the file by name first, then by id. If "Wave.xml" was renamed to "Ripple.xml", the id
// in its first line still matches and m_Name becomes "Ripple", which changes the path
// GetDefinitionPath returns.
int CMotionScriptHtml5Parameters::LocateLibraryFile()
{
    std::error_code ec;
    if (std::filesystem::exists(GetDefinitionPath(), ec))
        return 1;
    const std::filesystem::path folder = platform::ProgramFolder() / Folder();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path());
    // Directory order is not defined, so sorting makes the same file win each time when two carry
    // the same id.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string id;
        if (ReadDefinitionId(file.string(), id) && id == m_Id) {
            m_Name = file.stem().string();
            return std::filesystem::exists(GetDefinitionPath(), ec) ? 1 : 0;
        }
    }
    return 0;
}

// Needs the concrete type, which is why each class has its own Clone: calling it through a base
// would create the base type and lose the overrides. The caller owns the copy.
template <class T>
CEffect* CloneSet(const T& from)
{
    auto* copy = new T(from.GetDefinitionName());
    from.CopyTo(*copy);
    return copy;
}

CEffect* CMotionScriptHtml5Parameters::Clone() const { return CloneSet(*this); }
CEffect* CMotionScriptHtml5TextParameters::Clone() const { return CloneSet(*this); }
CEffect* CTransitionHtml5Parameters::Clone() const { return CloneSet(*this); }
CEffect* C3DHtml5Parameters::Clone() const { return CloneSet(*this); }

// Looks at the stored pairs only, so the answer needs no definition file. A set without this pair
// does not clip.
bool CMotionScriptHtml5TextParameters::ClipsToPicture() const
{
    for (size_t i = 0; i < m_ValueNames.size(); ++i)
        if (m_ValueNames[i] == "#clip2pic" && m_Values[i] == "true")
            return true;
    return false;
}

// Works like WriteHtml5, but also fills in the scene's size, position, text and container, and
// translates the typeface and easing indexes into names that the script can use.
int C3DHtml5Parameters::WriteHtml5With3D(std::string& out, const Html5Scene3d& scene)
{
    std::vector<Replacement> values;
    if (!DefinitionValues(values))
        return 0;
    std::vector<Replacement> all;
    if (effects::IsPlainToken(scene.instance))
        all.emplace_back("##", scene.instance);
    // The clear colour is code of our own, two arguments as they stand.
    all.emplace_back("#bgcolor", "0x000000, 0");
    // The count ends here: the container, the text and the values below come from the scene or the
    // document and must stay behind this point.
    const size_t trusted = all.size();
    all.emplace_back("#3ddiv", scene.container);
    all.emplace_back("#text", scene.text);
    all.emplace_back("#size", std::to_string(scene.size));
    all.emplace_back("#height", std::to_string(scene.height));
    all.emplace_back("#divwidth", std::to_string(scene.movieWidth));
    all.emplace_back("#divheight", std::to_string(scene.movieHeight));
    all.emplace_back("#xpostext", std::to_string(scene.x));
    all.emplace_back("#ypostext", std::to_string(scene.y));
    all.emplace_back("#onresize", scene.responsive ? "" : "//");
    for (const auto& [name, value] : values) {
        if (name == "#typeface") {
            // The stored value is an index into the font list, and one out of range falls back to
            // the first font. With no fonts at all the entry is skipped, as there is nothing to
            // index.
            const std::vector<std::string> fonts = TypefaceFonts();
            if (fonts.empty())
                continue;
            const int index = LeadingInt(value);
            const std::string file = fonts[index >= 0 && index < static_cast<int>(fonts.size()) ? index : 0];
            // The font name is whatever precedes the weight marker, with underscores turned into
            // spaces: "open_sans_bold" gives the font "open sans" and the weight "bold". A name
            // with neither marker gives an empty font and the weight "normal".
            const bool bold = file.find("_bold") != std::string::npos;
            std::string font = file.substr(0, file.find(bold ? "_bold" : "_regular"));
            if (!bold && file.find("_regular") == std::string::npos)
                font.clear();
            std::replace(font.begin(), font.end(), '_', ' ');
            all.emplace_back("#weight", bold ? "bold" : "normal");
            all.emplace_back("#font", font);
        } else if (name == "#easing") {
            all.emplace_back("#easing", effects::EasingName(LeadingInt(value)));
        } else {
            all.emplace_back(name, value);
        }
    }
    // "#onresize" comments out the rest of its line: it is code, not a value.
    std::string code = m_Code;
    // Done on a copy, so m_Code keeps the marker and the same set can be written again for a scene
    // with the other setting.
    effects::ReplaceAll(code, "#onresize", scene.responsive ? "" : "//");
    out += effects::PageScriptText(effects::FillTemplate(code, all, effects::ScriptLanguage::JavaScript, trusted));
    return 1;
}

// LocateLibraryFile may change the name, so it runs on a clone and this set keeps the name it had.
// Returns 0 and writes nothing when no definition file is found.
int C3DHtml5Parameters::Write3dTextScript(std::string& out, const Html5Scene3d& scene)
{
    std::unique_ptr<C3DHtml5Parameters> copy(static_cast<C3DHtml5Parameters*>(Clone()));
    return copy && copy->LocateLibraryFile() ? copy->WriteHtml5With3D(out, scene) : 0;
}

// ---- ActionScript 3 ----

std::string CMotionScriptAS3Parameters::GetDefinitionPath() const
{
    return (platform::ProgramFolder() / "Motion Scripts AS3" / (m_Name + ".xml")).string();
}

// Takes 9 when the definition names no version; "10" gives 10.
void CMotionScriptAS3Parameters::ReadDefinitionRoot(const LibraryDefinition& definition)
{
    m_nRequiredVersion = definition.flashRequired.empty() ? 9 : LeadingInt(definition.flashRequired);
    m_AS1Equivalent = definition.as1Equivalent;
}

// Takes the first three quoted values by position and not by attribute name, so the first line
// must hold the id, version and equivalent in that order. With fewer values the remaining outputs
// keep what they had. A line without quotes clears all three, and a file that cannot be opened
// changes none.
int CMotionScriptAS3Parameters::ReadDefinitionHeader(const std::string& path, std::string& id, std::string& version,
                                                     std::string& equivalent)
{
    std::string line;
    if (!FirstLine(path, line))
        return 0;
    const std::vector<std::string> values = QuotedValues(line);
    if (line.find('"') == std::string::npos) {
        id.clear(), version.clear(), equivalent.clear();
        return 0;
    }
    std::string* outputs[] = {&id, &version, &equivalent};
    for (size_t i = 0; i < values.size() && i < 3; ++i)
        *outputs[i] = values[i];
    return 1;
}

namespace {

// Owns one set per definition file. The separate loaded flag tells an empty or missing folder from
// one that has not been read yet, so such a folder is not scanned on every call.
struct As3MotionScriptIndex {
    std::vector<std::unique_ptr<CMotionScriptAS3Parameters>> sets;
    bool loaded = false;
};

As3MotionScriptIndex& TheAs3Index()
{
    static As3MotionScriptIndex index;
    return index;
}

}  // namespace

namespace effects {

void LoadAS3MotionScripts()
{
    As3MotionScriptIndex& index = TheAs3Index();
    if (index.loaded)
        return;
    index.loaded = true;
    // With an error code, opening a missing folder gives an empty range instead of an exception,
    // and the index simply stays empty.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(platform::ProgramFolder() / "Motion Scripts AS3", ec))
        if (!entry.is_directory(ec) && entry.path().extension() == ".xml")
            files.push_back(entry.path());
    // One order on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Only the header line is read here. The parameters and code of an indexed set are not
        // loaded, which keeps the scan of the whole folder cheap.
        auto set = std::make_unique<CMotionScriptAS3Parameters>(file.stem().string());
        std::string id, version, equivalent;
        CMotionScriptAS3Parameters::ReadDefinitionHeader(file.string(), id, version, equivalent);
        set->SetDefinitionId(id);
        // A header without a version, or with no number in its place, needs
        // player 9 as reading the root says: 0 would take the script out of
        // an export that picks its version.
        const long number = std::strtol(version.c_str(), nullptr, 10);
        const int required = number > 0 ? static_cast<int>(number) : 9;
        set->SetRequiredPlayerVersion(required);
        set->SetAS1Equivalent(equivalent);
        index.sets.push_back(std::move(set));
    }
}

// Destroys the sets, so pointers obtained from GetMotionScriptAS3 must not be used after this. The
// next LoadAS3MotionScripts scans the folder again.
void ClearAS3MotionScripts()
{
    As3MotionScriptIndex& index = TheAs3Index();
    while (!index.sets.empty())
        index.sets.pop_back();
    index.loaded = false;
}

int GetMotionScriptAS3Count() { return static_cast<int>(TheAs3Index().sets.size()); }

// The index keeps ownership. An index out of range gives null, and so does any index before the
// folder has been loaded.
CMotionScriptAS3Parameters* GetMotionScriptAS3(int index)
{
    auto& sets = TheAs3Index().sets;
    return index >= 0 && index < static_cast<int>(sets.size()) ? sets[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace effects

// After the record is read, the required version and the equivalent are taken from the index entry
// with the same id. Without such an entry both keep their present values.
int CMotionScriptAS3Parameters::Load(CRecordReader& reader)
{
    effects::LoadAS3MotionScripts();
    if (!CMotionScriptParameters::Load(reader))
        return 0;
    for (int i = 0; i < effects::GetMotionScriptAS3Count(); ++i)
        if (const CMotionScriptAS3Parameters* entry = effects::GetMotionScriptAS3(i); entry->GetDefinitionId() == m_Id) {
            m_nRequiredVersion = entry->GetRequiredPlayerVersion();
            m_AS1Equivalent = entry->GetAS1Equivalent();
        }
    return 1;
}

int CMotionScriptAS3Parameters::LocateLibraryFile()
{
    std::error_code ec;
    if (std::filesystem::exists(GetDefinitionPath(), ec))
        return 1;
    effects::LoadAS3MotionScripts();
    std::string name;
    // The name is copied out as a string because the index that owns the entry is cleared just
    // below. The loop stops at the first match with a name.
    for (int i = 0; i < effects::GetMotionScriptAS3Count() && name.empty(); ++i)
        if (const CMotionScriptAS3Parameters* entry = effects::GetMotionScriptAS3(i); entry->GetDefinitionId() == m_Id)
            name = entry->GetDefinitionName();
    // The next look reads the folder again: the file was not where the
    // index said.
    effects::ClearAS3MotionScripts();
    if (name.empty())
        return 0;
    m_Name = name;
    return std::filesystem::exists(GetDefinitionPath(), ec) ? 1 : 0;
}

// Replaces the content of code, whereas the HTML5 writers append to their output.
int CMotionScriptAS3Parameters::GetAS3Code(std::string& code)
{
    std::vector<Replacement> values;
    if (!DefinitionValues(values))
        return 0;
    code = effects::FillTemplate(m_Code, values, effects::ScriptLanguage::ActionScript);
    return 1;
}

CEffect* CMotionScriptAS3Parameters::Clone() const
{
    // CopyTo does not carry the version and the equivalent, so they are copied here. The cast
    // holds because CloneSet creates exactly this class.
    auto* copy = static_cast<CMotionScriptAS3Parameters*>(CloneSet(*this));
    copy->m_nRequiredVersion = m_nRequiredVersion;
    copy->m_AS1Equivalent = m_AS1Equivalent;
    return copy;
}

namespace effects {

// Asks the specialised factories first and takes the first object returned; the tags handled here
// come last. An unknown tag gives null. The caller owns the result.
CEffect* CreateLibraryEffect(std::string_view tag)
{
    if (CEffect* filter = CreateFilterEffectV8(tag))
        return filter;
    if (CEffect* shader = CreateFilterEffectV10(tag))
        return shader;
    if (CEffect* byChar = CreateByCharEffect(tag))
        return byChar;
    if (CEffect* effect3d = Create3dEffect(tag))
        return effect3d;
    if (tag == "$msh$")
        return new CMotionScriptHtml5Parameters;
    if (tag == "$msht$")
        return new CMotionScriptHtml5TextParameters;
    if (tag == "$th5$")
        return new CTransitionHtml5Parameters;
    if (tag == "$3dh$")
        return new C3DHtml5Parameters;
    if (tag == "$mas3$")
        return new CMotionScriptAS3Parameters;
    if (tag == "$css$")
        return new CCSSEffectParameters;
    return nullptr;
}

// Passes functions to the setters below, so that code which knows only CEffect can reach the
// concrete classes used here. The callbacks test the type themselves and give null, false or 0 for
// an effect they do not handle.
void RegisterEffectKinds()
{
    SetEffectMaker(&CreateLibraryEffect);
    SetLibrarySetMaker([](std::string_view tag, const std::string& path) -> CEffect* {
        auto* set = dynamic_cast<CMotionScriptParameters*>(CreateLibraryEffect(tag));
        if (!set)
            return nullptr;
        // The set is named after the file without its extension, as GetDefinitionPath adds ".xml"
        // again. A header that yields no id does not fail the call; the set just has an empty one.
        set->SetDefinitionName(std::filesystem::path(path).stem().string());
        std::string id;
        CMotionScriptParameters::ReadDefinitionId(path, id);
        set->SetDefinitionId(id);
        return set;
    });
    SetTextillateWriter(&WriteTextillatePage);
    SetHtml5ScriptWriter([](const CEffect& effect, const std::string& instance, std::string& out) {
        // A component skin writes its controls for the component's suffix.
        if (const auto* held = dynamic_cast<const CHeldEffect*>(&effect); held && held->HasTag("$ch5$"))
            return WriteComponentSkinScript(*held, instance, out);
        // Transitions are turned away here because they are written by the callback set below.
        const auto* script = dynamic_cast<const CMotionScriptHtml5Parameters*>(&effect);
        if (!script || script->IsHtml5Transition() || !script->IsMotionScriptEffect())
            return false;
        // A copy to fill: the document's set stays as the user left it.
        std::unique_ptr<CMotionScriptHtml5Parameters> copy(static_cast<CMotionScriptHtml5Parameters*>(script->Clone()));
        return copy && copy->LocateLibraryFile() && copy->WriteHtml5(out, instance);
    });
    SetHtml5TransitionWriter([](const CEffect& effect, const std::string& instance, std::string& out) {
        // A slide keeps its transition as read; a set made from it finds
        // its definition file, by its id when it was renamed.
        const auto* held = dynamic_cast<const CHeldEffect*>(&effect);
        // Anything but a held effect leads to null and so to false. The set exists only for this
        // call, so a name corrected by LocateLibraryFile does not reach the slide.
        std::unique_ptr<CMotionScriptParameters> set = held ? LibrarySetFromHeld(*held) : nullptr;
        auto* transition = dynamic_cast<CTransitionHtml5Parameters*>(set.get());
        return transition && transition->LocateLibraryFile() && transition->WriteHtml5(out, instance);
    });
    SetClipsToPictureTest([](const CEffect& effect) {
        const auto* script = dynamic_cast<const CMotionScriptHtml5Parameters*>(&effect);
        return script && script->ClipsToPicture();
    });
    As3MotionScriptKind kind;
    kind.code = [](CEffect& effect, std::string& out) {
        auto* set = dynamic_cast<CMotionScriptAS3Parameters*>(&effect);
        // A definition file renamed since the document was saved is found
        // by its id.
        return set && set->LocateLibraryFile() ? set->GetAS3Code(out) : 0;
    };
    kind.build = [](CEffect& effect, CDocumentHost& document, CShapeParent& shape, int number, ShapeByFrame& record,
                    float& x, float& y) -> CShapeSprite* {
        auto* set = dynamic_cast<CMotionScriptAS3Parameters*>(&effect);
        return set ? set->Build(document, shape, number, record, x, y) : nullptr;
    };
    // This callback accepts a different class from the two above: by-character effects, which are
    // placed by BuildPlacedClip and not by a set's own Build.
    kind.buildClassic = [](CEffect& effect, CShapeParent& shape, ShapeByFrame& record, float& movedX, float& movedY,
                           float& offsetX, float& offsetY) -> CShapeSprite* {
        auto* byChar = dynamic_cast<CByCharAS*>(&effect);
        return byChar ? BuildPlacedClip(*byChar, shape, record, movedX, movedY, offsetX, offsetY) : nullptr;
    };
    SetAs3MotionScriptKind(kind);
}

// Creates an empty set from the held effect's tag, then replays the held record through the
// ordinary Load. Returns null if the tag is not that of a library set or if Load fails.
std::unique_ptr<CMotionScriptParameters> LibrarySetFromHeld(const CHeldEffect& held)
{
    std::unique_ptr<CEffect> made(CreateLibraryEffect(held.Kind().layout.tag));
    auto* set = dynamic_cast<CMotionScriptParameters*>(made.get());
    if (!set)
        return nullptr;
    CHeldReplay replay(held);
    if (!set->Load(replay.Reader()))
        return nullptr;
    // Ownership passes from made to the returned pointer. Until this point made frees the object
    // on each early return; without the release both would delete it.
    made.release();
    return std::unique_ptr<CMotionScriptParameters>(set);
}

// Gives the script name for an index saved from the easing list, so 4 gives "Cubic.In". An index
// outside 0 to 30 gives an empty string.
std::string EasingName(int index)
{
    return index >= 0 && index < 31 ? kEasingNames[index] : std::string();
}

}  // namespace effects
