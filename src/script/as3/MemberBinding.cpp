#include "script/as3/MemberBinding.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <initializer_list>
#include <string_view>

namespace {

using Names = std::initializer_list<std::string_view>;

bool In(Names names, const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); }
template <std::size_t N>
bool In(const std::string_view (&names)[N], const std::string& name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

const std::string_view kDisplayObject[] = {"accessibilityProperties", "alpha", "blendMode", "cacheAsBitmap", "filters",
                                  "height", "hitArea", "loaderInfo", "mask", "mouseChildren", "mouseEnabled",
                                  "mouseX", "mouseY", "name", "numChildren", "opaqueBackground", "parent",
                                  "prototype", "root", "rotation", "scale9Grid", "scaleX", "scaleY", "scenes",
                                  "scrollRect", "stage", "transform", "visible", "width", "x", "y"};
const std::string_view kSprite[] = {"accessibilityImplementation", "accessibilityProperties", "alpha", "blendMode",
                           "buttonMode", "cacheAsBitmap", "contextMenu", "doubleClickEnabled", "dropTarget",
                           "filters", "focusRect", "graphics", "height", "hitArea", "loaderInfo", "mask",
                           "mouseChildren", "mouseEnabled", "mouseX", "mouseY", "name", "numChildren",
                           "opaqueBackground", "parent", "prototype", "root", "rotation", "scale9Grid", "scaleX",
                           "scaleY", "scrollRect", "soundTransform", "stage", "tabChildren", "tabEnabled",
                           "tabIndex", "textSnapshot", "transform", "useHandCursor", "visible", "width", "x", "y"};
const std::string_view kMovieClipOwn[] = {"currentFrame", "currentLabel", "currentLabels", "currentScene", "enabled",
                                 "framesLoaded", "scenes", "totalFrames", "trackAsMenu"};
const std::string_view kErrorMembers[] = {"errorID", "message", "name", "prototype"};
const std::string_view kEventSpecial[] = {"constructor", "currentTarget", "prototype", "target"};

bool IsErrorClass(const std::string& package, const std::string& name) {
    if (package.empty())
        return In({"ArgumentError", "DefinitionError", "Error", "EvalError", "RangeError", "ReferenceError",
                   "SecurityError", "SyntaxError", "TypeError", "URIError", "VerifyError"},
                  name);
    return package == "flash.errors" &&
           In({"EOFError", "IOError", "IllegalOperationError", "InvalidSWFError", "MemoryError",
               "ScriptTimeoutError", "StackOverflowError"},
              name);
}

}  // namespace

bool IsCompileTimeMember(const std::string& package, const std::string& c, const std::string& m, bool objectIsName) {
    if (IsErrorClass(package, c)) return In(kErrorMembers, m);
    if (package == "flash.events") {
        // The special names bind when the object is a plain name; any other
        // object reaches them through a member typed Object.
        if (c == "Event") return In({"bubbles", "cancelable", "eventPhase", "type"}, m) || (In(kEventSpecial, m) && objectIsName);
        if (c == "FullScreenEvent")
            return In({"bubbles", "cancelable", "eventPhase", "fullScreen", "type"}, m) ||
                   (In(kEventSpecial, m) && objectIsName);
        if (c == "NetStatusEvent") return m == "info" && objectIsName;
        return false;
    }
    if (package.empty()) {
        if (c == "Array")
            return In({"length", "prototype", "concat", "every", "filter", "forEach", "indexOf", "join",
                       "lastIndexOf", "map", "pop", "push", "reverse", "shift", "slice", "some", "sort", "sortOn",
                       "splice", "toLocaleString", "toString", "unshift"},
                      m);
        if (c == "Date")
            return In({"date", "dateUTC", "day", "dayUTC", "fullYear", "fullYearUTC", "hours", "hoursUTC",
                       "milliseconds", "millisecondsUTC", "minutes", "minutesUTC", "month", "monthUTC", "prototype",
                       "seconds", "secondsUTC", "time", "timezoneOffset"},
                      m);
        if (c == "Function") return In({"length", "prototype"}, m);
        if (c == "RegExp")
            return In({"dotall", "extended", "global", "ignoreCase", "lastIndex", "multiline", "prototype", "source"},
                      m);
        if (c == "Object") return In({"prototype", "constructor"}, m) && objectIsName;
        return false;
    }
    if (package == "flash.utils" && c == "Dictionary") return m == "prototype";
    if (package == "flash.net" && c == "URLVariables") return m == "prototype";
    if (package == "flash.external" && c == "ExternalInterface") return In({"available", "objectID"}, m);
    if (package == "flash.media" && c == "ID3Info")
        return In({"album", "artist", "comment", "genre", "prototype", "songName", "track", "year"}, m);
    if (package == "flash.text" && c == "StyleSheet") return In({"prototype", "styleNames"}, m);
    if (package == "flash.display") {
        if (c == "DisplayObject") return In(kDisplayObject, m);
        if (c == "Shape") return m == "graphics" || In(kDisplayObject, m);
        if (c == "Sprite") return In(kSprite, m);
        if (c == "MovieClip") return In(kSprite, m) || In(kMovieClipOwn, m);
    }
    return false;
}
