/*
 * Implements the tree nodes for ActionScript 3 declarations: packages, imports, namespaces,
 * classes, interfaces and embed tags. Constructors take over the parsed parts and set the line,
 * kind and caption, and the nodes own their child expressions and statement lists. AddToTree shows
 * a node in the tree view. The getters read names back out of the expression trees, dotted names
 * through GetDottedNameParts and tag arguments through WalkTagArguments. Some getters append to
 * the caller's strings or lists while others clear them first, so check which before reusing an
 * output.
 */
#include "script/as3/DeclarationNodes.h"

#include "script/tree/Expressions.h"
#include "script/tree/TreeView.h"

// A dotted name is nested with its last member outermost, so the loop peels "a.b.C" from the right
// as "C", "b" and stops at the root "a". The parts are then appended in source order: a, b, C. A
// null name, or a root that is not an identifier, returns false and leaves the caller's list
// untouched.
bool GetDottedNameParts(const Cexpr* name, std::vector<std::string>& parts) {
    std::vector<std::string> reversed;
    while (name && name->IsObjectProperty()) {
        std::string member;
        if (name->GetMemberPart()) name->GetMemberPart()->GetSourceText(member);
        reversed.push_back(member);
        name = name->GetObjectPart();
    }
    if (!name || !name->IsIdentifier()) return false;
    std::string root;
    name->GetSourceText(root);
    parts.push_back(root);
    parts.insert(parts.end(), reversed.rbegin(), reversed.rend());
    return true;
}

namespace {

void AddNamedItem(const Cstmt& statement, const std::string& name, ScriptTreeView& tree, int parent, bool expand,
                  const Cjs_element* children = nullptr) {
    // The name and the children become siblings under the caption item. Namespaces pass no
    // children and stay collapsed.
    int item = tree.InsertItem(statement.caption, parent);
    tree.InsertItem(name, item);
    AddChildToTree(children, tree, item);
    if (expand) tree.Expand(item);
}

// Walks the arguments of every tag call in order: `visit` answers true to
// end the walk.
template <class Visit>
void WalkTagArguments(const Cstmt_list* items, Visit visit) {
    // A null list, a statement without an expression and an expression without arguments each
    // contribute nothing.
    for (int i = 0; items && i < items->GetCount(); ++i) {
        const Cexpr* expression = items->GetAt(i)->GetExpression();
        Citems* arguments = expression ? expression->GetArguments() : nullptr;
        // The return leaves both loops, so one accepted argument ends the walk for all later tags
        // too.
        for (int a = 0; arguments && a < arguments->GetCount(); ++a)
            if (visit(arguments->GetAt(a))) return;
    }
}

// Matches an argument such as source="a.png", where the right side must be a string. The value is
// written only on a full match, so a failed try does not disturb what the caller holds.
bool IsNamedString(const Cexpr* argument, const char* name, std::string& value) {
    if (!argument->IsAssignment()) return false;
    const Cexpr* target = argument->GetLeftOperand();
    const Cexpr* right = argument->GetRightOperand();
    if (!target || !right || !right->IsString()) return false;
    std::string targetName;
    target->GetSourceText(targetName);
    if (targetName != name) return false;
    right->GetSourceText(value);
    return true;
}

}  // namespace

Cstmt_package::Cstmt_package(int line, std::unique_ptr<Cexpr> name, std::unique_ptr<Cstmt_list> body)
    : name(std::move(name)), body(std::move(body)) {
    // Inside the constructor body the plain names mean the parameters, so the member needs
    // "this->". A parameter such as name has already been moved from by this point. The other
    // constructors here follow the same pattern.
    this->line = line;
    kind = SK_PACKAGE;
    caption = "package";
}

void Cstmt_package::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddChildToTree(name.get(), tree, item);
    AddChildToTree(body.get(), tree, item);
    tree.Expand(item);
}

// Appends to the caller's list; an unnamed package adds nothing.
void Cstmt_package::GetPackageNameParts(std::vector<std::string>& parts) const {
    if (name) GetDottedNameParts(name.get(), parts);
}

// Takes the first class or function in source order and passes over other members. The result is
// empty when the package declares neither.
std::string Cstmt_package::GetPackageMainName() const {
    for (int i = 0; i < GetMemberCount(); ++i) {
        Cstmt* member = GetMemberAt(i);
        if (member->IsClass() || member->IsFunctionDeclaration()) {
            std::string main;
            member->GetName(main);
            return main;
        }
    }
    return std::string();
}

Cstmt_import::Cstmt_import(int line, std::unique_ptr<Cexpr> name) : name(std::move(name)) {
    this->line = line;
    kind = SK_IMPORT;
    caption = "import";
}

void Cstmt_import::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddChildToTree(name.get(), tree, item);
    tree.Expand(item);
}

// For "a.b.C" last becomes "C", and "a", "b" go in front of whatever the caller's list already
// holds. A single name "C" gives no parts. If the name is not a plain dotted one, both outputs
// keep their old values.
void Cstmt_import::GetImportParts(std::vector<std::string>& parts, std::string& last) const {
    std::vector<std::string> all;
    if (!GetDottedNameParts(name.get(), all) || all.empty()) return;
    last = all.back();
    all.pop_back();
    parts.insert(parts.begin(), all.begin(), all.end());
}

void Cstmt_import::GetImportName(std::string& package, std::string& last) const {
    std::vector<std::string> parts;
    GetImportParts(parts, last);
    for (const std::string& part : parts) {
        // The dot goes in only between parts, so a, b gives "a.b". Text already in the package
        // string is kept as a prefix.
        if (!package.empty()) package += '.';
        package += part;
    }
}

void Cstmt_import::ResolveImport(std::string& package, std::string& importName) const {
    package.clear();
    // Clearing first is needed because GetImportName appends to the package and leaves the last
    // name alone when the import cannot be read.
    importName.clear();
    GetImportName(package, importName);
}

Cstmt_usenamespace::Cstmt_usenamespace(int line, std::string name, std::string package)
    : namespaceName(std::move(name)), namespacePackage(std::move(package)) {
    this->line = line;
    kind = SK_USENAMESPACE;
    caption = "use namespace";
}

void Cstmt_usenamespace::AddToTree(ScriptTreeView& tree, int parent) const { tree.InsertItem(caption, parent); }

Cstmt_class::Cstmt_class(int line, std::string name, std::string attributes, std::string baseName,
                         std::string basePackage, std::vector<std::string> interfaceNames,
                         std::vector<std::string> interfacePackages, std::unique_ptr<Cstmt_list> body)
    : name(std::move(name)), attributes(std::move(attributes)), baseName(std::move(baseName)),
      basePackage(std::move(basePackage)), interfaceNames(std::move(interfaceNames)),
      interfacePackages(std::move(interfacePackages)), body(std::move(body)) {
    this->line = line;
    kind = SK_CLASS;
    caption = "class";
}

void Cstmt_class::AddToTree(ScriptTreeView& tree, int parent) const {
    AddNamedItem(*this, name, tree, parent, true, body.get());
}

// Names and packages are appended separately, so an interface and its package share an index only
// while both pairs of lists have equal lengths.
void Cstmt_class::GetInterfaces(std::vector<std::string>& names, std::vector<std::string>& packages) const {
    names.insert(names.end(), interfaceNames.begin(), interfaceNames.end());
    packages.insert(packages.end(), interfacePackages.begin(), interfacePackages.end());
}

// The index is clamped: with three members, 9 appends at the end and -1 inserts at the front.
// Without a body the member is destroyed on return, because this method already owns it.
void Cstmt_class::InsertMember(int index, std::unique_ptr<Cstmt> member) {
    if (!body) return;
    if (index < 0) index = 0;
    if (index > body->GetCount()) index = body->GetCount();
    body->items.InsertAt(index, std::move(member));
}

Cstmt_interface::Cstmt_interface(int line, std::string name, std::string attributes, std::string baseName,
                                 std::string basePackage, std::unique_ptr<Cstmt_list> body)
    : name(std::move(name)), attributes(std::move(attributes)), baseName(std::move(baseName)),
      basePackage(std::move(basePackage)), body(std::move(body)) {
    this->line = line;
    kind = SK_INTERFACE;
    caption = "interface";
}

void Cstmt_interface::AddToTree(ScriptTreeView& tree, int parent) const {
    AddNamedItem(*this, name, tree, parent, true, body.get());
}

Cstmt_namespace::Cstmt_namespace(int line, std::string name, std::string attributes, std::string uri)
    : name(std::move(name)), attributes(std::move(attributes)), uri(std::move(uri)) {
    this->line = line;
    kind = SK_NAMESPACE;
    caption = "namespace";
}

void Cstmt_namespace::AddToTree(ScriptTreeView& tree, int parent) const {
    AddNamedItem(*this, name, tree, parent, false);
}

Cstmt_embed::Cstmt_embed(int line, std::unique_ptr<Cstmt_list> items) : items(std::move(items)) {
    this->line = line;
    kind = SK_EMBED;
    caption = "embed";
}

void Cstmt_embed::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    // The tags are added one by one, so they sit directly under the caption item without a level
    // for the list itself.
    for (int i = 0; items && i < items->GetCount(); ++i) AddChildToTree(items->GetAt(i), tree, item);
    tree.Expand(item);
}

// The first bare string or source argument wins, across all tags in order. Both ("a.png") and
// (source="a.png") give "a.png"; with neither, the result is empty.
void Cstmt_embed::GetEmbedSource(std::string& out) const {
    out.clear();
    WalkTagArguments(items.get(), [&](const Cexpr* argument) {
        if (argument->IsString()) {
            argument->GetSourceText(out);
            return true;
        }
        return IsNamedString(argument, "source", out);
    });
}

void Cstmt_embed::GetEmbedFontName(std::string& out) const {
    out.clear();
    WalkTagArguments(items.get(), [&](const Cexpr* argument) {
        // A bare string ends the search, so ("a.ttf", fontName="F") gives an empty name, while
        // (fontName="F", "a.ttf") gives "F".
        if (argument->IsString()) return true;
        return IsNamedString(argument, "fontName", out);
    });
}
