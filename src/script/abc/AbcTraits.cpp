#include "script/abc/AbcTraits.h"

#include "platform/Numbers.h"
#include "script/tree/Statements.h"

namespace {
// Integer constants of the script language stay within this bound; others
// become doubles.
constexpr double kIntBound = 1073760809.0;

std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }
}  // namespace

void CSlotInfoAS3::SetValue(const std::string& text, const std::string& kindName) {
    if (kindName == "int" || kindName == "uint") {
        double value = platform::AtofC(text.c_str());
        bool fits = kindName == "int" ? (value > -kIntBound && value < kIntBound) : value < kIntBound;
        if (fits) {
            m_strValueKind = kindName;
            m_nIntValue = static_cast<int>(value);
        } else {
            m_strValueKind = "double";
            m_dValue = value;
        }
    } else if (kindName == "double") {
        m_strValueKind = "double";
        m_dValue = platform::AtofC(text.c_str());
    } else if (kindName == "string") {
        m_strValueKind = "string";
        m_strValue = text;
    } else if (kindName == "true" || kindName == "false" || kindName == "null") {
        m_strValueKind = kindName;
    } else if (kindName == "namespace") {
        m_strValueKind = "namespace";
        m_ValueNamespace = CQNameAS3(text, abc::NS_NAMESPACE);
    } else if (kindName == "infinity") {
        m_strValueKind = "double";
        m_bInfinity = 1;
    } else {
        m_strValueKind = "valueisname";
    }
}

CSlotInfoAS3* CTraitsAS3::AddSlot() {
    m_Members.push_back(std::make_unique<CSlotInfoAS3>());
    m_Traits.push_back(m_Members.back().get());
    return m_Members.back().get();
}

CClassVariable::CClassVariable(std::string className, std::string package, std::string memberName,
                               std::string modifiers, int isFunction)
    : m_bFunction(isFunction), m_strClassName(std::move(className)), m_strPackage(std::move(package)),
      m_strMemberName(std::move(memberName)) {
    std::string text = Trim(modifiers);
    m_bPrivate = Contains(text, "private");
    m_bPublic = Contains(text, "public");
    m_bProtected = Contains(text, "protected");
    m_bStatic = Contains(text, "static");
    m_bInternal = text.empty() || text == "const" || text == "static const" || Contains(text, "internal");
    m_bConst = Contains(text, "const");
    if (!m_bPrivate && !m_bProtected && !m_bInternal) m_bPublic = 1;
}

namespace {
const Cfunction_declaration* Declaration(const Cfunction_general* node) {
    return dynamic_cast<const Cfunction_declaration*>(node);
}

std::string At(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : std::string();
}
}  // namespace

int CClassVariable::GetParameterCount() const {
    const Cfunction_declaration* node = Declaration(m_pFunctionNode);
    return node ? static_cast<int>(node->parameterTypes.size()) : 0;
}

void CClassVariable::GetParameterType(int index, std::string& text) const {
    const Cfunction_declaration* node = Declaration(m_pFunctionNode);
    text = node ? At(node->parameterTypes, index) : std::string();
}

void CClassVariable::GetParameterTypePackage(int index, std::string& text) const {
    const Cfunction_declaration* node = Declaration(m_pFunctionNode);
    text = node ? At(node->parameterTypePackages, index) : std::string();
}

// The syntax tree keeps no type arguments for parameters and return types.
int CClassVariable::GetParameterTypeArgumentListCount() const { return 0; }
void CClassVariable::GetParameterTypeArguments(int, std::vector<std::string>&) const {}
void CClassVariable::GetParameterTypeArgumentPackages(int, std::vector<std::string>&) const {}
int CClassVariable::GetReturnTypeArgumentCount() const { return 0; }
void CClassVariable::GetReturnTypeArguments(std::vector<std::string>&) const {}
void CClassVariable::GetReturnTypeArgumentPackages(std::vector<std::string>&) const {}

void CClassVariable::GetReturnType(std::string& text) const {
    text = m_pFunctionNode ? m_pFunctionNode->returnType : std::string();
}

void CClassVariable::GetReturnTypePackage(std::string& text) const {
    text = m_pFunctionNode ? m_pFunctionNode->returnTypePackage : std::string();
}
