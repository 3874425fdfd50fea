// What the SWF writer holds and calls for the ActionScript 3 generation
// without knowing its classes: the records it owns while a method body is
// built, the class that variables are declared in, and the compiler that
// turns method bodies into code in the writer's pass. The ActionScript 3
// back end implements these.
#pragma once

#include <string>
#include <vector>

class CExportSwf;
class CMethodInfoAS3;
class CScriptContainer;

// A record the ActionScript 3 generation builds through the writer (a catch
// clause, a try/finally); the writer deletes the ones it holds with itself.
class SwfScriptRecord {
public:
    virtual ~SwfScriptRecord() = default;
};

// A variable of the class being generated, as DeclareClassSlot makes it.
struct SwfClassSlot {
    std::string name;
    int nameKind = 7;        // QName
    int namespaceKind = 22;  // package namespace
    // "*" with kind 0 in an empty namespace of kind 0 is the any type.
    std::string typeName = "*";
    int typeKind = 0;
    std::string typePackage;
    int typeNamespaceKind = 0;
    // Type arguments (Vector.<T>), outermost first, package for package.
    std::vector<std::string> parameterNames;
    std::vector<std::string> parameterPackages;
};

// The symbol holder of the class being generated.
class SwfClassSlots {
public:
    virtual ~SwfClassSlots() = default;
    virtual bool HasMember(const std::string& name) const = 0;
    virtual void AddSlot(const SwfClassSlot& slot) = 0;
};

// Compiles method bodies through the writer it is given: measuring with the
// measuring writer, writing with the writing one.
class SwfMethodBodies {
public:
    virtual ~SwfMethodBodies() = default;
    // Class initialisers and frame scripts.
    virtual void ClassInitBody(CExportSwf& writer, CMethodInfoAS3* method, bool measuring) = 0;
    // Function `number` written in `context`.
    virtual void FunctionBody(CExportSwf& writer, CScriptContainer* context, int number, bool measuring) = 0;
    virtual void ConstructorBody(CExportSwf& writer, CMethodInfoAS3* method, bool measuring) = 0;
    virtual void MethodBody(CExportSwf& writer, CMethodInfoAS3* method, bool measuring) = 0;
};
