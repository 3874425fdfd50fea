// Go to a key frame, the previous or the next frame; and the on-release
// records of older files.
#include <algorithm>
#include <ostream>

#include "format/swf/ExportSwf.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/action/ActionKinds.h"
#include "model/action/ActionOutput.h"
#include "model/action/ActionSupport.h"
#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"

using namespace action_support;

namespace {

// Picks the movie whose key frames are counted: the one given, else the one being written, else
// the document's current one. The result may still be null, and the helpers and texts that use it
// test for that.
const CZevMovie* MovieOr(const CZevMovie* movie)
{
    if (movie)
        return movie;
    if (const CZevMovie* written = GetActionOutput().m_Movie)
        return written;
    return GetDocumentHost().GetCurrentMovie();
}

// The 0-based frame where key frame `index` of `movie` starts: frame
// groups take no frame, a key frame itself and its in-betweens.
int FrameOffset(const CZevMovie* movie, int index)
{
    // With no movie there is nothing to count, and the target becomes the first frame.
    if (!movie)
        return 0;
    int frames = 0;
    // With tweens of 4 and 0, then a group, index 3 gives (4+1) + (0+1) + 0 = 6. An index past the
    // list stops at its end and gives the movie's full length; a negative one gives 0.
    for (int i = 0; i < index && i < movie->GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* frame = movie->GetKeyFrame(i); frame && !frame->IsGroup())
            frames += frame->GetTweens() + 1;
    return frames;
}

// Frames the SWF export writes before the main movie's own.
int LeadIn(const CZevMovie* movie) { return movie && movie->m_IsMainMovie ? GetActionOutput().m_LeadInFrames : 0; }

}  // namespace

CGoToFrame::CGoToFrame()
{
    m_nKind = kGoToFrame;
    m_strName = "Go To Frame";
}

// Kind and name come from the default constructor it delegates to. Clone passes all five fields
// through here, so a new field has to be added to this list as well.
CGoToFrame::CGoToFrame(bool stop, bool byKeyFrame, bool previous, bool next, int keyFrame) : CGoToFrame()
{
    m_bStop = stop;
    m_bByKeyFrame = byKeyFrame;
    m_bPrevious = previous;
    m_bNext = next;
    m_nKeyFrame = keyFrame;
}

// Leaves the tag to the caller, since the frame and the button record share these five fields.
// LoadFields reads them in the same order.
void CGoToFrame::SaveFields(CRecordWriter& writer) const
{
    writer.Int("$bf$", m_bByKeyFrame);
    writer.Int("$st$", m_bStop);
    writer.Int("$bp$", m_bPrevious);
    writer.Int("$bn$", m_bNext);
    writer.Int("$kf$", m_nKeyFrame);
}

// Each read runs only if the one before it succeeded, so after a failure the remaining fields keep
// their values.
int CGoToFrame::LoadFields(CRecordReader& reader)
{
    reader.SetClass("CGoToFrame");
    return reader.Bool(m_bByKeyFrame, "$bf$") && reader.Bool(m_bStop, "$st$") && reader.Bool(m_bPrevious, "$bp$") &&
           reader.Bool(m_bNext, "$bn$") && reader.Int(m_nKeyFrame, "$kf$");
}

int CGoToFrame::Save(CRecordWriter& writer) const
{
    writer.Tag("$go$");
    SaveFields(writer);
    return writer.Ok() ? 1 : 0;
}

int CGoToFrame::Load(CRecordReader& reader) { return LoadFields(reader); }

CAction* CGoToFrame::Clone() const
{
    return CopyTo(new CGoToFrame(m_bStop, m_bByKeyFrame, m_bPrevious, m_bNext, m_nKeyFrame));
}

void CGoToFrame::WriteBytes(CExportSwf& writer) const
{
    // The three flags are tested in a fixed order: key frame first, then previous, then next. The
    // script and list texts use the same order. With none set, no bytes are written.
    if (m_bByKeyFrame) {
        // Null is passed on purpose: the bytes belong to the movie being written, which MovieOr
        // then finds in the output state.
        const CZevMovie* movie = MovieOr(nullptr);
        writer.WriteUI8(0x81);
        writer.WriteUI16(2);
        // The action counts frames from 0, so no 1 is added here, unlike in GetScriptText. An
        // offset of 6 with one lead-in frame gives 7. The operand has two bytes, as the length
        // before it says, hence the mask.
        writer.WriteUI16((FrameOffset(movie, m_nKeyFrame) + LeadIn(movie)) & 0xFFFF);
        // Jumping to a frame leaves the movie stopped there, so going on needs the play action
        // after it.
        if (!m_bStop)
            writer.WriteUI8(0x06);
    } else if (m_bPrevious) {
        writer.WriteUI8(0x05);
    } else if (m_bNext) {
        writer.WriteUI8(0x04);
    }
}

void CGoToFrame::WriteSwfActions(CExportSwf& writer)
{
    if (!WritesNoAvm1(writer))
        WriteBytes(writer);
}

void CGoToFrame::GetScriptText(std::string& out, const CZevMovie* movie) const
{
    if (m_bByKeyFrame) {
        const CZevMovie* own = MovieOr(movie);
        const CDocumentHost& host = GetDocumentHost();
        const char* call = m_bStop ? "gotoAndStop(" : "gotoAndPlay(";
        // The scene form is used only for the main movie, during its export, when there is more
        // than one scene. In other cases the frame is counted over the whole movie.
        if (host.GetSceneCount() > 1 && GetActionOutput().m_ExportingMainMovie && own && own->m_IsMainMovie) {
            // The frame within its scene, the scene by name.
            const int scene = std::max(host.FindSceneOfFrame(m_nKeyFrame), 0);
            const int start = host.GetSceneStartFrame(scene);
            // Script frames count from 1, and the lead-in frames belong to the first scene alone.
            // A target at offset 12 in a scene that starts at offset 10 gives 12 - 10 + 0 + 1 = 3,
            // written as gotoAndStop(3,'name').
            const int n = FrameOffset(own, m_nKeyFrame) - FrameOffset(own, start) + (scene == 0 ? LeadIn(own) : 0) + 1;
            out += call + std::to_string(n) + ",'" + EscapeLiteral(host.GetSceneName(scene)) + "'); \r\n";
            return;
        }
        // Counted over the whole movie: offset 6 with one lead-in frame gives 6 + 1 + 1 = 8.
        const int n = FrameOffset(own, m_nKeyFrame) + LeadIn(own) + 1;
        out += call + std::to_string(n) + "); \r\n";
    } else if (m_bPrevious) {
        out += "prevFrame(); \r\n";
    } else if (m_bNext) {
        out += "nextFrame(); \r\n";
    }
}

void CGoToFrame::WriteHtml5FrameScript(const std::string& timeline, int frame, std::ostream& out,
                                       const CZevMovie* movie)
{
    // HTML5 timelines count from 0 and have no lead-in frames, so the offset is used as it is. The
    // parameter frame is something else: the place on the timeline where the action sits.
    const int target = FrameOffset(MovieOr(movie), m_nKeyFrame);
    if (GetActionOutput().m_OwnHtml5Runtime)
        out << timeline << ".gf2(" << frame << "," << target << (m_bStop ? ",1" : ",0") << ");\n";
    else
        out << timeline << ".action({at:" << frame << ", gotoframe:" << target
            << (m_bStop ? ", stop:true});" : ", play:true});") << "\n";
}

// Shared by the list and the overview texts of both kinds. It may change the stored target, so
// asking for the text is not free of effects.
std::string CGoToFrame::TextFor(const CZevMovie* movie) const
{
    if (m_bByKeyFrame) {
        const CZevMovie* own = MovieOr(movie);
        // With no movie, or one without key frames, the count is 0; the target is then left alone
        // and the label below is built from its number.
        const int count = own ? own->GetKeyFrameCount() : 0;
        // A target past the list names the last key frame, and goes there
        // from then on (actions are never made const, only shown through a
        // const path).
        const int index = count > 0 && m_nKeyFrame >= count ? count - 1 : m_nKeyFrame;
        const_cast<CGoToFrame*>(this)->m_nKeyFrame = index;
        // With scenes, the number counts within the scene, which is named.
        const CDocumentHost& host = GetDocumentHost();
        // Scene numbers are shown only if the host uses them and there is more than one scene;
        // otherwise the number counts through the whole list.
        const bool scenes = host.UsesSceneFrames() && host.GetSceneCount() > 1;
        const int scene = scenes ? std::max(host.FindSceneOfFrame(index), 0) : 0;
        // Shown from 1: index 7 in a scene that starts at key frame 5 gives 7 - 5 + 1 = 3.
        const int number = index - (scenes ? host.GetSceneStartFrame(scene) : 0) + 1;
        std::string label;
        // The key frame makes its own label. Where the index lies outside the list or the movie is
        // missing, a plain "Key frame 3" stands in.
        if (CVKeyFrame* frame = own && index >= 0 && index < count ? own->GetKeyFrame(index) : nullptr)
            frame->GetNumberLabel(label, number, true);
        else
            label = "Key frame " + std::to_string(number);
        if (scenes)
            label += " [" + host.GetSceneName(scene) + "]";
        return "Go to " + label + (m_bStop ? " and stop" : " and play");
    }
    if (m_bPrevious)
        return "Go to previous frame";
    if (m_bNext)
        return "Go to next frame";
    return {};
}

void CGoToFrame::GetListText(std::string& out) const { out = TextFor(nullptr); }

void CGoToFrame::GetOverviewText(std::string& out, const CZevMovie* movie) const { out = TextFor(movie); }

// Follows the target after the key frames were reordered. Each frame's m_Index must still hold its
// old number here, because that is what the stored target is compared with.
void CGoToFrame::RemapTargetFrame(const CZevMovie& movie)
{
    if (!m_bByKeyFrame)
        return;
    const int count = movie.GetKeyFrameCount();
    for (int i = 0; i < count; ++i)
        if (const CVKeyFrame* frame = movie.GetKeyFrame(i); frame && frame->m_Index == m_nKeyFrame) {
            m_nKeyFrame = i;
            // Without this break, the new number would be compared with the old numbers of the
            // later frames. A target moved from 4 to 2 would move again at a later frame whose
            // m_Index is 2.
            break;
        }
    // If the target frame is gone and its number lies past the list, the last key frame takes its
    // place, or 0 when the list is empty.
    if (m_nKeyFrame > count - 1)
        m_nKeyFrame = count > 0 ? count - 1 : 0;
}

// Targets behind the removed frame move up with their frame. A target on the removed frame itself
// goes to the one before: removing 3 turns a target of 3 into 2, and 0 stays 0.
void CGoToFrame::OnFrameRemoved(int index)
{
    if (m_bByKeyFrame && m_nKeyFrame >= index)
        m_nKeyFrame = m_nKeyFrame > 0 ? m_nKeyFrame - 1 : 0;
}

// ---- Button kind ----

int CBtnGoToFrame::Save(CRecordWriter& writer) const
{
    writer.Tag("$bgo$");
    SaveFields(writer);
    SaveEvents(writer);
    return writer.Ok() ? 1 : 0;
}

// The events come after the five fields in the record and are read only if those loaded.
int CBtnGoToFrame::Load(CRecordReader& reader) { return LoadFields(reader) && LoadEvents(reader); }

CAction* CBtnGoToFrame::Clone() const
{
    return CopyTo(new CBtnGoToFrame(m_bStop, m_bByKeyFrame, m_bPrevious, m_bNext, m_nKeyFrame));
}

void CBtnGoToFrame::WriteSwfActions(CExportSwf& writer)
{
    if (WritesNoAvm1(writer))
        return;
    OpenButtonRecord(writer, *this);
    WriteBytes(writer);
    CloseButtonRecord(writer);
}

// The target is the 0-based offset again. Only the second form names the mouse event; the first
// hands a function to the button's act().
void CBtnGoToFrame::WriteHtml5ButtonScript(const std::string& button, std::ostream& out)
{
    const int target = FrameOffset(MovieOr(nullptr), m_nKeyFrame);
    if (GetActionOutput().m_OwnHtml5Runtime)
        out << button << ".act(function(){ root.gf(" << target << (m_bStop ? ",1" : ",0") << "); });\n";
    else
        out << button << ".action({mouse:" << Html5MouseEvent(*this) << ", gotoframe:" << target
            << (m_bStop ? ", stop:true" : ", play:true") << "});\n";
}

void CBtnGoToFrame::GetListText(std::string& out) const { out = TextFor(nullptr) + EventSuffix(); }

void CBtnGoToFrame::GetOverviewText(std::string& out, const CZevMovie* movie) const
{
    out = TextFor(movie) + EventSuffix();
}

// Names the sort of jump without its number, and is empty when none of the three flags is set.
void CBtnGoToFrame::GetShortName(std::string& out) const
{
    out = m_bByKeyFrame ? "go to frame" : m_bPrevious ? "previous frame" : m_bNext ? "next frame" : "";
}

// ---- Older records ----

int CPlayOnRelease::Load(CRecordReader& reader)
{
    reader.SetClass("CPlayOnRelease");
    m_bRelease = 1;
    return 1;
}

int CStopOnRelease::Load(CRecordReader& reader)
{
    reader.SetClass("CStopOnRelease");
    m_bRelease = 1;
    return 1;
}

int CGoToUrlOnRelease::Load(CRecordReader& reader)
{
    // The release flag is set before the address is read, so it holds even if LoadUrl fails.
    m_bRelease = 1;
    return LoadUrl(reader, "CGoToUrlOnRelease");
}
