#include <utility>

#include "format/zev/ReadingState.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/action/Action.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"

int CVKeyFrame::Save(CRecordWriter& writer, int toDocument)
{
    const CZevMovie* movie = writer.CurrentMovie();
    // The const accessors: a save makes no first state and no extras block.
    const auto& records = std::as_const(*this).Shapes();
    const CFrameSoundList& sounds = GetSoundList();
    // Empty slots never reach the file: the count and the records agree.
    int count = 0;
    for (int i = 0; i < records.GetSize(); ++i)
        if (records.GetAt(i))
            ++count;

    // What the reader refuses is not written.
    if (m_Tweens < -1 || m_Tweens > kMaxTweenCount) {
        writer.ReportProblem("CVKeyFrame: " + std::to_string(m_Tweens) + " tweens, more than a key frame holds");
        return 0;
    }
    // Each literal written on its own folds into the writer's quick way.
    if (IsGroup())
        writer.Tag("$gf$");
    else
        writer.Tag("$kf$");
    writer.Text("$n$", m_Name);
    // A frame copied out of its movie leaves its group behind.
    writer.Int("$g$", GetGroup() && movie && toDocument ? movie->FindKeyFrame(GetGroup()) : -1);
    writer.Int("$t$", m_Tweens);
    writer.Int("$tu$", m_TweenUnit);
    writer.Int("$sl$", GetSoundLoops());
    writer.Int("$ss$", GetSoundStream());
    writer.Int("$nsh$", count);
    for (int i = 0; i < sounds.GetSize(); ++i) {
        const CObject* sound = sounds.RawAt(i);
        int index = -1;
        if (movie)
            index = toDocument ? movie->m_Sounds.FindRaw(sound) : movie->m_SelectedSounds.FindRaw(sound);
        if (index < 0)
            return 0;
        writer.Int("$fs$", index);
    }
    for (int i = 0; i < GetActionList().GetSize(); ++i) {
        const auto* action = static_cast<const CAction*>(GetActionList().RawAt(i));
        if (!action->Save(writer)) {
            writer.ReportProblem(std::string("saving the actions of the key frame ") + m_Name);
            return 0;
        }
    }
    for (int i = 0; i < records.GetSize(); ++i)
        if (ShapeByFrame* record = records.GetAt(i))
            if (!record->Save(writer, toDocument))
                return 0;
    return writer.Ok() ? 1 : 0;
}

int CVKeyFrame::Load(CRecordReader& reader)
{
    reader.SetClass("CVKeyFrame");
    reader.State().m_FrameRecordCount = 0;
    const int version = reader.Version();

    if (!reader.Text(m_Name, "$n$", "$name$", "$name$"))
        return 0;

    int group = 0;
    if (!reader.Int(group, "$g$", "$group$", "$group$"))
        return 0;
    if (group != -1) {
        CZevMovie* movie = reader.CurrentMovie();
        CVKeyFrame* frame = movie && group >= 0 && group < movie->GetKeyFrameCount() ? movie->m_KeyFrames.GetAt(group) : nullptr;
        // A frame cannot enclose itself; the link must name another frame.
        if (!frame || frame == this)
            return reader.BadValue("$g$");
        SetGroup(frame);
    }

    if (!reader.Int(m_Tweens, "$t$", "$ntweens$", "$ntweens$"))
        return 0;
    // -1 takes the document's default.
    if (m_Tweens < -1 || m_Tweens > kMaxTweenCount)
        return reader.BadValue("$ntweens$");
    if (version < 43)
        m_TweenUnit = 0;
    else if (!reader.Int(m_TweenUnit, "$tu$"))
        return 0;
    int loops = GetSoundLoops();
    if (version > 12 && !reader.Int(loops, "$sl$"))
        return 0;
    // Mostly the default: the rarely set fields' block is not looked at.
    if (loops != GetSoundLoops())
        SetSoundLoops(loops);
    int stream = GetSoundStream();
    if (version > 38 && !reader.Bool(stream, "$ss$"))
        return 0;
    if (stream != GetSoundStream())
        SetSoundStream(stream);
    if (version > 34) {
        int count = 0;
        if (!reader.Int(count, "$nsh$"))
            return 0;
        if (count < 0 || count > kMaxRecordsPerKeyFrame)
            return reader.BadValue("$nsh$");
        reader.State().m_FrameRecordCount = count;
        reader.State().m_FrameRecordLine = reader.State().m_ReaderLine;
        // The count is a hint: it presizes only within the read's budget. A
        // frame without records gets its first state when an edit needs it.
        if (count > 0 && count > GetShapeCount() && reader.State().TakeSlots(count - GetShapeCount()))
            Shapes().SetSize(count);
    }
    return 1;
}
