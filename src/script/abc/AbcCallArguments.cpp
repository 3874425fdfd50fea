// Arguments of a call, each coerced toward its parameter's declared type.
#include "script/abc/AbcWriter.h"
#include "script/tree/Tree.h"

using namespace abc;

// Only records the type on the expression, so it has to run before the argument's code is
// generated.
void CAbcWriter::CopyWantedType(Cexpr& expression, const std::string& type, const std::string& package,
                                const std::vector<std::string>& typeArgNames,
                                const std::vector<std::string>& typeArgPackages, int force) {
    Cexpr::WantedType& wanted = expression.Wanted();
    wanted.type = type;
    wanted.typeNamespace = package;
    wanted.typeArgs = typeArgNames;
    wanted.typeArgPackages = typeArgPackages;
    expression.forceConversion = force ? 1 : 0;
}

// Pushes the arguments from left to right, giving each the declared type of its parameter where
// one is known and useful.
void CAbcWriter::EmitCallArguments(int count, const Citems* arguments, const Cexpr* callee, const Cexpr* receiver,
                                   const char* functionName, int noCoercion,
                                   const std::function<void(Cexpr&)>& generate) {
    if (count <= 0) return;
    if (!arguments || arguments->GetCount() < count) throw CAbcError("a call with fewer arguments than it pushes");
    std::vector<std::string> names, packages;
    std::vector<std::vector<std::string>> argNames, argPackages;
    if (m_pTypeQueries && !(receiver && receiver->IsArrayInitializer()))
        m_pTypeQueries->GetParameterTypes(callee, names, packages, argNames, argPackages);
    // With a single "*" the list is long enough only for a trace of one argument.
    if (names.empty() && functionName && std::string(functionName) == "trace") {
        names = {"*"};
        packages = {""};
    }
    // All or nothing: with fewer known types than arguments, none of them is typed.
    bool apply = static_cast<int>(names.size()) >= count && !noCoercion;
    // Type arguments need an exact match in number, so a call that omits trailing parameters keeps
    // the type names but loses these.
    bool perArgumentLists = static_cast<int>(argNames.size()) == count && static_cast<int>(argPackages.size()) == count;
    static const std::vector<std::string> kNone;

    std::string previousText, previousType;
    for (int i = 0; i < count; ++i) {
        Cexpr* argument = arguments->GetAt(i);
        std::string type = apply ? names[i] : std::string();
        std::string package = apply && i < static_cast<int>(packages.size()) ? packages[i] : std::string();
        const std::vector<std::string>& typeArgs = apply && perArgumentLists ? argNames[i] : kNone;
        const std::vector<std::string>& typeArgPackages = apply && perArgumentLists ? argPackages[i] : kNone;

        std::string text;
        if (argument->IsInteger()) argument->GetSourceText(text);
        // A repeated integer is duplicated on the stack: 5, 5, 5 for three int parameters becomes
        // one push and two dups. The types must match too, since 5 for an int and 5 for a Number
        // may need different code. Any other argument in between clears the text and ends the run.
        if (!text.empty() && text == previousText && type == previousType && !m_bNoArgumentDup) {
            EmitAbcOp(OP_dup);
            continue;
        }
        bool untyped = type.empty() || type == "*" || type == "Object" || type == "Function";
        if (untyped || argument->IsObjectArray() ||
            (type == "String" && (argument->IsAdditive() || argument->IsSubtractive()))) {
            if (argument->IsConditional() && type == "*") CopyWantedType(*argument, type, package, typeArgs, typeArgPackages, 0);
        } else if (!(m_pTypeQueries && m_pTypeQueries->IsInstanceOfClass(argument, type, package))) {
            // Reached when the argument is not known to have the type already; without type
            // queries, that is every argument that gets here.
            CopyWantedType(*argument, type, package, typeArgs, typeArgPackages, 0);
        }
        // The call consumes the assignment's value, so this must be set before its code is
        // generated.
        if (argument->IsAssignment()) argument->SetValueUsed();
        // A zero float bypasses both generators.
        if (argument->IsZeroFloat())
            EmitAbcOpInt(OP_pushbyte, 0);
        else if (generate)
            generate(*argument);
        else
            argument->GenerateAbc(GetExportSwf());
        previousText = text;
        previousType = type;
    }
}
