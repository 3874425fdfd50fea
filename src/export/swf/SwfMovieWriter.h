// The ActionScript 1/2 movie body: the tags of one timeline, frame after
// frame, with the nested clips written before the timeline that shows them
// and the media defined once per export. One object serves one export run.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "export/swf/MorphTags.h"
#include "export/swf/SwfPlacement.h"
#include "format/swf/SwfStatus.h"
#include "model/tween/FrameTweens.h"

class CExportSwf;
struct SwfPreloaderBar;
class CShapeBitmap;
class CShapeFont;
class CShapeParent;
class CSwfSound;
class CTweenShape;
class CGlyphHolder;
class CVKeyFrame;
class CZevDoc;
class CZevMovie;

// Some timeline the movie writes (the main movie, a library clip of the
// document's own, the clips nested in them) places a component: only then
// are the component library's clips written and named for the scripts.
bool MovieUsesComponents(CZevDoc& doc);

// What a body pass writes: the main movie writes everything in one pass; a
// nested clip is written twice, its definitions at the top level of the
// file, then its control tags inside its DefineSprite.
struct SwfBodyPass {
    bool spriteBody = false;
    bool definitions = true;
    bool timeline = true;
    bool WritesDefinitions() const { return !spriteBody || definitions; }
    bool WritesControlTags() const { return !spriteBody || timeline; }
};

class CSwfMovieWriter {
public:
    CSwfMovieWriter(CZevDoc& doc, CExportSwf& writer);

    // One body pass of a timeline; `sprite` is the clip whose timeline it is
    // (null for the main movie). A failure stops the body and says why.
    SwfStatus WriteSwfBody(CZevMovie& movie, CShapeParent* sprite, int& nextId, int purge, int preloader, int textFormat,
                     const SwfBodyPass& pass);
    // Every clip nested in the movie's definitions that this export has not
    // written yet, depth first, each as its definitions then its DefineSprite
    // (a button's states: their definitions only).
    SwfStatus WriteNestedSprites(CZevMovie& movie, int& nextId, int purge, int preloader, int textFormat);
    // The movie as one DefineSprite with no shape: the id goes to the movie.
    SwfStatus ExportAsSprite(CZevMovie& movie, int& nextId, int a, int b, int c);
    // The movie as one DefineButton2 whose states are its key frames; the
    // id goes to the movie.
    SwfStatus ExportAsButton(CZevMovie& movie, int& nextId, int a, int b, int c);
    // A SymbolClass tag binding the button defined as `id` to its class.
    void WriteButtonClass(int id, const std::string& name);
    // A script-3 button, defined at the top of the file ahead of every body
    // (the bodies only place it, by the id kept here): its state sounds, the
    // contents of its states when `states` is set (the first button showing
    // that clip), its hit rectangle, a DefineButton2 without actions, its
    // class binding and its sounds. `movie` is the timeline showing it.
    SwfStatus WriteAs3Button(CZevMovie& movie, CShapeParent& button, int& nextId, bool states, int textFormat = 0);
    // The clips of the movie tree ahead of a body, library clips first.
    SwfStatus ExportAllSprites(CZevMovie& movie, int& nextId, int a, int b, int c);
    // Wraps a timeline as a DefineSprite: definitions pass, the sprite's id,
    // the header, the control pass with the same ids. The id goes to
    // `sprite`, or to the movie when there is none.
    SwfStatus WrapAsSprite(CZevMovie& movie, CShapeParent* sprite, int& nextId, int a, int b, int c);
    // The SWF frames a body of the movie writes (its ShowFrame tags).
    int SwfFrameCount(const CZevMovie& movie) const;

    // Media defined once per export under the id of its first use; a link
    // passes the call to the object it stands for.
    SwfStatus ExportSound(int id, CSwfSound* sound, bool stream);
    SwfStatus ExportBitmap(int id, CShapeBitmap* bitmap);
    SwfStatus ExportFont(int id, CShapeFont* font);
    // The id of the DefineSound standing for a sound (its link's), 0 when
    // none was written.
    static int DefinedSoundId(const CSwfSound* sound);
    // An MP3 sound the movie's key frames only ever stream.
    static bool IsStreamOnly(const CZevMovie& movie, const CSwfSound& sound);

    // The video-holder clip's script for frame f; false when it has none.
    bool BuildVideoScript(const CZevMovie& movie, std::string& script, int f) const;
    // Two definitions sharing a level make it false.
    static bool HasUniqueLevels(const CZevMovie& movie);
    // Frame 1 of the main movie carries the built-in component classes:
    // the document asks for them or a clip of the movie tree is one.
    bool UsesComponentLibrary(const CZevMovie& movie) const;
    // The end of the main movie needs the motion-script frames.
    static bool NeedsMotionScriptFrames(const CZevMovie& movie);

    // The name a clip driven by a motion script or a 3D effect is placed
    // under: its name without blanks, points, hyphens and slashes, or
    // "mscrpt_" and its index when that name cannot serve.
    static std::string MotionScriptInstanceName(const CZevMovie& movie, const CShapeParent& d);

    // The class each object's 3D clip is bound to as it is defined, for the
    // clips that stop on their last frame (script-3 movies only).
    std::map<const CShapeParent*, std::string> m_ThreeDStopClasses;

    // Options of the run.
    bool m_TracePrelude = false;
    // An ActionScript 3 movie: its script lives in the DoABC block, so no
    // body writes actions, init actions, button actions or clip events.
    bool m_As3 = false;
    // The main movie ends in frames that give its last motion scripts time
    // to run; asked before the export's clips stood in for the objects.
    std::optional<bool> m_MotionScriptEndFrames;
    // What every frame's tween build is given.
    FrameTweenOptions m_TweenOptions;
    // Placed objects whose clip the export defined ahead of the timelines
    // (a carried SWF movie's), with its character id.
    std::map<const CShapeParent*, int> m_PlaceholderIds;
    // Text fields whose scroll bar is such a clip, placed one depth above.
    std::map<const CShapeParent*, int> m_ScrollBarPlaceholderIds;
    // In an ActionScript 3 movie a button clip with a class of its own is
    // one button: the definition that wrote it first, and its id.
    std::map<const CZevMovie*, std::pair<const CShapeParent*, int>> m_ClassedButtons;
    // The id each script-3 button was defined under, ahead of the bodies.
    std::map<const CShapeParent*, int> m_As3ButtonIds;
    // The class each such button is made by, bound as the button is defined.
    std::map<const CZevMovie*, std::string> m_ButtonClasses;
    // The class of each button without one of its own, whose actions it
    // carries.
    std::map<const CShapeParent*, std::string> m_DefinedButtonClasses;
    // Main-movie frame f of n written.
    std::function<void(int, int)> m_Progress;
    // Frames a preloader puts before the main movie's own: go-to targets of
    // the main movie count them.
    int m_LeadInFrames = 0;
    // A preloader movie's body: the bar it shows (null: the document's own
    // file preloader's, if any), and the highest depth its objects took.
    const SwfPreloaderBar* m_PreloaderBar = nullptr;
    int m_PreloaderTopDepth = 0;
    // Set while a body asked for text descriptions is written: every text
    // and text field definition is followed by its tag 42.
    int m_TextFormat = 0;
    // Objects and tags this export leaves out, by kind, for the report.
    std::map<std::string, int> m_Skipped;
    // What the user is to be told once the export is over (plain boxes
    // with the program's caption), in order.
    std::vector<std::string> m_Told;
    // ShowFrame tags of the main movie's body.
    int m_MainShowFrames = 0;
    // Extra frames at the end of the main movie (motion scripts).
    int m_ExtraEndFrames = 0;
    // Stage origin of the main movie in twips.
    int m_OriginX = 0, m_OriginY = 0;

    // One SWF frame of a body: a key frame, an output frame, or both
    // (output frames appended over the key frames).
    struct FrameSlot {
        CVKeyFrame* key = nullptr;
        int keyIndex = -1;
        CVKeyFrame* output = nullptr;
        int outputIndex = -1;
    };
    // The frames a body writes, in order; frames outside the play interval
    // are left out.
    static std::vector<FrameSlot> FrameSlots(const CZevMovie& movie);
    // The SWF frames the slots write: each slot and its in-betweens, the last alone.
    static int CountSwfFrames(const std::vector<FrameSlot>& slots);

private:
    // What one body pass keeps of a definition across its frames.
    struct ObjectMarks {
        int depth = 0;
        bool morphPlaced = false;
        bool wasStatic = false;
        int shadowId = 0;
        // The way from a turning text's centre to its place that its glyphs
        // were written with: a later span places the same character.
        float textOffsetX = 0.0f, textOffsetY = 0.0f;
        // A text field's scroll-bar clip, and whether it is on the stage.
        int scrollBarId = 0;
        bool scrollBarShown = false;
        int placements = 0;
        // The last placement: colour terms, translation, scales, skews.
        int last[10];
        // Colour the definition was written with; placements are relative.
        int baseTransparency = 0, baseRed = 0, baseGreen = 0, baseBlue = 0;
        ObjectMarks() { ForceFullPlacement(); }
        void ForceFullPlacement()
        {
            for (int& v : last)
                v = 2147483647;
        }
    };
    struct BodyState {
        std::unordered_map<const CShapeParent*, ObjectMarks> marks;
        // Glyph holders written in this body and their character ids.
        std::unordered_map<const CGlyphHolder*, int> glyphHolders;
        CZevMovie* movie = nullptr;
        int backgroundOffset = 0;
        int originX = 0, originY = 0;
        bool spriteBody = false;
        // The timeline holds a button's states.
        bool buttonStates = false;
        // The definitions the frame before showed, refilled for each frame.
        std::vector<const CShapeParent*> shownBefore;
    };
    // Per step: what is defined (0 nothing, 1 a shape, 2 a morph, 3 the
    // symbol as it enters) and how it is placed (the placement codes of the
    // display list: 1 new, 2 replaced, 3 ratio, 4 new morph at ratio 0,
    // 5 new with translation and colour, 6/7 colour, 8/9 move and colour,
    // 10/13 nothing, 11 move, 12 new with colour, 14-16 named new, 17 filters).
    struct ObjectPlan {
        CTweenShape* tween = nullptr;
        CShapeParent* definition = nullptr;
        // The definition's marks in the body's state (they stay where they
        // are): a plan filled again for the same definition finds them here.
        ObjectMarks* marks = nullptr;
        SwfDepth depth;
        bool instanceLike = false;
        // Shown through its 3D effect's sprite.
        bool threeD = false;
        bool notWritten = false;
        bool removeFirst = false;
        bool removeAtEnd = false;
        std::vector<int> define, place;
        int charId = 0;
        std::string instanceName;
        // The morph's two ends, kept from the plan's check for its define.
        MorphEnds morphEnds;
        bool morphEndsKept = false;
    };
    // The first sound of a key frame: a stream opened, or a StartSound.
    SwfStatus WriteFrameSound(CZevMovie& movie, const CVKeyFrame& frame, int& nextId, const SwfBodyPass& pass,
                        bool writeMedia);
    // A main-movie clip that may be defined where it is first shown: one
    // that streams no sound and runs no "#initclip" anywhere in its tree.
    bool IsDeferredSprite(const CShapeParent& s) const;
    // The deferred clips the frame's objects show, defined before them.
    SwfStatus DefinePendingSprites(const CFrameTweens& tweens, int& nextId);
    // Bitmaps and button sounds the frame's objects need, defined where
    // first used when the media are not defined ahead.
    SwfStatus DefineFrameMedia(const CFrameTweens& tweens, int& nextId, const SwfBodyPass& pass);
    // The document's background picture: its bitmap, its rectangle, and
    // the rectangle placed at depth 1; where it is not shown, only its ids.
    bool HasBackgroundImage() const;
    SwfStatus WriteBackgroundImage(BodyState& state, int& nextId, bool shown);
    // The init actions of the nested clips whose first frame's script has
    // an "#initclip", in their order.
    SwfStatus WriteInitClips(CZevMovie& main);
    void ComputeExportDepths(CZevMovie& movie, BodyState& state) const;
    // The output frame's objects join the frame's tweens, as tweens
    // towards the next output frame.
    void BuildOutputFrameTweens(const CZevMovie& movie, int index, int count, CFrameTweens& tweens);
    // The frame's tweens, planned. At the first frame of a scene every
    // object counts as changed, so the scene starts from its own objects.
    SwfStatus PlanFrameObjects(const CZevMovie& movie, const CFrameTweens& frameTweens, BodyState& state,
                         const FrameSlot* before, int n, int tweens, bool isLast, bool sceneStarts,
                         std::vector<ObjectPlan>& plans);
    void RemoveObject(BodyState& state, const ObjectPlan& plan, bool controls);
    // The scroll bar beside a text field, placed the way the field is.
    void PlaceScrollBar(ObjectMarks& marks, const ObjectPlan& plan, int code, int x, int y, int ratio);
    SwfStatus DefineObject(BodyState& state, ObjectPlan& plan, int s, int& nextId, const SwfBodyPass& pass);
    SwfStatus PlaceObject(BodyState& state, ObjectPlan& plan, int s, int tweens, const SwfBodyPass& pass);
    // The action that loads a placed SWF file into its empty clip.
    void WritePlacedFileLoader(const CShapeParent& d, const std::string& instance);
    SwfStatus DefineButton(ObjectPlan& plan, int& nextId, bool defs);
    // The hit rectangle a button needs (written when `defs`): its id, 0 for none.
    int WriteButtonHitArea(const CShapeParent& d, int& nextId, bool defs);
    // DefineButton2 with the button's actions (script 1/2), its class
    // binding (script 3) and its DefineButtonSound.
    SwfStatus WriteButtonTags(CShapeParent& d, int id, int hitId, int hitDepth);
    SwfStatus DefineStaticText(BodyState& state, ObjectPlan& plan, int& nextId, bool defs);
    // Frame f of the movie is written (it is a key frame inside the play
    // interval and not a frame group).
    static bool IsWrittenFrame(const CVKeyFrame* frame);
    // Abandons the writer for `cause`, noting for the user (in m_Told) that
    // no file was made when the writer has not said why itself; answers
    // the cause, or the writer's failure when the cause says nothing.
    SwfStatus Fail(const SwfStatus& cause = {});
    // The writer's state after this writer's own tag writes.
    SwfStatus Written() const { return WriterStatus(m_Writer); }
    void WriteStopAction(bool controls);

    CZevDoc& m_Doc;
    CExportSwf& m_Writer;
    // The body being written holds a button's states.
    bool m_WritingButtonStates = false;
};
