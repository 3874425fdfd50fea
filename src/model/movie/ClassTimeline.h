// A library movie clip linked to an ActionScript 3 class: what the class
// compiler takes from the clip's timeline. The movie answers; the compiler
// implements the builder that turns the answers into methods and slots.
#pragma once

#include <string>

class CAction;
class CShapeParent;
class CVKeyFrame;
class CZevMovie;

class CClassTimelineBuilder {
public:
    virtual ~CClassTimelineBuilder() = default;
    // A frame whose key frame has script: `frameIndex` counts SWF frames from
    // 0, `name` is the method's name, `text` the frame's script.
    virtual void AddFrameScript(int frameIndex, const std::string& name, const std::string& text) = 0;
    // A named object placed on the timeline and the player class its
    // instances have.
    virtual void AddInstanceSlot(const std::string& name, const std::string& typePackage,
                                 const std::string& typeName) = 0;
    // The class's methods so far; each gets the method records of the
    // functions its script defines.
    virtual int GetMethodCount() const = 0;
    virtual void AddFunctionMethods(int method) = 0;
};

class CClassTimeline {
public:
    virtual ~CClassTimeline() = default;
    // One method per frame that has script, in frame order.
    virtual void AddClassFrameScripts(CClassTimelineBuilder& builder) const = 0;
    // One slot per named clip, placed SWF or text field the timeline shows.
    virtual void AddClassInstanceSlots(CClassTimelineBuilder& builder) const = 0;
    // The function records of the class's methods, from the last.
    virtual void AddClassFunctionMethods(CClassTimelineBuilder& builder) const = 0;
};

// The ActionScript text of a frame: its script actions, and the statements
// of its timeline actions (play, stop, stop sounds, go to a frame or a URL),
// in order, then the listeners of the buttons it places that carry actions;
// `imports` stands in front of the script action marked `m_FirstScript`.
// `listenersDeclared` carries over the frames of one class whether the
// buttons' slot has been declared (null: this frame is the class's only).
std::string FrameScriptText(const CVKeyFrame& frame, const CZevMovie& movie, const std::string& imports = {},
                            bool* listenersDeclared = nullptr);

// The ActionScript 3 statement of a timeline or button action for `movie`,
// with the imports it needs, on one line; empty for a kind without one.
std::string As3ActionStatement(const CAction& action, const CZevMovie& movie);

// Whether the movie's class makes the button by a class of the export's
// own, which carries its actions: a button whose states have no class and
// that no motion script stands in for.
bool HasGeneratedButtonClass(const CShapeParent& button);
