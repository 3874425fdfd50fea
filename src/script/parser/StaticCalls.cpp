// Calls in ActionScript 3 scripts: a user function or method, the base-class
// constructor, or a static method of one of the player classes below.
#include <cstring>

#include "script/as3/DeclarationNodes.h"
#include "script/avm1/Avm1BuiltinCalls.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ClassHolder.h"
#include "script/tree/Expressions.h"
#include "resource.h"

namespace {

enum class Node { Value, Discarded };
enum class Arguments { Any, None, One, Two, AtLeastOne };

struct StaticMethod {
    const char* name;
    Node node;
    Arguments arguments;
    bool number;  // the value's type is "Number"
};

struct StaticClass {
    const char* name;
    std::vector<StaticMethod> methods;
};

constexpr Node V = Node::Value;
constexpr Node D = Node::Discarded;
constexpr Arguments kAny = Arguments::Any;

const std::vector<StaticClass>& StaticClasses() {
    static const std::vector<StaticClass> classes = {
        {"Accessibility", {{"updateProperties", D, kAny, false}}},
        {"ExternalInterface", {{"call", V, kAny, false}, {"addCallback", D, kAny, false}}},
        {"Camera",
         {{"getCamera", V, kAny, false},
          {"setKeyFrameInterval", D, kAny, false},
          {"setLoopback", D, kAny, false},
          {"setMode", D, kAny, false},
          {"setMotionLevel", D, kAny, false},
          {"setQuality", D, kAny, false}}},
        {"Microphone",
         {{"getMicrophone", V, kAny, false},
          {"setLoopBack", D, kAny, false},
          {"setSilenceLevel", D, kAny, false},
          {"setUseEchoSuppression", D, kAny, false}}},
        {"SoundChannel", {{"stop", D, kAny, false}}},
        {"SoundMixer",
         {{"areSoundsInaccessible", V, kAny, false}, {"computeSpectrum", D, kAny, false}, {"stopAll", D, kAny, false}}},
        {"SharedObject",
         {{"flush", V, kAny, false},
          {"getLocal", V, kAny, false},
          {"getRemote", V, kAny, false},
          {"clear", D, kAny, false},
          {"close", D, kAny, false},
          {"connect", D, kAny, false},
          {"send", D, kAny, false},
          {"setDirty", D, kAny, false},
          {"setProperty", D, kAny, false}}},
        {"URLStream",
         {{"readBoolean", V, kAny, false},
          {"readByte", V, kAny, false},
          {"readDouble", V, kAny, false},
          {"readFloat", V, kAny, false},
          {"readInt", V, kAny, false},
          {"readMultiByte", V, kAny, false},
          {"readObject", V, kAny, false},
          {"readShort", V, kAny, false},
          {"readUnsignedByte", V, kAny, false},
          {"readUnsignedInt", V, kAny, false},
          {"readUnsignedShort", V, kAny, false},
          {"readUTF", V, kAny, false},
          {"readUTFBytes", V, kAny, false},
          {"close", D, kAny, false},
          {"load", D, kAny, false},
          {"readBytes", D, kAny, false}}},
        {"IME", {{"doConversion", D, kAny, false}, {"setCompositionString", D, kAny, false}}},
        {"Security",
         {{"allowDomain", D, kAny, false},
          {"allowInsecureDomain", D, kAny, false},
          {"loadPolicyFile", D, kAny, false},
          {"showSettings", D, kAny, false}}},
        {"System", {{"setClipboard", D, kAny, false}}},
        {"Font", {{"enumerateFonts", V, kAny, false}, {"hasGlyphs", V, kAny, false}, {"registerFont", D, kAny, false}}},
        {"TextRenderer", {{"setAdvancedAntiAliasingTable", D, kAny, false}}},
        {"TextSnapshot",
         {{"findText", V, kAny, false},
          {"getSelected", V, kAny, false},
          {"getSelectedText", V, kAny, false},
          {"getText", V, kAny, false},
          {"getTextRunInfo", V, kAny, false},
          {"hitTestTextNearPos", V, kAny, false},
          {"setSelectColor", D, kAny, false},
          {"setSelected", D, kAny, false}}},
        {"Keyboard", {{"isAccessible", V, Arguments::None, false}}},
        {"Mouse",
         {{"hide", D, Arguments::None, false}, {"show", D, Arguments::None, false}, {"addListener", D, Arguments::None, false}}},
        {"Math",
         {{"random", V, Arguments::None, false},
          {"abs", V, Arguments::One, false},
          {"acos", V, Arguments::One, true},
          {"asin", V, Arguments::One, true},
          {"atan", V, Arguments::One, false},
          {"atan2", V, Arguments::Two, true},
          {"ceil", V, Arguments::One, false},
          {"exp", V, Arguments::One, true},
          {"floor", V, Arguments::One, false},
          {"log", V, Arguments::One, true},
          {"max", V, Arguments::AtLeastOne, true},
          {"min", V, Arguments::AtLeastOne, true},
          {"pow", V, Arguments::Two, true},
          {"round", V, Arguments::One, true},
          {"sin", V, Arguments::One, true},
          {"tan", V, Arguments::One, true},
          {"cos", V, Arguments::One, true},
          {"sqrt", V, Arguments::One, true}}},
    };
    return classes;
}

bool ArgumentsFit(Arguments rule, const Citems* arguments) {
    int count = arguments ? arguments->GetCount() : 0;
    switch (rule) {
    case Arguments::Any: return true;
    case Arguments::None: return !arguments;
    case Arguments::One: return count == 1;
    case Arguments::Two: return count == 2;
    case Arguments::AtLeastOne: return count >= 1;
    }
    return false;
}

}  // namespace

int StaticCallTableSize(int& classCount) {
    classCount = static_cast<int>(StaticClasses().size());
    int methods = 0;
    for (const StaticClass& entry : StaticClasses()) methods += static_cast<int>(entry.methods.size());
    return methods;
}

CScriptSuper::CScriptSuper(int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments)
    : Cexpr_call(line, std::move(callee), std::move(arguments)) {}

std::unique_ptr<Cexpr> CActionScriptCompiler::MakeBuiltinStaticCall(CStreamString& stream, int line,
                                                                    std::unique_ptr<Cexpr>& callee,
                                                                    std::unique_ptr<Citems>& arguments) {
    if (!callee) return nullptr;
    auto userCall = [&] { return std::make_unique<CUserDefinedCall>(this, line, std::move(callee), std::move(arguments)); };
    if (callee->IsObjectArray()) return userCall();
    if (callee->IsIdentifier()) {
        std::string name, package;
        callee->GetSourceText(name);
        if (LookUpClassPackage(stream, name, package)) callee->SetPackage(package);
        if (name.empty()) return ReportError(IDS_BLANK_FUNCTION_NAME), nullptr;
        if (name == "super") return std::make_unique<CScriptSuper>(line, std::move(callee), std::move(arguments));
        return userCall();
    }
    if (!callee->IsObjectProperty()) return nullptr;
    Cexpr* object = callee->GetObjectPart();
    if (!object || !object->IsIdentifier()) return userCall();
    std::string className, method;
    object->GetSourceText(className);
    if (callee->GetMemberPart()) callee->GetMemberPart()->GetSourceText(method);
    if (method.empty()) return ReportError(IDS_BLANK_FUNCTION_NAME), nullptr;
    // A class the compile knows of is called through its own definition.
    if (ResolveClassName(stream, *object)) return userCall();
    for (const StaticClass& entry : StaticClasses()) {
        if (className != entry.name) continue;
        for (const StaticMethod& candidate : entry.methods) {
            if (method != candidate.name) continue;
            if (!ArgumentsFit(candidate.arguments, arguments.get())) return nullptr;
            if (candidate.node == Node::Discarded)
                return std::make_unique<CFlashPopCall>(line, std::move(callee), std::move(arguments));
            auto call = std::make_unique<CFlashNoPopCall>(line, std::move(callee), std::move(arguments));
            if (candidate.number) call->resultType = "Number";
            return call;
        }
        return nullptr;
    }
    return userCall();
}
