// The ActionScript 3 program of a document export: which timelines get a
// class, under which names, and the one ABC block that the document's class
// files, generated timeline classes and library media classes compile into.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CClassPathSearch;
class CShapeBitmap;
class CShapeFont;
class CShapeParent;
class CSwfBinary;
class CSwfSound;
class CZevDoc;
class CZevMovie;

// A SWF character bound to a class of the block: a timeline (the main movie
// is character 0) or a library bitmap, sound or binary data item.
struct As3SymbolClass {
    CZevMovie* movie = nullptr;
    CShapeBitmap* bitmap = nullptr;
    CSwfSound* sound = nullptr;
    CSwfBinary* binary = nullptr;
    // Package-qualified, as the SymbolClass tag names it.
    std::string qualifiedName;
    // The class comes from a class file on the class paths.
    bool fromFile = false;
    CShapeFont* font = nullptr;
    // `movie` is a button's states: the class is the button's, bound where
    // the button is defined.
    bool button = false;
    // A button without a class of its own, bound where it is defined.
    const CShapeParent* buttonObject = nullptr;
};

// A file whose bytes a class of the block stands for: media a class file
// embeds, or a placed SWF movie carried inside the movie.
struct As3EmbeddedFile {
    enum Kind { Bitmap, Sound, Binary, Font };
    Kind kind = Binary;
    // Resolved, readable when the program was built unless `missing`.
    std::string path;
    std::string qualifiedName;
    // The face a TrueType file is embedded as.
    std::string fontName;
    // A bitmap a class embeds itself whose file is not there: its class is
    // the user's and compiles; the movie is written without the picture.
    bool missing = false;
};

// A SWF movie carried as bytes (a placed SWF movie with Embed set, or the
// movie written for an object with a letter-by-letter effect): its
// placeholder clip is an instance of a class that loads the bytes when it
// enters.
struct As3CarriedSwf {
    CShapeParent* object = nullptr;
    // Package-qualified.
    std::string instanceClass;
    // The movie's file and the class of its bytes (package-qualified); made
    // before the program for the written movies, by the program otherwise.
    std::string filePath;
    std::string bytesClass;
    // The clip that stands where the object stood while the export runs;
    // the object itself when none does.
    CShapeParent* placed = nullptr;
    CShapeParent* PlacedObject() const { return placed ? placed : object; }
};

// A placed component of the program's component library, a placed SWF
// movie loaded at run time, a video clip or a text field's scroll bar: its
// placeholder clip is an instance of a class of its own, which extends the
// kind's run-time class and sets it up.
struct As3ComponentInstance {
    CShapeParent* object = nullptr;
    // Package-qualified.
    std::string instanceClass;
    // The clip is the scroll bar of `object`, a text field, placed one depth
    // above it.
    bool scrollBar = false;
};

struct As3DocumentProgram {
    // The timeline whose class is the top one: the main movie, or the clip
    // a test movie plays alone.
    CZevMovie* root = nullptr;
    std::vector<uint8_t> abc;
    // The main timeline's entry first when it has a class.
    std::vector<As3SymbolClass> symbols;
    std::vector<As3EmbeddedFile> embedded;
    std::vector<As3CarriedSwf> carriedSwfs;
    std::vector<As3ComponentInstance> components;
    // Class names a later timeline also had: it got a class of its own.
    std::vector<std::string> duplicateClasses;
    // An animated GIF clip got no script: the GIF player classes are not
    // installed.
    bool gifPlayerMissing = false;
    // What the compile told without stopping (files a class embeds that
    // were not found).
    std::vector<std::string> notices;
    // The class of each object whose 3D effect plays once: its clip stops
    // on the effect's last frame.
    std::map<const CShapeParent*, std::string> stopClasses;
};

// The document's own package: its file title without blanks and other
// characters a name cannot hold, then "_zev"; empty for a document never
// saved.
std::string As3DocumentPackage(const CZevDoc& doc);

// Before the classes of an export are made: every placed object whose
// instance the player makes from a class of its own (buttons, placed SWF
// movies and videos, components, objects with effects, text fields with a
// scroll bar) takes its name without blanks, unique among them, as its
// name. Answers one line "old -> new" per object renamed.
std::vector<std::string> RenameAs3Instances(CZevMovie& root);
// The notice of the class names given to more than one timeline and of the
// renamed objects; empty when there is neither.
std::string NamingReport(const std::vector<std::string>& duplicateClasses, const std::vector<std::string>& renamed);

// The clip or button whose timeline `timeline` is, found in the document's
// movie tree; none for a library clip placed nowhere.
CShapeParent* As3TimelineOwner(CZevDoc& doc, const CZevMovie& timeline);

// The preloader's scripts for the main timeline's first two frames; the
// movie's own frames follow them.
struct As3PreloaderFrames {
    std::string frame1, frame2;
};

// Decides the classes and compiles them. False, with `error` naming the
// object or class file and the line, when a script does not compile.
// Class files are looked for beside the document, then as `search` says.
// With `testedClip` the program is that clip's alone: its timeline's class
// is "zq.instances.__test" (unless it names a class of its own; a button's
// states get none), with the classes of the clips nested in it and the
// library's media, but no other clip's. `absoluteMediaPaths`: the movie
// plays away from the document, so the scripts of animated GIF and 3D model
// clips name their files by full path. `writtenSwfs`: the movies written for
// the export before it, carried first. `motionScriptEndFrames`: the main
// movie gets the frames motion scripts starting on its last key frame run
// on, and stops on them. With `previewed` (a component shown alone) the
// component's class, named as the component, is the only top class: no
// main timeline's, no clip's, nothing of the library.
bool BuildAs3Program(CZevDoc& doc, int version, As3DocumentProgram& program, std::string& error,
                     const As3PreloaderFrames* preloader = nullptr, const CClassPathSearch* search = nullptr,
                     CZevMovie* testedClip = nullptr, bool absoluteMediaPaths = false,
                     const std::vector<As3CarriedSwf>& writtenSwfs = {}, bool motionScriptEndFrames = false,
                     const CShapeParent* previewed = nullptr);
