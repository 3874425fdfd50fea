/*
 * Turns pooled values into text keys, so that equal values meet in one table entry. A lookup must
 * build its key from the same parts as the add did, since every part takes part in the match.
 */
#include "export/swf/writer/SwfAbcPools.h"

#include <cmath>

#include "platform/Numbers.h"

namespace abc_keys {

std::string Int(int32_t value) { return std::to_string(value); }

std::string Double(double value)
{
    if (std::isnan(value))
        return kNaN;
    // Negative infinity is not caught here and goes through DoubleToShortest.
    if (std::isinf(value) && value > 0)
        return kInfinity;
    return platform::DoubleToShortest(value);
}

std::string Namespace(const std::string& name, int kind) { return name + "[" + std::to_string(kind); }

std::string QName(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind)
{
    // Namespace "p" of kind 22 and name "x" of kind 7 give "p[22::x[7".
    return namespaceName + "[" + std::to_string(namespaceKind) + "::" + name + "[" + std::to_string(kind);
}

std::string Multiname(const std::string& name, int kind, int namespaceSet)
{
    return name + "[" + std::to_string(kind) + "(" + std::to_string(namespaceSet);
}

std::string TypeName(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind,
                     const std::vector<std::string>& packages, const std::vector<std::string>& names)
{
    std::string key = QName(namespaceName, namespaceKind, name, kind);
    for (size_t i = 0; i < names.size(); ++i)
        key += "[" + (i < packages.size() ? packages[i] : std::string()) + "/" + names[i];
    return key;
}

}  // namespace abc_keys
