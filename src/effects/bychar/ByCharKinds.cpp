/*
 * Defines the letter-by-letter effect kinds as tables: a constant record says what a kind is
 * called and where its scripts lie, and a settings array ties record tags to members, script
 * variables and property rows. CEngineKindAS walks that array to save, load, copy, show and read
 * back the settings and to write the script's variable block, so a kind's class adds little beyond
 * defaults and a few special rows. The array's order is the order of the saved record; optional
 * index arrays give the rows and the variables an order of their own. Objects refer to the tables
 * instead of copying them, so the tables stay at namespace scope. CreateByCharEffect turns a
 * record's tag into a new object, whose Load then reads the settings that follow the tag.
 */
#include "effects/bychar/ByCharKinds.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "effects/ScriptText.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

namespace {

// The values are the record tag, the class name, the script folder, the display name, the
// lower-case name or null, whether the display name also becomes m_Name, and the name id. The tag
// opens the saved record and selects the class in CreateByCharEffect, so no two kinds may share
// one.
constexpr ByCharKindInfo kSpin{"$spms$", "CSpinAS", "Motion Scripts\\Spin", "Spin", "spin", true, 33118};
constexpr ByCharKindInfo kBounce{"$boms$", "CBounceAS", "Motion Scripts\\Bounce", "Bounce", "bounce", true, 33122};
constexpr ByCharKindInfo kSnake{"$snms$", "CSnakeAS", "Motion Scripts\\Snake", "Snake", "snake", true, 33125};
constexpr ByCharKindInfo kShake{"$shms$", "CShakeAS", "Motion Scripts\\Shake", "Shake", "shake", true, 33129};
constexpr ByCharKindInfo kDecode{"$dems$", "CDecodeAS", "Motion Scripts\\Decode", "Decode", "decode", true, 33130};
// With null in place of the lower-case name, GetLowerCaseName derives it from the display name:
// "Float to Center" becomes "float to center".
constexpr ByCharKindInfo kFloatToCenter{
    "$ftc$", "CFloatToCenterAS", "Motion Scripts\\Float to Center", "Float to Center", nullptr, true, 842};
constexpr ByCharKindInfo kTwirl1by1{
    "$tw1$", "CTwirl1by1AS", "Motion Scripts\\Twirl One by One", "Twirl One by One", nullptr, true, 843};
constexpr ByCharKindInfo kFromADistance{
    "$fdi$", "CFromADistanceAS", "Motion Scripts\\From a Distance", "From a Distance", nullptr, true, 849};
constexpr ByCharKindInfo kCartWheel{"$cwh$", "CCartWheelAS", "Motion Scripts\\Cartwheel", "Cartwheel", nullptr, true,
                                    850};

// BuildParameters and ReadParameters both use this label, so the pause is read back from the row
// that was added for it.
constexpr effects::ParmLabel kPauseBeforeEffect{3282, "Pause before effect starts (frames)"};

// Reads tag and value pairs in a fixed order; the first tag out of place
// stops it with "expected TAG in CLASS". Values convert as atoi and atof do.
class PairReader {
public:
    // The messages name the list's readerClass, while the reader itself may be given another name,
    // the list's recordedClass.
    PairReader(CRecordReader& reader, const EngineSettings& list) : m_Reader(reader), m_Class(list.readerClass)
    {
        // A null recordedClass means the same name as readerClass. An empty one leaves the class
        // the reader already has.
        const char* recorded = list.recordedClass ? list.recordedClass : list.readerClass;
        if (*recorded)
            reader.SetClass(recorded);
    }
    // From here on the messages name this class, and so does the reader.
    void Rename(const char* className)
    {
        m_Class = className;
        m_Reader.SetClass(className);
    }
    // A wrong tag leaves `value` as it was, because the line goes through a local string first.
    // Text that is no number gives 0, as atoi does.
    bool Int(const char* tag, int& value)
    {
        std::string line;
        if (!Value(tag, line))
            return false;
        value = std::atoi(line.c_str());
        return true;
    }
    bool Real(const char* tag, float& value)
    {
        std::string line;
        if (!Value(tag, line))
            return false;
        value = static_cast<float>(std::atof(line.c_str()));
        return true;
    }
    bool Text(const char* tag, std::string& value) { return Value(tag, value); }

private:
    // Takes two lines, the tag and its value. Only the tag is checked: a record that ends right
    // after a tag still counts as read, with an empty value that Int and Real turn into 0.
    bool Value(const char* tag, std::string& line)
    {
        if (!m_Reader.ReadLine(line) || line != tag)
            return m_Reader.Fail(std::string("expected ") + tag + " in " + m_Class);
        // Cleared so that a read which leaves the string alone yields an empty value and not the
        // tag.
        line.clear();
        m_Reader.ReadLine(line);
        return true;
    }
    CRecordReader& m_Reader;
    // Kept as a pointer, so the names passed in must outlive the reader; the lists built here pass
    // string literals.
    const char* m_Class;
};

// One variable line: the name, the value as the format gives it (in ten
// characters at most) and ";".
void Variable(std::string& script, const char* name, const char* format, double value)
{
    // Room for nine characters and the terminator, sign and point included; snprintf cuts whatever
    // is longer. A colour up to 16777215 needs eight.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, format, value);
    script += name;
    script += buffer;
    script += ";\r\n";
}

void Variable(std::string& script, const char* name, int value)
{
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    script += name;
    script += buffer;
    script += ";\r\n";
}

template <class Kind>
Kind* Same(CEffect& other)
{
    return dynamic_cast<Kind*>(&other);
}

// A new instance of the kind with its defaults, then the settings copied.
template <class Kind>
CEffect* CloneOf(const Kind& kind)
{
    // Kind needs a default constructor, which also gives the copy the same settings list as the
    // source; CEngineKindAS::CopyTo relies on that. The new object is not kept anywhere here, so
    // whoever receives it has to delete it.
    auto* copy = new Kind;
    kind.CopyTo(*copy);
    return copy;
}

}  // namespace

// Keeps the address of `info`, which therefore has to live as long as the object. The kinds pass
// namespace-scope constants.
CByCharKind::CByCharKind(const ByCharKindInfo& info) : m_Info(&info)
{
    m_ScriptFolder = info.folder;
    m_NameId = info.nameId;
    // Kinds marked false get no m_Name here. The zoom kinds, for example, set a longer one in
    // their own constructors, such as "Zoom In Motion Script".
    if (info.named)
        m_Name = info.displayName;
}

// A lower-case name given in the table is returned exactly as written there, without being
// lowered.
std::string CByCharKind::GetLowerCaseName() const
{
    if (m_Info->lowerCaseName)
        return m_Info->lowerCaseName;
    std::string lower = m_Info->displayName;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 may have.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// ---- The engine's kinds ----

int CEngineKindAS::Save(CRecordWriter& writer) const
{
    // CreateByCharEffect selects the class by this tag and Load does not read it, so it has to
    // come first and be consumed before Load runs.
    writer.Tag(m_Info->tag);
    return SaveEngineSettings(writer);
}

// Writes the settings in table order without looking at `since` or `always`, which matter only
// when reading. The first pointer that is set decides the type: text, then real, then integer.
// Load, CopyTo and WriteScriptVariables test in the same order. A setting's `second` member is not
// written with it and needs an entry of its own.
int CEngineKindAS::SaveEngineSettings(CRecordWriter& writer) const
{
    for (const EngineSetting* s = m_List.begin; s != m_List.end; ++s) {
        if (s->text)
            writer.Text(s->tag, this->*s->text);
        else if (s->real)
            writer.Real(s->tag, this->*s->real);
        else
            writer.Int(s->tag, this->*s->integer);
    }
    return 1;
}

// Reads what SaveEngineSettings wrote, setting by setting. Moving an entry in a table therefore
// changes the record format. On a failure the settings already read keep their new values and the
// later ones stay as they were.
int CEngineKindAS::Load(CRecordReader& reader)
{
    PairReader in(reader, m_List);
    for (const EngineSetting* s = m_List.begin; s != m_List.end; ++s) {
        // From this setting on, messages carry another class name. The outward zoom kinds use it:
        // their first nine settings are read as "CZoomAS", the pause after them under the kind's
        // own name.
        if (s->readerClass)
            in.Rename(s->readerClass);
        // The pause is recognised by its member, not its tag, because it has a version rule of its
        // own. With `always` set it is read whatever the document's version.
        if (s->integer == &CByCharAS::m_InitialWait) {
            // Documents before version 56 have no pause.
            if (!s->always && reader.Version() <= 55)
                continue;
            std::string line;
            if (!reader.ReadLine(line) || line != "$pau$")
                return reader.Fail("expected $pau$");
            reader.ReadLine(line);
            // A missing or unreadable number gives a pause of 0.
            m_InitialWait = std::atoi(line.c_str());
            continue;
        }
        // `since` is the last version without the setting. With 45, a version 45 document skips it
        // and the member keeps its value, while a version 46 document must have it.
        if (reader.Version() <= s->since)
            continue;
        // The member pointer that is set picks the conversion. A pair setting goes through its
        // integer here and leaves `second` alone.
        const bool read = s->text   ? in.Text(s->tag, this->*s->text)
                          : s->real ? in.Real(s->tag, this->*s->real)
                                    : in.Int(s->tag, this->*s->integer);
        if (!read)
            return 0;
    }
    return 1;
}

// Copies the base part for an effect of whatever kind, the table's settings only between kinds
// that use the same list. CTwirl1by1AS and CFloatToCenterAS share kFloatList, so their settings
// carry over; a spin and a bounce exchange just what CByCharAS copies.
void CEngineKindAS::CopyTo(CEffect& other) const
{
    CByCharAS::CopyTo(other);
    auto* to = dynamic_cast<CEngineKindAS*>(&other);
    // Compared by address. The member pointers in a list are valid only for the class they were
    // made from, so using them on an object with another list would reach into memory that is not
    // theirs.
    if (!to || &to->m_List != &m_List)
        return;
    // `second` is not copied here; for the direction setting, the separate "$ra$" entry brings the
    // random flag across.
    for (const EngineSetting* s = m_List.begin; s != m_List.end; ++s) {
        if (s->text)
            to->*s->text = this->*s->text;
        else if (s->real)
            to->*s->real = this->*s->real;
        else
            to->*s->integer = this->*s->integer;
    }
}

// The settings in the order of the property list. An index array picks and orders them; without
// one the rows follow the record. A setting missing from the array has no row but is still saved:
// kSpinRows leaves out 2, the random flag, which the direction row shows together with the reverse
// flag.
std::vector<const EngineSetting*> CEngineKindAS::Rows() const
{
    std::vector<const EngineSetting*> rows;
    if (m_List.rowsBegin) {
        // The indices count from the start of the settings array and are not checked, so inserting
        // or removing a setting means renumbering the arrays that go with it.
        for (const int* i = m_List.rowsBegin; i != m_List.rowsEnd; ++i)
            rows.push_back(m_List.begin + *i);
    } else {
        for (const EngineSetting* s = m_List.begin; s != m_List.end; ++s)
            rows.push_back(s);
    }
    return rows;
}

// The same scheme as Rows, for the order of the lines in the script's variable block.
std::vector<const EngineSetting*> CEngineKindAS::Variables() const
{
    std::vector<const EngineSetting*> variables;
    if (m_List.variablesBegin) {
        for (const int* i = m_List.variablesBegin; i != m_List.variablesEnd; ++i)
            variables.push_back(m_List.begin + *i);
    } else {
        for (const EngineSetting* s = m_List.begin; s != m_List.end; ++s)
            variables.push_back(s);
    }
    return variables;
}

namespace {

std::vector<std::string> YesNo() { return {"no", "yes"}; }

}  // namespace

// Adds the row of a setting that describes itself by label, limits and format. Settings of the
// Builder sort are left to BuildParameters.
void CEngineKindAS::AddLabelledRow(const EngineSetting& s)
{
    using Row = EngineSetting::Row;
    // A Real row has no integer member, and applying a null member pointer would be undefined,
    // hence the test.
    const int value = s.integer ? this->*s.integer : 0;
    switch (s.row) {
    case Row::Integer:
        // A minimum above the maximum means that the row has no limits.
        if (s.min > s.max)
            AddIntegerRow(s.label, value, INT_MIN, INT_MAX);
        else
            AddIntegerRow(s.label, value, s.min, s.max);
        break;
    case Row::YesNo:
        AddChoiceRow(s.label, YesNo(), value);
        break;
    case Row::Color:
        AddColorRow(s.label, value);
        break;
    case Row::Transparency:
        // The member holds the opacity and the row shows its complement: a stored 30 appears as
        // 70. ReadLabelledRow turns it back.
        AddIntegerRow(s.label, 100 - value, 0, 100);
        break;
    case Row::Real: {
        // A setting with a function of its own for the row uses that in place of the general
        // number row.
        if (s.addReal) {
            (this->*s.addReal)(this->*s.real);
            break;
        }
        // Shown without trailing zeros, blanks or point.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, s.display, static_cast<double>(this->*s.real));
        std::string text = buffer;
        // Zeros are cut only when there is a point, so "100" stays whole while "2.50" becomes
        // "2.5". "3.00" becomes "3." here and loses its point below.
        if (text.find('.') != std::string::npos)
            text.erase(text.find_last_not_of('0') + 1);
        // If the text held nothing but blanks, find_first_not_of would return npos and the erase
        // would empty it, which is why back() is guarded by the empty test.
        text.erase(0, text.find_first_not_of(' '));
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        AddNumberRow(s.label, 0.0f, "%g", s.low, s.high);
        // Replaces the text of the row just added, which is the last one. No other row may be
        // added between the two calls.
        GetParameterAt(GetParameterCount() - 1)->SetValueText(text);
        break;
    }
    case Row::Choice:
        // A stored value outside the list shows the first item, so an odd number in a record
        // cannot index past the items.
        AddChoiceRow(s.label, *s.items, value >= 0 && value < static_cast<int>(s.items->size()) ? value : 0);
        break;
    case Row::Builder:
        break;
    }
}

// The counterpart of AddLabelledRow. Both have to use the same label and the same conversion for a
// setting, or a value would change by merely being shown and read back.
void CEngineKindAS::ReadLabelledRow(const CMotionScriptParmList& list, const EngineSetting& s)
{
    using Row = EngineSetting::Row;
    switch (s.row) {
    case Row::Integer:
    case Row::YesNo:
    case Row::Choice:
        this->*s.integer = ReadInteger(list, s.label, this->*s.integer);
        break;
    case Row::Color:
        this->*s.integer = ReadColor(list, s.label, this->*s.integer);
        break;
    case Row::Transparency:
        // The complement is taken twice, for the value handed in and for the one that comes back:
        // a stored 30 goes in as 70, and an answer of 70 is stored as 30 again.
        this->*s.integer = 100 - ReadInteger(list, s.label, 100 - this->*s.integer);
        break;
    case Row::Real:
        this->*s.real = ReadNumber(list, s.label, this->*s.real);
        break;
    case Row::Builder:
        break;
    }
}

// Goes through Rows and hands each setting to its own description or to the function pointers in
// the table. The table names those functions as members of CMotionScriptEffect; where one is
// virtual, the call through the pointer runs the kind's own version.
void CEngineKindAS::BuildParameters()
{
    for (const EngineSetting* s : Rows()) {
        if (s->row != EngineSetting::Row::Builder) {
            AddLabelledRow(*s);
            continue;
        }
        // Tested before the integer case, since a pair setting has an integer member too. The
        // direction row gets the reverse flag first and the random flag second.
        if (s->addPair) {
            (this->*s->addPair)(this->*s->integer, this->*s->second);
            continue;
        }
        if (s->addText) {
            (this->*s->addText)(this->*s->text);
            continue;
        }
        // A setting without a function gets no row, such as "$so$" in kHighlightSettings, which is
        // saved and written to the script but not shown. The pause has no function either and is
        // let through by its member.
        if (!s->addInt && !s->addReal && s->integer != &CByCharAS::m_InitialWait)
            continue;
        // The limits are the whole range of int, so the row itself restricts nothing.
        if (s->integer == &CByCharAS::m_InitialWait)
            AddIntegerRow(kPauseBeforeEffect, m_InitialWait, INT_MIN, INT_MAX);
        else if (s->real)
            (this->*s->addReal)(this->*s->real);
        else
            (this->*s->addInt)(this->*s->integer);
    }
}

// Mirrors BuildParameters test for test. A setting added through one branch there has to be read
// through the same branch here.
void CEngineKindAS::ReadParameters(const CMotionScriptParmList& list)
{
    // An empty list leaves the settings alone.
    if (list.GetItemCount() == 0)
        return;
    for (const EngineSetting* s : Rows()) {
        if (s->row != EngineSetting::Row::Builder) {
            ReadLabelledRow(list, *s);
            continue;
        }
        // Both members are passed by reference, so the one direction row can set reverse and
        // random together.
        if (s->getPair) {
            (this->*s->getPair)(list, this->*s->integer, this->*s->second);
            continue;
        }
        if (s->getText) {
            (this->*s->getText)(list, this->*s->text);
            continue;
        }
        if (!s->getInt && !s->getReal && s->integer != &CByCharAS::m_InitialWait)
            continue;
        if (s->integer == &CByCharAS::m_InitialWait)
            m_InitialWait = ReadInteger(list, kPauseBeforeEffect, m_InitialWait);
        else if (s->real)
            (this->*s->getReal)(list, this->*s->real);
        else
            (this->*s->getInt)(list, this->*s->integer);
    }
}

// Writes the variable block the template works with, one ActionScript assignment per setting in
// the order of Variables. The names in the table already contain " = ", so name, value and
// semicolon are simply joined.
void CEngineKindAS::WriteScriptVariables(std::string& script, int padding) const
{
    script += "\r\n";
    if (m_List.engine)
        Variable(script, "$padding = ", padding);
    for (const EngineSetting* s : Variables()) {
        // Settings without a variable name are left out. The pause is one: its entry from Pause()
        // has none.
        if (!s->variable)
            continue;
        // A setting with a `line` function supplies the whole assignment for its value; just the
        // semicolon and line end are added.
        if (s->line)
            script += s->line(this->*s->integer) + std::string(";\r\n");
        else if (s->text)
            // A quote in a clip's linkage name stays part of the name.
            script += s->variable + ('"' + effects::EscapeQuoted(this->*s->text) + "\";\r\n");
        else if (s->real && s->truncated)
            Variable(script, s->variable, static_cast<int>(this->*s->real));
        else if (s->real)
            Variable(script, s->variable, s->format, this->*s->real);
        else
            Variable(script, s->variable, this->*s->integer + s->scriptOffset);
    }
    // Written only for kinds whose list asks for it and when there is something to write.
    // $linebreak is a quoted string, while $vspacing below stands bare, so its text has to be a
    // valid ActionScript expression by itself.
    if (m_List.lineBreaks && !m_LineBreaks.empty())
        script += "$linebreak = \"" + m_LineBreaks + "\";\r\n";
    if (m_List.vSpacing && !m_VSpacing.empty())
        script += "$vspacing = " + m_VSpacing + ";\r\n";
}

// Looks for the setting shown as a flow direction and tests it for 14, the order for which the
// engine's $ord takes its key from the line AppendEngineLibrary inserts. A kind without that
// setting has no random order.
bool CEngineKindAS::UsesRandomOrder() const
{
    for (const EngineSetting* s = m_List.begin; s != m_List.end; ++s)
        if (s->addInt == &CMotionScriptEffect::AddFlowDirectionParm)
            return this->*s->integer == 14;
    return false;
}

namespace {

using C = CMotionScriptEffect;

// Makes an integer setting of a kind. The cast turns a pointer to the kind's member into one of
// the base class, which the language allows, but it may then be applied only to objects that
// really are of that kind. CopyTo compares lists for this reason. Null for both functions gives a
// setting without a row.
template <class Kind>
EngineSetting Int(const char* tag, int Kind::*member, const char* variable, EngineSetting::AddInt add,
                  EngineSetting::GetInt get)
{
    EngineSetting s{tag};
    s.integer = static_cast<int CByCharAS::*>(member);
    s.variable = variable;
    s.addInt = add;
    s.getInt = get;
    return s;
}

// The float counterpart of Int, with the same condition on the cast. Callers that need a fixed
// number format or a whole number in the script set that on the result.
template <class Kind>
EngineSetting Real(const char* tag, float Kind::*member, const char* variable, EngineSetting::AddReal add,
                   EngineSetting::GetReal get)
{
    EngineSetting s{tag};
    s.real = static_cast<float CByCharAS::*>(member);
    s.variable = variable;
    s.addReal = add;
    s.getReal = get;
    return s;
}

// Carries neither a variable nor row functions. Load, BuildParameters and ReadParameters recognise
// it by the address of m_InitialWait and handle it themselves.
EngineSetting Pause()
{
    EngineSetting s{"$pau$"};
    s.integer = &CByCharAS::m_InitialWait;
    return s;
}

// The settings most kinds share, for the kind that declares the members.
template <class Kind>
EngineSetting OutEffect()
{
    // A template because the kinds do not inherit m_OutEffect from a common class; each instance
    // points at the member of its own kind. The helpers below work the same way.
    return Int("$oe$", &Kind::m_OutEffect, "out_effect = ", &C::AddReverseEffectParm, &C::GetReverseEffectParm);
}
template <class Kind>
EngineSetting LastSubFrame()
{
    // For kinds whose speed is shown in frames. CLightProjectionAS stores the same tag and
    // variable but shows a cycle speed row, so its entry is written out in full.
    return Int("$lsf$", &Kind::m_LastSubFrame, "lastsubframe = ", &C::AddSpeedFramesParm, &C::GetSpeedFramesParm);
}
template <class Kind>
EngineSetting SubDelay()
{
    // The engine starts the character at place i after i * sub_delay frames: with 2, the fourth
    // begins six frames after the first.
    return Int("$sd$", &Kind::m_SubDelay, "sub_delay = ", &C::AddPauseBetweenCharactersFramesParm,
               &C::GetPauseBetweenCharactersFramesParm);
}
template <class Kind>
EngineSetting SubOrder()
{
    // UsesRandomOrder finds this setting by its AddFlowDirectionParm pointer. With another row
    // function here, order 14 would no longer get its random key in the script.
    return Int("$so$", &Kind::m_SubOrder, "sub_order = ", &C::AddFlowDirectionParm, &C::GetFlowDirectionParm);
}
template <class Kind>
EngineSetting GlowDelay()
{
    // 0 switches the after images off, since the engine makes and moves them only while glow_delay
    // is above 0.
    return Int("$gd$", &Kind::m_GlowDelay, "glow_delay = ", &C::AddAfterImageDelayParm, &C::GetAfterImageDelayParm);
}
template <class Kind>
EngineSetting GlowFactor()
{
    // The engine's script takes .5 in place of a factor below .1 or above .9.
    return Real("$gf$", &Kind::m_GlowFactor, "glow_factor = ", &C::AddAfterImageTransparencyParm,
                &C::GetAfterImageTransparencyParm);
}
template <class Kind>
EngineSetting LoopDelay()
{
    // In the engine's script a negative value ends the effect after one run, 0 restarts it at
    // once, and a higher value is the number of frames to wait before the restart.
    return Int("$ld$", &Kind::m_LoopDelay, "loop_delay = ", &C::AddLoopPauseFramesParm, &C::GetLoopPauseFramesParm);
}

// Stores pointers into the array, which therefore must have static lifetime. Without an index
// array the rows and the variables follow the record's order.
template <size_t N>
EngineSettings List(const EngineSetting (&settings)[N], const char* readerClass)
{
    return {settings, settings + N, readerClass};
}

using F = CFloatToCenterAS;
// Shared by the four kinds that derive from CFloatToCenterAS or are it; they differ in folder,
// names and default order, not in their record.
const EngineSetting kFloatSettings[] = {Pause(),       OutEffect<F>(), LastSubFrame<F>(), SubDelay<F>(),
                                        SubOrder<F>(), GlowDelay<F>(), GlowFactor<F>(),   LoopDelay<F>()};
// Load messages for the derived kinds name "CFloatToCenterAS" as well, because the class name
// belongs to the list.
const EngineSettings kFloatList = List(kFloatSettings, "CFloatToCenterAS");

using O = COpposingMotionAS;
// Used by COpposingMotionAS and CFallForwardAS. It has the three shadow settings where the list
// above has the after image pair.
const EngineSetting kOpposingSettings[] = {
    Pause(),
    OutEffect<O>(),
    LastSubFrame<O>(),
    SubDelay<O>(),
    SubOrder<O>(),
    Int("$sho$", &O::m_ShadeOffset, "shade_offset = ", &C::AddShadowOffsetParm, &C::GetShadowOffsetParm),
    Int("$sdi$", &O::m_ShadeDirection, "shade_direction = ", &C::AddShadowDirectionParm, &C::GetShadowDirectionParm),
    Int("$sal$", &O::m_ShadeAlpha, "shade_alpha = ", &C::AddShadowTransparencyParm, &C::GetShadowTransparencyParm),
    LoopDelay<O>()};
const EngineSettings kOpposingList = List(kOpposingSettings, "COpposingMotionAS");

using B = CBlindsAS;
// There is no flow direction here, so UsesRandomOrder is false for this kind whatever its values.
const EngineSetting kBlindsSettings[] = {
    Pause(),
    OutEffect<B>(),
    LastSubFrame<B>(),
    Int("$lsp$", &B::m_LinearSpeed, "linear_speed = ", &C::AddLinearSpeedParm, &C::GetLinearSpeedParm),
    Int("$vb$", &B::m_VerticalBlinds, "vertical_blinds = ", &C::AddVerticalEffectParm, &C::GetVerticalEffectParm),
    Int("$bs$", &B::m_BlindSize, "blind_size = ", &C::AddBlindsSizeParm, &C::GetBlindsSizeParm),
    LoopDelay<B>()};
const EngineSettings kBlindsList = List(kBlindsSettings, "CBlindsAS");

using P = CPunchWaveAS;
// Has no Pause entry: the record holds no "$pau$" pair and the property list no pause row for this
// kind.
const EngineSetting kPunchSettings[] = {
    Int("$ms$", &P::m_MaxScale, "max_scale = ", &C::AddMaximumAmplitudeParm, &C::GetMaximumAmplitudeParm),
    LastSubFrame<P>(),
    SubDelay<P>(),
    SubOrder<P>(),
    GlowDelay<P>(),
    GlowFactor<P>(),
    LoopDelay<P>()};
const EngineSettings kPunchList = List(kPunchSettings, "CPunchWaveAS");

// The overload for kinds whose rows do not follow the record. The script variables still do.
template <size_t N, size_t M>
EngineSettings List(const EngineSetting (&settings)[N], const char* readerClass, const int (&rows)[M])
{
    return {settings, settings + N, readerClass, rows, rows + M};
}

using S = CStarburstAS;
// The two colours and two transparencies are separate entries, each with its own tag, row and
// variable; inner and outer are told apart by the last letter of the tag, "i" or "o".
const EngineSetting kStarburstSettings[] = {
    Pause(),
    OutEffect<S>(),
    LastSubFrame<S>(),
    SubOrder<S>(),
    Int("$ss$", &S::m_SunSpeed, "sunspeed = ", &C::AddCycleSpeedParm, &C::GetCycleSpeedParm),
    Int("$ci$", &S::m_SunColorIn, "suncolin = ", &C::AddColor1Parm, &C::GetColor1Parm),
    Int("$co$", &S::m_SunColorOut, "suncolout = ", &C::AddColor2Parm, &C::GetColor2Parm),
    Int("$ai$", &S::m_SunAlphaIn, "sunalphain = ", &C::AddTransparency1Parm, &C::GetTransparency1Parm),
    Int("$ao$", &S::m_SunAlphaOut, "sunalphaout = ", &C::AddTransparency2Parm, &C::GetTransparency2Parm),
    LoopDelay<S>()};
const EngineSettings kStarburstList = List(kStarburstSettings, "CStarburstAS");

using V = CVanishAS;
// "$xy$" comes second in the record but third in the property list; see the index array below.
const EngineSetting kVanishSettings[] = {
    Pause(),
    Int("$xy$", &V::m_SwitchXYOrder, "switch_xy_order = ", &C::AddOrientationParm, &C::GetOrientationParm),
    OutEffect<V>(),
    LastSubFrame<V>(),
    SubDelay<V>(),
    SubOrder<V>(),
    GlowDelay<V>(),
    GlowFactor<V>(),
    LoopDelay<V>()};
// Shows the reverse effect row, entry 2, before the orientation, entry 1. The numbers are places
// in kVanishSettings and move with it.
const int kVanishRows[] = {0, 2, 1, 3, 4, 5, 6, 7, 8};
const EngineSettings kVanishList = List(kVanishSettings, "CVanishAS", kVanishRows);

using R = CRandomAS;
// Begins without a pause. The smallest and largest distance are independent entries, and nothing
// in the table keeps one below the other.
const EngineSetting kRandomSettings[] = {
    Int("$sl$", &R::m_Sloppy, "sloppy = ", &C::AddRotationMotionParm, &C::GetRotationMotionParm),
    Int("$cc$", &R::m_CenterCloud, "center_cloud = ", &C::AddOriginateFromCenterParm, &C::GetOriginateFromCenterParm),
    Int("$mi$", &R::m_MinDistance, "min_distance = ", &C::AddMinimumOffsetParm, &C::GetMinimumOffsetParm),
    Int("$ma$", &R::m_MaxDistance, "max_distance = ", &C::AddMaximumOffsetParm, &C::GetMaximumOffsetParm),
    LastSubFrame<R>(),
    SubDelay<R>(),
    SubOrder<R>(),
    GlowDelay<R>(),
    GlowFactor<R>(),
    LoopDelay<R>()};
const EngineSettings kRandomList = Recording(List(kRandomSettings, "CRandomAS"), "");

using W = CWriteOn4AS;
// The two scales may be negative. CWriteOn4AS splits such a value into a size row and a flip row,
// so each of these entries yields two rows.
const EngineSetting kWriteOn4Settings[] = {
    Pause(),
    Int("$fa$", &W::m_Fade, "fade = ", &C::AddFadeInParm, &C::GetFadeInParm),
    Int("$xs$", &W::m_InitialXScale, "initial_xscale = ", &C::AddInitialHorizontalScaleParm,
        &C::GetInitialHorizontalScaleParm),
    Int("$ys$", &W::m_InitialYScale, "initial_yscale = ", &C::AddInitialVerticalScaleParm,
        &C::GetInitialVerticalScaleParm),
    OutEffect<W>(),
    LastSubFrame<W>(),
    SubOrder<W>(),
    GlowDelay<W>(),
    GlowFactor<W>(),
    LoopDelay<W>()};
// The rows run pause, reverse effect, vertical scale, horizontal scale, fade, and then as in the
// record.
const int kWriteOn4Rows[] = {0, 4, 3, 2, 1, 5, 6, 7, 8, 9};
const EngineSettings kWriteOn4List = Recording(List(kWriteOn4Settings, "CWriteOn4AS", kWriteOn4Rows), "");

using SI = CSlideInAS;
// The only list here that mixes in a number of rotations, a float, with integer settings; its
// "$ro$" line is converted with atof and the others with atoi.
const EngineSetting kSlideInSettings[] = {
    Pause(),
    OutEffect<SI>(),
    LastSubFrame<SI>(),
    Int("$lsp$", &SI::m_LinearSpeed, "linear_speed = ", &C::AddLinearSpeedParm, &C::GetLinearSpeedParm),
    Int("$fa$", &SI::m_Fade, "fade = ", &C::AddFadeInParm, &C::GetFadeInParm),
    Int("$sc$", &SI::m_Scale, "scale = ", &C::AddZoomInParm, &C::GetZoomInParm),
    Real("$ro$", &SI::m_Rotations, "rotations = ", &C::AddNumberOfRotationsParm, &C::GetNumberOfRotationsParm),
    Int("$rr$", &SI::m_ReverseRotation, "reverse_rotation = ", &C::AddReverseRotationParm, &C::GetReverseRotationParm),
    Int("$di$", &SI::m_Direction, "direction = ", &C::AddAngleOfEntryParm, &C::GetAngleOfEntryParm),
    LoopDelay<SI>()};
const EngineSettings kSlideInList = Recording(List(kSlideInSettings, "CSlideInAS"), "");

using H = CHighlightAS;
// Tags have meaning only within a list: "$so$" is the show-original flag here, but the character
// order in the lists that use SubOrder. Its null functions keep it out of the property list.
const EngineSetting kHighlightSettings[] = {
    Pause(),
    Int("$co$", &H::m_GlowBarColor, "glowbarcolor = ", &C::AddColorParm, &C::GetColorParm),
    Int<H>("$so$", &H::m_ShowOriginal, "showoriginal = ", nullptr, nullptr),
    Int("$rl$", &H::m_RightToLeft, "righttoleft = ", &C::AddRightToLeftParm, &C::GetRightToLeftParm),
    Int("$br$", &H::m_BarRotation, "barrotation = ", &C::AddAngleParm, &C::GetAngleParm),
    Int("$bw$", &H::m_BarWidth, "barwidth = ", &C::AddWidthParm, &C::GetWidthParm),
    Int("$cy$", &H::m_Cycles, "cycles = ", &C::AddCyclesParm, &C::GetCyclesParm),
    Int("$cs$", &H::m_CycleSpeed, "cyclespeed = ", &C::AddCycleSpeedParm, &C::GetCycleSpeedParm),
    LoopDelay<H>()};
const EngineSettings kHighlightList = Recording(List(kHighlightSettings, "CHighlightAS"), "");

using E = CElasticAS;
// "$di$" holds the reverse effect flag and appears in the script as "opposite", although
// CSlideInAS uses the same tag for an angle.
const EngineSetting kElasticSettings[] = {
    Pause(),
    Int("$es$", &E::m_EffectSpeed, "effectspeed = ", &C::AddCycleSpeedParm, &C::GetCycleSpeedParm),
    Int("$di$", &E::m_Opposite, "opposite = ", &C::AddReverseEffectParm, &C::GetReverseEffectParm),
    Int("$ms$", &E::m_MaxScale, "maxscale = ", &C::AddMaxHorizontalScaleParm, &C::GetMaxHorizontalScaleParm),
    Int("$qr$", &E::m_QuickReturn, "quick_return = ", &C::AddQuickReturnParm, &C::GetQuickReturnParm),
    Int("$cy$", &E::m_Cycles, "cycles = ", &C::AddCyclesParm, &C::GetCyclesParm),
    LoopDelay<E>()};
// Puts the reverse effect row ahead of the cycle speed, which is entry 1 in the record.
const int kElasticRows[] = {0, 2, 1, 3, 4, 5, 6};
const EngineSettings kElasticList = Recording(List(kElasticSettings, "CElasticAS", kElasticRows), "");

// Folder and display name are independent: the scripts come from "Slide In" while the user sees
// "Slide In/Out".
constexpr ByCharKindInfo kSlideIn{"$sli$", "CSlideInAS", "Motion Scripts\\Slide In", "Slide In/Out", nullptr,
                                  true,    866};
constexpr ByCharKindInfo kHighlight{
    "$hil$", "CHighlightAS", "Motion Scripts\\Sweeping Highlight", "Sweeping Highlight", nullptr, true, 865};
constexpr ByCharKindInfo kElastic{"$ela$", "CElasticAS", "Motion Scripts\\Elastic", "Elastic", nullptr, true, 867};

using RB = CRainbowAS;
// The start and the cycle speed depend on the size in the first entry. The table cannot express
// that; CRainbowAS::LimitSpectrum enforces it when rows are built and read.
const EngineSetting kRainbowSettings[] = {
    Int("$sz$", &RB::m_SpectrumSize, "spectrum_size = ", &C::AddSpectrumSizeParm, &C::GetSpectrumSizeParm),
    Int("$ss$", &RB::m_SpectrumStart, "spectrum_start = ", &C::AddSpectrumStartParm, &C::GetSpectrumStartParm),
    Int("$rs$", &RB::m_RainbowSpectrum, "rainbow_spectrum = ", &C::AddRainbowSpectrumParm, &C::GetRainbowSpectrumParm),
    Int("$c1$", &RB::m_SpectrumColor1, "spectrum_color1 = ", &C::AddColor1Parm, &C::GetColor1Parm),
    Int("$c2$", &RB::m_SpectrumColor2, "spectrum_color2 = ", &C::AddColor2Parm, &C::GetColor2Parm),
    Int("$ve$", &RB::m_CycleVertical, "cycle_vertical = ", &C::AddVerticalEffectParm, &C::GetVerticalEffectParm),
    Int("$cs$", &RB::m_CycleSpeed, "cycle_speed = ", &C::AddCycleSpeedParm, &C::GetCycleSpeedParm),
    Int("$ta$", &RB::m_OrigTextAlpha, "orig_text_alpha = ", &C::AddColorDueToEffectParm, &C::GetColorDueToEffectParm),
    Int("$sho$", &RB::m_ShadeOffset, "shade_offset = ", &C::AddShadowOffsetParm, &C::GetShadowOffsetParm),
    Int("$sdi$", &RB::m_ShadeDirection, "shade_direction = ", &C::AddShadowDirectionParm, &C::GetShadowDirectionParm),
    Int("$sal$", &RB::m_ShadeAlpha, "shade_alpha = ", &C::AddShadowTransparencyParm, &C::GetShadowTransparencyParm)};
const EngineSettings kRainbowList = List(kRainbowSettings, "CRainbowAS");

using M = CMatrixAS;
// Save writes the pair whatever the version. `since` only lets Load pass over it, and the
// constructor's column space then remains.
EngineSetting ColumnSpace()
{
    EngineSetting s =
        Int("$cs$", &M::m_ColSpace, "colspace = ", &C::AddSpaceBetweenColumnsParm, &C::GetSpaceBetweenColumnsParm);
    // Documents before version 46 have no column space.
    s.since = 45;
    return s;
}
// The column space stands last, so skipping it when reading does not disturb the pairs before it.
const EngineSetting kMatrixSettings[] = {
    Int("$le$", &M::m_Letters, "letters = ", &C::AddVisibleCharactersParm, &C::GetVisibleCharactersParm),
    Int("$sb$", &M::m_StartBlank, "start_blank = ", &C::AddStartBlankParm, &C::GetStartBlankParm),
    Int("$tv$", &M::m_TextVisible, "text_visible = ", &C::AddOriginalTextVisibleParm, &C::GetOriginalTextVisibleParm),
    Int("$lc$", &M::m_LetterColor, "letter_color = ", &C::AddColorParm, &C::GetColorParm),
    Int("$ad$", &M::m_AlphaDecreaseSpeed, "alpha_decrease_speed = ", &C::AddAlphaDecreaseSpeedParm,
        &C::GetAlphaDecreaseSpeedParm),
    Int("$fs$", &M::m_FallSpeed, "fall_speed = ", &C::AddSpeedPixelsPerFrameParm, &C::GetSpeedPixelsPerFrameParm),
    ColumnSpace()};
const EngineSettings kMatrixList = Recording(List(kMatrixSettings, "CMatrixAS"), "CMatixAS");

constexpr ByCharKindInfo kRainbow{"$rai$", "CRainbowAS", "Motion Scripts\\Rainbow", "Rainbow", nullptr, true, 851};
constexpr ByCharKindInfo kMatrix{"$mat$", "CMatrixAS", "Motion Scripts\\Matrix", "Matrix", nullptr, true, 862};

// The first-generation lists: record order, then rows and variables.
template <class Kind>
EngineSetting Speed(float Kind::*member, EngineSetting::AddReal add, EngineSetting::GetReal get,
                    const char* variable = "speed = ")
{
    EngineSetting s = Real("$sp$", member, variable, add, get);
    s.truncated = true;
    return s;
}
template <class Kind>
EngineSetting Direction(int Kind::*reverse, int Kind::*random)
{
    EngineSetting s = Int<Kind>("$re$", reverse, "reverse = ", nullptr, nullptr);
    s.second = static_cast<int CByCharAS::*>(random);
    s.addPair = &C::AddDirectionOfEffectParm;
    s.getPair = &C::GetDirectionOfEffectParm;
    return s;
}
template <size_t N, size_t M, size_t V>
EngineSettings FirstList(const EngineSetting (&settings)[N], const char* readerClass, const int (&rows)[M],
                         const int (&variables)[V])
{
    return {settings, settings + N, readerClass, rows, rows + M, false, variables, variables + V};
}

template <size_t N, size_t M>
EngineSettings FirstList(const EngineSetting (&settings)[N], const char* readerClass, const int (&rows)[M])
{
    return {settings, settings + N, readerClass, rows, rows + M, false};
}

template <class Kind>
EngineSetting Real(const char* tag, float Kind::*member, const char* variable, const char* format,
                   EngineSetting::AddReal add, EngineSetting::GetReal get)
{
    EngineSetting s = Real(tag, member, variable, add, get);
    s.format = format;
    return s;
}

using SP = CSpinAS;
// A text setting. WriteScriptVariables puts it in quotes and escapes it, so the script receives
// the axis as a string.
EngineSetting SpinAxis()
{
    EngineSetting s{"$ax$"};
    s.text = static_cast<std::string CByCharAS::*>(&SP::m_Axis);
    s.variable = "axis = ";
    s.addText = &C::AddSpinAxisParm;
    s.getText = &C::GetSpinAxisParm;
    return s;
}
// The random flag at 2 has no row of its own; the direction entry at 3 shows it together with the
// reverse flag. The lists below follow the same pattern.
const EngineSetting kSpinSettings[] = {
    Real("$sp$", &SP::m_Speed, "speed = ", "%#4.1f", &C::AddSpeedFactorParm, &C::GetSpeedFactorParm),
    Int("$nc$", &SP::m_NumCir, "numCir = ", &C::AddSpinsPerCharacterParm, &C::GetSpinsPerCharacterParm),
    Int<SP>("$ra$", &SP::m_Random, "random = ", nullptr, nullptr),
    Direction(&SP::m_Reverse, &SP::m_Random),
    Int("$lo$", &SP::m_Loop, "loop = ", &C::AddLoopParm, &C::GetLoopParm),
    Int("$ld$", &SP::m_LoopDelay, "loopDelay = ", &C::AddPauseBetweenLoopsMsecParm, &C::GetPauseBetweenLoopsMsecParm),
    SpinAxis(),
    Int("$wc$", &SP::m_WaitCharEnd, "waitCharEnd = ", &C::AddCharacterSequencingParm, &C::GetCharacterSequencingParm),
    Int("$de$", &SP::m_Delay, "delay = ", &C::AddPauseBetweenCharactersMsecParm,
        &C::GetPauseBetweenCharactersMsecParm)};
// Shows the speed, axis and spins first and the two loop settings last.
const int kSpinRows[] = {0, 6, 1, 3, 7, 8, 4, 5};
// Moves the axis line up to follow numCir. Apart from that the variables keep the record's order.
const int kSpinVariables[] = {0, 1, 6, 2, 3, 4, 5, 7, 8};
const EngineSettings kSpinList = FirstList(kSpinSettings, "CSpinAS", kSpinRows, kSpinVariables);

using BO = CBounceAS;
// The speed reaches the script as a whole number, while gravity has one decimal and the two
// coefficients have two.
const EngineSetting kBounceSettings[] = {
    Speed(&BO::m_Speed, &C::AddSpeed10To70Parm, &C::GetSpeed10To70Parm),
    Int<BO>("$ra$", &BO::m_Random, "random = ", nullptr, nullptr),
    Direction(&BO::m_Reverse, &BO::m_Random),
    Real("$gr$", &BO::m_Gravity, "gravity = ", "%#4.1f", &C::AddGravityParm, &C::GetGravityParm),
    Real("$dr$", &BO::m_Drag, "drag = ", "%#4.2f", &C::AddDragCoefficientParm, &C::GetDragCoefficientParm),
    Real("$bo$", &BO::m_Bounce, "bounce = ", "%#4.2f", &C::AddBounceCoefficientParm, &C::GetBounceCoefficientParm),
    Int("$to$", &BO::m_Top, "top = ", &C::AddMaxBounceHeightParm, &C::GetMaxBounceHeightParm),
    Int("$de$", &BO::m_Delay, "delay = ", &C::AddPauseBetweenCharactersMsecParm,
        &C::GetPauseBetweenCharactersMsecParm)};
// Shows the physical settings right after the speed and the bounce height at the end, although the
// height precedes the delay in the record.
const int kBounceRows[] = {0, 3, 4, 5, 2, 7, 6};
const EngineSettings kBounceList = FirstList(kBounceSettings, "CBounceAS", kBounceRows);

using SN = CSnakeAS;
// The height is saved under "$to$", the tag kBounceSettings uses for its "top" variable.
const EngineSetting kSnakeSettings[] = {
    Speed(&SN::m_Speed, &C::AddSpeed5To50Parm, &C::GetSpeed5To50Parm),
    Int<SN>("$ra$", &SN::m_Random, "random = ", nullptr, nullptr), Direction(&SN::m_Reverse, &SN::m_Random),
    Int("$to$", &SN::m_Height, "height = ", &C::AddHeightOfEffectParm, &C::GetHeightOfEffectParm),
    Int("$de$", &SN::m_Delay, "delay = ", &C::AddPauseBetweenCharactersMsecParm,
        &C::GetPauseBetweenCharactersMsecParm)};
const int kSnakeRows[] = {0, 2, 4, 3};
const EngineSettings kSnakeList = FirstList(kSnakeSettings, "CSnakeAS", kSnakeRows);

using SH = CShakeAS;
// Has no speed entry. The record starts with the random flag, which is why the rows below begin at
// 3.
const EngineSetting kShakeSettings[] = {
    Int<SH>("$ra$", &SH::m_Random, "random = ", nullptr, nullptr),
    Direction(&SH::m_Reverse, &SH::m_Random),
    Int("$de$", &SH::m_Delay, "delay = ", &C::AddPauseBetweenCharactersMsecParm, &C::GetPauseBetweenCharactersMsecParm),
    Int("$sx$", &SH::m_ScaleX, "scaleX = ", &C::AddHorizontalScaleAmplitudeParm, &C::GetHorizontalScaleAmplitudeParm),
    Int("$sy$", &SH::m_ScaleY, "scaleY = ", &C::AddVerticalScaleAmplitudeParm, &C::GetVerticalScaleAmplitudeParm),
    Int("$px$", &SH::m_PosX, "posX = ", &C::AddHorizontalPositionAmplitudeParm, &C::GetHorizontalPositionAmplitudeParm),
    Int("$py$", &SH::m_PosY, "posY = ", &C::AddVerticalPositionAmplitudeParm, &C::GetVerticalPositionAmplitudeParm)};
// The four amplitudes come first, then the delay and the direction.
const int kShakeRows[] = {3, 4, 5, 6, 2, 1};
const EngineSettings kShakeList = Recording(FirstList(kShakeSettings, "CShakeAS", kShakeRows), "CShapeAS");

using DE = CDecodeAS;
// The number of decodes precedes the flags, so the random flag is entry 1 and the direction entry
// 2.
const EngineSetting kDecodeSettings[] = {
    Int("$nc$", &DE::m_NumCirc, "numCirc = ", &C::AddDecodesPerCharacterParm, &C::GetDecodesPerCharacterParm),
    Int<DE>("$ra$", &DE::m_Random, "random = ", nullptr, nullptr), Direction(&DE::m_Reverse, &DE::m_Random),
    Int("$de$", &DE::m_Delay, "delay = ", &C::AddPauseBetweenCharactersMsecParm,
        &C::GetPauseBetweenCharactersMsecParm)};
const int kDecodeRows[] = {0, 2, 3};
const EngineSettings kDecodeList = FirstList(kDecodeSettings, "CDecodeAS", kDecodeRows);

// Speed, random, reverse, the fourth member, alpha, delay, loop, loop
// pause, sequencing, scale.
template <class Kind, class Fourth>
std::array<EngineSetting, 10> EntrySettings(Fourth fourth)
{
    return {Speed(&Kind::m_Speed, &C::AddSpeed100To1000Parm, &C::GetSpeed100To1000Parm),
            Int<Kind>("$ra$", &Kind::m_Random, "random = ", nullptr, nullptr),
            Direction(&Kind::m_Reverse, &Kind::m_Random),
            fourth,
            Int("$al$", &Kind::m_Alpha, "alpha = ", &C::AddInitialTransparencyParm, &C::GetInitialTransparencyParm),
            Int("$de$", &Kind::m_Delay, "delay = ", &C::AddPauseBetweenCharactersMsecParm,
                &C::GetPauseBetweenCharactersMsecParm),
            Int("$lo$", &Kind::m_Loop, "loop = ", &C::AddLoopParm, &C::GetLoopParm),
            Int("$ld$", &Kind::m_LoopDelay, "loopDelay = ", &C::AddPauseBetweenLoopsMsecParm,
                &C::GetPauseBetweenLoopsMsecParm),
            Int("$wc$", &Kind::m_WaitCharEnd, "waitCharEnd = ", &C::AddCharacterSequencingParm,
                &C::GetCharacterSequencingParm),
            Int("$sc$", &Kind::m_Scale, "scale = ", &C::AddInitialScaleParm, &C::GetInitialScaleParm)};
}
// Covers nine of the ten entries; 1, the random flag, is shown by the direction row.
const int kEntryRows[] = {0, 9, 4, 3, 2, 8, 5, 6, 7};
const int kEntryVariables[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

const auto kSpiralInSettings = EntrySettings<CSpiralInAS>(
    Int("$an$", &CSpiralInAS::m_Angle, "angle = ", &C::AddInitialAngleParm, &C::GetInitialAngleParm));
const auto kDropInSettings = EntrySettings<CDropInAS>(
    Int("$to$", &CDropInAS::m_Top, "top = ", &C::AddInitialVerticalOffsetParm, &C::GetInitialVerticalOffsetParm));
// The same members and tags as kDropInSettings, but "$to$" is shown as a general offset instead of
// a vertical one.
const auto kJigsawSettings = EntrySettings<CDropInAS>(
    Int("$to$", &CDropInAS::m_Top, "top = ", &C::AddInitialOffsetParm, &C::GetInitialOffsetParm));
const auto kWriteOn1Settings = EntrySettings<CWriteOn1AS>(
    Int("$to$", &CWriteOn1AS::m_Top, "top = ", &C::AddInitialHorizontalOffsetParm, &C::GetInitialHorizontalOffsetParm));
template <size_t N>
EngineSettings EntryList(const std::array<EngineSetting, N>& settings, const char* readerClass)
{
    return {settings.data(),
            settings.data() + N,
            readerClass,
            std::begin(kEntryRows),
            std::end(kEntryRows),
            false,
            std::begin(kEntryVariables),
            std::end(kEntryVariables)};
}
const EngineSettings kSpiralInList = EntryList(kSpiralInSettings, "CSpiralInAS");
const EngineSettings kDropInList = EntryList(kDropInSettings, "CDropInAS");
// A list of its own, so that CopyTo does not take settings from a drop in to a jigsaw or back.
// Messages still name CDropInAS, the class that holds the members.
const EngineSettings kJigsawList = EntryList(kJigsawSettings, "CDropInAS");
const EngineSettings kWriteOn1List = EntryList(kWriteOn1Settings, "CWriteOn1AS");

// Increments, random, reverse, alpha, delay, loop, loop pause, sequencing:
// the start of the flow and ripple records.
template <class Kind>
std::vector<EngineSetting> FlowSettings(std::initializer_list<EngineSetting> more)
{
    std::vector<EngineSetting> settings = {
        Speed(&Kind::m_Increments, &C::AddSpeedDelayParm, &C::GetSpeedDelayParm, "increments = "),
        Int<Kind>("$ra$", &Kind::m_Random, "random = ", nullptr, nullptr),
        Direction(&Kind::m_Reverse, &Kind::m_Random),
        Int("$al$", &Kind::m_Alpha, "alpha = ", &C::AddInitialTransparencyParm, &C::GetInitialTransparencyParm),
        Int("$de$", &Kind::m_Delay, "delay = ", &C::AddPauseBetweenCharactersMsecParm,
            &C::GetPauseBetweenCharactersMsecParm),
        Int("$lo$", &Kind::m_Loop, "loop = ", &C::AddLoopParm, &C::GetLoopParm),
        Int("$ld$", &Kind::m_LoopDelay, "loopDelay = ", &C::AddPauseBetweenLoopsMsecParm,
            &C::GetPauseBetweenLoopsMsecParm),
        Int("$wc$", &Kind::m_WaitCharEnd, "waitCharEnd = ", &C::AddCharacterSequencingParm,
            &C::GetCharacterSequencingParm)};
    settings.insert(settings.end(), more);
    return settings;
}
template <size_t M>
EngineSettings VectorList(const std::vector<EngineSetting>& settings, const char* readerClass, const int (&rows)[M])
{
    return {settings.data(), settings.data() + settings.size(), readerClass, rows, rows + M, false};
}

using W2 = CWriteOn2AS;
// The added entries are 8 and 9 for the scales and 10 and 11 for the offsets.
const std::vector<EngineSetting> kWriteOn2Settings = FlowSettings<W2>({
    Int("$sx$", &W2::m_XScale, "xscale = ", &C::AddInitialHorizontalScaleParm, &C::GetInitialHorizontalScaleParm),
    Int("$sy$", &W2::m_YScale, "yscale = ", &C::AddInitialVerticalScaleParm, &C::GetInitialVerticalScaleParm),
    Int("$xd$", &W2::m_XDis, "xDis = ", &C::AddInitialHorizontalOffsetParm, &C::GetInitialHorizontalOffsetParm),
    Int("$yd$", &W2::m_YDis, "yDis = ", &C::AddInitialVerticalOffsetParm, &C::GetInitialVerticalOffsetParm),
});
// Speed, the two scales, transparency, the two offsets, and then direction, sequencing, delay and
// loop.
const int kWriteOn2Rows[] = {0, 8, 9, 3, 10, 11, 2, 7, 4, 5, 6};
const EngineSettings kWriteOn2List = VectorList(kWriteOn2Settings, "CWriteOn2AS", kWriteOn2Rows);

using W3 = CWriteOn3AS;
// Adds seven entries, 8 to 14: two scales, two axes of the ellipse, two polar angles and the tilt,
// which is saved as "$an$".
const std::vector<EngineSetting> kWriteOn3Settings = FlowSettings<W3>({
    Int("$sx$", &W3::m_XScale, "xscale = ", &C::AddInitialHorizontalScaleParm, &C::GetInitialHorizontalScaleParm),
    Int("$sy$", &W3::m_YScale, "yscale = ", &C::AddInitialVerticalScaleParm, &C::GetInitialVerticalScaleParm),
    Int("$a$", &W3::m_A, "a = ", &C::AddEllipseSemimajorAxisParm, &C::GetEllipseSemimajorAxisParm),
    Int("$b$", &W3::m_B, "b = ", &C::AddEllipseSemiminorAxisParm, &C::GetEllipseSemiminorAxisParm),
    Int("$sa$", &W3::m_StartAngle, "startAngle = ", &C::AddInitialPolarAngleParm, &C::GetInitialPolarAngleParm),
    Int("$fa$", &W3::m_FinalAngle, "finalAngle = ", &C::AddFinalPolarAngleParm, &C::GetFinalPolarAngleParm),
    Int("$an$", &W3::m_Tilt, "tilt = ", &C::AddInitialCharacterTiltParm, &C::GetInitialCharacterTiltParm),
});
// Keeps the seven added settings together near the top, broken only by the transparency, entry 3.
const int kWriteOn3Rows[] = {0, 8, 9, 3, 10, 11, 12, 13, 14, 2, 7, 4, 5, 6};
const EngineSettings kWriteOn3List = VectorList(kWriteOn3Settings, "CWriteOn3AS", kWriteOn3Rows);

using RI = CRippleAS;
// Uses the tags of CWriteOn2AS for the scales and the vertical offset, but with row functions for
// largest values instead of initial ones.
const std::vector<EngineSetting> kRippleSettings = FlowSettings<RI>({
    Int("$sx$", &RI::m_XScale, "xscale = ", &C::AddMaxHorizontalScaleParm, &C::GetMaxHorizontalScaleParm),
    Int("$sy$", &RI::m_YScale, "yscale = ", &C::AddMaxVerticalScaleParm, &C::GetMaxVerticalScaleParm),
    Int("$yd$", &RI::m_YDis, "yDis = ", &C::AddMaxVerticalOffsetParm, &C::GetMaxVerticalOffsetParm),
});
const int kRippleRows[] = {0, 8, 9, 3, 10, 2, 7, 4, 5, 6};
const EngineSettings kRippleList = VectorList(kRippleSettings, "CRippleAS", kRippleRows);

using SW = CSimpleWriteOnAS;
// The loop flag and loop pause have no row functions: they are loaded, saved, copied and written
// to the script, and the user does not see them.
const EngineSetting kSimpleWriteOnSettings[] = {
    Int<SW>("$ra$", &SW::m_Random, "random = ", nullptr, nullptr), Direction(&SW::m_Reverse, &SW::m_Random),
    Int("$de$", &SW::m_Delay, "delay = ", &C::AddPauseBetweenCharactersMsecParm, &C::GetPauseBetweenCharactersMsecParm),
    Int<SW>("$lo$", &SW::m_Loop, "loop = ", nullptr, nullptr),
    Int<SW>("$ld$", &SW::m_LoopDelay, "loopDelay = ", nullptr, nullptr)};
// Leaves just the delay and the direction visible.
const int kSimpleWriteOnRows[] = {2, 1};
const EngineSettings kSimpleWriteOnList = FirstList(kSimpleWriteOnSettings, "CSimpleWriteOnAS", kSimpleWriteOnRows);

using FL = CFallingLeavesAS;
const std::vector<EngineSetting> kFallingLeavesSettings = FlowSettings<FL>({
    Int("$yd$", &FL::m_YDis, "yDis = ", &C::AddInitialVerticalOffsetParm, &C::GetInitialVerticalOffsetParm),
});
// The added vertical offset, entry 8, is shown third, after speed and transparency.
const int kFallingLeavesRows[] = {0, 3, 8, 2, 7, 4, 5, 6};
const EngineSettings kFallingLeavesList = VectorList(kFallingLeavesSettings, "CFallingLeavesAS", kFallingLeavesRows);

// The zoom kinds' nine common pairs, then the pause of the outward ones.
template <class Kind>
std::vector<EngineSetting> ZoomSettings(bool increments, bool outward, const char* pauseClass = nullptr)
{
    using Z = CZoomAS;
    std::vector<EngineSetting> settings = {
        increments ? Speed(&Z::m_Speed, &C::AddSpeedDelayParm, &C::GetSpeedDelayParm, "increments = ")
                   : Speed(&Z::m_Speed, &C::AddSpeed100To1000Parm, &C::GetSpeed100To1000Parm),
        Int<Z>("$ra$", &Z::m_Random, "random = ", nullptr, nullptr),
        Direction(&Z::m_Reverse, &Z::m_Random),
        outward ? Int<Z>("$al$", &Z::m_Alpha, "alpha = ", nullptr, nullptr)
                : Int("$al$", &Z::m_Alpha, "alpha = ", &C::AddInitialTransparencyParm, &C::GetInitialTransparencyParm),
        Int("$de$", &Z::m_Delay, "delay = ", &C::AddPauseBetweenCharactersMsecParm,
            &C::GetPauseBetweenCharactersMsecParm),
        Int("$lo$", &Z::m_Loop, "loop = ", &C::AddLoopParm, &C::GetLoopParm),
        Int("$ld$", &Z::m_LoopDelay, "loopDelay = ", &C::AddPauseBetweenLoopsMsecParm,
            &C::GetPauseBetweenLoopsMsecParm),
        Int("$wc$", &Z::m_WaitCharEnd, "waitCharEnd = ", &C::AddCharacterSequencingParm,
            &C::GetCharacterSequencingParm),
        outward ? Int("$sc$", &Z::m_Scale, "scale = ", &C::AddFinalScaleParm, &C::GetFinalScaleParm)
                : Int("$sc$", &Z::m_Scale, "scale = ", &C::AddInitialScaleParm, &C::GetInitialScaleParm)};
    // Decided at compile time by whether the kind has an m_StartDelay, so inward kinds get nine
    // settings and need no such member.
    if constexpr (requires { &Kind::m_StartDelay; }) {
        EngineSetting pause = Int("$sd$", &Kind::m_StartDelay, "startDelay = ", &C::AddPauseBeforeZoomOutParm,
                                  &C::GetPauseBeforeZoomOutParm);
        // Makes Load switch to this class name when it reaches the pause; the settings before it
        // are read under the list's name.
        pause.readerClass = pauseClass;
        settings.push_back(pause);
    }
    return settings;
}
// Leaves out 1, the random flag, which the direction row covers.
const int kZoomInRows[] = {0, 8, 3, 2, 7, 4, 5, 6};
// Starts with 9, the pause, an entry that only lists with a start delay have. The transparency at
// 3 is missing because outward kinds have no row for it.
const int kZoomOutRows[] = {9, 0, 8, 2, 7, 4, 5, 6};
const std::vector<EngineSetting> kZoomInSettings = ZoomSettings<CZoomInAS>(false, false);
// Tumble in passes true for `increments`: the script gets "increments = " where zoom in writes
// "speed = ", so each template has to read its own name.
const std::vector<EngineSetting> kTumbleInSettings = ZoomSettings<CTumbleInAS>(true, false);
const std::vector<EngineSetting> kZoomOutSettings = ZoomSettings<CZoomOutAS>(false, true, "CZoomOutAS");
const std::vector<EngineSetting> kExplodeSettings = ZoomSettings<CExplodeAS>(true, true, "CExplodeAS");
// All four lists give "CZoomAS" as the class for messages, since the nine common settings belong
// to it.
const EngineSettings kZoomInList = VectorList(kZoomInSettings, "CZoomAS", kZoomInRows);
const EngineSettings kTumbleInList = VectorList(kTumbleInSettings, "CZoomAS", kZoomInRows);
const EngineSettings kZoomOutList = VectorList(kZoomOutSettings, "CZoomAS", kZoomOutRows);
const EngineSettings kExplodeList = VectorList(kExplodeSettings, "CZoomAS", kZoomOutRows);

// False leaves m_Name for the constructor of the kind, which sets its own wording.
constexpr ByCharKindInfo kZoomIn{"$zims$", "CZoomInAS", "Motion Scripts\\Zoom In", "Zoom In", "zoom in", false, 33123};
constexpr ByCharKindInfo kTumbleIn{"$tims$", "CTumbleInAS", "Motion Scripts\\Tumble In", "Tumble In", "tumble in",
                                   false,    33146};
constexpr ByCharKindInfo kZoomOut{"$zoms$", "CZoomOutAS", "Motion Scripts\\Zoom Out", "Zoom Out", "zoom out",
                                  false,    33124};
constexpr ByCharKindInfo kExplode{"$exms$", "CExplodeAS", "Motion Scripts\\Explode", "Explode", "explode",
                                  false,    33147};

// The script folder and the class are called "Write On 2" while the user sees "Flow on Straight".
// The folder string has to match the directory under the program folder and is not for display.
constexpr ByCharKindInfo kWriteOn2{
    "$w2ms$", "CWriteOn2AS", "Motion Scripts\\Write On 2", "Flow on Straight", "Flow on straight", false, 33140};
constexpr ByCharKindInfo kWriteOn3{
    "$w3ms$", "CWriteOn3AS", "Motion Scripts\\Write On 3", "Flow on Curved", "flow on curved", false, 33141};
constexpr ByCharKindInfo kRipple{"$rims$", "CRippleAS", "Motion Scripts\\Ripple", "Ripple", "ripple", false, 33143};
constexpr ByCharKindInfo kSimpleWriteOn{
    "$swms$", "CSimpleWriteOnAS", "Motion Scripts\\Simple Write On", "Simple write on", "simple write on", false,
    33144};
constexpr ByCharKindInfo kFallingLeaves{
    "$flms$", "CFallingLeavesAS", "Motion Scripts\\Falling Leaves", "Falling leaves", "falling leaves", false, 33145};

constexpr ByCharKindInfo kSpiralIn{"$sims$", "CSpiralInAS", "Motion Scripts\\Spiral In", "Spiral in", "spiral in",
                                   false,    33137};
constexpr ByCharKindInfo kDropIn{"$dims$", "CDropInAS", "Motion Scripts\\Drop In", "Drop in", "drop in", false, 33142};
// True sets m_Name to "Jigsaw" first; the constructor of CJigsawAS then replaces it.
constexpr ByCharKindInfo kJigsaw{"$jsms$", "CJigsawAS", "Motion Scripts\\Jigsaw", "Jigsaw", "jigsaw", true, 33151};
constexpr ByCharKindInfo kJigsawTumble{
    "$jtms$", "CJigsawTumbleAS", "Motion Scripts\\Jigsaw Tumble", "Jigsaw tumble", "jigsaw tumble", true, 33153};
constexpr ByCharKindInfo kWriteOn1{
    "$w1ms$", "CWriteOn1AS", "Motion Scripts\\Write On 1", "Flow on Stretched", "flow on stretched", false, 33139};

using TT = CTickerTapeAS;
// The reverse effect row works on m_LtorLang with the opposite sense; CTickerTapeAS turns the
// value round in both directions.
const EngineSetting kTickerSettings[] = {
    Int("$wi$", &TT::m_TickerboxWidth, "tickerbox_width = ", &C::AddWidthParm, &C::GetWidthParm),
    Int("$co$", &TT::m_TickerboxColor, "tickerbox_color = ", &C::AddBackgroundColorParm, &C::GetBackgroundColorParm),
    Int("$al$", &TT::m_TickerboxAlpha, "tickerbox_alpha = ", &C::AddBackgroundTransparencyParm,
        &C::GetBackgroundTransparencyParm),
    Int("$pa$", &TT::m_TickerboxPadding, "tickerbox_padding = ", &C::AddMarginParm, &C::GetMarginParm),
    Int("$oe$", &TT::m_LtorLang, "ltorlang = ", &C::AddReverseEffectParm, &C::GetReverseEffectParm),
    Int("$cs$", &TT::m_CycleSpeed, "cycle_speed = ", &C::AddCycleSpeedParm, &C::GetCycleSpeedParm),
    LoopDelay<TT>()};
// Speed and direction come first, then width and margin, then the background, and the loop pause
// last.
const int kTickerRows[] = {5, 4, 0, 3, 1, 2, 6};
const EngineSettings kTickerList = Recording(List(kTickerSettings, "CTickerTapeAS", kTickerRows), "");

using FA = CFlamesAS;
// The two flame switches precede the reverse effect in the record and follow it in the property
// list.
const EngineSetting kFlamesSettings[] = {
    Pause(),
    Int("$hf$", &FA::m_HighFlames, "high_flames = ", &C::AddDoubleFlamesInHeightParm, &C::GetDoubleFlamesInHeightParm),
    Int("$cf$", &FA::m_CalmFire, "calm_fire = ", &C::AddCalmFlamesParm, &C::GetCalmFlamesParm),
    OutEffect<FA>(),
    LastSubFrame<FA>(),
    SubDelay<FA>(),
    SubOrder<FA>(),
    LoopDelay<FA>()};
const int kFlamesRows[] = {0, 3, 1, 2, 4, 5, 6, 7};
const EngineSettings kFlamesList = Recording(List(kFlamesSettings, "CFlamesAS", kFlamesRows), "");

using RP = CRipplesAS;
// The initial scale uses this kind's own row function, and the height to width ratio is the one
// float.
const EngineSetting kRipplesSettings[] = {
    Int("$co$", &RP::m_Color, "color = ", &C::AddColorParm, &C::GetColorParm),
    Int("$al$", &RP::m_Alpha, "alpha = ", &C::AddTransparencyPctParm, &C::GetTransparencyPctParm),
    Real("$yx$", &RP::m_YxFactor, "yxfactor = ", &C::AddYXRatioParm, &C::GetYXRatioParm),
    Int("$sc$", &RP::m_InitialCharScale, "initial_char_scale = ", &C::AddInitialScaleParm, &C::GetInitialScaleParm),
    LastSubFrame<RP>(),
    SubDelay<RP>(),
    SubOrder<RP>(),
    LoopDelay<RP>()};
const EngineSettings kRipplesList = Recording(List(kRipplesSettings, "CRipplesAS"), "");

using LP = CLightProjectionAS;
// "$lsf$" is stored and written as elsewhere but shown through the cycle speed functions, which
// CLightProjectionAS redefines to offer five named speeds.
const EngineSetting kLightSettings[] = {
    Int("$ms$", &LP::m_MaxScale, "max_scale = ", &C::AddEffectScaleParm, &C::GetEffectScaleParm),
    Int("$lsf$", &LP::m_LastSubFrame, "lastsubframe = ", &C::AddCycleSpeedParm, &C::GetCycleSpeedParm),
    SubOrder<LP>(),
    Int("$lx$", &LP::m_LightX, "light_x = ", &C::AddHorizontalOffsetParm, &C::GetHorizontalOffsetParm),
    Int("$ly$", &LP::m_LightY, "light_y = ", &C::AddVerticalOffsetParm, &C::GetVerticalOffsetParm),
    Int("$co$", &LP::m_LightColor, "light_color = ", &C::AddColorParm, &C::GetColorParm),
    Int("$fo$", &LP::m_LightForce, "light_force = ", &C::AddEffectIntensityParm, &C::GetEffectIntensityParm),
    LoopDelay<LP>()};
const EngineSettings kLightList = Recording(List(kLightSettings, "CLightProjectionAS"), "");

constexpr ByCharKindInfo kTickerTape{
    "$tic$", "CTickerTapeAS", "Motion Scripts\\Ticker Tape", "Ticker Tape", nullptr, true, 868};
constexpr ByCharKindInfo kFlames{"$fla$", "CFlamesAS", "Motion Scripts\\Flames", "Flames", nullptr, true, 869};
// Not to be confused with kRipple: this one is tagged "$rip$" and made as CRipplesAS, the other
// "$rims$" and CRippleAS.
constexpr ByCharKindInfo kRipples{"$rip$", "CRipplesAS", "Motion Scripts\\Ripples", "Ripples", nullptr, true, 870};
constexpr ByCharKindInfo kLightProjection{
    "$lig$", "CLightProjectionAS", "Motion Scripts\\Light Projection", "Light Projection", nullptr, true, 875};
// Two labels with the same wording but different numbers. A row has to be read with the label it
// was added with.
constexpr effects::ParmLabel kSpeedChoice{2898, "Speed"};
constexpr effects::ParmLabel kSpeedFramesChoice{2991, "Speed"};
constexpr effects::ParmLabel kInitialScale{2910, "Initial scale (%)"};
// From slowest to fastest. The thresholds in the Add functions and the value tables in the Get
// functions depend on this order.
const std::vector<std::string> kSpeedItems = {"very slow", "slow", "medium", "fast", "very fast"};

constexpr effects::ParmLabel kFlipHorizontally{3029, "Flip horizontally"};
constexpr effects::ParmLabel kCycleSpeedChoice{3003, "Cycle speed"};
constexpr effects::ParmLabel kFlipVertically{3030, "Flip vertically"};
constexpr effects::ParmLabel kInitialVerticalScale{2921, "Initial vertical scale (%)"};
constexpr effects::ParmLabel kInitialHorizontalScale{2924, "Initial horizontal scale (%)"};

constexpr ByCharKindInfo kStarburst{"$sta$", "CStarburstAS", "Motion Scripts\\Starburst", "Starburst", nullptr, true,
                                    848};
constexpr ByCharKindInfo kVanish{"$van$", "CVanishAS", "Motion Scripts\\Vanish", "Vanish", nullptr, true, 861};
constexpr ByCharKindInfo kRandom{"$ran$", "CRandomAS", "Motion Scripts\\Random", "Random", nullptr, true, 864};
// Another kind whose folder and display name differ: "Write On 4" on disk, "Twirl 2 One by One"
// for the user.
constexpr ByCharKindInfo kWriteOn4{
    "$wo4$", "CWriteOn4AS", "Motion Scripts\\Write On 4", "Twirl 2 One by One", nullptr, true, 863};

constexpr ByCharKindInfo kOpposingMotion{
    "$opm$", "COpposingMotionAS", "Motion Scripts\\Opposing Motion", "Opposing Motion", nullptr, true, 844};
constexpr ByCharKindInfo kFallForward{
    "$faf$", "CFallForwardAS", "Motion Scripts\\Fall Forward", "Fall Forward", nullptr, true, 846};
constexpr ByCharKindInfo kBlinds{"$bli$", "CBlindsAS", "Motion Scripts\\Blinds", "Blinds", nullptr, true, 845};
constexpr ByCharKindInfo kPunchWave{"$pwa$", "CPunchWaveAS", "Motion Scripts\\Punch Wave", "Punch Wave", nullptr, true,
                                    847};

}  // namespace

CFloatToCenterAS::CFloatToCenterAS() : CEngineKindAS(kFloatToCenter, kFloatList) {}

// For derived kinds with a list of their own.
CFloatToCenterAS::CFloatToCenterAS(const ByCharKindInfo& info, const EngineSettings& settings)
    : CEngineKindAS(info, settings)
{}

// For derived kinds that keep kFloatList and change only the defaults. Because the list stays the
// same, settings can be copied between these kinds.
CFloatToCenterAS::CFloatToCenterAS(const ByCharKindInfo& info, int outEffect, int subOrder)
    : CEngineKindAS(info, kFloatList),
      m_OutEffect(outEffect),
      m_SubOrder(subOrder)
{}

CEffect* CFloatToCenterAS::Clone() const { return CloneOf(*this); }

// Order 0 is the one in which the engine found the characters, without reversal.
CTwirl1by1AS::CTwirl1by1AS() : CFloatToCenterAS(kTwirl1by1, 0, 0) {}

CEffect* CTwirl1by1AS::Clone() const { return CloneOf(*this); }

// Order 14 makes UsesRandomOrder true, so a new object of this kind gets the Math.random key in
// its script.
CFromADistanceAS::CFromADistanceAS() : CFloatToCenterAS(kFromADistance, 0, 14) {}

CEffect* CFromADistanceAS::Clone() const { return CloneOf(*this); }

// In the engine's $ord, order 3 sorts by squared distance from the main clip's origin and, being
// odd, reverses the result: the farthest characters go first.
CCartWheelAS::CCartWheelAS() : CFloatToCenterAS(kCartWheel, 0, 3) {}

CEffect* CCartWheelAS::Clone() const { return CloneOf(*this); }

COpposingMotionAS::COpposingMotionAS() : CEngineKindAS(kOpposingMotion, kOpposingList) {}

// Lets a derived kind choose its starting direction while keeping kOpposingList.
COpposingMotionAS::COpposingMotionAS(const ByCharKindInfo& info, int outEffect)
    : CEngineKindAS(info, kOpposingList),
      m_OutEffect(outEffect)
{}

CEffect* COpposingMotionAS::Clone() const { return CloneOf(*this); }

// Shares its settings with opposing motion, so a copy between the two carries them over.
CFallForwardAS::CFallForwardAS() : COpposingMotionAS(kFallForward, 0) {}

CEffect* CFallForwardAS::Clone() const { return CloneOf(*this); }

CBlindsAS::CBlindsAS() : CEngineKindAS(kBlinds, kBlindsList) {}

CEffect* CBlindsAS::Clone() const { return CloneOf(*this); }

CPunchWaveAS::CPunchWaveAS() : CEngineKindAS(kPunchWave, kPunchList) {}

CEffect* CPunchWaveAS::Clone() const { return CloneOf(*this); }

CStarburstAS::CStarburstAS() : CEngineKindAS(kStarburst, kStarburstList) {}

CEffect* CStarburstAS::Clone() const { return CloneOf(*this); }

CVanishAS::CVanishAS() : CEngineKindAS(kVanish, kVanishList) {}

CEffect* CVanishAS::Clone() const { return CloneOf(*this); }

CRandomAS::CRandomAS() : CEngineKindAS(kRandom, kRandomList) {}

CEffect* CRandomAS::Clone() const { return CloneOf(*this); }

CWriteOn4AS::CWriteOn4AS() : CEngineKindAS(kWriteOn4, kWriteOn4List) {}

CEffect* CWriteOn4AS::Clone() const { return CloneOf(*this); }

CSlideInAS::CSlideInAS() : CEngineKindAS(kSlideIn, kSlideInList) {}

CEffect* CSlideInAS::Clone() const { return CloneOf(*this); }

CHighlightAS::CHighlightAS() : CEngineKindAS(kHighlight, kHighlightList) {}

CEffect* CHighlightAS::Clone() const { return CloneOf(*this); }

CElasticAS::CElasticAS() : CEngineKindAS(kElastic, kElasticList) {}

CEffect* CElasticAS::Clone() const { return CloneOf(*this); }

// Low numbers are fast here. The value falls into the first range that holds it: 5 is above 4 and
// at most 6, so item 2, "medium", is shown. Anything above 12 is "very slow".
void CElasticAS::AddCycleSpeedParm(int v)
{
    const int item = v <= 2 ? 4 : v <= 4 ? 3 : v <= 6 ? 2 : v <= 12 ? 1 : 0;
    AddChoiceRow(kCycleSpeedChoice, {"very slow", "slow", "medium", "fast", "very fast"}, item);
}

void CElasticAS::GetCycleSpeedParm(const CMotionScriptParmList& list, int& out)
{
    // One value per item, in the order of the items. As each is the upper end of its range in
    // AddCycleSpeedParm, the stored 5 from the example is matched with 6, and from then on the
    // value maps to itself.
    ReadIndexed(list, kCycleSpeedChoice, {20, 12, 6, 4, 2}, out);
}

CSpinAS::CSpinAS() : CEngineKindAS(kSpin, kSpinList) {}

CEffect* CSpinAS::Clone() const { return CloneOf(*this); }

CBounceAS::CBounceAS() : CEngineKindAS(kBounce, kBounceList) {}

CEffect* CBounceAS::Clone() const { return CloneOf(*this); }

CSnakeAS::CSnakeAS() : CEngineKindAS(kSnake, kSnakeList) {}

CEffect* CSnakeAS::Clone() const { return CloneOf(*this); }

CShakeAS::CShakeAS() : CEngineKindAS(kShake, kShakeList) {}

CEffect* CShakeAS::Clone() const { return CloneOf(*this); }

CDecodeAS::CDecodeAS() : CEngineKindAS(kDecode, kDecodeList) {}

CEffect* CDecodeAS::Clone() const { return CloneOf(*this); }

CSpiralInAS::CSpiralInAS() : CEngineKindAS(kSpiralIn, kSpiralInList) {}

CEffect* CSpiralInAS::Clone() const { return CloneOf(*this); }

CDropInAS::CDropInAS() : CEngineKindAS(kDropIn, kDropInList) {}

// For the jigsaw kinds. The assignments override the member defaults; CloneOf still yields an
// exact copy, because CopyTo runs after this constructor.
CDropInAS::CDropInAS(const ByCharKindInfo& info, const EngineSettings& settings) : CEngineKindAS(info, settings)
{
    m_Random = 1;
    m_Alpha = 100;
    m_Scale = 100;
}

CEffect* CDropInAS::Clone() const { return CloneOf(*this); }

// The base constructors have already set m_Name from the table, so this assignment has to come in
// the body, after them.
CJigsawAS::CJigsawAS() : CDropInAS(kJigsaw, kJigsawList) { m_Name = "Jigsaw Motion Script"; }

CEffect* CJigsawAS::Clone() const { return CloneOf(*this); }

// Uses the jigsaw's list too, so the two kinds can take over each other's settings.
CJigsawTumbleAS::CJigsawTumbleAS() : CDropInAS(kJigsawTumble, kJigsawList) { m_Name = "Jigsaw Tumble Motion Script"; }

CEffect* CJigsawTumbleAS::Clone() const { return CloneOf(*this); }

CWriteOn1AS::CWriteOn1AS() : CEngineKindAS(kWriteOn1, kWriteOn1List) {}

CEffect* CWriteOn1AS::Clone() const { return CloneOf(*this); }

CWriteOn2AS::CWriteOn2AS() : CEngineKindAS(kWriteOn2, kWriteOn2List) {}

CEffect* CWriteOn2AS::Clone() const { return CloneOf(*this); }

CWriteOn3AS::CWriteOn3AS() : CEngineKindAS(kWriteOn3, kWriteOn3List) {}

CEffect* CWriteOn3AS::Clone() const { return CloneOf(*this); }

CRippleAS::CRippleAS() : CEngineKindAS(kRipple, kRippleList) {}

CEffect* CRippleAS::Clone() const { return CloneOf(*this); }

CSimpleWriteOnAS::CSimpleWriteOnAS() : CEngineKindAS(kSimpleWriteOn, kSimpleWriteOnList) {}

CEffect* CSimpleWriteOnAS::Clone() const { return CloneOf(*this); }

CFallingLeavesAS::CFallingLeavesAS() : CEngineKindAS(kFallingLeaves, kFallingLeavesList) {}

CEffect* CFallingLeavesAS::Clone() const { return CloneOf(*this); }

// Speed and scale have no common default, because their meaning depends on the list: the speed may
// be shown as a speed or as a delay, the scale as initial or final.
CZoomAS::CZoomAS(const ByCharKindInfo& info, const EngineSettings& settings, float speed, int scale)
    : CEngineKindAS(info, settings),
      m_Speed(speed),
      m_Scale(scale)
{}

// The speed of 300 reaches the script as "speed = 300;".
CZoomInAS::CZoomInAS() : CZoomAS(kZoomIn, kZoomInList, 300.0f, 3000) { m_Name = "Zoom In Motion Script"; }

CEffect* CZoomInAS::Clone() const { return CloneOf(*this); }

// The list writes the speed as "increments", hence 12 where the plain zoom has 300.
CTumbleInAS::CTumbleInAS() : CZoomAS(kTumbleIn, kTumbleInList, 12.0f, 3000) { m_Name = "Tumble In Motion Script"; }

CEffect* CTumbleInAS::Clone() const { return CloneOf(*this); }

// The scale of 5000 is the final one here, as kZoomOutList shows and names it.
CZoomOutAS::CZoomOutAS() : CZoomAS(kZoomOut, kZoomOutList, 300.0f, 5000) { m_Name = "Zoom Out Motion Script"; }

CEffect* CZoomOutAS::Clone() const { return CloneOf(*this); }

// Combines the increments of tumble in with the outward settings and start pause of zoom out.
CExplodeAS::CExplodeAS() : CZoomAS(kExplode, kExplodeList, 12.0f, 5000) { m_Name = "Explode Motion Script"; }

CEffect* CExplodeAS::Clone() const { return CloneOf(*this); }

CTickerTapeAS::CTickerTapeAS() : CEngineKindAS(kTickerTape, kTickerList) {}

CEffect* CTickerTapeAS::Clone() const { return CloneOf(*this); }

// High numbers are fast here, the reverse of CElasticAS. 3 is at most 4 and shows "medium";
// everything above 6 shows "very fast".
void CTickerTapeAS::AddCycleSpeedParm(int v)
{
    AddChoiceRow(kSpeedChoice, kSpeedItems, v <= 1 ? 0 : v <= 2 ? 1 : v <= 4 ? 2 : v <= 6 ? 3 : 4);
}

void CTickerTapeAS::GetCycleSpeedParm(const CMotionScriptParmList& list, int& out)
{
    // Again the upper end of each range, so 3 is matched with 4. The open range above 6 has 8.
    ReadIndexed(list, kSpeedChoice, {1, 2, 4, 6, 8}, out);
}

// The row shows the opposite of m_LtorLang: a stored 1 appears as "no". The qualified call is
// needed, because an unqualified one would call this function again.
void CTickerTapeAS::AddReverseEffectParm(int v) { CEngineKindAS::AddReverseEffectParm(1 - v); }

void CTickerTapeAS::GetReverseEffectParm(const CMotionScriptParmList& list, int& out)
{
    // Works on the inverted value and turns it back afterwards. If the base function leaves
    // `shown` alone, 1 - (1 - out) restores the old value.
    int shown = 1 - out;
    CEngineKindAS::GetReverseEffectParm(list, shown);
    out = 1 - shown;
}

CFlamesAS::CFlamesAS() : CEngineKindAS(kFlames, kFlamesList) {}

CEffect* CFlamesAS::Clone() const { return CloneOf(*this); }

// A wider scale of frame counts, shared by the flames and ripples kinds. 25 frames are above 20
// and at most 40, so "slow" is shown.
void CEngineKindAS::AddLongSpeedRow(int frames)
{
    const int item = frames <= 6 ? 4 : frames <= 10 ? 3 : frames <= 20 ? 2 : frames <= 40 ? 1 : 0;
    AddChoiceRow(kSpeedFramesChoice, kSpeedItems, item);
}

void CEngineKindAS::ReadLongSpeedRow(const CMotionScriptParmList& list, int& out)
{
    // The 25 frames of the example are matched with 40. Values above 40 belong to the first item
    // and its 60.
    ReadIndexed(list, kSpeedFramesChoice, {60, 40, 20, 10, 6}, out);
}

// Row and reader have to be replaced together, because kSpeedFramesChoice and its values differ
// from those of other speed rows.
void CFlamesAS::AddSpeedFramesParm(int frames) { AddLongSpeedRow(frames); }

void CFlamesAS::GetSpeedFramesParm(const CMotionScriptParmList& list, int& out) { ReadLongSpeedRow(list, out); }

CRipplesAS::CRipplesAS() : CEngineKindAS(kRipples, kRipplesList) {}

CEffect* CRipplesAS::Clone() const { return CloneOf(*this); }

void CRipplesAS::AddSpeedFramesParm(int frames) { AddLongSpeedRow(frames); }

void CRipplesAS::GetSpeedFramesParm(const CMotionScriptParmList& list, int& out) { ReadLongSpeedRow(list, out); }

// Limits the row to 0 to 20000 percent; the value itself is shown as stored.
void CRipplesAS::AddInitialScaleParm(int v) { AddIntegerRow(kInitialScale, v, 0, 20000); }

CLightProjectionAS::CLightProjectionAS() : CEngineKindAS(kLightProjection, kLightList) {}

CEffect* CLightProjectionAS::Clone() const { return CloneOf(*this); }

// The ranges of CElasticAS under the label "Speed"; the number is the kind's m_LastSubFrame.
void CLightProjectionAS::AddCycleSpeedParm(int v)
{
    AddChoiceRow(kSpeedChoice, kSpeedItems, v <= 2 ? 4 : v <= 4 ? 3 : v <= 6 ? 2 : v <= 12 ? 1 : 0);
}

void CLightProjectionAS::GetCycleSpeedParm(const CMotionScriptParmList& list, int& out)
{
    // Five values for the five items of kSpeedItems, highest number first because a low one is
    // fast.
    ReadIndexed(list, kSpeedChoice, {20, 12, 6, 4, 2}, out);
}

CRainbowAS::CRainbowAS() : CEngineKindAS(kRainbow, kRainbowList) {}

CEffect* CRainbowAS::Clone() const { return CloneOf(*this); }

// Keeps the start and the cycle speed below the size of the spectrum: with a size of 256, a start
// of 300 becomes 255. The size has to be at least 1 for the results not to fall below 0.
void CRainbowAS::LimitSpectrum()
{
    if (m_SpectrumStart >= m_SpectrumSize)
        m_SpectrumStart = m_SpectrumSize - 1;
    if (m_CycleSpeed >= m_SpectrumSize)
        m_CycleSpeed = m_SpectrumSize - 1;
}

void CRainbowAS::BuildParameters()
{
    // Done before the rows are built, so that loaded values out of range are corrected before they
    // are shown.
    LimitSpectrum();
    CEngineKindAS::BuildParameters();
}

void CRainbowAS::ReadParameters(const CMotionScriptParmList& list)
{
    // The limits have to follow the reading, because a smaller size may make the other two values
    // too large. With an empty list nothing was read and nothing is changed.
    CEngineKindAS::ReadParameters(list);
    if (list.GetItemCount() > 0)
        LimitSpectrum();
}

CMatrixAS::CMatrixAS() : CEngineKindAS(kMatrix, kMatrixList) {}

CEffect* CMatrixAS::Clone() const { return CloneOf(*this); }

// The sign of the scale is the flip. -150 is shown as 150 in one row and "yes" in the other, since
// the scale row accepts nothing below 0.
void CWriteOn4AS::AddInitialVerticalScaleParm(int v)
{
    AddIntegerRow(kInitialVerticalScale, v < 0 ? -v : v, 0, 20000);
    AddChoiceRow(kFlipVertically, {"no", "yes"}, v < 0 ? 1 : 0);
}

// The same split for the horizontal scale, under its own two labels.
void CWriteOn4AS::AddInitialHorizontalScaleParm(int v)
{
    AddIntegerRow(kInitialHorizontalScale, v < 0 ? -v : v, 0, 20000);
    AddChoiceRow(kFlipHorizontally, {"no", "yes"}, v < 0 ? 1 : 0);
}

void CWriteOn4AS::GetInitialVerticalScaleParm(const CMotionScriptParmList& list, int& out)
{
    // Has to be read before `out` is overwritten; the next line still needs the old sign for the
    // flip row. An untouched -150 goes in as 150 and 1 and comes out as -150.
    const int v = ReadInteger(list, kInitialVerticalScale, out < 0 ? -out : out);
    // A flip of a scale of 0 is not kept, because minus 0 is 0 and the sign is the only place it
    // is stored.
    out = ReadInteger(list, kFlipVertically, out < 0 ? 1 : 0) != 0 ? -v : v;
}

void CWriteOn4AS::GetInitialHorizontalScaleParm(const CMotionScriptParmList& list, int& out)
{
    const int v = ReadInteger(list, kInitialHorizontalScale, out < 0 ? -out : out);
    // Any answer other than 0 from the flip row makes the scale negative.
    out = ReadInteger(list, kFlipHorizontally, out < 0 ? 1 : 0) != 0 ? -v : v;
}

// ---- No effect and the user's own scripts ----

CNoEffectAS::CNoEffectAS() : m_Name("No effect"), m_NameId(791) { m_ScriptFolder = "Motion Scripts\\No Effect"; }

// Does without CloneOf, but works the same way: the constructor sets name and folder, and the base
// class copies the rest.
CEffect* CNoEffectAS::Clone() const
{
    auto* copy = new CNoEffectAS;
    CByCharAS::CopyTo(*copy);
    return copy;
}

// The number appears in the folder, the names and the record tag alike. CreateByCharEffect knows 1
// to 5, so a higher one could be saved but would not be recognised there. Number 1 gets the name
// id 33132 and the folder ending in "Motion Script 1".
CMyMotionScriptAS::CMyMotionScriptAS(int number) : m_NameId(33131 + number), m_Number(number)
{
    m_ScriptFolder = "Motion Scripts\\My Scripts\\Motion Script " + std::to_string(number);
}

std::string CMyMotionScriptAS::GetDisplayName() const { return "My motion script " + std::to_string(m_Number); }

std::string CMyMotionScriptAS::GetLowerCaseName() const { return "my motion script " + std::to_string(m_Number); }

int CMyMotionScriptAS::Save(CRecordWriter& writer) const
{
    // Number 3 gives "$ms3$", which must match the literal in CreateByCharEffect. No settings
    // follow the tag. The temporary string lives until the call returns, so the pointer from c_str
    // is valid throughout it.
    writer.Tag(("$ms" + std::to_string(m_Number) + "$").c_str());
    return 1;
}

// Writes $padding unconditionally, whereas the table-driven kinds do so only if their list asks
// for it. The user's script gets the line break and spacing values too when they are not empty.
void CMyMotionScriptAS::WriteScriptVariables(std::string& script, int padding) const
{
    script += "\r\n";
    Variable(script, "$padding = ", padding);
    if (!m_LineBreaks.empty())
        script += "$linebreak = \"" + m_LineBreaks + "\";\r\n";
    if (!m_VSpacing.empty())
        script += "$vspacing = " + m_VSpacing + ";\r\n";
}

// The numbered classes need no arguments, so CloneOf can create them and the copy has the same
// number.
CEffect* CMotionScript1AS::Clone() const { return CloneOf(*this); }
CEffect* CMotionScript2AS::Clone() const { return CloneOf(*this); }
CEffect* CMotionScript3AS::Clone() const { return CloneOf(*this); }
CEffect* CMotionScript4AS::Clone() const { return CloneOf(*this); }
CEffect* CMotionScript5AS::Clone() const { return CloneOf(*this); }

namespace effects {

// Makes a new object with the kind's defaults for the tag that opens a record; its settings are
// still to be loaded. The caller receives the only pointer to it. The comparison is by content,
// dollar signs included, so the tag must arrive without line end or blanks.
CEffect* CreateByCharEffect(std::string_view tag)
{
    if (tag == kSpin.tag)
        return new CSpinAS;
    if (tag == kBounce.tag)
        return new CBounceAS;
    if (tag == kSnake.tag)
        return new CSnakeAS;
    if (tag == kShake.tag)
        return new CShakeAS;
    if (tag == kDecode.tag)
        return new CDecodeAS;
    // Related kinds have tags of their own although they share a list, because the class decides
    // the folder and the defaults.
    if (tag == kFloatToCenter.tag)
        return new CFloatToCenterAS;
    if (tag == kTwirl1by1.tag)
        return new CTwirl1by1AS;
    if (tag == kFromADistance.tag)
        return new CFromADistanceAS;
    if (tag == kCartWheel.tag)
        return new CCartWheelAS;
    if (tag == kOpposingMotion.tag)
        return new COpposingMotionAS;
    if (tag == kFallForward.tag)
        return new CFallForwardAS;
    if (tag == kBlinds.tag)
        return new CBlindsAS;
    if (tag == kPunchWave.tag)
        return new CPunchWaveAS;
    if (tag == kStarburst.tag)
        return new CStarburstAS;
    if (tag == kVanish.tag)
        return new CVanishAS;
    if (tag == kRandom.tag)
        return new CRandomAS;
    if (tag == kWriteOn4.tag)
        return new CWriteOn4AS;
    if (tag == kSlideIn.tag)
        return new CSlideInAS;
    if (tag == kHighlight.tag)
        return new CHighlightAS;
    if (tag == kElastic.tag)
        return new CElasticAS;
    if (tag == kRainbow.tag)
        return new CRainbowAS;
    if (tag == kMatrix.tag)
        return new CMatrixAS;
    if (tag == kSpiralIn.tag)
        return new CSpiralInAS;
    if (tag == kDropIn.tag)
        return new CDropInAS;
    if (tag == kJigsaw.tag)
        return new CJigsawAS;
    if (tag == kJigsawTumble.tag)
        return new CJigsawTumbleAS;
    if (tag == kWriteOn1.tag)
        return new CWriteOn1AS;
    if (tag == kWriteOn2.tag)
        return new CWriteOn2AS;
    if (tag == kWriteOn3.tag)
        return new CWriteOn3AS;
    if (tag == kRipple.tag)
        return new CRippleAS;
    if (tag == kSimpleWriteOn.tag)
        return new CSimpleWriteOnAS;
    if (tag == kFallingLeaves.tag)
        return new CFallingLeavesAS;
    if (tag == kZoomIn.tag)
        return new CZoomInAS;
    if (tag == kTumbleIn.tag)
        return new CTumbleInAS;
    if (tag == kZoomOut.tag)
        return new CZoomOutAS;
    if (tag == kExplode.tag)
        return new CExplodeAS;
    if (tag == kTickerTape.tag)
        return new CTickerTapeAS;
    if (tag == kFlames.tag)
        return new CFlamesAS;
    if (tag == kRipples.tag)
        return new CRipplesAS;
    if (tag == kLightProjection.tag)
        return new CLightProjectionAS;
    // The tags of the user's scripts are built from the number in CMyMotionScriptAS::Save and have
    // no entry in a table, so they are spelled out here.
    if (tag == "$ms1$")
        return new CMotionScript1AS;
    if (tag == "$ms2$")
        return new CMotionScript2AS;
    if (tag == "$ms3$")
        return new CMotionScript3AS;
    if (tag == "$ms4$")
        return new CMotionScript4AS;
    if (tag == "$ms5$")
        return new CMotionScript5AS;
    // A tag that matches none of the kinds above is passed on, and the answer is returned
    // unchanged.
    return CreateLaterByCharEffect(tag);
}

}  // namespace effects
