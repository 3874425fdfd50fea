/*
 * Builds colon-separated class names, protected namespace names and public QNames from their
 * parts.
 */
#include "script/abc/AbcNames.h"

namespace abc {

std::string NamespaceStyleName(const std::string& dottedClassName) {
    std::string result = dottedClassName;
    // Only the last dot is replaced, so a name without one comes back unchanged.
    size_t dot = result.rfind('.');
    if (dot != std::string::npos) result[dot] = ':';
    return result;
}

std::string ProtectedNamespaceName(const std::string& package, const std::string& className) {
    return package.empty() ? className : package + ":" + className;
}

CQNameAS3 PublicName(const std::string& name) { return CQNameAS3("", NS_PACKAGE, name, MN_QNAME); }

}  // namespace abc
