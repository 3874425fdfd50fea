/*
 * Turns the document's timelines into SWF tags. WriteSwfBody walks one timeline frame by frame,
 * while the sprite, button and library functions choose which timelines it walks and give them
 * their character ids. A clip takes two passes over its timeline: its definitions go out at the
 * top level, then its control tags inside DefineSprite, where SWF allows no definition tags.
 * Export ids kept on sounds, pictures and fonts, and visited marks kept on nested movies, stop a
 * second definition. Failures travel up as SwfStatus, and the id counter is passed by reference
 * through the calls.
 */
#include "export/swf/SwfMovieWriter.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "document/ZevDoc.h"
#include "export/swf/BitmapTags.h"
#include "export/swf/ComponentStyleScript.h"
#include "export/swf/PlacementTags.h"
#include "export/swf/PreloaderBar.h"
#include "export/swf/SwfScriptActions.h"
#include "format/swf/ExportSwf.h"
#include "format/swf/SwfRecords.h"
#include "model/action/Action.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/ShapeFont.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/movie/FrameGroup.h"
#include "model/tween/TweenBuild.h"
#include "model/tween/TweenFrameIndex.h"
#include "model/tween/TweenShape.h"
#include "model/movie/MovieTree.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/sound/SwfSound.h"
#include "platform/Folders.h"
#include "render/surface/DibSurface.h"
#include "platform/Resources.h"
#include "ExportStrings.h"
#include "resource.h"
#include "script/avm1/Avm1Codes.h"
#include "script/avm1/Avm1ScriptMovie.h"

using namespace avm1code;

namespace {

// The ActionScript string literal of a text: quotes and backslashes escaped,
// line breaks written as escapes.
std::string QuoteScriptString(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        // Other characters, the bytes of multi-byte text among them, pass through unchanged.
        default: out += c;
        }
    }
    return out + "\"";
}

// Accepts ASCII-style names of letters, digits, underscores and dollar signs that do not start
// with a digit: clip_1 passes, while 1clip, my-clip and an empty name fail. BuildVideoScript
// relies on this before it pastes a name into script code.
bool IsIdentifier(const std::string& name)
{
    if (name.empty() || (std::isdigit(static_cast<unsigned char>(name[0]))))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters because isalnum is undefined for a negative char, which bytes above 127
        // can be.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
    });
}

// _global.trace = function (message) { Trace(message); }
void WriteGlobalTracePrelude(CExportSwf& w)
{
    // Players before 6 have no _global: the main timeline's function, as the
    // script tests' movies define it.
    if (w.m_Version < 6) {
        WriteTracePrelude(w);
        return;
    }
    // SetMember pops the value, then the member name, then the object, so they go on the stack the
    // other way round: the _global object, the name, and the function last.
    w.PushString("_global");
    w.WriteUI8(kGetVariable);
    w.PushString("trace");
    WriteTraceFunction(w, "");
    w.WriteUI8(kSetMember);
}

}  // namespace

CSwfMovieWriter::CSwfMovieWriter(CZevDoc& doc, CExportSwf& writer) : m_Doc(doc), m_Writer(writer) {}

// A null entry, a frame left out of play and a frame group all count as not written. FrameSlots
// drops the slots that fail this test, so the frame counts and the frames written rest on the same
// rule.
bool CSwfMovieWriter::IsWrittenFrame(const CVKeyFrame* frame)
{
    return frame && !frame->m_ExcludedFromPlay && !dynamic_cast<const CFrameGroup*>(frame);
}

// Ends the export after a failure. The general message is told just when the writer has no failure
// recorded yet, so an error that passes through several callers on its way up does not pile up
// messages. The writer is aborted in either case.
SwfStatus CSwfMovieWriter::Fail(const SwfStatus& cause)
{
    // A failure the writer recorded already was told with its own text.
    if (!m_Writer.Failed()) {
        m_Told.push_back(platform::LoadString(IDS_SWF_NOT_CREATED));
        m_Writer.Fail();
    }
    m_Writer.Abort(1);
    // A cause with its own text is handed on unchanged; one without text gives way to the writer's
    // own status.
    if (!cause && !cause.Text().empty())
        return cause;
    return Written();
}

// Writes an action tag holding a single Stop. In a pass that writes no control tags the call does
// nothing, so callers can pass their flag straight in.
void CSwfMovieWriter::WriteStopAction(bool controls)
{
    if (!controls)
        return;
    m_Writer.BeginDoAction();
    m_Writer.WriteUI8(kStop);
    m_Writer.EndActionTag();
}

// Lists the frames to write as pairs of a key frame and an output frame, either of which may be
// null but not both. Output frames can stand alone, be laid over the key frames from an offset on,
// or be ignored when neither mode is set.
std::vector<CSwfMovieWriter::FrameSlot> CSwfMovieWriter::FrameSlots(const CZevMovie& movie)
{
    // Holds positions in the full key frame list, with groups and null entries passed over. Key
    // frames left out of play stay in at this point, so they still take up a place and the output
    // frames laid over the timeline do not shift.
    std::vector<int> keys;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i); frame && !dynamic_cast<const CFrameGroup*>(frame))
            keys.push_back(i);
    const int outputs = movie.GetOutputFrameCount();
    const bool only = outputs > 0 && movie.m_OutputMode;
    const bool appended = outputs > 0 && !only && movie.m_OutputOverlay;
    // A negative offset is treated as 0.
    const int start = appended ? std::max(0, movie.m_OutputFrameOffset) : 0;
    const int keyCount = only ? 0 : static_cast<int>(keys.size());
    // In overlay mode the output frames may run past the last key frame. With 5 key frames and 3
    // output frames from offset 4, the count is max(5, 7) = 7: frame 4 has both halves, and frames
    // 5 and 6 have an output frame alone.
    const int count = only ? outputs : appended ? std::max(keyCount, outputs + start) : keyCount;
    std::vector<FrameSlot> slots;
    for (int f = 0; f < count; ++f) {
        FrameSlot slot;
        if (f < keyCount) {
            slot.keyIndex = keys[static_cast<size_t>(f)];
            slot.key = movie.m_KeyFrames.GetAt(slot.keyIndex);
        }
        if ((only || appended) && f - start >= 0 && f - start < outputs) {
            slot.outputIndex = f - start;
            slot.output = movie.m_OutputFrames.GetAt(slot.outputIndex);
        }
        // A frame left out of play writes nothing, not even its ShowFrame.
        if ((slot.key && !IsWrittenFrame(slot.key)) || (slot.output && !IsWrittenFrame(slot.output)) ||
            (!slot.key && !slot.output))
            continue;
        // One half left out of play drops the whole slot, so an output frame over such a key frame
        // is not written either.
        slots.push_back(slot);
    }
    return slots;
}

int CSwfMovieWriter::SwfFrameCount(const CZevMovie& movie) const
{
    return CountSwfFrames(FrameSlots(movie));
}

// Gives each slot one SWF frame plus its in-betweens, with the output frame's number taking
// precedence. The last slot gets exactly one, as no frame follows to tween towards: slots with 4,
// 0 and 3 in-betweens give 5 + 1 + 1 = 7. The result must match the ShowFrame tags of
// WriteSwfBody's frame loop, because DefineSprite states it ahead of the clip's contents.
int CSwfMovieWriter::CountSwfFrames(const std::vector<FrameSlot>& slots)
{
    int count = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        // One of the two is set, since FrameSlots keeps no slot with both halves null.
        const CVKeyFrame* frame = slots[i].output ? slots[i].output : slots[i].key;
        count += i + 1 == slots.size() ? 1 : std::max(0, frame->GetTweens()) + 1;
    }
    return count;
}

// Builds the in-betweens of one output frame into the given list. Its neighbours are taken from
// the output frames alone, not from the key frames it may lie over.
void CSwfMovieWriter::BuildOutputFrameTweens(const CZevMovie& movie, int index, int count, CFrameTweens& tweens)
{
    CVKeyFrame* frame = movie.m_OutputFrames.GetAt(index);
    if (!frame)
        return;
    const int outputs = movie.GetOutputFrameCount();
    TweenBuildContext context;
    context.document = &m_Doc;
    context.movie = &movie;
    context.tweens = &tweens;
    context.keyFrame = frame;
    context.mainWindowOption = m_TweenOptions.mainWindowOption;
    context.tweenOption = m_TweenOptions.tweenOption;
    context.count = count;
    // Three neighbours on each side are offered, with null beyond the ends. For index 1 of 4
    // output frames, next is 2, 3 and null, and previous is 0, null and null.
    for (int k = 0; k < 3; ++k) {
        const int after = index + 1 + k, ahead = index - 1 - k;
        context.next[k] = after < outputs ? movie.m_OutputFrames.GetAt(after) : nullptr;
        context.previous[k] = ahead >= 0 ? movie.m_OutputFrames.GetAt(ahead) : nullptr;
        // The third frame ahead is passed with a count of 0, unlike the third one back.
        context.nextCounts[k] = context.next[k] && k < 2 ? context.next[k]->GetTweens() : 0;
        context.previousCounts[k] = context.previous[k] ? context.previous[k]->GetTweens() : 0;
    }
    frame->ResolveMasks(0);
    // Records of jQuery shapes are left out of the export.
    for (ShapeByFrame* record : frame->CurrentShapes())
        if (record && !(record->GetShape() && record->GetShape()->IsJQuery()))
            record->BuildTweens(context);
}

// Writes one timeline, in full or just the half that the pass asks for. The set-up and the frame
// loop run in either case, and the pass decides which tags come out, so a change that takes ids or
// alters the timeline must hold up when WrapAsSprite runs the body a second time.
SwfStatus CSwfMovieWriter::WriteSwfBody(CZevMovie& movie, CShapeParent* sprite, int& nextId, int purge, int preloader,
                                  int textFormat, const SwfBodyPass& pass)
{
    // Nested bodies take the flag from their own call; this one's is back after.
    struct KeepTextFormat {
        // Held by reference, so the destructor puts the saved value back into the member itself on
        // each of the many early returns below.
        int& flag;
        int saved;
        ~KeepTextFormat() { flag = saved; }
    } keepTextFormat{m_TextFormat, m_TextFormat};
    m_TextFormat = textFormat;
    m_Doc.m_ExportMode = 7;
    const bool defs = pass.WritesDefinitions(), controls = pass.WritesControlTags();
    // The main movie counts as main just while it is not being written as the inside of a sprite.
    // Progress, preludes, init actions and the end padding hang on this flag.
    const bool isMain = &movie == m_Doc.GetMovie() && !pass.spriteBody;
    const bool writeMedia = m_Doc.m_LoadFirst || pass.spriteBody;

    // Set-up: definitions in level order (or without the unused ones).
    if (purge)
        movie.PurgeUnusedDefinitions();
    else if (!movie.SortShapeParentsByLevel()) {
        movie.RecomputeLevels();
        movie.SortShapeParentsByLevel();
    }

    // Media of the timeline, defined first when asked to. Ogg sounds and
    // sounds only ever streamed are not event sounds.
    if (writeMedia) {
        for (int i = 0; i < movie.GetSoundCount(); ++i) {
            CSwfSound* sound = movie.GetSound(i);
            if (!sound || sound->IsOgg() || IsStreamOnly(movie, *sound))
                continue;
            // The id is taken before the pass is looked at, so the counter moves on by the same
            // amount here whether or not the sound is really defined.
            ++nextId;
            if (SwfStatus done = defs ? ExportSound(nextId, sound, false) : SwfStatus{}; !done)
                return done;
        }
        for (int i = 0; i < movie.GetShapeBitmapCount(); ++i) {
            // A picture that is already defined or merged with another still uses up an id. SWF
            // ids have to be unique but not consecutive, so the gap does no harm.
            ++nextId;
            if (SwfStatus done = defs ? ExportBitmap(nextId, movie.GetShapeBitmap(i)) : SwfStatus{}; !done)
                return done;
        }
        for (int i = 0; i < movie.GetShapeFontCount(); ++i) {
            // A font kept only for Undo has no text in the movie.
            if (movie.FontOnlyForUndo(movie.GetShapeFont(i)))
                continue;
            ++nextId;
            if (SwfStatus done = defs ? ExportFont(nextId, movie.GetShapeFont(i)) : SwfStatus{}; !done)
                return done;
        }
    }

    // Taken after the set-up above, which may purge definitions or reorder them.
    const std::vector<FrameSlot> slots = FrameSlots(movie);
    // The key frames stay as they are while their frames are written, so
    // their builds share one index.
    const CTweenFrameIndex tweenFrames(movie);
    FrameTweenOptions tweenOptions = m_TweenOptions;
    tweenOptions.frameIndex = &tweenFrames;
    CSwfActionWriter::TimelineScope timeline(movie);
    // Has to agree with the rule by which FrameSlots lets output frames stand alone, because the
    // slots then carry no key frame.
    const bool outputsOnly = movie.GetOutputFrameCount() > 0 && movie.m_OutputMode;
    CSwfActionWriter scripts(m_Writer, m_Writer.m_Version, m_Skipped);
    scripts.m_LeadInFrames = m_LeadInFrames;
    // Gathers the clip's parameter declarations and frame scripts, each ended by a line break so
    // that two scripts cannot run together. AS2 components and buttons get none.
    std::string spriteScript;
    if (sprite && !sprite->IsComponentAS2() && !sprite->IsButton()) {
        // The clip's parameters are declared before its own script reads them.
        if (const auto* clip = dynamic_cast<const CShapeSprite*>(sprite))
            for (const auto& parameter : clip->m_Parameters)
                spriteScript += parameter->GetScriptDeclaration() + "\r\n";
        for (int a = 0; a < sprite->GetActionCount(); ++a)
            if (const CAction* action = sprite->GetActionAt(a))
                if (CSwfActionWriter::IsFrameScript(*action))
                    spriteScript += *CSwfActionWriter::ScriptText(*action) + "\r\n";
    }
    BodyState state;
    state.movie = &movie;
    state.spriteBody = pass.spriteBody;
    // Two routes lead to button states: WriteNestedSprites passes the button itself, while
    // ExportAsButton has no definition to pass and sets the member flag instead.
    state.buttonStates = m_WritingButtonStates || (sprite && sprite->IsButton());
    // Coordinates inside a sprite are relative to the sprite, so the movie's origin applies just
    // to what is written outside one.
    state.originX = pass.spriteBody ? 0 : m_OriginX;
    state.originY = pass.spriteBody ? 0 : m_OriginY;
    ComputeExportDepths(movie, state);
    // Filters that run over a schedule spread it over the frames their
    // definition is shown in.
    movie.ComputeFilterFrameSpans();
    // Rotation centres and the frame counts of ending effects, over the
    // frames this body writes.
    movie.FindRotationCentres(outputsOnly ? 1 : 0);
    movie.CountEffectFrames(outputsOnly ? 1 : 0);
    // Transitions and turns run over the frames their definition shows in:
    // output frames count among themselves, key frames among theirs.
    if (outputsOnly || (movie.GetOutputFrameCount() > 0 && movie.m_OutputOverlay))
        movie.NumberAppearances(CZevMovie::kEveryFrame, 1);
    if (!outputsOnly)
        movie.NumberAppearances(CZevMovie::kEveryFrame, 0);
    // The background picture takes depth 1 under everything the main movie
    // places; a clip's body only takes its two ids.
    const bool background = !preloader && HasBackgroundImage();
    if (background && isMain)
        state.backgroundOffset = 1;
    const int frameCount = static_cast<int>(slots.size());
    int swfFrames = 0;
    // Covers the frames of the loop below. The frames added after the loop are not reported as
    // progress.
    const int progressTotal = isMain ? CountSwfFrames(slots) : 0;
    // Each frame's plans, filled again frame after frame.
    std::vector<ObjectPlan> plans;

    for (int n = 0; n < frameCount; ++n) {
        const FrameSlot& slot = slots[static_cast<size_t>(n)];
        // The frame whose prelude is written in full: the key frame, or the
        // output frame when output frames stand alone.
        CVKeyFrame* frame = slot.key ? slot.key : slot.output;
        const bool isLast = n + 1 == frameCount;

        // In overlay mode the labels come from the key frames, so an output frame past the last
        // key frame writes none.
        std::string label;
        frame->GetName(label);
        if (!label.empty() && controls && (slot.key || outputsOnly))
            m_Writer.WriteFrameLabel(label);
        // Action tags of one SWF frame run in the order they are written. The trace function, the
        // component classes, the style script and the video script therefore come ahead of the
        // frame's own scripts, which may use them.
        if (isMain && n == 0 && m_TracePrelude && !m_As3 && controls && !preloader) {
            m_Writer.BeginDoAction();
            WriteGlobalTracePrelude(m_Writer);
            m_Writer.EndActionTag();
        }
        if (isMain && n == 0 && !preloader && controls && !m_As3 && UsesComponentLibrary(movie)) {
            // The built-in component classes, ahead of every frame script.
            m_Writer.BeginDoAction();
            // The merged component movies and the run-time classes compiled next share one action
            // tag.
            m_Writer.MergeComponentMovies((platform::ProgramFolder() / "Bin").string());
            if (const std::string runtime = PlainComponentClasses(); !runtime.empty())
                if (SwfStatus done = scripts.CompileScriptText(runtime); !done)
                    return Fail(done);
            m_Writer.EndActionTag();
        }
        // One frame script makes the style object, gives it the look of the
        // components placed without a library clip, and turns their
        // placeholders into the run-time classes' instances. Like the video
        // script after it, it is an action tag of the timeline: a clip's
        // definitions pass at the top level writes neither.
        if (std::string styleScript = "myStyle = new VStyleFormat();\r\n";
            controls && !m_As3 && !preloader && slot.key) {
            const bool styled = BuildStyleScript(movie, styleScript, slot.keyIndex);
            // The conversion script stands first in the condition so that it is built even when
            // the style part has already asked for the tag; the other way round, the short circuit
            // would skip it and leave the placeholders as they are.
            if (BuildConversionScript(movie, styleScript, slot.keyIndex) || styled) {
                m_Writer.BeginDoAction();
                if (SwfStatus done = scripts.CompileScriptText(styleScript); !done)
                    return Fail(done);
                m_Writer.EndActionTag();
            }
        }
        // Yields a script for the first key frame of a video timeline and for no other frame.
        if (std::string videoScript;
            controls && !m_As3 && slot.key && BuildVideoScript(movie, videoScript, slot.keyIndex)) {
            m_Writer.BeginDoAction();
            if (SwfStatus done = scripts.CompileScriptText(videoScript); !done)
                return Fail(done);
            m_Writer.EndActionTag();
        }
        // The clip's own script runs first, with the first script action of
        // frame 1, or alone when the frame has none.
        std::vector<CAction*> actions;
        // Collected into one list so that a key frame and the output frame over it share a single
        // action tag, the key frame's actions first.
        for (int a = 0; a < frame->GetActionCount(); ++a)
            actions.push_back(frame->GetActionAt(a));
        // An output frame over a key frame adds its actions to the key's.
        if (slot.key && slot.output)
            for (int a = 0; a < slot.output->GetActionCount(); ++a)
                actions.push_back(slot.output->GetActionAt(a));
        // Matters when the first frame has no actions at all: without this flag no tag would be
        // opened and the clip's own script would be lost.
        const bool carriesScript =
            n == 0 && !spriteScript.empty() && (slot.key || outputsOnly) &&
            std::none_of(actions.begin(), actions.end(),
                         [](const CAction* a) { return a && CSwfActionWriter::IsFrameScript(*a); });
        if (controls && !m_As3 && (!actions.empty() || carriesScript)) {
            m_Writer.BeginDoAction();
            // The number is the place among the written frames, so frames left out of play do not
            // count: with the second of four key frames excluded, the third is named key frame 2.
            scripts.SetWhere("key frame " + std::to_string(n + 1) +
                             (sprite ? " of movie clip \"" + sprite->Name() + "\"" : std::string(" of the main movie")));
            if (SwfStatus done = scripts.WriteFrameActions(actions, n == 0 ? spriteScript : std::string()); !done)
                return Fail(done);
            m_Writer.EndActionTag();
        }
        if (slot.key || outputsOnly)
            if (SwfStatus done = WriteFrameSound(movie, *frame, nextId, pass, writeMedia); !done)
                return Fail(done);
        // Key frames left out of play count here, so two key frames of which one is excluded are
        // not a single frame and get no Stop.
        const int single = outputsOnly ? frameCount : movie.GetKeyFrameCount();
        if (isMain && n == 0 && single == 1 && m_Doc.m_StopSingleKeyFrame && !m_As3)
            WriteStopAction(controls);
        // The tag calls above are not checked one by one, so a failure the writer has recorded
        // meanwhile is picked up here.
        if (SwfStatus done = Written(); !done)
            return Fail(done);

        // An output frame's in-betweens replace the key frame's.
        const int tweens = isLast ? 0 : std::max(0, (slot.output ? slot.output : frame)->GetTweens());
        CFrameTweens frameTweens;
        if (slot.key)
            frameTweens =
                movie.BuildFrameTweens(tweenFrames.GetFrameNumberOfKeyFrame(slot.keyIndex), tweenOptions);
        // Comes after the key frame's build, which assigns the whole list and would wipe out what
        // the output frame had put there.
        if (slot.output)
            BuildOutputFrameTweens(movie, slot.outputIndex, tweens, frameTweens);
        // With media not defined up front, what this frame needs is defined now, ahead of the
        // shapes that refer to it: SWF requires a definition to come before its use.
        if (!writeMedia)
            if (SwfStatus done = DefineFrameMedia(frameTweens, nextId, pass); !done)
                return Fail(done);
        // Clips held back by ExportAllSprites are defined just ahead of the first frame that shows
        // them, which spreads the definitions over the stream.
        if (isMain && !preloader && m_Doc.m_SpriteDefsPending)
            if (SwfStatus done = DefinePendingSprites(frameTweens, nextId); !done)
                return Fail(done);
        const bool sceneStarts = isMain && slot.key && slot.keyIndex >= 1 && m_Doc.IsSceneStartFrame(slot.keyIndex);
        if (SwfStatus done =
                PlanFrameObjects(movie, frameTweens, state, n > 0 ? &slots[static_cast<size_t>(n) - 1] : nullptr, n,
                                 tweens, isLast, sceneStarts, plans);
            !done)
            return Fail(done);
        // Removals go out ahead of the placements, so that a depth they free can be taken again
        // within the same SWF frame.
        for (const ObjectPlan& plan : plans)
            if (plan.removeFirst)
                RemoveObject(state, plan, controls);
        // Step 0 is the frame itself and the others are its in-betweens, one ShowFrame for each: 4
        // in-betweens make 5 SWF frames, as CountSwfFrames reckons.
        for (int s = 0; s <= tweens; ++s) {
            // Streamed sound is cut into one portion per SWF frame, so its blocks are written at
            // each step and not once per key frame.
            if (controls)
                m_Writer.WriteSoundStreamBlocks();
            if (n == 0 && s == 0 && background)
                if (SwfStatus done = WriteBackgroundImage(state, nextId, isMain); !done)
                    return Fail(done);
            // A preloader movie shows the loading progress above its own depths.
            if (n == 0 && s == 0 && preloader && !pass.spriteBody && controls) {
                // Finds the highest depth that the timeline's definitions can take, with one more
                // for a scroll bar. Stored depth 7, an offset of 0 and a scroll bar give 7 + 0 + 1
                // + 1 = 9.
                int top = state.backgroundOffset;
                for (const auto& [definition, marks] : state.marks)
                    top = std::max(top, marks.depth + state.backgroundOffset + 1 + (definition->HasScrollBar() ? 1 : 0));
                m_PreloaderTopDepth = top;
                SwfPreloaderBar bar;
                // A bar set on this object wins over the one looked up in the document. With
                // neither, no bar is drawn.
                if (m_PreloaderBar ? (bar = *m_PreloaderBar, true) : FindPreloaderBar(m_Doc, bar))
                    WritePreloaderBar(m_Writer, nextId, bar, static_cast<int>(m_Doc.m_MovieWidth),
                                      static_cast<int>(m_Doc.m_MovieHeight), top);
            }
            for (ObjectPlan& plan : plans) {
                if (plan.notWritten)
                    continue;
                // The definition goes out right before the placement that names its id, one object
                // after another.
                if (SwfStatus done = DefineObject(state, plan, s, nextId, pass); !done)
                    return Fail(done);
                if (SwfStatus done = PlaceObject(state, plan, s, tweens, pass); !done)
                    return Fail(done);
                if (SwfStatus done = Written(); !done)
                    return Fail(done);
            }
            if (isMain && n == 0 && s == 0 && !preloader && !m_As3)
                if (SwfStatus done = WriteInitClips(movie); !done)
                    return Fail(done);
            if (controls) {
                // Closes the SWF frame: the tags written since the previous ShowFrame take effect
                // together. The definitions pass has none and leaves the count at 0.
                m_Writer.WriteShowFrame();
                ++swfFrames;
                if (isMain && m_Progress)
                    m_Progress(swfFrames, progressTotal);
            }
        }
        // These removals follow the slot's last ShowFrame, so the object stays visible to the end
        // of the slot and goes with the next SWF frame.
        for (const ObjectPlan& plan : plans)
            if (plan.removeAtEnd && !plan.definition->m_PreviewMark) {
                RemoveObject(state, plan, controls);
                // With the object off the stage, its mark must not tell a later frame that it is
                // still placed.
                state.marks[plan.definition].morphPlaced = false;
            }
        if (SwfStatus done = Written(); !done)
            return Fail(done);
    }

    if (isMain && controls) {
        // Adds two SWF frames to a movie of one written frame, with the Stop in the second of
        // them: the movie plays frames 1 and 2 and halts on frame 3.
        if (frameCount == 1 && m_Doc.m_PadSingleFrame && !preloader && !m_As3) {
            m_Writer.WriteShowFrame();
            WriteStopAction(true);
            m_Writer.WriteShowFrame();
            swfFrames += 2;
        }
        // An explicit setting decides when there is one; otherwise the last key frames are
        // examined by NeedsMotionScriptFrames.
        if (!preloader && m_MotionScriptEndFrames.value_or(NeedsMotionScriptFrames(movie))) {
            for (int i = 0; i < 12; ++i)
                m_Writer.WriteShowFrame();
            swfFrames += 12;
            m_ExtraEndFrames = 12;
        }
        // Includes the additions above, unlike CountSwfFrames. A single padded frame that also
        // gets the motion frames comes to 1 + 2 + 12 = 15.
        m_MainShowFrames = swfFrames;
    }
    if (SwfStatus done = Written(); !done)
        return Fail(done);
    return {};
}

// Writes a clip as DefineSprite in two passes. Say the counter enters at 10 and the definitions
// take 11 to 14: the sprite becomes 15, the counter returns to 10 for the control pass, and once
// that has counted up to 14 again the final increment leaves it at 15, the last id in use.
SwfStatus CSwfMovieWriter::WrapAsSprite(CZevMovie& movie, CShapeParent* sprite, int& nextId, int a, int b, int c)
{
    const int frames = SwfFrameCount(movie);
    // Kept so that the definition leaves a successful export with the level it came in with.
    const int level = sprite ? sprite->GetLevel() : 0;
    // The clip's own movie is the document's current one while its body is written. Each way out
    // restores the previous one, the failing ones included.
    CCurrentMovieGuard guard(m_Doc);
    if (sprite)
        guard.SwitchTo(sprite->GetMovieHolder());
    const int saved = nextId;
    SwfBodyPass definitions{true, true, false}, controls{true, false, true};
    if (SwfStatus done = WriteSwfBody(movie, sprite, nextId, a, b, c, definitions); !done) {
        guard.Restore();
        movie.ClearKeyFrameExportMarks();
        return done;
    }
    const int id = ++nextId;
    // The id is stored twice: on the definition that places the clip, and on its movie, where
    // WriteInitClips reads it.
    if (sprite)
        sprite->SetCharacterId(id);
    movie.SetSwfCharacterId(id);
    m_Writer.BeginSpriteTag(kSwfTagDefineSprite);
    // The tag's id and frame count fields are 16 bits wide.
    m_Writer.WriteUI16(id & 0xFFFF);
    m_Writer.WriteUI16(frames & 0xFFFF);
    nextId = saved;
    // The purge argument is 0 because the first pass has already done any purging.
    if (SwfStatus done = WriteSwfBody(movie, sprite, nextId, 0, b, c, controls); !done) {
        guard.Restore();
        movie.ClearKeyFrameExportMarks();
        return done;
    }
    ++nextId;
    guard.Restore();
    m_Writer.WriteEndTag();
    m_Writer.EndSpriteTag();
    movie.ClearKeyFrameExportMarks();
    if (sprite)
        sprite->SetLevel(level);
    return Written();
}

// Writes the clips nested in a movie, innermost first, so that a clip's parts are defined before
// the clip that places them. Both definition lists of the movie are searched.
SwfStatus CSwfMovieWriter::WriteNestedSprites(CZevMovie& movie, int& nextId, int purge, int preloader, int textFormat)
{
    for (const auto* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents}) {
        for (int i = 0; i < list->GetSize(); ++i) {
            CShapeParent* s = list->GetAt(i);
            CZevMovie* nested = s && s->IsSprite() ? s->GetMovie() : nullptr;
            if (!nested || nested->m_ExportVisited)
                continue;
            // Marked before going deeper, so a clip that is reached again, from another user or
            // from within itself, is not written twice.
            nested->m_ExportVisited = 1;
            if (SwfStatus done = WriteNestedSprites(*nested, nextId, purge, preloader, textFormat); !done) {
                nested->ClearKeyFrameExportMarks();
                return done;
            }
            // The clips inside the button have been written by now in either case. An AS3 document
            // stops there, while otherwise the contents of the states are defined too, the button
            // takes the next id and the skipped count goes up.
            if (s->IsButton()) {
                if (m_Doc.IsAS3())
                    continue;
                CCurrentMovieGuard guard(m_Doc);
                guard.SwitchTo(s->GetMovieHolder());
                SwfStatus done = WriteSwfBody(*nested, s, nextId, purge, preloader, textFormat, {true, true, false});
                guard.Restore();
                if (!done) {
                    nested->ClearKeyFrameExportMarks();
                    return done;
                }
                s->SetCharacterId(++nextId);
                nested->ClearKeyFrameExportMarks();
                ++m_Skipped["button definition"];
                continue;
            }
            // WrapAsSprite clears the key frame marks itself, on success and on failure, so
            // nothing is left to clear here.
            if (SwfStatus done = WrapAsSprite(*nested, s, nextId, purge, preloader, textFormat); !done)
                return done;
        }
    }
    return Written();
}

// Writes a movie as a sprite when no definition places it. The nested clips go first, then the
// same two passes and id handling as in WrapAsSprite, but with no clip script, no level to keep
// and no switch of the current movie.
SwfStatus CSwfMovieWriter::ExportAsSprite(CZevMovie& movie, int& nextId, int a, int b, int c)
{
    movie.m_ExportVisited = 1;
    if (SwfStatus done = WriteNestedSprites(movie, nextId, 0, 0, 0); !done) {
        movie.ClearKeyFrameExportMarks();
        return done;
    }
    // The definitions pass takes (a, 0, 0) and the control pass (0, b, c).
    const int frames = SwfFrameCount(movie);
    const int saved = nextId;
    if (SwfStatus done = WriteSwfBody(movie, nullptr, nextId, a, 0, 0, {true, true, false}); !done) {
        movie.ClearKeyFrameExportMarks();
        return done;
    }
    const int id = ++nextId;
    movie.SetSwfCharacterId(id);
    m_Writer.BeginSpriteTag(kSwfTagDefineSprite);
    m_Writer.WriteUI16(id & 0xFFFF);
    m_Writer.WriteUI16(frames & 0xFFFF);
    nextId = saved;
    if (SwfStatus done = WriteSwfBody(movie, nullptr, nextId, 0, b, c, {true, false, true}); !done) {
        movie.ClearKeyFrameExportMarks();
        return done;
    }
    ++nextId;
    m_Writer.WriteEndTag();
    m_Writer.EndSpriteTag();
    movie.ClearKeyFrameExportMarks();
    return Written();
}

// Writes a movie's frames as the states of a button. One pass defines what the states show, and
// DefineButton2 then takes the next id, so there is no control pass and no rewinding of the
// counter.
SwfStatus CSwfMovieWriter::ExportAsButton(CZevMovie& movie, int& nextId, int a, int b, int c)
{
    movie.m_ExportVisited = 1;
    if (SwfStatus done = WriteNestedSprites(movie, nextId, a, b, c); !done) {
        movie.ClearKeyFrameExportMarks();
        return done;
    }
    m_WritingButtonStates = true;
    SwfStatus done = WriteSwfBody(movie, nullptr, nextId, a, b, c, {true, true, false});
    // Cleared before the result is looked at, so a failed button does not leave later timelines
    // marked as button states.
    m_WritingButtonStates = false;
    movie.ClearKeyFrameExportMarks();
    if (!done)
        return done;
    const int id = ++nextId;
    movie.SetSwfCharacterId(id);
    WriteDefineButton2(m_Writer, id, movie, 0, 1, 0, 0, 0);
    m_Writer.CloseTag();
    // Classes are looked up by the address of the movie, and a button without an entry gets no
    // class.
    if (const auto bound = m_ButtonClasses.find(&movie); bound != m_ButtonClasses.end())
        WriteButtonClass(id, bound->second);
    if (SwfStatus written = Written(); !written)
        return Fail(written);
    return {};
}

// A button placed anywhere in `root`'s tree shows `states`.
static bool IsButtonStatesPlaced(CZevMovie& root, const CZevMovie& states)
{
    bool placed = false;
    // The walk is not cut short by a match, but the short circuit skips the remaining tests.
    movie_tree::ForEachMovie(root, [&](CZevMovie& movie) { placed = placed || movie.IsButtonClipPlaced(&states); });
    return placed;
}

// Tells whether a component is placed in the main movie or in a library clip, at any depth.
// Library clips that are components themselves are not searched, since their presence alone does
// not show that they are used. ExportAllSprites leaves the component clips out when the answer is
// false.
bool MovieUsesComponents(CZevDoc& doc)
{
    std::vector<const CZevMovie*> roots;
    if (doc.GetMovie())
        roots.push_back(doc.GetMovie());
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* clip = doc.GetLibMovieClip(i); clip && !clip->m_IsComponent && clip->GetMovie())
            roots.push_back(clip->GetMovie());
    bool found = false;
    for (const CZevMovie* root : roots)
        movie_tree::ForEachMovie(*root, [&](CZevMovie& movie) {
            for (int i = 0; !found && i < movie.GetShapeParentCount(); ++i)
                if (const CShapeParent* s = movie.GetShapeParent(i); s && s->IsComponent())
                    found = true;
        });
    return found;
}

// Writes the clips of a movie. For the main movie the library comes first: exported symbols may be
// placed nowhere, so the walk over placed definitions below would not reach them.
SwfStatus CSwfMovieWriter::ExportAllSprites(CZevMovie& movie, int& nextId, int a, int b, int c)
{
    if (&movie == m_Doc.GetMovie()) {
        const bool components = MovieUsesComponents(m_Doc);
        for (int i = 0; i < m_Doc.GetLibMovieClipCount(); ++i) {
            CLibMovieClip* clip = m_Doc.GetLibMovieClip(i);
            CZevMovie* library = clip ? clip->GetMovie() : nullptr;
            if (library && clip->m_IsComponent && !components) {
                // Not written: no earlier export's id may name it.
                library->SetSwfCharacterId(0);
                continue;
            }
            // A library button with a class goes out as a button, unless a
            // placed button already defines it.
            if (library && m_As3 && clip->m_IsButton) {
                // The three conditions keep a button from going out twice: it must be an exported
                // symbol, not yet written, and not placed anywhere in the main movie.
                const bool alone = library->IsExportedSymbol(m_Doc) && !library->m_ExportVisited &&
                                   !IsButtonStatesPlaced(movie, *library);
                if (SwfStatus done = alone ? ExportAsButton(*library, nextId, a, b, c) : SwfStatus{}; !done)
                    return done;
                continue;
            }
            if (library && library != &movie && library->GetUseCount() == 1 && library->IsExportedSymbol(m_Doc) &&
                !library->m_ExportVisited) {
                library->m_ExportVisited = 1;
                // The recursive call writes the clips nested in the library clip. As that movie is
                // not the main one, the library loop is not entered again.
                if (SwfStatus done = ExportAllSprites(*library, nextId, a, b, c); !done)
                    return done;
                if (SwfStatus done = WrapAsSprite(*library, nullptr, nextId, a, b, c); !done)
                    return done;
            }
        }
    }
    for (const auto* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents}) {
        const bool shapeList = list == &movie.m_ShapeParents;
        for (int i = 0; i < list->GetSize(); ++i) {
            CShapeParent* s = list->GetAt(i);
            // A motion-script clip goes out as a plain clip: its motion
            // classes do not exist yet.
            if (!s || !s->IsSprite())
                continue;
            // Video clips and buttons of an AS3 document are not written from this list.
            if (shapeList && m_Doc.IsAS3() && (s->IsFlvSprite() || s->IsButton()))
                continue;
            // Left unmarked on purpose: DefinePendingSprites takes up clips that are not yet
            // visited when a frame first shows them.
            if (shapeList && m_Doc.m_SpriteDefsPending && &movie == m_Doc.GetMovie() && IsDeferredSprite(*s))
                continue;
            CZevMovie* nested = s->GetMovie();
            if (!nested || nested->m_ExportVisited)
                continue;
            nested->m_ExportVisited = 1;
            // A template's texts are described at every depth of clips.
            if (SwfStatus done = WriteNestedSprites(*nested, nextId, 0, 0, c); !done) {
                nested->ClearKeyFrameExportMarks();
                return done;
            }
            // An inline clip gets no DefineSprite. Its contents are defined at the top level while
            // its movie is the current one.
            if (nested->m_ExportsInline) {
                CCurrentMovieGuard guard(m_Doc);
                guard.SwitchTo(s->GetMovieHolder());
                SwfStatus done = WriteSwfBody(*nested, s, nextId, a, b, c, {true, true, false});
                guard.Restore();
                if (!done) {
                    nested->ClearKeyFrameExportMarks();
                    return done;
                }
                // Taken without an increment: the last id its body used stands for the clip
                // itself.
                s->SetCharacterId(nextId);
            } else if (SwfStatus done = WrapAsSprite(*nested, s, nextId, a, b, c); !done) {
                return done;
            }
            nested->ClearKeyFrameExportMarks();
        }
    }
    return Written();
}

// Tells whether a clip's definition can wait until the first frame that shows it. Buttons, video
// clips and inline clips cannot, nor can a clip with a streamed sound or an init script anywhere
// in its tree.
bool CSwfMovieWriter::IsDeferredSprite(const CShapeParent& s) const
{
    CZevMovie* nested = s.GetMovie();
    if (!s.IsSprite() || s.IsButton() || s.IsFlvSprite() || !nested || nested->m_ExportsInline)
        return false;
    bool deferred = true;
    movie_tree::ForEachMovie(*nested, [&](CZevMovie& m) {
        // Stream sounds are looked for in every key frame, but init scripts just in the first,
        // which is also the one WriteInitClips reads.
        for (int k = 0; deferred && k < m.GetKeyFrameCount(); ++k) {
            const CVKeyFrame* frame = m.m_KeyFrames.GetAt(k);
            if (!frame)
                continue;
            // The writer streams one sound at a time: the main movie's.
            if (frame->IsStreamSound() && frame->GetSoundCount() > 0)
                deferred = false;
            // Init actions go out with the first frame and need the id.
            for (int a = 0; k == 0 && a < frame->GetActionCount(); ++a)
                if (const CAction* action = frame->GetActionAt(a))
                    if (const std::string* text = CSwfActionWriter::ScriptText(*action);
                        text && CSwfActionWriter::InitClipOrderOf(*text) >= -1)
                        deferred = false;
        }
    });
    return deferred;
}

// Defines the held-back clips among the shapes of one frame, each after the clips nested in it. It
// runs ahead of the frame's own definitions and placements, which need the ids. The visited mark
// makes later frames pass the clip by.
SwfStatus CSwfMovieWriter::DefinePendingSprites(const CFrameTweens& tweens, int& nextId)
{
    for (int i = 0; i < tweens.GetTweenShapeCount(); ++i) {
        CTweenShape* t = tweens.GetAt(i);
        CShapeParent* d = t ? t->GetDefinition() : nullptr;
        CZevMovie* nested = d ? d->GetMovie() : nullptr;
        if (!nested || nested->m_ExportVisited || !IsDeferredSprite(*d))
            continue;
        nested->m_ExportVisited = 1;
        if (SwfStatus done = WriteNestedSprites(*nested, nextId, 0, 0, m_TextFormat); !done) {
            nested->ClearKeyFrameExportMarks();
            return done;
        }
        if (SwfStatus done = WrapAsSprite(*nested, d, nextId, 0, 0, m_TextFormat); !done)
            return done;
    }
    return Written();
}

// ---- Media once per export ----

SwfStatus CSwfMovieWriter::ExportSound(int id, CSwfSound* sound, bool stream)
{
    // A sound is defined at most once per export, and an export id below 0 means not yet. A null
    // sound is no error.
    if (!sound)
        return {};
    // A sound merged with others defines their one copy; it answers the
    // copy's id to those who read its own.
    if (CSwfSound* link = sound->m_pExportAlias; link && link != sound) {
        // The shared copy keeps the id it was first given: if it went out as 5, a merged sound
        // asked for with id 9 answers 5 as well, and 9 stays unused.
        SwfStatus result = link->m_nExportId >= 0 ? SwfStatus{} : ExportSound(id, link, stream);
        sound->m_nExportId = link->m_nExportId;
        return result;
    }
    if (sound->m_nExportId >= 0)
        return {};
    // Set before the file is looked for, so a sound that cannot be found is not tried again at its
    // next use.
    sound->m_nExportId = id;
    // A file gone since the document was opened is told, as a picture's
    // is, and left out: the movie is written without it.
    if (sound->m_bMissing || (!sound->IsOgg() && !sound->LocateMedia(m_Doc)))
        return {};
    const std::string path = m_Doc.ResolvePath(sound->GetFileName());
    SwfStatus written;
    if (stream) {
        // Only MP3 sounds stream; the blocks follow frame by frame.
        if (sound->IsMP3())
            m_Writer.OpenSoundStream(path);
        written = Written();
    } else if (m_Doc.m_MediaWriters.sound) {
        written = m_Doc.m_MediaWriters.sound(m_Writer, *sound, path, id);
    } else {
        // Without a sound writer on the document, the sound is counted as skipped and the export
        // goes on.
        ++m_Skipped["sound"];
    }
    if (!written)
        return Fail(written);
    return {};
}

// Gives the id that a StartSound tag may name, or 0 when there is nothing to start. A merged sound
// is judged by its shared copy, so a missing copy makes it 0 too.
int CSwfMovieWriter::DefinedSoundId(const CSwfSound* sound)
{
    if (sound && sound->m_pExportAlias)
        sound = sound->m_pExportAlias;
    if (!sound || sound->IsOgg() || sound->m_bMissing || sound->m_nExportId <= 0)
        return 0;
    return sound->m_nExportId;
}

// True for an MP3 that streams in at least one key frame and has no other use. A single event use
// in a key frame or in a button state makes it false, and so does no use at all, in which case the
// sound is defined like an event sound.
bool CSwfMovieWriter::IsStreamOnly(const CZevMovie& movie, const CSwfSound& sound)
{
    if (!sound.IsMP3())
        return false;
    bool streamed = false;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k);
        // Just the first sound of a key frame is compared, as that is the one WriteFrameSound
        // writes.
        if (!frame || frame->GetSoundCount() == 0 || frame->GetSoundAt(0) != &sound)
            continue;
        if (!frame->IsStreamSound())
            return false;
        streamed = true;
    }
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie.GetShapeParent(i))
            if (p->GetUpSound() == &sound || p->GetOverSound() == &sound || p->GetDownSound() == &sound)
                return false;
    return streamed;
}

SwfStatus CSwfMovieWriter::WriteFrameSound(CZevMovie& movie, const CVKeyFrame& frame, int& nextId,
                                           const SwfBodyPass& pass, bool writeMedia)
{
    // A frame plays its first sound; further ones are not written.
    CSwfSound* sound = frame.GetSoundCount() > 0 ? frame.GetSoundAt(0) : nullptr;
    if (!sound || sound->IsOgg())
        return {};
    if (frame.IsStreamSound()) {
        // A stream has no character id in SWF, yet the counter moves on in each pass, even in one
        // that writes no stream.
        ++nextId;
        return pass.WritesControlTags() ? ExportSound(nextId, sound, true) : SwfStatus{};
    }
    if (!writeMedia && !IsStreamOnly(movie, *sound)) {
        ++nextId;
        // Inside a sprite the definition is left out, because SWF allows no definition tags there.
        // The sound must have been defined by the earlier pass.
        if (sound->m_nExportId < 0 && !(pass.spriteBody && pass.timeline))
            if (SwfStatus done = ExportSound(nextId, sound, false); !done)
                return done;
    }
    // A sound whose file is missing has no definition to start.
    if (pass.WritesControlTags())
        if (const int id = DefinedSoundId(sound))
            m_Writer.WriteStartSound(id, frame.GetSoundLoops());
    return Written();
}

SwfStatus CSwfMovieWriter::ExportBitmap(int id, CShapeBitmap* bitmap)
{
    // Follows the same once-only scheme as ExportSound, with the shared image in place of the
    // merged sound.
    if (!bitmap)
        return {};
    if (CShapeBitmap* link = bitmap->m_SharedImage; link && link != bitmap) {
        SwfStatus result = link->m_ExportId >= 0 ? SwfStatus{} : ExportBitmap(id, link);
        bitmap->m_ExportId = link->m_ExportId;
        return result;
    }
    if (bitmap->m_ExportId >= 0)
        return {};
    bitmap->m_ExportId = id;
    // A picture that failed to load with a known reason ends the export. Without a reason it is
    // left out, but keeps its id and is not tried again.
    if (bitmap->m_LoadFailed)
        return bitmap->m_ReadProblem.empty() ? SwfStatus{} : Fail(SwfStatus::Failure(bitmap->m_ReadProblem));
    if (!m_Doc.m_MediaWriters.bitmap) {
        ++m_Skipped["bitmap"];
        return {};
    }
    if (SwfStatus written = m_Doc.m_MediaWriters.bitmap(m_Writer, *bitmap, id); !written) {
        // A refusal with text goes through Fail; one without text is given a message of its own
        // here, so that the user is told something.
        if (!written.Text().empty())
            return Fail(written);
        // Refused without a reason.
        m_Told.push_back(platform::LoadString(IDS_PROBLEM_WRITING_SWF));
        return SwfStatus::Failure(m_Told.back(), true);
    }
    return {};
}

SwfStatus CSwfMovieWriter::ExportFont(int id, CShapeFont* font)
{
    if (!font)
        return {};
    // A merged font takes over the id of the font it was merged into, which is defined now if it
    // has not been yet.
    if (CShapeFont* link = font->m_MergedInto; link && link != font) {
        SwfStatus result = link->m_SwfId >= 0 ? SwfStatus{} : ExportFont(id, link);
        font->SetExportId(link->m_SwfId);
        return result;
    }
    if (font->m_SwfId >= 0)
        return {};
    font->SetExportId(id);
    SwfStatus written;
    // Like sounds and pictures, fonts are counted as skipped when the document has no writer for
    // them.
    if (m_Doc.m_MediaWriters.font)
        written = m_Doc.m_MediaWriters.font(m_Writer, *font, id);
    else
        ++m_Skipped["font"];
    if (!written)
        return Fail(written);
    return {};
}

bool CSwfMovieWriter::BuildVideoScript(const CZevMovie& movie, std::string& script, int f) const
{
    // Applies to the first key frame of a video timeline that holds exactly one shape. That
    // shape's file and name go into a script that connects, attaches the stream to the shape and
    // plays it.
    if (!movie.m_IsFlvTimeline || f != 0 || movie.GetKeyFrameCount() == 0)
        return false;
    const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(0);
    std::vector<ShapeByFrame*> records = frame ? frame->CurrentShapes() : std::vector<ShapeByFrame*>{};
    if (records.size() != 1 || !records[0])
        return false;
    const CShapeParent* definition = records[0]->GetShape();
    std::string path, name;
    if (definition) {
        definition->GetFilePath(path);
        definition->GetName(name);
    }
    // The name becomes code and must be an identifier; the path is a string.
    if (path.empty() || !IsIdentifier(name))
        return false;
    // The player takes the path as a URL, so backslashes become slashes: clips\intro.flv is played
    // as clips/intro.flv.
    std::replace(path.begin(), path.end(), '\\', '/');
    script = "var netConn = new NetConnection();netConn.connect(null);var netStream = new NetStream(netConn);" +
             name + ".attachVideo(netStream);netStream.setBufferTime(5);netStream.play(" +
             QuoteScriptString(path) + ");";
    return true;
}

bool CSwfMovieWriter::HasBackgroundImage() const
{
    // Loads the picture on the first call that needs it. A path whose picture cannot be loaded, or
    // has no surface, counts as no background.
    if (m_Doc.m_BackgroundImagePath.empty())
        return false;
    if (!m_Doc.m_BackgroundImageLoaded)
        m_Doc.LoadBackgroundImage();
    return m_Doc.m_BackgroundImageLoaded && m_Doc.m_BackgroundSurface.IsCreated();
}

SwfStatus CSwfMovieWriter::WriteBackgroundImage(BodyState& state, int& nextId, bool shown)
{
    // Both ids are taken even when nothing is shown, as for a clip's body, so the counter moves on
    // alike.
    const int bitmapId = ++nextId;
    const int shapeId = ++nextId;
    if (!shown)
        return {};
    const CDibSurface& surface = m_Doc.m_BackgroundSurface;
    const int width = surface.GetWidth(), height = surface.GetHeight();
    const CShapeBitmap* image = m_Doc.m_BackgroundImage.get();
    // Pictures with alpha go out losslessly unless the document's quality flag is set; the others
    // are written as JPEG.
    if (image && image->HasAlpha() && !m_Doc.m_AdvancedQualityFlag) {
        SwfBitmapData data = MakeSwfBitmap(*image);
        if (data.Pixels.empty() && data.ColorMapped.empty()) {
            // Only the decoded surface is left: its pixels with the alpha.
            data.Width = width, data.Height = height;
            data.HasAlpha = true;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    data.Pixels.push_back(surface.GetPixel(x, y) & 0xFFFFFF);
        }
        m_Writer.WriteDefineBitsLossless2(bitmapId, data);
    } else {
        // Decoded pixels go straight to the JPEG writer: no file between.
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                    surface.GetPixel(x, y) & 0xFFFFFF;
        // The alpha plane must hold one byte per pixel. If its size does not fit the picture, a
        // plain JPEG without alpha is written.
        const std::vector<uint8_t>* alpha = image ? image->GetAlphaPlane() : nullptr;
        if (alpha && image->HasAlpha() && alpha->size() == pixels.size())
            m_Writer.WriteDefineBitsJPEG3(bitmapId, width, height, pixels, m_Doc.m_JpegQuality, *alpha);
        else
            m_Writer.WriteDefineBitsJpeg2(bitmapId, width, height, pixels, m_Doc.m_JpegQuality);
    }
    // The picture becomes the fill of a rectangle of its own size: x = 10 and a width of 200 give
    // a right edge at 210.
    const auto x = static_cast<float>(m_Doc.m_BackgroundImageX), y = static_cast<float>(m_Doc.m_BackgroundImageY);
    m_Writer.WriteBitmapRectShape(shapeId, bitmapId, x, y, x + static_cast<float>(width),
                                  y + static_cast<float>(height), state.originX, state.originY);
    // Depth 1 is the one that the background offset in WriteSwfBody keeps free by moving the other
    // objects up.
    m_Writer.WritePlaceObject2Translate(shapeId, 1, 0, 0, CExportSwf::AddColor(0, 0, 0, 0), true, 0);
    return Written();
}

// Writes the init scripts of the clips, sorted by their order number. It must run after the first
// frame's definitions, because DoInitAction names the sprite it belongs to by id.
SwfStatus CSwfMovieWriter::WriteInitClips(CZevMovie& main)
{
    // Library clips first, then the clips the main movie nests; each once.
    std::vector<CZevMovie*> roots;
    for (int i = 0; i < m_Doc.GetLibMovieClipCount(); ++i)
        if (CLibMovieClip* clip = m_Doc.GetLibMovieClip(i); clip && clip->GetMovie())
            roots.push_back(clip->GetMovie());
    roots.push_back(&main);
    // Shared by the walks over all roots, so a clip found both in the library and in the main
    // movie is listed once.
    std::set<const CZevMovie*> seen;
    struct Listed {
        CZevMovie* movie;
        int order;
        std::string script;
    };
    std::vector<Listed> listed;
    auto visit = [&](CZevMovie& m) {
            const CVKeyFrame* first = m.GetKeyFrameCount() > 0 ? m.m_KeyFrames.GetAt(0) : nullptr;
            if (&m == &main || !first)
                return;
            // Only the first action with script text counts: the break ends the search even when
            // that script is no init script.
            for (int a = 0; a < first->GetActionCount(); ++a) {
                const CAction* action = first->GetActionAt(a);
                const std::string* text = action ? CSwfActionWriter::ScriptText(*action) : nullptr;
                if (!text)
                    continue;
                if (const int order = CSwfActionWriter::InitClipOrderOf(*text); order >= -1)
                    listed.push_back({&m, order, *text});
                break;
            }
        };
    for (CZevMovie* root : roots)
        movie_tree::Visit(*root, visit, seen, false);
    // Orders from -1 to one below ten times the number of listed clips are written: with 3 clips,
    // -1 to 29.
    const int limit = 10 * static_cast<int>(listed.size());
    CSwfActionWriter scripts(m_Writer, m_Writer.m_Version, m_Skipped);
    scripts.m_LeadInFrames = m_LeadInFrames;
    // One round for each order number keeps clips with equal numbers in the sequence in which they
    // were found.
    for (int order = -1; order < limit; ++order)
        for (const Listed& clip : listed) {
            const int id = clip.movie->GetSwfCharacterId();
            // An id of 0 or less means the clip was not defined in this export, so no init action
            // may name it.
            if (clip.order != order || id <= 0)
                continue;
            // Init actions push their strings as they stand: no pool of their own.
            m_Writer.m_InitActionMode = 1;
            m_Writer.m_NoConstantPool = 1;
            m_Writer.BeginDoInitAction();
            m_Writer.WriteUI16(id);
            SwfStatus done = scripts.WriteInitClipActions(clip.script);
            // The tag is closed and both modes are switched off before a failure is returned, so
            // they do not leak into later action tags.
            m_Writer.EndActionTag();
            m_Writer.m_NoConstantPool = 0;
            m_Writer.m_InitActionMode = 0;
            if (!done)
                return done;
        }
    return Written();
}

bool CSwfMovieWriter::UsesComponentLibrary(const CZevMovie& movie) const
{
    // The document's setting forces the library in, whatever the movie contains.
    if (m_Doc.m_IncludeComponents6)
        return true;
    bool found = false;
    movie_tree::ForEachMovie(movie, [&](CZevMovie& m) {
        // An AS2 component anywhere in the tree is enough, and so is a component that is
        // unattached.
        for (int i = 0; i < m.GetShapeParentCount() && !found; ++i)
            if (const CShapeParent* p = m.GetShapeParent(i))
                found = p->IsComponentAS2() || (p->IsComponent() && p->IsComponentUnattached());
    });
    return found;
}

// Tells whether no two definitions share a level: 3, 1, 2 passes and 1, 2, 2 does not. The sort
// brings equal levels next to each other, where adjacent_find sees them.
bool CSwfMovieWriter::HasUniqueLevels(const CZevMovie& movie)
{
    std::vector<int> levels;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie.GetShapeParent(i))
            levels.push_back(p->GetLevel());
    // An empty list passes, and so does one whose highest level is 0, even though its zeros
    // repeat.
    if (levels.empty() || *std::max_element(levels.begin(), levels.end()) == 0)
        return true;
    std::sort(levels.begin(), levels.end());
    return std::adjacent_find(levels.begin(), levels.end()) == levels.end();
}

// True when a shape with a motion-script effect appears on the last key frame and was not on the
// one before. The last key frame lasts a single SWF frame, so such an effect would have no frames
// to run in without the ones WriteSwfBody adds.
bool CSwfMovieWriter::NeedsMotionScriptFrames(const CZevMovie& movie)
{
    if (!movie.m_IsMainMovie || movie.GetKeyFrameCount() == 0)
        return false;
    const int k = movie.GetKeyFrameCount();
    const CVKeyFrame* last = movie.m_KeyFrames.GetAt(k - 1);
    const CVKeyFrame* before = k > 1 ? movie.m_KeyFrames.GetAt(k - 2) : nullptr;
    if (!last)
        return false;
    for (const ShapeByFrame* record : last->CurrentShapes()) {
        const CShapeParent* p = record ? record->GetShape() : nullptr;
        if (!p || p->GetMotionScriptEffectCount() == 0)
            continue;
        // With a single key frame, or a null entry before the last, there is nothing to compare
        // with, and the shape counts as new.
        if (!before)
            return true;
        bool contained = false;
        // Shapes are matched by their definition, so another placement of the same definition on
        // the earlier frame counts as already there.
        for (const ShapeByFrame* r : before->CurrentShapes())
            contained |= r && r->GetShape() == p;
        if (!contained)
            return true;
    }
    return false;
}
