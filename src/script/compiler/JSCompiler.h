// The script compiler: one object carries one compile of one script text,
// from the lexer through the parsers to the lists of top-level functions
// and statements it owns. Only the first error of a compile is shown.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/compiler/StreamString.h"
#include "script/compiler/TokenValue.h"
#include "script/tree/Tree.h"

class ScriptDocument;
class CSymbolHolder;
class ScriptMethod;
class Cstmt_initclip;
class Cstmt_import;
class Cfunction_general;
class Cfunction_declaration;
class Cvar_list;

class CJSCompiler {
public:
    // Where a member suffix is read: it decides which objects may take a name.
    enum { kSuffixChain = 0, kSuffixAfterCall = 1, kSuffixCaseLabel = 2 };

    explicit CJSCompiler(const ScriptDocument* document);
    CJSCompiler(const CJSCompiler&) = delete;
    CJSCompiler& operator=(const CJSCompiler&) = delete;
    virtual ~CJSCompiler();

    // Turns a call of a built-in global function into its call node; none
    // when the call is not one. The script compilers override both.
    virtual std::unique_ptr<Cexpr> MakeBuiltinCall(CStreamString& stream, int line, std::unique_ptr<Cexpr>& callee,
                                                   std::unique_ptr<Citems>& arguments);
    virtual std::unique_ptr<Cexpr> MakeBuiltinStaticCall(CStreamString& stream, int line,
                                                         std::unique_ptr<Cexpr>& callee,
                                                         std::unique_ptr<Citems>& arguments);

    void SetClassName(std::string_view name) { m_ClassName = name; }
    void SetKeyFrameName(std::string_view name) { m_KeyFrameName = name; }

    // Parses the whole text into the lists; the caller reads the error flag.
    // With `showSuccess` a clean parse shows "No errors.".
    void Parse(std::string_view text, bool showSuccess = false, ScriptMethod* scriptMethod = nullptr,
               CSymbolHolder* classHolder = nullptr);
    // Parses and stores the "#initclip" order number (-1 without one) in
    // `order`; 1 on success, 0 after an error.
    int GetInitClipOrder(std::string_view text, int& order);

    int GetFunctionCount() const { return m_Functions.GetCount(); }
    Cstmt* GetFunction(int index) const { return m_Functions.GetAt(index); }
    int GetStatementCount() const { return m_Statements.GetCount(); }
    Cstmt* GetStatement(int index) const { return m_Statements.GetAt(index); }
    int GetInitClipFunctionCount() const { return m_InitClipFunctions.GetCount(); }
    Cstmt* GetInitClipFunction(int index) const { return m_InitClipFunctions.GetAt(index); }
    int GetInitClipCount() const { return m_InitClips.GetCount(); }
    Cstmt* GetInitClip(int index) const { return m_InitClips.GetAt(index); }
    const std::vector<Cstmt*>& GetFileImports() const { return m_FileImports; }
    void FreeResults();

    bool HasError() const { return m_Error != 0; }
    // Displays every top-level function and statement (script editors).
    void AddToTree(ScriptTreeView& tree, int parent = ScriptTreeView::kRoot) const;

    // ---- Lexer ----
    int Lex(CStreamString& stream, CTokenValue& value, int& line);
    // Every level of the expression grammar peeks: the look-ahead, when
    // present, is answered without a call.
    int PeekToken(CStreamString& stream) { return m_LookAheadPresent ? m_LookAheadCode : LexLookAhead(stream); }
    int LexLookAhead(CStreamString& stream);
    int NextToken(CStreamString& stream, CTokenValue& value, int& line);
    int NextToken(CStreamString& stream);
    int ExpectSemicolon(CStreamString& stream);
    void ReadStringConstant(CStreamString& stream, std::string& text, char quote);
    void ReadXmlLiteral(CStreamString& stream, CTokenValue& value);
    void ReadRegExpLiteral(CStreamString& stream, CTokenValue& value);
    char ReadEscape(CStreamString& stream, int firstLine);
    static int PeekChar(CStreamString& stream);
    static constexpr bool IsIdentifierStart(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' || c == '_' ||
               static_cast<unsigned char>(c) >= 128;
    }
    void ReadNameRest(CStreamString& stream, std::string& word);
    static constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
    static bool IsHexDigit(char c);
    static int HexDigitValue(char c);
    static bool IsNameToken(int token, bool keywordsAllowed);
    static void GetTokenName(int token, std::string& text);
    // How an ActionScript 1/2 script can spell `name`, as this lexer reads
    // it: as a variable of its own (a plain name, a clip property or a
    // level), as a member after "." (a plain name or a keyword that members
    // may bear) and in a declaration (a plain name only).
    struct As1NameUses {
        bool variable = false, member = false, declared = false;
    };
    static As1NameUses ClassifyAs1Name(std::string_view name);

    // ---- Diagnostics ----
    void ReportError(unsigned id);
    // The same with a text of its own.
    void ReportMessage(const std::string& text);
    void ReportErrorText(int line, std::string_view text);
    void ReportWarning(int /*line*/, std::string_view /*text*/) {}
    void ReportUnterminatedConstant(int firstLine);
    static bool IsPrimaryExpression(const Cexpr* expression);
    void MarkResultUnused(Cstmt* statement);

    // ---- Program and functions ----
    void ParseProgram(CStreamString& stream);
    bool ParseTopLevelElement(CStreamString& stream);
    bool ParseFunctionDefinition(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseFunctionStatement(CStreamString& stream);
    std::unique_ptr<Cexpr> ParseFunctionExpression(CStreamString& stream);
    void ReadParameterDefault(CTokenValue& parameter, const Cexpr& value, const std::string& typeName);

    // ---- Statements ----
    std::unique_ptr<Cstmt> ParseStatement(CStreamString& stream);
    std::unique_ptr<Cstmt_list> ParseBlock(CStreamString& stream);
    std::unique_ptr<Cstmt_list> ParseStatementList(CStreamString& stream);
    std::unique_ptr<Cstmt_list> ParseInitClipBody(CStreamString& stream);
    std::unique_ptr<Cstmt_list> ParseInitClipItems(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseIncludeDirective(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseInitClipBlock(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseIfStatement(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseOnStatement(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseOnClipEventStatement(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseTellTargetStatement(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseWithStatement(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseIfFrameLoadedStatement(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseLoopStatement(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseSwitchStatement(CStreamString& stream, int line);
    std::unique_ptr<Cstmt> ParseTryStatement(CStreamString& stream, int line);
    std::unique_ptr<Cstmt> ParseVariableStatement(CStreamString& stream);
    // The ActionScript 3 declarations: package, class, interface, namespace,
    // function and metadata in class files, import and use namespace in
    // every ActionScript 3 script.
    virtual std::unique_ptr<Cstmt> ParseAs3Declaration(CStreamString& stream, bool classFileForms);
    std::unique_ptr<Cstmt> ParsePackage(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseClass(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseInterface(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseNamespaceDeclaration(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseMetadata(CStreamString& stream);
    std::unique_ptr<Cstmt_list> ParseMetadataList(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseImport(CStreamString& stream);
    std::unique_ptr<Cstmt> ParseUseNamespace(CStreamString& stream);

    // ---- Expressions ----
    std::unique_ptr<Cexpr> ParseCommaExpression(CStreamString& stream);
    std::unique_ptr<Cexpr> ParseAssignmentExpression(CStreamString& stream);
    std::unique_ptr<Cexpr> ParseConditionalExpression(CStreamString& stream);
    std::unique_ptr<Cexpr> ParseLogicalOrExpression(CStreamString& stream);
    // The binary operators from the level `lowest` (loosest first, `||` is 0)
    // down to `*`, `/` and `%`.
    std::unique_ptr<Cexpr> ParseBinaryExpression(CStreamString& stream, int lowest);
    // The right side of `as`, `in` and `is`, and the node they make.
    std::unique_ptr<Cexpr> ParseAsRight(CStreamString& stream, int line, std::unique_ptr<Cexpr> value);
    std::unique_ptr<Cexpr> ParseInRight(CStreamString& stream, int line, std::unique_ptr<Cexpr> value);
    std::unique_ptr<Cexpr> ParseIsRight(CStreamString& stream, int line, std::unique_ptr<Cexpr> value);
    std::unique_ptr<Cexpr> ParseUnaryExpression(CStreamString& stream);
    std::unique_ptr<Cexpr> ParsePostfixExpression(CStreamString& stream);
    std::unique_ptr<Cexpr> ParseCallExpression(CStreamString& stream);
    std::unique_ptr<Cexpr> ParseMemberExpression(CStreamString& stream);
    std::unique_ptr<Cexpr> ParseMemberChain(CStreamString& stream, std::unique_ptr<Cexpr> expression);
    std::unique_ptr<Cexpr> ParsePrimaryExpression(CStreamString& stream);
    // Argument list; none for "()", when no "(" follows, or after an error
    // (then `failed` is set).
    std::unique_ptr<Citems> ParseArguments(CStreamString& stream, bool* failed = nullptr);

    // ---- ActionScript 3 names ----
    // The package of a class name: through the holder's imports (which
    // queues the import for compilation), the document's class map or its
    // symbol classes. `noCompile` receives the import's no-compile mark.
    bool LookUpImportedClass(CStreamString& stream, const std::string& name, std::string& package, int* noCompile = nullptr);
    bool LookUpClassPackage(CStreamString& stream, const std::string& type, std::string& package);
    bool ImportClass(CStreamString& stream, const std::string& type, const std::string& package);
    bool ParseTypeArguments(CStreamString& stream, std::vector<std::string>& names, std::vector<std::string>& packages);
    // The identifier names a class: it receives its package and the mark.
    bool ResolveClassName(CStreamString& stream, Cexpr& expression);
    // A name in a class, interface or use-namespace declaration: imported,
    // in the document's class map, or the linkage class of a timeline.
    // `value` is stored on the import (the interface mark).
    bool ResolveClassName(CStreamString& stream, const std::string& name, std::string& package, int value);
    // In a class's body, a word that stands before a member's declaration
    // names the namespace the member is declared in.
    bool IsNamespaceAttribute(CStreamString& stream, const std::string& word);
    // A local, parameter or script variable in scope: never a class file.
    bool NamesVariable(CStreamString& stream, const std::string& name);
    // `a.b.C` naming the class (or package function) C of the package a.b,
    // where no variable `a` stands in front of the package: C as a name of
    // that package, with the class made part of the compile; none for any
    // other access.
    std::unique_ptr<Cexpr> QualifiedClassName(CStreamString& stream, const Cexpr& object, const std::string& name,
                                              int line);
    std::string QualifiedClassPackage(CStreamString& stream, const Cexpr& object, const std::string& name);
    void NoteArgumentsUse(CStreamString& stream, const Cexpr& expression);

    // ---- State (the names of the fields say what they hold) ----
    int m_LookAheadPresent = 0;
    int m_InsideInitClip = 0;
    int m_LookAheadCode = 0;
    int m_CurrentLine = 1;
    int m_ArgumentsCount = 0;
    // Uses of "arguments" inside the function bodies nested in the one being
    // read: those name the nested function's own arguments.
    int m_NestedArgumentsCount = 0;
    int m_SuppliedSemicolons = 0;
    int m_LookAheadLine = 0;
    CTokenValue m_LookAheadValue;
    const ScriptDocument* m_Document;
    int m_JavaScriptMode = 0;
    int m_Error = 0;
    int m_ButtonMode = 0;
    int m_ClipMode = 0;
    int m_ClassFileMode = 0;
    int m_ConditionalBranch = 0;
    int m_InWith = 0;
    int m_InTry = 0;
    // Constructions checked against their declared type at the end of a
    // class file, when the file's later (helper) classes are known.
    struct PendingTypeCheck {
        int line = 0;
        std::string lineText, valueType, declaredType;
    };
    std::vector<PendingTypeCheck> m_PendingTypeChecks;
    // True when the check is left to the end of the file; false when the
    // mismatch stands now.
    bool DeferTypeCheck(const std::string& valueType, const std::string& declaredType);
    // Function bodies (of every form) being parsed around the current token.
    int m_FunctionBodies = 0;
    int m_Export = 0;
    std::string m_KeyFrameName;
    std::string m_ClassName;
    std::string m_CurrentLineText;
    // The text being parsed, for quoting a whole line in an error; the
    // lexer's own copy of the line holds only what it has read so far.
    std::string_view m_SourceText;
    std::string SourceLine(int line) const;
    // How deep the parsers are nested; deeper texts are refused, not crashed on.
    int m_Depth = 0;
    // Links of the operator and suffix chains being parsed; with the nesting
    // above it bounds the depth of the tree.
    int m_ChainDepth = 0;
    // Set when a second "#initclip" block ended the parse (not an error).
    int m_SecondInitClip = 0;
    // Set when a class file's second package ended the parse.
    int m_SecondPackage = 0;
    // Deeply nested text (thousands of brackets) would exhaust the stack
    // while it is parsed; a very deep tree would while it is walked or freed.
    static constexpr int kMaxNesting = 400;
    static constexpr int kMaxTreeDepth = 5000;
    bool CheckTreeDepth() { return m_Depth + m_ChainDepth <= kMaxTreeDepth || RefuseNesting(); }

private:
    friend class DepthGuard;
    // Every level of the grammar enters: the common case is answered inline.
    bool EnterNesting() {
        if (m_Depth < kMaxNesting && m_Depth + m_ChainDepth <= kMaxTreeDepth) {
            ++m_Depth;
            return true;
        }
        return RefuseNesting();
    }
    // Reports the text as nested too deeply; answers false.
    bool RefuseNesting();
    std::unique_ptr<Cexpr> RouteCall(CStreamString& stream, int line, std::unique_ptr<Cexpr>& callee,
                                     std::unique_ptr<Citems>& arguments, bool routeInJavaScript);
    void PrepareArguments(CStreamString& stream, Citems* arguments, bool resolvePackages);
    std::unique_ptr<Cexpr> ParseCaseLabel(CStreamString& stream);
    std::unique_ptr<Cexpr> ParseDotSuffix(CStreamString& stream, std::unique_ptr<Cexpr> expression, int line,
                                          bool descendant, int mode);
    std::unique_ptr<Cexpr> ParseColonSuffix(CStreamString& stream, std::unique_ptr<Cexpr> expression, int line);
    std::unique_ptr<Cexpr> ParseArrayLiteral(CStreamString& stream, int line);
    std::unique_ptr<Cexpr> ParseObjectLiteral(CStreamString& stream, int line);
    std::unique_ptr<Cexpr> MakeConstruction(CStreamString& stream, int line, std::unique_ptr<Cexpr> classExpr,
                                            std::unique_ptr<Citems> arguments);
    std::string ResolveUserClass(CStreamString& stream, const std::string& name);
    bool IsXmlTarget(CStreamString& stream, const Cexpr& expression);
    void MarkMethod(CStreamString& stream, int Cfunction_general::*mark, void (ScriptMethod::*methodMark)());
    void RecordAssignment(CStreamString& stream, Cexpr& target, Cexpr& value, int line, bool& failed);
    bool ReadDeclarator(CStreamString& stream, Cvar_list& list, bool inForHead, bool isConst,
                        const std::string& attributes);
    void RecordDeclarator(CStreamString& stream, const std::string& name, const std::string& type,
                          const std::string& explicitPackage, Cexpr* initializer, bool isConst,
                          const std::string& attributes, const std::vector<std::string>& typeArgs,
                          const std::vector<std::string>& typeArgPackages, std::string& typePackage, bool& failed);
    std::unique_ptr<Cstmt> ParseFunction(CStreamString& stream, int form, std::unique_ptr<Cexpr>* expression);
    bool ReadTypeAnnotation(CStreamString& stream, std::string& type, bool javaScriptError);
    std::unique_ptr<Cexpr> ReadDottedName(CStreamString& stream, int endToken, bool importForm, bool& failed);
    bool RegisterPackageClasses(CStreamString& stream, const std::string& package);
    void EnterHelperClass(CStreamString& stream, const std::string& className);
    void EnterHelperDeclaration(CStreamString& stream, const std::string& name);
    bool ReadBaseName(CStreamString& stream, std::string& name, std::string& package, CSymbolHolder* fileHolder);
    bool ResolveDeclaredName(CStreamString& stream, const std::string& name, std::string& package, int mark,
                             CSymbolHolder* fileHolder);
    void FileStatement(CStreamString& stream, std::unique_ptr<Cstmt> statement);

    OwnedList<Cstmt> m_Functions;
    OwnedList<Cstmt> m_Statements;
    OwnedList<Cstmt> m_InitClipFunctions;
    OwnedList<Cstmt> m_InitClips;
    std::vector<Cstmt*> m_FileImports;  // not owned
};

// Text of a compiler message by string-table id; the program's string table
// wins when it has the entry.
std::string CompilerMessage(unsigned id);
