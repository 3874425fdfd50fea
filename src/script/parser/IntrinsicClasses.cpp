/*
 * Tells which player package a bare class name belongs to. The names are written as rows of text,
 * one row per package, in two tables; the first lookup expands both tables into hash maps that
 * stay unchanged for the rest of the run. A lookup tries the first map, and the second only when
 * the caller asks for SWF 10 or later, so a name in neither gives null.
 */
#include "script/parser/IntrinsicClasses.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {

// One package with its classes. Names are parted by exactly one space: BuildTable would take a
// second space in a row as an empty class name.
struct Group {
    const char* package;
    const char* names;  // space separated
};

// Adjacent literals are joined by the compiler, so a wrapped line needs its trailing space, or the
// names on either side of the break would merge into one.
const Group kFirstGroup[] = {
    {"flash.accessibility", "AccessibilityProperties"},
    {"flash.display", "Bitmap BitmapData DisplayObjectContainer InteractiveObject Loader MovieClip Shape "
                      "SimpleButton Sprite"},
    {"flash.errors", "EOFError IllegalOperationError IOError MemoryError ScriptTimeoutError StackOverflowError"},
    {"flash.events", "ActivityEvent AsyncErrorEvent ContextMenuEvent DataEvent ErrorEvent Event EventDispatcher "
                     "EventPhase FullScreenEvent HTTPStatusEvent IMEEvent IOErrorEvent KeyboardEvent MouseEvent "
                     "NetStatusEvent ProgressEvent SecurityErrorEvent StatusEvent SyncEvent TextEvent TimerEvent"},
    {"flash.filters", "BevelFilter BlurFilter ColorMatrixFilter ConvolutionFilter DisplacementMapFilter "
                      "DropShadowFilter GlowFilter GradientBevelFilter GradientGlowFilter"},
    {"flash.geom", "ColorTransform Matrix Point Rectangle"},
    {"flash.media", "Sound SoundLoaderContext SoundTransform Video"},
    {"flash.net", "FileFilter FileReference FileReferenceList LocalConnection NetConnection NetStream Responder "
                  "Socket URLLoader URLRequest URLRequestHeader URLVariables XMLSocket"},
    {"flash.printing", "PrintJob PrintJobOptions"},
    {"flash.system", "ApplicationDomain LoaderContext"},
    {"flash.text", "CSMSettings StyleSheet TextField TextFormat TextLineMetrics"},
    {"flash.ui", "ContextMenu ContextMenuBuiltInItems ContextMenuItem"},
    {"flash.utils", "ByteArray Dictionary Timer"},
    {"flash.xml", "XMLDocument XMLNode"},
    {"", "ArgumentError Array Boolean Date DefinitionError Error EvalError int Namespace Number Object QName "
         "RangeError ReferenceError RegExp SecurityError String SyntaxError TypeError uint URIError VerifyError "
         "XML XMLList"},
};

// A package may stand in both tables, as flash.events does, because the maps are keyed by class
// name and not by package.
const Group kSecondGroup[] = {
    {"flash.desktop", "Clipboard ClipboardFormats ClipboardTransferMode"},
    {"flash.display", "ColorCorrection ColorCorrectionSupport GraphicsBitmapFill GraphicsEndFill "
                      "GraphicsGradientFill GraphicsPath GraphicsPathCommand GraphicsPathWinding GraphicsShaderFill "
                      "GraphicsSolidFill GraphicsStroke GraphicsTrianglePath IGraphicsData IGraphicsFill "
                      "IGraphicsPath IGraphicsStroke Shader ShaderData ShaderInput ShaderJob ShaderParameter "
                      "ShaderParameterType ShaderPrecision StageDisplayState TriangleCulling"},
    {"flash.events", "NetFilterEvent SampleDataEvent ShaderEvent"},
    {"flash.filters", "ShaderFilter"},
    {"flash.geom", "Matrix3D Orientation3D PerspectiveProjection Utils3D Vector3D"},
    {"flash.media", "SoundCodec"},
    {"flash.net", "NetStreamInfo NetStreamPlayOptions NetStreamPlayTransitions"},
    {"flash.sampler", "DeleteObjectSample NewObjectSample Sample StackFrame"},
    {"flash.system", "JPEGLoaderContext"},
    {"flash.text.engine", "BreakOpportunity CFFHinting ContentElement DigitCase DigitWidth EastAsianJustifier "
                          "ElementFormat FontDescription FontLookup FontMetrics FontPosture FontWeight "
                          "GraphicElement GroupElement JustificationStyle Kerning LigatureLevel LineJustification "
                          "RenderingMode SpaceJustifier TabAlignment TabStop TextBaseline TextBlock TextElement "
                          "TextJustifier TextLine TextLineCreationResult TextLineMirrorRegion TextLineValidity "
                          "TextRotation TypographicCase"},
    {"flash.ui", "ContextMenuClipboardItems MouseCursor"},
};

using Table = std::unordered_map<std::string, const char*>;

// N is deduced from the array, so adding a row to a table needs no other change.
template <size_t N>
Table BuildTable(const Group (&groups)[N]) {
    Table table;
    for (const Group& group : groups) {
        std::string names = group.names;
        size_t start = 0;
        while (start < names.size()) {
            size_t end = names.find(' ', start);
            // The last name has no space after it. In "ByteArray Dictionary Timer" the names start
            // at 0, 10 and 21; for the third, find fails, end becomes 26 and start 27, which ends
            // the loop.
            if (end == std::string::npos) end = names.size();
            // The map keeps only a pointer to the package, which is a string literal and so
            // outlives it. emplace ignores a repeated name: the first row that lists it wins.
            table.emplace(names.substr(start, end - start), group.package);
            start = end + 1;
        }
    }
    return table;
}

}  // namespace

const char* FindIntrinsicClassPackage(std::string_view name, bool swf10OrLater) {
    // Built once, on the first call, whatever the value of swf10OrLater.
    static const Table first = BuildTable(kFirstGroup);
    static const Table second = BuildTable(kSecondGroup);
    std::string key(name);
    if (auto it = first.find(key); it != first.end()) return it->second;
    // "Shader" gives "flash.display" for SWF 10 and null below it, where the name is left free for
    // a user's class.
    if (swf10OrLater)
        if (auto it = second.find(key); it != second.end()) return it->second;
    return nullptr;
}
