// Play, stop, stop sounds and the button that only reacts to the mouse.
#include <ostream>

#include "format/swf/ExportSwf.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/action/ActionOutput.h"
#include "model/action/ActionSupport.h"
#include "model/DocumentHost.h"

using namespace action_support;

namespace {

// What differs between the three verbs.
struct Verb {
    // The three tags keep the frame, button and tell-target records of one verb apart in the saved
    // file. Changing one would make records saved before unreadable.
    const char* classTag;
    const char* buttonTag;
    const char* tellTargetTag;
    int code;  // the AVM1 action
    // Appended to the script as it stands, so it brings its own line end.
    const char* statement;
    const char* import;
    const char* listText;
    // The target's name is put straight after it, so it has to end in a space.
    const char* tellTargetPrefix;
    const char* shortName;
    // The HTML5 forms of play and stop; null for stop sounds.
    const char* ownFrame;
    // A tail for a call WriteHtml5FrameScript has begun. At frame 12 the text ".action({at:12" and
    // this tail give ".action({at:12, play:true});".
    const char* createJsFrame;
    const char* ownButton;
    // Unlike the frame tail, this one does not close the call; WriteHtml5ButtonScript adds "});"
    // itself.
    const char* createJsButton;
};

// In the short forms, -1 stands where CGoToFrame writes a target frame, and the last number is its
// stop flag: 0 plays, 1 stops. At frame 12 the result is ".gf2(12,-1,0);".
constexpr Verb kPlayVerb{"$plm$", "$bplm$", "$bplmtt$", 0x06, "play(); \r\n", "import flash.display.*; \r\n",
                         "Play movie", "Play movie in ", "play", ",-1,0);", ", play:true});", "-1,0",
                         ", play:true"};
constexpr Verb kStopVerb{"$stm$", "$bstm$", "$bstmtt$", 0x07, "stop(); \r\n", "import flash.display.*; \r\n",
                         "Stop movie", "Stop movie in ", "stop", ",-1,1);", ", stop:true});", "-1,1",
                         ", stop:true"};
// The four nulls tell the HTML5 writers to write nothing for this verb, so they must be tested
// before use.
constexpr Verb kStopSoundsVerb{"$sts$", "$bsts$", "$bststt$", 0x09, "SoundMixer.stopAll(); \r\n",
                               "import flash.media.*; \r\n", "Stop sounds", "Stop sounds in ", "stop sounds",
                               nullptr, nullptr, nullptr, nullptr};

// The kind number alone picks the row, so each constructor has to set the right one: it decides
// the tag, the action code and all texts. Any kind other than the two stops is treated as play.
const Verb& VerbOf(const CAction& action)
{
    switch (action.GetKind()) {
    case CAction::kStop: return kStopVerb;
    case CAction::kStopSounds: return kStopSoundsVerb;
    default: return kPlayVerb;
    }
}

const char* ClassName(const CAction& action) { return action.GetRuntimeClass(); }

bool Html5Style() { return InHtml5InterfaceStyle(); }

}  // namespace

CPlayMovie::CPlayMovie()
{
    m_nKind = kPlay;
    m_strName = "Play Movie";
}

CStopMovie::CStopMovie()
{
    // This number is what makes the shared methods save, write and name the action as a stop.
    m_nKind = kStop;
    m_strName = "Stop Movie";
}

CStopSounds::CStopSounds()
{
    m_nKind = kStopSounds;
    m_strName = "Stop Sounds";
}

CBtnPlayMovie::CBtnPlayMovie() = default;

CBtnStopMovie::CBtnStopMovie()
{
    m_nKind = kStop;
    m_strName = "Stop Movie";
}

CBtnStopSounds::CBtnStopSounds()
{
    m_nKind = kStopSounds;
    m_strName = "Stop Sounds";
}

CBtnPlayMovieTellTarget::CBtnPlayMovieTellTarget() { m_strName = "Play Movie with Tell Target"; }

CBtnStopMovieTellTarget::CBtnStopMovieTellTarget()
{
    m_nKind = kStop;
    m_strName = "Stop Movie with Tell Target";
}

CBtnStopSoundsTellTarget::CBtnStopSoundsTellTarget()
{
    m_nKind = kStopSounds;
    m_strName = "Stop Sounds";
}

// This kind has no row among the verbs; its own methods below do not call VerbOf.
CBtnMouseEvent::CBtnMouseEvent()
{
    m_nKind = kMouseEvent;
    m_strName = "Mouse Effect Only";
}

// ---- Frame kinds ----

int CPlayMovie::Save(CRecordWriter& writer) const
{
    writer.Tag(VerbOf(*this).classTag);
    return writer.Ok() ? 1 : 0;
}

// The record is only its tag, so there is nothing to read and the load succeeds. The class set on
// the reader is the object's actual one, as several kinds share this method.
int CPlayMovie::Load(CRecordReader& reader)
{
    reader.SetClass(ClassName(*this));
    return 1;
}

// Tests the name against the bare call, so a search for "play" is compared with "play();". Stop
// sounds never matches.
bool CPlayMovie::IsInScript(std::string_view name) const
{
    const int kind = GetKind();
    return kind != kStopSounds && ContainsWord(kind == kStop ? "stop();" : "play();", name);
}

void CPlayMovie::WriteSwfActions(CExportSwf& writer)
{
    // Each verb is a single code without operands, so no length follows it.
    if (!WritesNoAvm1(writer))
        writer.WriteUI8(VerbOf(*this).code);
}

void CPlayMovie::GetScriptText(std::string& out, const CZevMovie*) const { out += VerbOf(*this).statement; }

void CPlayMovie::GetAS3Imports(std::string& out) const { out += VerbOf(*this).import; }

void CPlayMovie::WriteHtml5FrameScript(const std::string& timeline, int frame, std::ostream& out, const CZevMovie*)
{
    const Verb& verb = VerbOf(*this);
    // True for stop sounds, which has no HTML5 form; the timeline then gets no line at all.
    if (!verb.ownFrame)
        return;
    if (GetActionOutput().m_OwnHtml5Runtime)
        out << timeline << ".gf2(" << frame << verb.ownFrame << "\n";
    else
        out << timeline << ".action({at:" << frame << verb.createJsFrame << "\n";
}

void CPlayMovie::GetListText(std::string& out) const { out = VerbOf(*this).listText; }

// ---- Button kinds ----

int CBtnPlayMovie::Save(CRecordWriter& writer) const
{
    // Only the tag tells the three button kinds apart in the file; the events are the whole
    // content.
    writer.Tag(VerbOf(*this).buttonTag);
    SaveEvents(writer);
    return writer.Ok() ? 1 : 0;
}

int CBtnPlayMovie::Load(CRecordReader& reader)
{
    reader.SetClass(ClassName(*this));
    return LoadEvents(reader);
}

// There is nothing to set for this action in the HTML5 interface style; in other styles it has
// parameters.
bool CBtnPlayMovie::HasParameters() const { return !Html5Style(); }

void CBtnPlayMovie::WriteSwfActions(CExportSwf& writer)
{
    if (WritesNoAvm1(writer))
        return;
    // The verb's code must lie between opening and closing, so that it runs only on the events the
    // record is opened with.
    OpenButtonRecord(writer, *this);
    writer.WriteUI8(VerbOf(*this).code);
    CloseButtonRecord(writer);
}

// Both forms end with the button's closing brackets written here. The mouse event is named only in
// the second; the first wraps a call on root in a function for the button's act().
void CBtnPlayMovie::WriteHtml5ButtonScript(const std::string& button, std::ostream& out)
{
    const Verb& verb = VerbOf(*this);
    if (!verb.ownButton)
        return;
    if (GetActionOutput().m_OwnHtml5Runtime)
        out << button << ".act(function(){ root.gf(" << verb.ownButton << "); });\n";
    else
        out << button << ".action({mouse:" << Html5MouseEvent(*this) << verb.createJsButton << "});\n";
}

void CBtnPlayMovie::GetListText(std::string& out) const { out = VerbOf(*this).listText + EventSuffix(); }

void CBtnPlayMovie::GetShortName(std::string& out) const { out = VerbOf(*this).shortName; }

// ---- Tell-target kinds ----

int CBtnPlayMovieTellTarget::Save(CRecordWriter& writer) const
{
    // The events come before the target here, whereas the other button records in these files put
    // their fields first. Load follows the same order.
    writer.Tag(VerbOf(*this).tellTargetTag);
    SaveEvents(writer);
    writer.Text("$tt$", m_strTarget);
    return writer.Ok() ? 1 : 0;
}

int CBtnPlayMovieTellTarget::Load(CRecordReader& reader)
{
    if (!LoadEvents(reader))
        return 0;
    // The three kinds share one message.
    reader.SetClass("CBtnPlayMovieTellTarget");
    return Reported(reader, reader.Text(m_strTarget, "$tt$") ? 1 : 0);
}

// Adds the target to what the base class copies, so every Clone that goes through CopyTo carries
// it along. A null destination is passed back without a target being set.
CAction* CBtnPlayMovieTellTarget::CopyTo(CAction* to) const
{
    CAction::CopyTo(to);
    if (to)
        to->SetTarget(m_strTarget);
    return to;
}

bool CBtnPlayMovieTellTarget::HasParameters() const { return !Html5Style(); }

void CBtnPlayMovieTellTarget::WriteSwfActions(CExportSwf& writer)
{
    if (WritesNoAvm1(writer))
        return;
    OpenButtonRecord(writer, *this);
    // The code after it acts on whatever target is current, so the target has to be set first; in
    // the other order the verb would reach the movie the button is in.
    writer.WriteActionSetTarget(m_strTarget);
    writer.WriteUI8(VerbOf(*this).code);
    CloseButtonRecord(writer);
}

void CBtnPlayMovieTellTarget::GetListText(std::string& out) const
{
    // With the target "clip" the stop verb gives "Stop movie in clip", followed by the events.
    out = VerbOf(*this).tellTargetPrefix + m_strTarget + EventSuffix();
}

// ---- Mouse event only ----

int CBtnMouseEvent::Save(CRecordWriter& writer) const
{
    writer.Tag("$me$");
    SaveEvents(writer);
    return writer.Ok() ? 1 : 0;
}

int CBtnMouseEvent::Load(CRecordReader& reader)
{
    reader.SetClass("CBtnMouseEvent");
    return LoadEvents(reader);
}

void CBtnMouseEvent::WriteSwfActions(CExportSwf& writer)
{
    if (WritesNoAvm1(writer))
        return;
    // The record is opened and closed with nothing between: the button gets its event conditions,
    // but no action runs on them.
    OpenButtonRecord(writer, *this);
    CloseButtonRecord(writer);
}

void CBtnMouseEvent::GetListText(std::string& out) const
{
    // NamesReleaseClick() decides how a release is worded. With no event set the text stays empty,
    // instead of a lone "On ".
    const std::string events = GetEventsText(NamesReleaseClick());
    out = events.empty() ? std::string() : "On " + events;
}
