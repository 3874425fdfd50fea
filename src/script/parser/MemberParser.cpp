// Constructions and member access chains: a.b, a[i], x..b, x.@b, x.(f),
// ns::b, Vector.<T> and the ActionScript 1/2 target:variable.
#include <typeinfo>

#include "script/compiler/ClassHolder.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"
#include "script/parser/IntrinsicClasses.h"
#include "script/tree/Expressions.h"
#include "resource.h"

namespace {

// Gives the constructors of different node types one common signature, so that they fit the
// NewBuilder pointers in the table below. Ownership of the class expression and of the arguments,
// which may be null, passes to the node.
template <class Node>
std::unique_ptr<Cexpr> MakeNew(int line, std::unique_ptr<Cexpr> c, std::unique_ptr<Citems> a) {
    return std::make_unique<Node>(line, std::move(c), std::move(a));
}

using NewBuilder = std::unique_ptr<Cexpr> (*)(int, std::unique_ptr<Cexpr>, std::unique_ptr<Citems>);

// Player objects of ActionScript 1/2, by lower-cased class name.
NewBuilder FindAs2Construction(const std::string& lower) {
    // Keys must be in lower case, as the caller lowers the name before the search: `new date()`
    // and `new Date()` build the same node.
    static const std::pair<const char*, NewBuilder> kTable[] = {
        {"date", &MakeNew<Cexpr_newDate>},
        {"color", &MakeNew<Cexpr_newColor>},
        {"sound", &MakeNew<Cexpr_newSound>},
        {"array", &MakeNew<Cexpr_newArray>},
        {"string", &MakeNew<Cexpr_newString>},
        {"object", &MakeNew<Cexpr_newObject>},
        {"movieclip", &MakeNew<Cexpr_newMovieClip>},
        {"textformat", &MakeNew<Cexpr_newTextFormat>},
        {"loadvars", &MakeNew<Cexpr_newLoadVars>},
        {"xml", &MakeNew<Cexpr_newXML>},
        {"xmlsocket", &MakeNew<Cexpr_newXMLSocket>},
        {"contextmenu", &MakeNew<Cexpr_newContextMenu>},
        {"contextmenuitem", &MakeNew<Cexpr_newContextMenuItem>},
        {"moviecliploader", &MakeNew<Cexpr_newMovieClipLoader>},
        {"printjob", &MakeNew<Cexpr_newPrintJob>},
        {"error", &MakeNew<Cexpr_newError>},
        {"netstream", &MakeNew<Cexpr_newNetStream>},
        {"netconnection", &MakeNew<Cexpr_newNetConnection>},
    };
    for (const auto& [name, builder] : kTable)
        if (lower == name) return builder;
    // Null is no error: MakeConstruction then builds a plain Cexpr_newFunction.
    return nullptr;
}

// Objects that may take ".name" in a member chain: `(255).toString(16)`
// and `(a ? b : c).x` as well as names.
bool IsChainTarget(const Cexpr& e) {
    // Tested by ParseDotSuffix in kSuffixChain mode. A new expression kind that should accept
    // ".name" has to be added here, or the parser reports IDS_EXPECT_PROPERTY_TARGET for it.
    return e.IsIdentifier() || e.IsObjectProperty() || e.IsObjectArray() || e.IsArrayInitializer() ||
           e.IsString() || e.IsLiteralFunction() || e.kind == EK_REGEXP || e.IsNew() || e.IsAs() ||
           e.IsAssignment() || e.IsBinaryOperator() || e.IsInteger() || e.IsFloat() || e.IsConditional() ||
           e.ProducesValue();
}

// Objects that may take ".name" after a call: any call that gives a value,
// such as `String(x).substr(1)` or `Math.floor(x).toString()`, and a call of
// a call's result that no recogniser took (`make()(5).toString(16)`).
bool IsCallTarget(const Cexpr& e) {
    // The typeid comparison matches Cexpr_call itself and no class derived from it; those pass
    // only through one of the other tests.
    return e.IsIdentifier() || e.IsObjectProperty() || e.IsObjectArray() || e.IsArrayInitializer() ||
           e.ProducesValue() || typeid(e) == typeid(Cexpr_call);
}

}  // namespace

// Reads a primary expression or a `new` construction, then hands either to ParseMemberChain for
// its suffixes. The class after `new` is read by recursion, and the chain stops at '('. So in `new
// a.B(1).c` the inner call takes a.B, the outer one takes (1), and .c applies to the new object.
std::unique_ptr<Cexpr> CJSCompiler::ParseMemberExpression(CStreamString& stream) {
    DepthGuard depth(*this);
    if (!depth) return nullptr;
    auto expression = ParsePrimaryExpression(stream);
    if (!expression) {
        // Null with m_Error clear means that no member expression starts here. Nothing is
        // reported, so the caller can try something else.
        if (m_Error || PeekToken(stream) != tok::New) return nullptr;
        CTokenValue token;
        int line;
        NextToken(stream, token, line);
        auto classExpr = ParseMemberExpression(stream);
        if (!classExpr) {
            if (!m_Error) ReportError(IDS_EXPECT_EXPRESSION);
            return nullptr;
        }
        std::unique_ptr<Citems> arguments;
        int next = PeekToken(stream);
        if (next == '(') {
            // The flag decides failure, not the returned pointer, so a null argument list is
            // passed on as it is.
            bool failed = false;
            arguments = ParseArguments(stream, &failed);
            if (failed) return nullptr;
        } else if (!(next == ';' && stream.IsAS3Target())) {
            ReportError(IDS_EXPECT_PAREN_OR_SEMICOLON);
            return nullptr;
        }
        expression = MakeConstruction(stream, line, std::move(classExpr), std::move(arguments));
    }
    return ParseMemberChain(stream, std::move(expression));
}

// Picks the node for a construction, and the order of the tests is the rule. A dotted class is
// taken before any name table is searched, and in ActionScript 3 a player class is taken before a
// user class of the same name.
std::unique_ptr<Cexpr> CJSCompiler::MakeConstruction(CStreamString& stream, int line, std::unique_ptr<Cexpr> classExpr,
                                                     std::unique_ptr<Citems> arguments) {
    // The text has to be read before classExpr is moved into a node.
    std::string text;
    classExpr->GetSourceText(text);
    if (!stream.IsAS3Target()) {
        if (classExpr->IsObjectProperty())
            return std::make_unique<Cexpr_newObjectProperty>(line, std::move(classExpr), std::move(arguments));
        if (NewBuilder build = FindAs2Construction(ToLowerAscii(text)))
            return build(line, std::move(classExpr), std::move(arguments));
        return std::make_unique<Cexpr_newFunction>(line, std::move(classExpr), std::move(arguments), std::string());
    }
    if (classExpr->IsObjectProperty())
        return std::make_unique<Cexpr_newObjectProperty>(line, std::move(classExpr), std::move(arguments));
    // `new list[i]()`: the class is known only at run time, so no package is looked up.
    if (classExpr->IsObjectArray())
        return std::make_unique<Cexpr_newObjectArray>(line, std::move(classExpr), std::move(arguments));
    // An expression without source text offers no name to search for.
    if (text.empty())
        return std::make_unique<Cexpr_newFunction>(line, std::move(classExpr), std::move(arguments), std::string());
    // Without a document the version counts as below 10, and the second group of player classes is
    // not found.
    const bool swf10 = m_Document && m_Document->IsSwfVersion10OrLater();
    // The test is for a null pointer, not for an empty string: Array has the package "" and still
    // takes this branch.
    if (const char* package = FindIntrinsicClassPackage(text, swf10))
        return std::make_unique<Cexpr_newIntrinsicClass>(line, std::move(classExpr), std::move(arguments), package);
    std::string package = ResolveUserClass(stream, text);
    return std::make_unique<Cexpr_newFunction>(line, std::move(classExpr), std::move(arguments), package);
}

// Finds the package of a class that is not a player class. It asks in turn the imports, the
// document's library classes, the classes of its SWF movies and the class files, and the first
// match decides. An empty result means either no package or a name not found. The call has side
// effects: it may add imports to the class holder and a class hierarchy to the document.
std::string CJSCompiler::ResolveUserClass(CStreamString& stream, const std::string& name) {
    std::string package;
    int libraryFlag = 0;
    LookUpImportedClass(stream, name, package, &libraryFlag);
    // With flag 1 the search goes on although a package is known, so that the library loop below
    // can still do its registrations for the class.
    if (!package.empty() && libraryFlag != 1) return package;
    // Library classes are compared by full name: package "app" and name "Ball" give "app.Ball", an
    // empty package gives "Ball".
    const std::string full = package.empty() ? name : package + "." + name;
    CSymbolHolder* holder = stream.GetClassHolder();
    if (m_Document) {
        for (const ScriptLibraryClass& item : m_Document->GetLibraryClasses()) {
            if (item.className != full) continue;
            if (item.kind == ScriptLibraryClass::MovieClip) {
                // The components' packages, as far as their folders are found.
                if (item.fromComponentLibrary && holder) {
                    // A false result for the first package ends the loop, so the second is then
                    // not tried.
                    for (const char* componentPackage : {"zq.core", "zq.components"})
                        if (!holder->AddImportStatement(componentPackage, "*", m_Document)) break;
                }
                return package;
            }
            const std::string& base = item.baseClassName;
            // The check keeps a class that is constructed several times from being entered more
            // than once.
            if (!base.empty() && !m_Document->HasClassHierarchy(name, package)) {
                // "flash.display.Sprite" splits at its last dot into "flash.display" and "Sprite";
                // a base without a dot gets an empty package.
                size_t dot = base.rfind('.');
                std::string basePackage = dot == std::string::npos ? std::string() : base.substr(0, dot);
                std::string baseName = dot == std::string::npos ? base : base.substr(dot + 1);
                const_cast<ScriptDocument*>(m_Document)->AddClassHierarchy(name, package, baseName, basePackage);
            }
            return package;
        }
        // These entries are matched by the bare name, unlike the library classes above.
        for (const auto& [className, classPackage] : m_Document->GetSwfMovieClasses())
            if (className == name) return classPackage;
    }
    // A variable of the same name takes precedence: `new Foo()` then means the variable's value,
    // and no class file is imported.
    if (holder && m_Document && m_Document->IsClassFileName(name) && !NamesVariable(stream, name)) {
        holder->AddImport(std::string(), name, 0);
        // Fetches the holder's own entry, because the queued mark has to be set there to last
        // until the next construction.
        CPackageImport* entry = holder->FindImport(name);
        // m_bQueued hands each import to a script method once, however often the class is
        // constructed. Without a script method the mark stays clear, so a later call can still
        // queue it.
        if (entry && !entry->m_bQueued && stream.GetScriptMethod()) {
            entry->m_bQueued = 1;
            stream.GetScriptMethod()->AddImportedClass(*entry);
        }
        return std::string();
    }
    return package;
}

// Decides whether ".name" on this object builds an XML access. An ActionScript 3 identifier is
// judged by its variable's type alone, looked up from the current function; other expressions are
// judged by IsXmlAccess.
bool CJSCompiler::IsXmlTarget(CStreamString& stream, const Cexpr& expression) {
    if (expression.IsIdentifier() && stream.IsAS3Target() && stream.GetClassHolder()) {
        std::string name;
        expression.GetSourceText(name);
        if (CFunctionVariable* variable = stream.GetClassHolder()->FindVariable(name, stream.GetClassHolder()->m_pCurrentFunction))
            if (variable->m_TypeName == "XML" || variable->m_TypeName == "XMLList" || variable->m_bXmlInitialiser) return true;
        // An unknown variable, or one of another type, ends here and does not fall through to
        // IsXmlAccess.
        return false;
    }
    return expression.IsXmlAccess() != 0;
}

std::unique_ptr<Cexpr> CJSCompiler::ParseMemberChain(CStreamString& stream, std::unique_ptr<Cexpr> expression) {
    ChainGuard chain(*this);
    for (;;) {
        // Asked on each turn before a token is consumed, so that the guard can stop an overlong
        // chain.
        if (!chain.Extend()) return nullptr;
        int token = PeekToken(stream);
        // Belongs to the token just peeked at, so it must be copied before the index or name is
        // parsed and the look-ahead moves on.
        int line = m_LookAheadLine;
        if (token == '[') {
            NextToken(stream);
            auto index = ParseCommaExpression(stream);
            if (!index) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
            if (PeekToken(stream) != ']') return ReportError(IDS_EXPECT_RIGHT_BRACKET), nullptr;
            NextToken(stream);
            expression = std::make_unique<Cexpr_object_array>(line, std::move(expression), std::move(index));
        } else if (token == '.' || token == tok::Descendants) {
            NextToken(stream);
            expression = ParseDotSuffix(stream, std::move(expression), line, token == tok::Descendants, kSuffixChain);
            if (!expression) return nullptr;
        } else if (token == ':' && !m_ConditionalBranch) {
            NextToken(stream);
            expression = ParseColonSuffix(stream, std::move(expression), line);
            if (!expression) return nullptr;
        } else {
            // The token that ends the chain is not consumed; the caller sees it next.
            return expression;
        }
    }
}

// Reads what follows a '.' or '..' that the caller has already consumed. The mode says whether the
// object came from a member chain or from a call, which decides the suffixes and objects allowed.
// The object is owned here, so an error return destroys it.
std::unique_ptr<Cexpr> CJSCompiler::ParseDotSuffix(CStreamString& stream, std::unique_ptr<Cexpr> expression, int line,
                                                   bool descendant, int mode) {
    CTokenValue name;
    int nameLine;
    int token = NextToken(stream, name, nameLine);
    bool attribute = false;
    if (token == '@') {
        attribute = true;
        token = NextToken(stream, name, nameLine);
    }
    if (token == '(') {
        std::unique_ptr<Cexpr> filter;
        {
            // The flag is up only while the condition is parsed.
            FlagScope filterFlag(stream.m_Filter, 1);
            filter = ParseCommaExpression(stream);
        }
        if (!filter || PeekToken(stream) != ')') return ReportError(IDS_EXPECT_EXPRESSION_OR_PAREN), nullptr;
        NextToken(stream);
        // The names in a filter such as x.(id == 1) are looked up on each element, as in a `with`
        // block, so the function around it is marked as using `with`.
        MarkMethod(stream, &Cfunction_general::usesWith, &ScriptMethod::MarkUsesWith);
        return std::make_unique<Cexpr_object_property_XML>(line, std::move(expression), std::move(filter));
    }
    if (token == '<' && m_Document && m_Document->IsSwfVersion10OrLater()) {
        std::vector<std::string> names, packages;
        if (!ParseTypeArguments(stream, names, packages)) return ReportError(IDS_EXPECT_TYPENAME_TYPES), nullptr;
        expression->SetPackage("__AS3__.vec");
        expression->SetTypeArguments(names, packages);
        // The same node comes back, now carrying the type arguments; no property node is built for
        // the ".<T>".
        return expression;
    }
    // `x.@[expr]`: an attribute whose name is computed.
    if (attribute && token == '[' && mode == kSuffixChain) {
        auto index = ParseCommaExpression(stream);
        if (!index) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
        if (PeekToken(stream) != ']') return ReportError(IDS_EXPECT_RIGHT_BRACKET), nullptr;
        NextToken(stream);
        return std::make_unique<Cexpr_object_array_XML2>(line, std::move(expression), std::move(index));
    }
    std::string text;
    if (token == '*' && mode == kSuffixChain) {
        text = "*";
    } else if (IsNameToken(token, true)) {
        text = name.m_Text;
        // A keyword used as a member name gets its text from the token, not from the token's
        // value.
        if (token != tok::Identifier) GetTokenName(token, text);
    } else {
        return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    }
    // The object is tested only here, so the filter, type argument and @[ ] forms above do not
    // depend on these lists.
    if (mode == kSuffixChain && !IsChainTarget(*expression)) return ReportError(IDS_EXPECT_PROPERTY_TARGET), nullptr;
    if (mode == kSuffixAfterCall && !IsCallTarget(*expression)) return ReportError(IDS_EXPECT_PROPERTY_TARGET), nullptr;
    auto member = std::make_unique<Cexpr_identifier>(nameLine, text);
    member->MarkMemberName();
    // "@" and ".." name attributes and descendants whatever the object's
    // static type (an element of an XMLList, a call's result).
    if (IsXmlTarget(stream, *expression) || (stream.IsAS3Target() && (attribute || descendant))) {
        // "..@id" is both: the attributes of that name at every depth.
        if (descendant) member->SetDescendant();
        if (attribute) member->SetAttribute();
        return std::make_unique<Cexpr_object_property_XML>(line, std::move(expression), std::move(member));
    }
    // A class written with its package is the class itself, whatever the
    // script imported.
    if (auto named = QualifiedClassName(stream, *expression, text, nameLine)) return named;
    // Both calls look at the object, so they have to come before it is moved into the new node.
    ResolveClassName(stream, *expression);
    NoteArgumentsUse(stream, *expression);
    return std::make_unique<Cexpr_object_property>(line, std::move(expression), std::move(member));
}

// Reads what follows a first ':' already consumed. A second colon makes it ns::name, while a
// single one is the ActionScript 1/2 target:variable; both may take a bracketed index instead of a
// name.
std::unique_ptr<Cexpr> CJSCompiler::ParseColonSuffix(CStreamString& stream, std::unique_ptr<Cexpr> expression, int line) {
    bool qualified = false;
    if (PeekToken(stream) == ':') {
        NextToken(stream);
        qualified = true;
    }
    if (PeekToken(stream) == '[') {
        NextToken(stream);
        auto index = ParseCommaExpression(stream);
        if (!index) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
        if (PeekToken(stream) != ']') return ReportError(IDS_EXPECT_RIGHT_BRACKET), nullptr;
        NextToken(stream);
        if (qualified) expression->SetNamespaceQualifier();
        return std::make_unique<Cexpr_object_array_XML>(line, std::move(expression), std::move(index));
    }
    CTokenValue name;
    int nameLine;
    // Unlike after a dot, a keyword is not accepted as the name here.
    if (NextToken(stream, name, nameLine) != tok::Identifier) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    if (!expression->IsIdentifier() && !expression->IsObjectProperty()) return ReportError(IDS_EXPECT_PROPERTY_TARGET), nullptr;
    // Tested after the bracket form has returned, so it concerns names only.
    if (!qualified && m_Document && m_Document->IsAS3()) return ReportError(IDS_AS3_NO_COLON_PROPERTY), nullptr;
    auto member = std::make_unique<Cexpr_identifier>(nameLine, name);
    if (!qualified) return std::make_unique<Cexpr_object_variable>(line, std::move(expression), std::move(member));
    expression->SetNamespaceQualifier();
    member->SetNamespaceQualified();
    // In `x.@ns::id` the chain has already read x.@ns as an attribute access. The '::' turns ns
    // into a qualifier, so the attribute mark has to pass to id.
    if (expression->IsXmlAccess() && expression->GetMemberPart() && expression->GetMemberPart()->IsAttributeName())
        member->SetQualifiedAttribute();
    return std::make_unique<Cexpr_object_property_XML>(line, std::move(expression), std::move(member));
}
