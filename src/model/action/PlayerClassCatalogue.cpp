/*
 * Answers name and type questions about the player's built-in classes from constant tables.
 * ForEach walks the class lists for a level, and PackageOf runs the same walk to find one name;
 * FunctionPackage has its own map and takes no level. DecideMember reads a third table and decides
 * for one class at a time, so a caller that gets AskBase has to call again with the base class.
 * The tables do not change once built, so the calls can come in any order.
 */
#include "model/action/PlayerClassCatalogue.h"

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <map>

namespace player_classes {

namespace {

// One package and its names packed into a single string. A package can have a group in both level
// lists, as flash.display does, so a group is not the whole package.
struct Group {
    const char* package;
    const char* names;  // space separated
};

// Adjacent literals join into one string, so a continued line has to end in a space. Without the
// one after CapsStyle the list would hold the single name CapsStyleDisplayObject, and neither
// CapsStyle nor DisplayObject would be found. Names are separated by exactly one space, because
// VisitGroups would report an empty name between two.
const Group kLevel9[] = {
    {"flash.accessibility",
     "Accessibility AccessibilityProperties"},
    {"flash.display",
     "ActionScriptVersion AVM1Movie Bitmap BitmapData BitmapDataChannel BlendMode CapsStyle "
     "DisplayObject DisplayObjectContainer FrameLabel GradientType Graphics IBitmapDrawable "
     "InteractiveObject InterpolationMethod JointStyle LineScaleMode Loader LoaderInfo MorphShape "
     "MovieClip PixelSnapping Scene Shape SimpleButton SpreadMethod Sprite Stage StageAlign "
     "StageQuality StageScaleMode SWFVersion"},
    {"flash.errors",
     "EOFError IllegalOperationError InvalidSWFError IOError MemoryError ScriptTimeoutError "
     "StackOverflowError"},
    {"flash.events",
     "ActivityEvent AsyncErrorEvent ContextMenuEvent DataEvent ErrorEvent Event EventDispatcher "
     "EventPhase FocusEvent FullScreenEvent HTTPStatusEvent IMEEvent IOErrorEvent IEventDispatcher "
     "KeyboardEvent MouseEvent NetStatusEvent ProgressEvent SecurityErrorEvent StatusEvent SyncEvent "
     "TextEvent TimerEvent"},
    {"flash.external",
     "ExternalInterface"},
    {"flash.filters",
     "BevelFilter BitmapFilter BitmapFilterQuality BitmapFilterType BlurFilter ColorMatrixFilter "
     "ConvolutionFilter DisplacementMapFilter DisplacementMapFilterMode DropShadowFilter GlowFilter "
     "GradientBevelFilter GradientGlowFilter"},
    {"flash.geom",
     "ColorTransform Matrix Point Rectangle Transform"},
    {"flash.media",
     "Camera ID3Info Microphone Sound SoundChannel SoundLoaderContext SoundMixer SoundTransform Video"},
    {"flash.net",
     "FileFilter FileReference FileReferenceList IDynamicPropertyOutput IDynamicPropertyWriter "
     "LocalConnection NetConnection NetStream ObjectEncoding Responder SharedObject "
     "SharedObjectFlushStatus Socket URLLoader URLLoaderDataFormat URLRequest URLRequestHeader "
     "URLRequestMethod URLStream URLVariables XMLSocket"},
    {"flash.printing",
     "PrintJob PrintJobOptions PrintJobOrientation"},
    {"flash.system",
     "ApplicationDomain Capabilities IME IMEConversionMode LoaderContext Security SecurityDomain "
     "SecurityPanel System"},
    {"flash.text",
     "AntiAliasType CSMSettings Font FontStyle FontType GridFitType StaticText StyleSheet "
     "TextColorType TextDisplayMode TextField TextFieldAutoSize TextFieldType TextFormat "
     "TextFormatAlign TextLineMetrics TextRenderer TextSnapshot"},
    {"flash.ui",
     "ContextMenu ContextMenuBuiltInItems ContextMenuItem Keyboard KeyLocation Mouse"},
    {"flash.utils",
     "ByteArray Dictionary Endian IDataInput IDataOutput IExternalizable Proxy Timer"},
    {"flash.xml",
     "XMLDocument XMLNode XMLNodeType"},
};

// Added at level 10.
const Group kLevel10[] = {
    {"flash.desktop",
     "Clipboard ClipboardFormats ClipboardTransferMode"},
    {"flash.display",
     "ColorCorrection ColorCorrectionSupport GraphicsBitmapFill GraphicsEndFill GraphicsGradientFill "
     "GraphicsPath GraphicsPathCommand GraphicsPathWinding GraphicsShaderFill GraphicsSolidFill "
     "GraphicsStroke GraphicsTrianglePath IGraphicsData IGraphicsFill IGraphicsPath IGraphicsStroke "
     "Shader ShaderData ShaderInput ShaderJob ShaderParameter ShaderParameterType ShaderPrecision "
     "StageDisplayState TriangleCulling"},
    {"flash.events",
     "NetFilterEvent SampleDataEvent ShaderEvent"},
    {"flash.filters",
     "ShaderFilter"},
    {"flash.geom",
     "Matrix3D Orientation3D PerspectiveProjection Utils3D Vector3D"},
    {"flash.media",
     "SoundCodec"},
    {"flash.net",
     "NetStreamInfo NetStreamPlayOptions NetStreamPlayTransitions"},
    {"flash.sampler",
     "DeleteObjectSample NewObjectSample Sample StackFrame clearSamples getGetterInvocationCount "
     "getInvocationCount getMemberNames getSampleCount getSamples getSetterInvocationCount getSize "
     "isGetterSetter pauseSampling startSampling stopSampling"},
    {"flash.system",
     "JPEGLoaderContext"},
    {"flash.text.engine",
     "BreakOpportunity CFFHinting ContentElement DigitCase DigitWidth EastAsianJustifier "
     "ElementFormat FontDescription FontLookup FontMetrics FontPosture FontWeight GraphicElement "
     "GroupElement JustificationStyle Kerning LigatureLevel LineJustification RenderingMode "
     "SpaceJustifier TabAlignment TabStop TextBaseline TextBlock TextElement TextJustifier TextLine "
     "TextLineCreationResult TextLineMirrorRegion TextLineValidity TextRotation TypographicCase"},
    {"flash.ui",
     "ContextMenuClipboardItems MouseCursor"},
};

// Members of a class that share one type. Properties and methods are mixed, and for a method the
// type is what the call returns: getChildIndex stands beside numChildren under int.
struct Member {
    const char* names;  // space separated
    const char* type;
    // Kept apart from the type name, as DecideMember returns the two separately. It is empty for a
    // top-level type such as int or Boolean.
    const char* typePackage;
};

// Everything known about the members of one class. Package and class name together form the key,
// and DecideMember settles on the first row that matches, so a second row for the same class would
// not be reached.
struct ClassRow {
    const char* package;
    const char* className;
    // A member without a row ends the search instead of asking the base.
    bool stop;
    // An initializer_list only refers to its array. That array lives as long as the object the
    // braces initialize, here a static table; a row built inside a function and copied out would
    // be left pointing at a dead array.
    std::initializer_list<Member> members;
};

// Rows give a class's own members, and inherited ones are reached through AskBase. TextField
// repeats some that DisplayObject and InteractiveObject also list, such as width and tabIndex, so
// these are answered without a climb. A row with no members, as for Sound, still matters: it
// answers AskBase, where a class without a row answers Untyped. Object, XML and XMLList set stop,
// so an unlisted member of theirs ends the search.
const ClassRow kMemberTypes[] = {
    {"", "Object", true, {{"clone", "Object", ""}, {"width height", "int", ""}}},
    {"", "XML", true, {{"ignoreComments ignoreProcessingInstructions ignoreWhitespace prettyPrinting contains hasComplexContent hasOwnProperty hasSimpleContent propertyIsEnumerable", "Boolean", ""}, {"prettyIndent childIndex length", "int", ""}, {"nodeKind toString toXMLString", "String", ""}, {"addNamespace appendChild copy normalize prependChild removeNamespace replace setChildren valueOf", "XML", ""}, {"attribute attributes child children comments descendants elements processingInstructions text", "XMLList", ""}, {"inScopeNamespaces namespaceDeclarations", "Array", ""}, {"localName name settings", "Object", ""}, {"insertChildAfter insertChildBefore namespace parent", "*", ""}}},
    {"", "XMLList", true, {{"hasComplexContent contains hasOwnProperty hasSimpleContent propertyIsEnumerable", "Boolean", ""}, {"length", "int", ""}, {"toString toXMLString", "String", ""}, {"parent", "Object", ""}, {"attribute attributes child children comments copy descendants elements normalize processingInstructions text valueOf", "XMLList", ""}}},
    {"flash.events", "Event", false, {{"clone", "Event", "flash.events"}, {"currentTarget target", "Object", ""}, {"type", "String", ""}, {"bubbles cancelable", "Boolean", ""}, {"eventPhase", "uint", ""}}},
    {"flash.events", "EventDispatcher", false, {{"dispatchEvent hasEventListener willTrigger", "Boolean", ""}}},
    {"flash.events", "MouseEvent", false, {{"clone", "Event", "flash.events"}, {"altKey buttonDown ctrlKey shiftKey", "Boolean", ""}, {"localX localY stageX stageY", "Number", ""}, {"delta", "int", ""}, {"toString", "String", ""}}},
    {"flash.display", "MovieClip", false, {{"enabled trackAsMenu", "Boolean", ""}, {"currentFrame framesLoaded totalFrames", "int", ""}, {"currentLabel", "String", ""}, {"scenes currentLabels", "Array", ""}, {"currentScene", "Scene", "flash.display"}}},
    {"flash.display", "Shape", false, {{"graphics", "Graphics", "flash.display"}}},
    {"flash.display", "Sprite", false, {{"buttonMode useHandCursor", "Boolean", ""}, {"hitArea", "Sprite", "flash.display"}, {"graphics", "Graphics", "flash.display"}, {"soundTransform", "SoundTransform", "flash.media"}, {"dropTarget", "DisplayObject", "flash.display"}}},
    {"flash.display", "DisplayObjectContainer", false, {{"mouseChildren contains tabChildren areInaccessibleObjectsUnderPoint", "Boolean", ""}, {"numChildren getChildIndex", "int", ""}, {"addChild removeChild removeChildAt addChildAt getChildAt getChildByName", "DisplayObject", "flash.display"}, {"getObjectsUnderPoint", "Array", ""}}},
    {"flash.display", "InteractiveObject", false, {{"doubleClickEnabled mouseEnabled tabEnabled", "Boolean", ""}, {"tabIndex", "int", ""}, {"focusRect", "Object", ""}}},
    {"flash.display", "DisplayObject", false, {{"visible cacheAsBitmap hitTestObject hitTestPoint", "Boolean", ""}, {"alpha height width mouseX mouseY rotation scaleX scaleY x y", "Number", ""}, {"opaqueBackground", "Object", ""}, {"blendMode name", "String", ""}, {"filters", "Array", ""}, {"loaderInfo", "LoaderInfo", "flash.display"}, {"parent", "DisplayObjectContainer", "flash.display"}, {"mask root", "DisplayObject", "flash.display"}, {"stage", "Stage", "flash.display"}, {"transform", "Transform", "flash.geom"}, {"scale9Grid scrollRect getBounds getRect", "Rectangle", "flash.geom"}, {"globalToLocal localToGlobal", "Point", "flash.geom"}}},
    {"flash.display", "BitmapData", false, {{"clone", "BitmapData", "flash.display"}, {"getPixel", "uint", ""}, {"copyPixels", "void", ""}, {"width height", "int", ""}, {"rect", "Rectangle", "flash.geom"}}},
    {"flash.display", "Loader", false, {{"contentLoaderInfo", "LoaderInfo", "flash.display"}}},
    {"flash.display", "LoaderInfo", false, {{"actionScriptVersion bytesLoaded bytesTotal swfVersion", "uint", ""}, {"height width", "int", ""}, {"frameRate", "Number", ""}, {"contentType loaderURL url", "String", ""}}},
    {"flash.display", "Stage", false, {{"focus", "InteractiveObject", "flash.display"}}},
    {"flash.geom", "Point", false, {{"clone", "Point", "flash.geom"}, {"x y", "Number", ""}}},
    {"flash.geom", "Rectangle", false, {{"x y width height bottom top left right", "Number", ""}, {"bottomRight topLeft size", "Point", "flash.geom"}, {"clone", "Rectangle", "flash.geom"}}},
    {"flash.geom", "Matrix", false, {{"clone", "Matrix", "flash.geom"}, {"a b c d tx ty", "Number", ""}}},
    {"flash.text", "TextField", false, {{"width height textHeight textWidth thickness sharpness scaleX scaleY x y", "Number", ""}, {"focusRect", "Object", ""}, {"antiAliasType autoSize gridFitType htmlText restrict text type", "String", ""}, {"alwaysShowSelection background border condenseWhite displayAsPassword embedFonts mouseWheelEnabled multiline selectable useRichTextClipboard wordWrap doubleClickEnabled mouseEnabled tabEnabled", "Boolean", ""}, {"bottomScrollV caretIndex length maxChars maxScrollH maxScrollV numLines scrollH scrollV selectionBeginIndex selectionEndIndex tabIndex", "int", ""}, {"defaultTextFormat", "TextFormat", ""}, {"backgroundColor borderColor textColor", "uint", ""}}},
    {"flash.text", "TextFormat", false, {{"align font target url", "String", ""}, {"blockIndent bold bullet color indent italic kerning leading leftMargin letterSpacing rightMargin size underline", "Object", ""}, {"tabStops", "Array", ""}}},
    {"flash.media", "SoundTransform", false, {{"leftToLeft leftToRight pan rightToLeft rightToRight volume", "String", ""}}},
    {"flash.media", "Sound", false, {}},
    {"flash.filters", "ColorMatrixFilter", false, {}},
    {"flash.filters", "BevelFilter", false, {}},
    {"flash.net", "URLLoader", false, {{"url dataFormat", "String", ""}, {"data", "*", ""}, {"bytesLoaded bytesTotal", "uint", ""}}},
    {"flash.net", "URLRequest", false, {{"url", "String", ""}}},
    {"flash.utils", "Timer", false, {{"currentCount repeatCount", "int", ""}, {"delay", "Number", ""}, {"running", "Boolean", ""}}},
    {"flash.utils", "Dictionary", false, {}},
};

// Looks for a whole word, case included, in a space-separated list without copying the list. For
// "height" in "width height" the first word is 5 long against 6 and is skipped, then p moves past
// the space and the last word, measured to the end of the string, matches.
bool HasWord(const char* words, const std::string& word)
{
    const size_t n = word.size();
    for (const char* p = words; *p;) {
        const char* end = std::strchr(p, ' ');
        const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
        // Comparing lengths first keeps a part from matching: "scale" is not found in "scaleX
        // scaleY".
        if (length == n && word.compare(0, n, p, length) == 0)
            return true;
        if (!end)
            break;
        p = end + 1;
    }
    return false;
}

// Splits each group's list and reports the names in table order. For "ColorTransform Matrix" the
// first stop is 14, so the name is characters 0 to 13 and the next start is 15. The last name has
// no space after it, so stop becomes the size and start ends one past it, which ends the loop.
void VisitGroups(const Group* begin, const Group* end,
                 const std::function<void(const char* name, const char* package)>& visit)
{
    for (const Group* g = begin; g != end; ++g) {
        std::string names = g->names;
        size_t start = 0;
        while (start < names.size()) {
            size_t stop = names.find(' ', start);
            if (stop == std::string::npos)
                stop = names.size();
            const std::string name = names.substr(start, stop - start);
            // The name points into a local string that dies after this call, so a visitor that
            // wants to keep it must copy it. The package points to a literal and stays valid.
            visit(name.c_str(), g->package);
            start = stop + 1;
        }
    }
}

}  // namespace

int LevelFor(int swfVersion) { return swfVersion >= 10 ? 10 : 9; }

// Level 10 adds to level 9 and does not replace it. The lists also hold the package-level
// functions of flash.sampler, such as getSize, so a visitor must not take every name for a class.
void ForEach(int level, const std::function<void(const char* name, const char* package)>& visit)
{
    VisitGroups(std::begin(kLevel9), std::end(kLevel9), visit);
    if (level >= 10)
        VisitGroups(std::begin(kLevel10), std::end(kLevel10), visit);
}

std::string PackageOf(const std::string& name, int level)
{
    std::string package;
    ForEach(level, [&](const char* className, const char* classPackage) {
        if (package.empty() && name == className)
            package = classPackage;
    });
    return package;
}

std::string FunctionPackage(const std::string& name)
{
    // Built on the first call and kept for later ones. These names are looked up here alone, not
    // through ForEach, apart from ByteArray, which the level 9 list holds too.
    static const std::map<std::string, std::string> kFunctions = {
        {"getClassByAlias", "flash.net"}, {"navigateToURL", "flash.net"}, {"registerClassAlias", "flash.net"},
        {"sendToURL", "flash.net"}, {"showRedrawRegions", "flash.profiler"}, {"fscommand", "flash.system"},
        {"clearInterval", "flash.utils"}, {"clearTimeout", "flash.utils"}, {"describeType", "flash.utils"},
        {"escapeMultiByte", "flash.utils"}, {"getDefinitionByName", "flash.utils"},
        {"getQualifiedClassName", "flash.utils"}, {"getQualifiedSuperclassName", "flash.utils"},
        {"getTimer", "flash.utils"}, {"setInterval", "flash.utils"}, {"setTimeout", "flash.utils"},
        {"ByteArray", "flash.utils"}, {"unescapeMultiByte", "flash.utils"}};
    const auto found = kFunctions.find(name);
    return found == kFunctions.end() ? std::string() : found->second;
}

// On Typed both outputs are set, on Untyped both are cleared, and on AskBase they keep what the
// caller passed in. Asking Sprite for "graphics" gives Typed with Graphics and flash.display.
// Asking it for "alpha" gives AskBase, and DisplayObject, once asked, gives Number.
MemberAnswer DecideMember(const std::string& package, const std::string& className, const std::string& member,
                          std::string& type, std::string& typePackage)
{
    for (const ClassRow& row : kMemberTypes) {
        if (package != row.package || className != row.className)
            continue;
        for (const Member& m : row.members)
            if (HasWord(m.names, member)) {
                type = m.type;
                typePackage = m.typePackage;
                return MemberAnswer::Typed;
            }
        // Leaving the loop leads to the same Untyped ending as a class that has no row at all.
        if (row.stop)
            break;
        return MemberAnswer::AskBase;
    }
    type.clear();
    typePackage.clear();
    return MemberAnswer::Untyped;
}

}  // namespace player_classes
