/*
 * Reads the values of CSS animation and textillate sets and writes them as an animation value, as
 * data attributes or as page scripts. Each concrete set gets its code names and values through
 * Values, then writes those that differ from the defaults the plug-in or CSS assumes.
 * CTextillateEffect owns up to three such sets and joins their output. WriteTextillatePage is the
 * way in for a whole page: it makes a working copy from a live effect or a held record, then
 * collects attributes, scripts and style files from it.
 */
#include "effects/CssSets.h"

#include <algorithm>
#include <cctype>

#include "format/zev/RecordReader.h"
#include "model/effect/HeldEffect.h"
#include "format/zev/RecordWriter.h"
#include "platform/Folders.h"

namespace {

std::string Html5File(const char* name)
{
    return (platform::ProgramFolder() / "Bin" / "Html5" / name).string();
}

// An attribute value: a plain number or name as it stands, anything else
// quoted and escaped so that it cannot end the element.
std::string AttributeValue(const std::string& value)
{
    // An empty value is quoted: bare, the attribute would take the next one's text.
    if (value.empty())
        return "\"\"";
    if (effects::IsPlainToken(value))
        return value;
    return "\"" + effects::LiteralValue(value, effects::ScriptLanguage::HtmlAttribute) + "\"";
}

// The class name of an element as it may stand in a selector literal.
std::string ClassName(const std::string& name)
{
    std::string out;
    // Other characters are dropped, so "my title" becomes "mytitle" and no quote can end the
    // script's string. The cast is needed because isalnum is undefined for negative char values.
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
            out += c;
    return out;
}

// T must be the set's own concrete class, since it decides the tag and the text the copy will
// write. The caller owns the result.
template <class T>
CEffect* CloneCss(const T& from)
{
    auto* copy = new T(from.GetDefinitionName(), from.GetCssLibrary());
    from.CopyTo(*copy);
    return copy;
}

}  // namespace

// The tag must stay the same as in SaveExtraFields, or saved library names would no longer be read
// back.
bool CCSSEffectBaseParameters::LoadExtraFields(CRecordReader& reader)
{
    return reader.Text(m_Library, "$lib$");
}

void CCSSEffectBaseParameters::SaveExtraFields(CRecordWriter& writer) const
{
    writer.Text("$lib$", m_Library);
}

// A set with no text of its own succeeds and leaves the output untouched; 0 is kept for a
// definition that does not read.
int CCSSEffectBaseParameters::WriteCssAnimation(std::string& /*out*/)
{
    return 1;
}

bool CCSSEffectBaseParameters::Values(std::vector<effects::Replacement>& values)
{
    if (!DefinitionValues(values))
        return false;
    // These definitions hold no script template, so a fixed non-empty text marks the set as read.
    // It is set here after a successful read, not on failure.
    m_Code = "ok";
    return true;
}

// ---- CSS animation ----

std::string CCSSEffectParameters::GetDefinitionPath() const
{
    return Html5File("css_animation_parameters.xml");
}

CEffect* CCSSEffectParameters::Clone() const
{
    return CloneCss(*this);
}

// The parts follow the order of the values, not of the branches below. That order matters in CSS:
// the first time in an animation value is the duration and the second the delay. For a set named
// "bounce" with duration 2, ease 3, delay 0 and count 1, the result is "bounce 2s ease-out".
int CCSSEffectParameters::WriteCssAnimation(std::string& out)
{
    std::vector<effects::Replacement> values;
    if (!Values(values))
        return 0;
    using effects::ScriptLanguage;
    out = effects::CodeValue(m_Name, ScriptLanguage::Css);
    for (const auto& [name, raw] : values) {
        const std::string value = effects::CodeValue(raw, ScriptLanguage::Css);
        // The duration has no default case here and is written whatever its value, so a delay
        // after it cannot be taken for the duration.
        if (name == "#duration") {
            out += " " + value + "s";
        } else if (name == "#ease" && value != "1") {
            // Value 1 is left out because CSS then uses its own default, "ease". A number outside
            // 2 to 4 ends as "linear".
            out += " ";
            out += value == "2" ? "ease-in" : value == "3" ? "ease-out" : value == "4" ? "ease-in-out" : "linear";
        } else if (name == "#delay" && value != "0") {
            out += " " + value + "s";
        } else if (name == "#count" && value != "1") {
            out += " " + value;
        } else if (name == "#direction" && value != "0") {
            out += " ";
            out += value == "1" ? "reverse" : value == "2" ? "alternate" : value == "3" ? "alternate-reverse" : "normal";
        }
    }
    return 1;
}

// ---- Textillate ----

std::string CTextillateInEffectParameters::GetDefinitionPath() const
{
    return Html5File("textillate_animation_parameters.xml");
}

CEffect* CTextillateInEffectParameters::Clone() const
{
    return CloneCss(*this);
}

// Needed although the in-set has a Clone: the inherited one would build an in-set, and the copy
// would be saved as "$tii$" and write "data-in-" attributes.
CEffect* CTextillateOutEffectParameters::Clone() const
{
    return CloneCss(*this);
}

// The out-set uses this method too and differs through Prefix. An in-set named "fadeIn" with delay
// 80 and the other values at their defaults gives data-in-effect="fadeIn" and data-in-delay=80.
// Defaults are compared as text, so a delay scale of "1.50" is written although it equals 1.5.
int CTextillateInEffectParameters::WriteCssAnimation(std::string& out)
{
    std::vector<effects::Replacement> values;
    if (!Values(values))
        return 0;
    const std::string prefix = std::string(" data-") + Prefix() + "-";
    out = prefix + "effect=\"" + effects::LiteralValue(m_Name, effects::ScriptLanguage::HtmlAttribute) + "\"";
    // The stored flags run backwards: 0 means true, and 1 is skipped below as the default. Another
    // value gives an empty text, which AttributeValue writes as a pair of quotes.
    const auto flag = [](const std::string& value) { return value == "0" ? std::string("true") : std::string(); };
    for (const auto& [name, value] : values) {
        if (name == "#delayScale" && value != "1.5")
            out += prefix + "delayScale=" + AttributeValue(value);
        else if (name == "#delay" && value != "50")
            out += prefix + "delay=" + AttributeValue(value);
        else if ((name == "#sync" || name == "#shuffle" || name == "#reverse") && value != "1")
            out += prefix + name.substr(1) + "=" + AttributeValue(flag(value));
    }
    return 1;
}

std::string CTextillateEffectOptions::GetDefinitionPath() const
{
    return Html5File("textillate_animation_options.xml");
}

CEffect* CTextillateEffectOptions::Clone() const
{
    return CloneCss(*this);
}

int CTextillateEffectOptions::WriteCssAnimation(std::string& out)
{
    std::vector<effects::Replacement> values;
    if (!Values(values))
        return 0;
    // No effect name opens this text, so options that all stand at their defaults give an empty
    // result, still with success.
    out.clear();
    for (const auto& [name, value] : values) {
        if (name == "#loop" && value != "1")
            out += " data-loop=" + AttributeValue(value == "0" ? "true" : "");
        else if (name == "#minDisplayTime" && value != "2000")
            out += " data-minDisplayTime=" + AttributeValue(value);
        else if (name == "#initialDelay" && value != "0")
            out += " data-initialDelay=" + AttributeValue(value);
    }
    return 1;
}

namespace effects {

bool WriteTextillatePage(const CEffect& effect, const std::string& className, TextillateOutput& out)
{
    // A copy to work on: reading a set's values marks it read.
    std::unique_ptr<CTextillateEffect> textillate;
    // The attributes are written by a method that is not const, and the effect passed in is, so
    // even a live effect is cloned first.
    if (const auto* own = dynamic_cast<const CTextillateEffect*>(&effect))
        textillate.reset(static_cast<CTextillateEffect*>(own->Clone()));
    else if (const auto* held = dynamic_cast<const CHeldEffect*>(&effect))
        textillate = TextillateFromHeld(*held);
    if (!textillate)
        return false;
    // Cleared after the effect is known to be textillate, so a false result leaves the caller's
    // output as it was. The script writers below append and rely on this empty start.
    out = TextillateOutput{};
    textillate->WriteTextillateAttributes(out.attributes);
    out.texts = textillate->HasTextillateTexts();
    textillate->WriteTextillateReadyScript(className, out.readyScript);
    WriteTextillatePageScript(className, out.pageScript);
    textillate->GetTextillateFiles(out.files);
    return true;
}

void WriteTextillateReady(const std::string& className, std::string& out)
{
    const std::string name = ClassName(className);
    out += "$( document ).ready(function() {\r\n";
    out += "  $('." + name + "').textillate({\r\n";
    out += "  });\r\n";
    out += "});\r\n";
}

// The first handler starts the plug-in on the texts of the page about to show; the second turns
// the texts of the page just hidden back into plain text, so that the next show can start afresh.
void WriteTextillatePageScript(const std::string& className, std::string& out)
{
    const std::string name = ClassName(className);
    out += "  <script type=\"text/javascript\">\r\n";
    out += "    $(document).on('pagecontainerbeforeshow', function (e, data) {\r\n";
    out += "       $('." + name + "', data.toPage).textillate();\r\n";
    out += "    }).on(\"pagecontainerhide\", function (e, data) {\r\n";
    // Without the page hidden (jQuery Mobile before 1.4.3) the selector
    // would reach every page's texts and stop the one about to show.
    out += "       if (!data || !data.prevPage) return;\r\n";
    // The text must be collected from the letter elements before html() in the next line replaces
    // them.
    out += "       var text = $(\"." + name + " ul li\", data.prevPage).text();\r\n";
    out += "       $(\"." + name + "\", data.prevPage).removeData().html(text);\r\n";
    out += "    });\r\n";
    out += "  </script>\r\n";
}

}  // namespace effects

// A missing set is null, and deleting null does nothing. The class forbids copying, so two effects
// cannot end up deleting the same sets.
CTextillateEffect::~CTextillateEffect()
{
    delete m_In;
    delete m_Out;
    delete m_Options;
}

int CTextillateEffect::Save(CRecordWriter& writer) const
{
    writer.Tag("$till$");
    // The casts give the three pointers one common type, which a braced list in a range loop
    // needs. The first set that fails to save ends the record with 0.
    for (const CCSSEffectBaseParameters* set : {static_cast<const CCSSEffectBaseParameters*>(m_In),
                                                static_cast<const CCSSEffectBaseParameters*>(m_Out),
                                                static_cast<const CCSSEffectBaseParameters*>(m_Options)})
        if (set && !set->Save(writer))
            return 0;
    return writer.Ok() ? 1 : 0;
}

// Copies each set as well, since the destructor deletes them and a shared set would be deleted
// twice. The casts hold because each set's Clone returns its own class.
CEffect* CTextillateEffect::Clone() const
{
    auto* copy = new CTextillateEffect;
    if (m_In)
        copy->SetTextillateInEffect(static_cast<CTextillateInEffectParameters*>(m_In->Clone()));
    if (m_Out)
        copy->SetTextillateOutEffect(static_cast<CTextillateOutEffectParameters*>(m_Out->Clone()));
    if (m_Options)
        copy->SetTextillateOptions(static_cast<CTextillateEffectOptions*>(m_Options->Clone()));
    return copy;
}

int CTextillateEffect::WriteCssAnimation(std::string& out)
{
    out.clear();
    for (CCSSEffectBaseParameters* set : {static_cast<CCSSEffectBaseParameters*>(m_Options),
                                          static_cast<CCSSEffectBaseParameters*>(m_In),
                                          static_cast<CCSSEffectBaseParameters*>(m_Out)}) {
        // Each set overwrites the string it is given, so writing straight into the result would
        // lose the sets before it. A set that fails is left out and the others are still written.
        std::string text;
        if (set && set->WriteCssAnimation(text))
            out += text;
    }
    return 1;
}

void CTextillateEffect::WriteTextillateReadyScript(const std::string& className, std::string& out) const
{
    effects::WriteTextillateReady(className, out);
}

// Adds to the list without clearing it, and a file already there is not repeated: in and out sets
// that both use "animate.min.css" give one entry. The options' library is not listed.
void CTextillateEffect::GetTextillateFiles(std::vector<std::string>& out) const
{
    for (const CCSSEffectBaseParameters* set : {static_cast<const CCSSEffectBaseParameters*>(m_In),
                                                static_cast<const CCSSEffectBaseParameters*>(m_Out)}) {
        if (!set)
            continue;
        const std::string file = set->GetCssLibrary();
        if (!file.empty() && std::find(out.begin(), out.end(), file) == out.end())
            out.push_back(file);
    }
}

namespace effects {

// The sets may come in any order, but a second record with the same tag, or an unknown tag, makes
// the whole result null. A record with no sets gives an effect with none.
std::unique_ptr<CTextillateEffect> TextillateFromHeld(const CHeldEffect& held)
{
    if (!held.HasTag("$till$"))
        return nullptr;
    auto effect = std::make_unique<CTextillateEffect>();
    CHeldReplay replay(held);
    CRecordReader& reader = replay.Reader();
    for (std::string tag; reader.ReadLine(tag);) {
        CCSSEffectBaseParameters* set = nullptr;
        if (tag == "$tii$" && !effect->GetTextillateInEffect()) {
            // The set is handed to the effect before it is loaded, so the effect's destructor
            // frees it when a later step returns null.
            effect->SetTextillateInEffect(new CTextillateInEffectParameters);
            set = effect->GetTextillateInEffect();
        } else if (tag == "$tio$" && !effect->GetTextillateOutEffect()) {
            effect->SetTextillateOutEffect(new CTextillateOutEffectParameters);
            set = effect->GetTextillateOutEffect();
        } else if (tag == "$tip$" && !effect->GetTextillateOptions()) {
            effect->SetTextillateOptions(new CTextillateEffectOptions);
            set = effect->GetTextillateOptions();
        } else {
            return nullptr;
        }
        if (!set->Load(reader))
            return nullptr;
    }
    return effect;
}

}  // namespace effects
