#include "script/compiler/ClassHolder.h"

#include "script/tree/Statements.h"

SimpleScriptMethod::~SimpleScriptMethod() = default;

void SimpleScriptMethod::AddStatement(std::unique_ptr<Cstmt> statement) { statements.push_back(std::move(statement)); }

void SimpleScriptMethod::AddFunction(std::unique_ptr<Cstmt> function) { functions.push_back(std::move(function)); }

ScriptVariable* SimpleClassHolder::FindIn(const Cfunction_general* function, std::string_view name) {
    for (auto& variable : variables)
        if (variable->function == function && variable->name == name) return variable.get();
    return nullptr;
}

ScriptVariable* SimpleClassHolder::FindVariable(std::string_view name) {
    for (const Cfunction_general* function = m_CurrentFunction; function; function = function->outer)
        if (ScriptVariable* variable = FindIn(function, name)) return variable;
    return FindIn(nullptr, name);
}

ScriptVariable* SimpleClassHolder::FindMember(std::string_view name) { return FindIn(m_CurrentFunction, name); }

ScriptVariable& SimpleClassHolder::AddVariable(ScriptVariable variable) {
    variables.push_back(std::make_unique<ScriptVariable>(std::move(variable)));
    return *variables.back();
}

ScriptVariable* SimpleClassHolder::FindWithVariable(const Cstmt_with* with, std::string_view name) {
    for (auto& variable : withVariables)
        if (variable->withBlock == with && variable->name == name) return variable.get();
    return nullptr;
}

ScriptVariable& SimpleClassHolder::AddWithVariable(ScriptVariable variable) {
    withVariables.push_back(std::make_unique<ScriptVariable>(std::move(variable)));
    return *withVariables.back();
}

bool SimpleClassHolder::FindSlot(std::string_view name) const {
    for (const auto& slot : slots)
        if (slot.name == name) return true;
    return false;
}

ScriptImport* SimpleClassHolder::FindImport(std::string_view name) {
    for (auto& entry : imports)
        if (entry.name == name) return &entry;
    return nullptr;
}

bool SimpleClassHolder::HasImport(std::string_view package, std::string_view name) const {
    for (const auto& entry : imports)
        if (entry.package == package && entry.name == name) return true;
    return false;
}
