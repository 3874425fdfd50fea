/*
 * Keeps the constant tables of an export and hands out entry indexes. Interning builds an identity
 * key, looks it up in a hash map and appends only when it is absent, after interning the entries
 * the new one refers to. Tables and maps must grow together, so additions go through the
 * appenders. These do not look for duplicates, and when a value is added twice the map keeps its
 * first index. The reserved entries at 0 are not in the maps, which is why several lookups answer
 * for them separately.
 */
#include "script/abc/AbcPool.h"

#include <bit>
#include <cmath>

#include "platform/Messages.h"

namespace {

// Beyond these counts a pool is larger than any ordinary movie needs.
constexpr size_t kDoubleWarn = 8980;
constexpr size_t kStringWarn = 6370;
constexpr size_t kNamespaceWarn = 880;
constexpr size_t kNameWarn = 5480;

// Length-prefixed parts keep keys unambiguous whatever the texts contain.
void AppendPart(std::string& key, const std::string& part) {
    // The parts "a" and "bc" give "1:a2:bc", while "ab" and "c" give "2:ab1:c", so the two pairs
    // cannot collide.
    key += std::to_string(part.size());
    key += ':';
    key += part;
}

}  // namespace

CAbcPool::CAbcPool() { Reset(); }

CAbcPool::~CAbcPool() { ClearAS3Tables(); }

void CAbcPool::ClearAS3Tables() {
    m_IntsAS3.clear();
    m_UintsAS3.clear();
    m_DoublesAS3.clear();
    m_StringsAS3.clear();
    m_DoubleIndexAS3.clear();
    m_IntIndexAS3.clear();
    m_UintIndexAS3.clear();
    m_StringIndexAS3.clear();
    m_NamespaceIndexAS3.clear();
    m_NameIndexAS3.clear();
    m_NssetMappings.clear();
    m_NssetPairs.clear();
    m_NssetPairIndex.clear();
    // These lists hold plain pointers, so they are emptied before the owned objects go. Pointers
    // obtained from the pool earlier are dead after this call.
    m_MethodsAS3.clear();
    m_ClassesAS3.clear();
    m_InstancesAS3.clear();
    m_ScriptsAS3.clear();
    while (!m_NamesAS3.empty()) m_NamesAS3.pop_back();
    while (!m_NssetsAS3.empty()) m_NssetsAS3.pop_back();
    while (!m_NamespacesAS3.empty()) m_NamespacesAS3.pop_back();
    while (!m_Owned.empty()) m_Owned.pop_back();
}

void CAbcPool::Reset() {
    ClearAS3Tables();
    m_IntsAS3.reserve(64);
    // The three large reservations lie 20 entries above the warning limits of their tables, so the
    // warning comes before the first reallocation.
    m_StringsAS3.reserve(6390);
    m_NamespacesAS3.reserve(900);
    m_NamesAS3.reserve(5500);
    m_StringIndexAS3.reserve(6397);
    m_NamespaceIndexAS3.reserve(901);
    m_NameIndexAS3.reserve(5507);
    // These must be the first entries pushed, so that each lands at index 0.
    m_IntsAS3.push_back(0);
    m_UintsAS3.push_back(0);
    m_DoublesAS3.push_back(CanonicalNaN());
    m_StringsAS3.push_back("*");
    m_NamespacesAS3.push_back(std::make_unique<CNamespaceAS3>("*", 0));
    m_NssetsAS3.push_back(nullptr);
    m_NamesAS3.push_back(std::make_unique<CQNameAS3>("*", 0));
    m_bPoolWarning = 1;
}

double CAbcPool::CanonicalNaN() { return std::bit_cast<double>(uint64_t{0x7FF80000000000CCull}); }

uint64_t CAbcPool::DoubleKey(double value) {
    // NaN has many bit patterns, and one is chosen so that every NaN gives the same key. Comparing
    // bits also keeps 0.0 and -0.0 as separate entries.
    if (std::isnan(value)) value = CanonicalNaN();
    return std::bit_cast<uint64_t>(value);
}

std::string CAbcPool::NamespaceKey(const std::string& name, int kind) {
    std::string key = "N" + std::to_string(kind) + "/";
    AppendPart(key, name);
    return key;
}

std::string CAbcPool::QNameKey(const std::string& nsName, int nsKind, const std::string& name, int kind) {
    // InternMultiname makes the same substitution before it stores the entry. The two must stay
    // alike, or the key would not describe the stored name.
    if (nsKind == abc::NS_PACKAGE && nsName == "private") nsKind = abc::NS_PRIVATE;
    std::string key = "Q" + std::to_string(kind) + "/" + std::to_string(nsKind) + "/";
    AppendPart(key, nsName);
    AppendPart(key, name);
    return key;
}

std::string CAbcPool::MultinameKey(const std::string& name, int kind, int nsset) {
    // The leading letters M, Q and T keep the three sorts of name apart in the map they share. The
    // set index is part of the identity, so one name looked up through two sets has two entries.
    std::string key = "M" + std::to_string(kind) + "/" + std::to_string(nsset) + "/";
    AppendPart(key, name);
    return key;
}

std::string CAbcPool::TypeNameKey(const std::string& nsName, int nsKind, const std::string& name, int kind,
                                  const std::vector<std::string>& paramPackages,
                                  const std::vector<std::string>& paramNames, size_t first) {
    std::string key = "T" + QNameKey(nsName, nsKind, name, kind);
    // For the parameters Vector and int with empty packages this adds "[0:6:Vector[0:3:int".
    // Starting at first 1 it adds only "[0:3:int", which describes the inner type. A missing
    // package counts as empty.
    for (size_t i = first; i < paramNames.size(); ++i) {
        key += '[';
        AppendPart(key, i < paramPackages.size() ? paramPackages[i] : std::string());
        AppendPart(key, paramNames[i]);
    }
    return key;
}

int CAbcPool::FindAbcString(const std::string& text, int force) const {
    // With force, "*" is treated as ordinary text. It is then reported absent until InternString
    // has given it an entry of its own above 0.
    if (!force && text == "*") return 0;
    auto it = m_StringIndexAS3.find(text);
    return it == m_StringIndexAS3.end() ? -1 : it->second;
}

int CAbcPool::FindAbcNamespace(const std::string& name, int kind) const {
    if (kind == 0) return 0;
    auto it = m_NamespaceIndexAS3.find(NamespaceKey(name, kind));
    return it == m_NamespaceIndexAS3.end() ? -1 : it->second;
}

int CAbcPool::FindAbcName(const std::string& key) const {
    auto it = m_NameIndexAS3.find(key);
    return it == m_NameIndexAS3.end() ? -1 : it->second;
}

int CAbcPool::FindAbcDouble(double value) const {
    // The NaN at entry 0 is not in the map, so a NaN gives -1 until one has been added.
    auto it = m_DoubleIndexAS3.find(DoubleKey(value));
    return it == m_DoubleIndexAS3.end() ? -1 : it->second;
}

int CAbcPool::FindAbcInt(int32_t value, int first) const {
    // A first of 1 or more asks for a real entry, so zero is then found only if it was added
    // explicitly.
    if (first <= 0 && value == 0) return 0;
    auto it = m_IntIndexAS3.find(value);
    return it == m_IntIndexAS3.end() ? -1 : it->second;
}

int CAbcPool::FindAbcUint(uint32_t value, int first) const {
    if (first <= 0 && value == 0) return 0;
    auto it = m_UintIndexAS3.find(value);
    return it == m_UintIndexAS3.end() ? -1 : it->second;
}

namespace {
template <class List, class T>
int PositionOf(const List& list, const T* item) {
    // Objects are matched by address, not content, and the scan takes time in proportion to the
    // list.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == item) return static_cast<int>(i);
    return -1;
}
}  // namespace

int CAbcPool::FindMethod(const CMethodInfoAS3* method) const { return PositionOf(m_MethodsAS3, method); }
int CAbcPool::FindClass(const CClassTraits* traits) const { return PositionOf(m_ClassesAS3, traits); }
int CAbcPool::FindInstance(const CInstanceTraits* traits) const { return PositionOf(m_InstancesAS3, traits); }

int CAbcPool::AddAbcInt(int32_t value) {
    m_IntsAS3.push_back(value);
    const int index = static_cast<int>(m_IntsAS3.size() - 1);
    // Index 0 can only come up when the table was cleared without Reset. It stays out of the map,
    // which holds positions from 1.
    if (index > 0) m_IntIndexAS3.emplace(value, index);
    return index;
}

int CAbcPool::AddAbcUint(uint32_t value) {
    m_UintsAS3.push_back(value);
    const int index = static_cast<int>(m_UintsAS3.size() - 1);
    if (index > 0) m_UintIndexAS3.emplace(value, index);
    return index;
}

int CAbcPool::AddAbcDouble(double value) {
    // The stored value is normalised as well, so the table holds the same bits that the key is
    // made from.
    if (std::isnan(value)) value = CanonicalNaN();
    m_DoublesAS3.push_back(value);
    int index = static_cast<int>(m_DoublesAS3.size() - 1);
    m_DoubleIndexAS3.emplace(DoubleKey(value), index);
    WarnIfLarge(m_DoublesAS3.size(), kDoubleWarn, "m_DoublesAS3");
    return index;
}

int CAbcPool::AddAbcString(const std::string& text) {
    m_StringsAS3.push_back(text);
    int index = static_cast<int>(m_StringsAS3.size() - 1);
    m_StringIndexAS3.emplace(text, index);
    WarnIfLarge(m_StringsAS3.size(), kStringWarn, "m_StringsAS3");
    return index;
}

int CAbcPool::AddAbcNamespace(std::unique_ptr<CNamespaceAS3> ns, const std::string& key) {
    m_NamespacesAS3.push_back(std::move(ns));
    int index = static_cast<int>(m_NamespacesAS3.size() - 1);
    // The key must be the one NamespaceKey gives for this entry, since nothing here checks it and
    // later lookups rely on it.
    m_NamespaceIndexAS3.emplace(key, index);
    WarnIfLarge(m_NamespacesAS3.size(), kNamespaceWarn, "m_NamespacesAS3");
    return index;
}

int CAbcPool::AddAbcName(std::unique_ptr<CQNameAS3> name, const std::string& key) {
    m_NamesAS3.push_back(std::move(name));
    int index = static_cast<int>(m_NamesAS3.size() - 1);
    m_NameIndexAS3.emplace(key, index);
    WarnIfLarge(m_NamesAS3.size(), kNameWarn, "m_NamesAS3");
    return index;
}

CNssetAS3* CAbcPool::SetNsset(int index, std::unique_ptr<CNssetAS3> set) {
    // A refused set is destroyed on return, because ownership has already passed to this function.
    if (index <= 0) return nullptr;
    // Setting index 5 in a table of one entry grows it to six and leaves 1 to 4 null, which
    // GetNsset returns as null. Setting an index again destroys the set that was there, along with
    // pointers to it.
    if (static_cast<size_t>(index) >= m_NssetsAS3.size()) m_NssetsAS3.resize(index + 1);
    m_NssetsAS3[index] = std::move(set);
    return m_NssetsAS3[index].get();
}

const CNssetAS3* CAbcPool::GetNsset(int index) const {
    if (index <= 0 || static_cast<size_t>(index) >= m_NssetsAS3.size()) return nullptr;
    return m_NssetsAS3[index].get();
}

void CAbcPool::WarnIfLarge(size_t count, size_t limit, const char* what) {
    // Doubles, strings, namespaces and names share this flag, so once one table has warned the
    // others stay silent until Reset. The count includes the reserved entry.
    if (count <= limit || !m_bPoolWarning) return;
    m_bPoolWarning = 0;
    // Only a warning: the table grows and the compile goes on.
    platform::AfxMessageBox(std::string("-- index for ") + what + " exceeded", platform::MB_ICONWARNING);
}

// ---------------------------------------------------------------- interning

int CAbcPool::InternString(const std::string& text, int force) {
    int index = FindAbcString(text, force);
    return index >= 0 ? index : AddAbcString(text);
}

int CAbcPool::InternNamespace(const std::string& name, int kind) {
    if (kind == 0) return 0;
    int index = FindAbcNamespace(name, kind);
    if (index >= 0) return index;
    // The namespace refers to its name by string index, so the string has to be in the pool first.
    InternString(name, 0);
    return AddAbcNamespace(std::make_unique<CNamespaceAS3>(name, kind), NamespaceKey(name, kind));
}

int CAbcPool::InternMultiname(const std::string& nsName, int nsKind, const std::string& name, int kind,
                              int nsset) {
    if (kind == 0) return 0;
    // With a nonzero nsset the name is found through that set, and nsName and nsKind are ignored.
    std::string key = nsset ? MultinameKey(name, kind, nsset) : QNameKey(nsName, nsKind, name, kind);
    int index = FindAbcName(key);
    if (index >= 0) return index;
    InternString(name, 0);
    if (nsset) return AddAbcName(std::make_unique<CMultinameAS3>(nsset, name, kind), key);
    // A class after its file's package block is named by the file's
    // private namespace.
    if (nsKind == abc::NS_PACKAGE && nsName == "private") nsKind = abc::NS_PRIVATE;
    InternNamespace(nsName, nsKind);
    return AddAbcName(std::make_unique<CQNameAS3>(nsName, nsKind, name, kind), key);
}

int CAbcPool::InternTypeName(const std::string& nsName, int nsKind, const std::string& name, int kind,
                             const std::vector<std::string>& paramPackages,
                             const std::vector<std::string>& paramNames, size_t first) {
    if (kind == 0) return 0;
    // This ends the recursion: once no parameters are left, the type is a plain name.
    if (first >= paramNames.size()) return InternMultiname(nsName, nsKind, name, kind, 0);
    std::string key = TypeNameKey(nsName, nsKind, name, kind, paramPackages, paramNames, first);
    int index = FindAbcName(key);
    if (index >= 0) return index;
    InternString(name, 0);
    InternNamespace(nsName, nsKind);
    // A TypeName entry is written in terms of its plain base name and its parameter, so both must
    // be in the pool before it.
    InternMultiname(nsName, nsKind, name, kind, 0);
    const std::string& paramPackage = first < paramPackages.size() ? paramPackages[first] : std::string();
    // Each call peels off one parameter. For a Vector of Vector of int, int is added first, then
    // the Vector of int, then the outer type.
    int paramIndex = InternTypeName(paramPackage, abc::NS_PACKAGE, paramNames[first], abc::MN_QNAME, paramPackages,
                                    paramNames, first + 1);
    auto entry = std::make_unique<CQNameAS3>(nsName, nsKind, name, kind);
    // Growth of the table moves only the owning pointers, not the names, so this address holds
    // until the tables are cleared.
    entry->m_pTypeParam = m_NamesAS3[paramIndex].get();
    // The kind is changed only after the key was built from the caller's kind. FindTypeName must
    // therefore be given that same kind, not MN_TYPENAME.
    entry->m_nKind = abc::MN_TYPENAME;
    return AddAbcName(std::move(entry), key);
}

int CAbcPool::FindMultiname(const std::string& nsName, int nsKind, const std::string& name, int kind,
                            int nsset) const {
    if (kind == 0) return 0;
    // The key is chosen as in InternMultiname, so a lookup must pass the same nsset to find the
    // entry. Nothing is added.
    return FindAbcName(nsset ? MultinameKey(name, kind, nsset) : QNameKey(nsName, nsKind, name, kind));
}

int CAbcPool::FindTypeName(const std::string& nsName, int nsKind, const std::string& name, int kind,
                           const std::vector<std::string>& paramPackages,
                           const std::vector<std::string>& paramNames) const {
    if (kind == 0) return 0;
    // Types without parameters are stored under plain keys, so they have to be looked up that way
    // too.
    if (paramNames.empty()) return FindMultiname(nsName, nsKind, name, kind, 0);
    return FindAbcName(TypeNameKey(nsName, nsKind, name, kind, paramPackages, paramNames));
}
