// The top-level loop's element parser and the three forms of function
// definitions: top level, statement and expression.
#include <cmath>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "script/compiler/ClassHolder.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"
#include "script/tree/Statements.h"
#include "resource.h"

namespace {

// Where a function stands in the source. ParseFunction takes it to decide whether a name is
// required, which parameter names are allowed and how the result is returned.
enum Form { kDefinition, kStatement, kExpression };

}  // namespace

// Takes ownership and files the statement with the stream's script method, or in the parser's own
// list when there is none.
void CJSCompiler::FileStatement(CStreamString& stream, std::unique_ptr<Cstmt> statement) {
    if (ScriptMethod* method = stream.GetScriptMethod())
        method->AddStatement(std::move(statement));
    else
        m_Statements.Add(std::move(statement));
}

// Parses one element and files it where its kind and the parser's mode require. True means an
// element was taken. False covers both an error and the case that no element starts here, and
// m_Error helps to tell them apart.
bool CJSCompiler::ParseTopLevelElement(CStreamString& stream) {
    auto statement = ParseStatement(stream);
    // ParseStatement may give nothing without an error; a function definition is then the last
    // possibility.
    if (!statement) return !m_Error && ParseFunctionDefinition(stream);
    if (statement->kind == SK_VARIABLE) statement->SetVariableContext(1);
    // Function declarations leave here, so none of the mode checks below apply to them.
    if (statement->IsFunctionDeclaration()) {
        // Button and clip scripts read their functions as statements; they
        // are the script's functions all the same.
        if (m_InsideInitClip)
            m_InitClipFunctions.Add(std::move(statement));
        else if (ScriptMethod* method = stream.GetScriptMethod())
            method->AddFunction(std::move(statement));
        else
            m_Functions.Add(std::move(statement));
        return true;
    }
    // Copied because the kind is still needed once the statement may have been moved away.
    const int kind = statement->kind;
    if (m_ClassFileMode && stream.m_PackageSeen && (kind == SK_CLASS || kind == SK_INTERFACE)) {
        // A file-level helper class or interface after the package; its traits are the
        // byte-code back end's business.
        FileStatement(stream, std::move(statement));
        // Called once the class is filed, so that what follows is no longer read as part of it.
        stream.LeaveHelperClass();
        return true;
    }
    if (m_ClassFileMode && stream.m_PackageSeen && kind == SK_IMPORT) {
        // Referred to, not owned: the statement stays in the statement list.
        m_FileImports.push_back(statement.get());
        // The move passes on ownership but does not relocate the node, so the pointer just stored
        // in m_FileImports stays valid as long as the statement list keeps the statement.
        FileStatement(stream, std::move(statement));
        return true;
    }
    // Before the package block a class file accepts no other statement, not even an import.
    if (m_ClassFileMode && !stream.m_PackageSeen && kind != SK_PACKAGE) {
        ReportError(IDS_EXPECT_PACKAGE);
        return false;
    }
    if (m_ClassFileMode && stream.m_PackageSeen && kind == SK_PACKAGE) {
        ReportErrorText(m_CurrentLine, "a file holds one package block");
        m_SecondPackage = 1;
        return false;
    }
    // Other statements after the package are the file's own code, run when
    // its script initialises.
    if (m_ButtonMode && kind != SK_ON) {
        ReportError(IDS_EXPECT_MOUSE_EVENT);
        return false;
    }
    if (m_ClipMode && kind != SK_ONCLIPEVENT) {
        ReportError(IDS_EXPECT_CLIP_EVENT);
        return false;
    }
    if (kind == SK_INITCLIP) {
        // A script may hold one such block. The second is announced in a message box and marked in
        // m_SecondInitClip, then parsing of this element stops.
        if (m_InitClips.GetCount() > 0) {
            platform::AfxMessageBox(CompilerMessage(IDS_ONE_INITCLIP), platform::MB_OK);
            m_SecondInitClip = 1;
            return false;
        }
        m_InitClips.Add(std::move(statement));
        return true;
    }
    // From here on the next elements fall under the rules for code after the package. It is set
    // only when the package has been parsed, so the statements inside the block are not affected.
    if (m_ClassFileMode && kind == SK_PACKAGE) stream.m_PackageSeen = 1;
    FileStatement(stream, std::move(statement));
    return true;
}

// Parses a definition and files it by the same choice of owner as ParseTopLevelElement. False with
// no error means that the next token is not `function`, and nothing has been consumed.
bool CJSCompiler::ParseFunctionDefinition(CStreamString& stream) {
    if (PeekToken(stream) != tok::Function) return false;
    auto function = ParseFunction(stream, kDefinition, nullptr);
    if (!function) return false;
    if (m_InsideInitClip)
        m_InitClipFunctions.Add(std::move(function));
    else if (ScriptMethod* method = stream.GetScriptMethod())
        method->AddFunction(std::move(function));
    else
        m_Functions.Add(std::move(function));
    if (m_JavaScriptMode && PeekToken(stream) == '(') {
        // A call list right after a definition is read and dropped.
        NextToken(stream);
        // Takes names with optional defaults, as in `(a, b = 1)`. An empty `()` skips the loop.
        while (PeekToken(stream) != ')') {
            if (!IsNameToken(PeekToken(stream), stream.IsAS3Target())) return ReportError(IDS_EXPECT_FUNCTION_ARGUMENT), false;
            NextToken(stream);
            if (PeekToken(stream) == '=') {
                NextToken(stream);
                // Parsed only to move past it; the tree is freed at once.
                if (!ParseAssignmentExpression(stream)) return ReportError(IDS_EXPECT_EXPRESSION), false;
            }
            int next = PeekToken(stream);
            if (next == ',') {
                NextToken(stream);
                // A comma must be followed by another name, so `(a, )` is an error.
                if (!IsNameToken(PeekToken(stream), stream.IsAS3Target())) return ReportError(IDS_EXPECT_FUNCTION_ARGUMENT), false;
            } else if (next != ')') {
                return ReportError(IDS_EXPECT_RIGHT_PAREN), false;
            }
        }
        NextToken(stream);
    }
    return true;
}

// Null without an error when the next token is not `function`, so the statement parser can go on
// trying.
std::unique_ptr<Cstmt> CJSCompiler::ParseFunctionStatement(CStreamString& stream) {
    if (PeekToken(stream) != tok::Function) return nullptr;
    return ParseFunction(stream, kStatement, nullptr);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseFunctionExpression(CStreamString& stream) {
    if (PeekToken(stream) != tok::Function) return nullptr;
    std::unique_ptr<Cexpr> literal;
    // The return value is ignored on purpose: in this form ParseFunction returns null even on
    // success and delivers the node through the pointer. literal stays null if parsing failed.
    ParseFunction(stream, kExpression, &literal);
    return literal;
}

// Reads an optional ": type". Without a colon it succeeds and leaves type as it was; false means
// an error has been reported.
bool CJSCompiler::ReadTypeAnnotation(CStreamString& stream, std::string& type, bool javaScriptError) {
    if (PeekToken(stream) != ':') return true;
    NextToken(stream);
    int token = PeekToken(stream);
    if (token != tok::Identifier && token != tok::Void && token != '*') return true;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);
    type = token == tok::Void ? "void" : token == '*' ? "*" : value.m_Text;
    // Comes before the ActionScript 1 test, so JavaScript code gets its own message. Only
    // top-level definitions ask for it.
    if (javaScriptError && m_JavaScriptMode) return ReportError(IDS_JS_NO_VARIABLE_TYPES), false;
    if (!stream.IsAS3Target()) return ReportError(IDS_AS1_NO_TYPE_ASSIGNMENT), false;
    if (type == "Vector" && PeekToken(stream) == '.') {
        // The element type is read past: the signature keeps the plain Vector.
        std::vector<std::string> names, packages;
        NextToken(stream);
        if (NextToken(stream) != '<' || !ParseTypeArguments(stream, names, packages))
            return ReportError(IDS_EXPECT_TYPENAME_TYPES), false;
    }
    return true;
}

// Parses `function` in all three forms. Order matters: the parameters are recorded and the
// function made current before its body is read, so that the body can find both. A declaration is
// returned to the caller; a literal goes out through literalOut, with null as the return value.
// Null therefore means failure only for the first two forms.
std::unique_ptr<Cstmt> CJSCompiler::ParseFunction(CStreamString& stream, int form, std::unique_ptr<Cexpr>* literalOut) {
    CSymbolHolder* holder = stream.GetClassHolder();
    const bool as3 = stream.IsAS3Target();

    // Functions nest freely: an ActionScript 1/2 body is a DefineFunction of
    // its own, an ActionScript 3 one a method closing over the activation
    // of the function around it. A class holder outside ActionScript 3
    // takes one level.
    bool nested = !as3 && holder && holder->m_pCurrentFunction && holder->m_pCurrentFunction->containsNested;
    if (nested && !m_JavaScriptMode) return ReportError(IDS_NO_NESTED_FUNCTIONS), nullptr;

    std::string attributes;
    // Attributes such as `public` belong to a declaration. A function expression leaves the
    // pending ones alone.
    if (form != kExpression) {
        attributes = TrimBlanks(stream.m_PendingAttributes);
        bool hadAccessWord = stream.m_AccessWord != 0;
        // Cleared before the body is parsed, so that a function inside does not inherit them.
        stream.m_PendingAttributes.clear();
        stream.m_AccessWord = 0;
        if ((hadAccessWord || !attributes.empty()) && !(m_ClassFileMode && as3)) {
            ReportError(IDS_NO_ACCESS_MODIFIER);
            attributes.clear();
        }
    }

    // Both counters run on through the whole parse. The values at the start let the uses in this
    // function be found by subtraction at the end.
    const int argumentsBefore = m_ArgumentsCount;
    const int nestedArgumentsBefore = m_NestedArgumentsCount;
    CTokenValue keyword;
    int line;
    NextToken(stream, keyword, line);

    std::string name;
    int nameLine = line;
    int isGetter = 0, isSetter = 0;
    int nameToken = PeekToken(stream);
    if (IsNameToken(nameToken, as3)) {
        // A function expression may be named too; the name is its own.
        CTokenValue value;
        NextToken(stream, value, nameLine);
        name = value.m_Text;
        if (nameToken != tok::Identifier) GetTokenName(nameToken, name);
        // `function get size()` sets isGetter and then reads "size" as the name. In an expression
        // `get` and `set` are ordinary names.
        if (form != kExpression && nameToken == tok::Identifier && (name == "get" || name == "set")) {
            int second = PeekToken(stream);
            if (!IsNameToken(second, as3)) return ReportError(IDS_MISSING_FUNCTION_NAME), nullptr;
            // Only a class or a package has a property for it: in a script or
            // a function body it would be a plain function that every use of
            // the property misses.
            if (!m_ClassFileMode || (holder && holder->m_pCurrentFunction))
                return ReportMessage("a get or set function can be declared only in a class or a package"), nullptr;
            (name == "get" ? isGetter : isSetter) = 1;
            NextToken(stream, value, nameLine);
            name = value.m_Text;
            if (second != tok::Identifier) GetTokenName(second, name);
        }
    } else if (form == kDefinition && m_JavaScriptMode) {
        // A JavaScript definition may lack a name: for `function (a)` the name stays empty and the
        // parenthesis is left for the check below.
        if (nameToken != '(') {
            CTokenValue value;
            NextToken(stream, value, nameLine);
            name = value.m_Text;
        }
    } else if (form != kExpression) {
        return ReportError(IDS_MISSING_FUNCTION_NAME), nullptr;
    }
    if (PeekToken(stream) != '(') return ReportError(IDS_EXPECT_LEFT_PAREN), nullptr;
    NextToken(stream);

    std::unique_ptr<Cfunction_args> parameters;
    {
        // A literal keeps the surrounding value while its parameters are read; the other forms
        // start from 0.
        FlagScope starAssign(stream.m_StarAssign, form == kExpression ? stream.m_StarAssign : 0);
        if (PeekToken(stream) != ')') {
            for (;;) {
                int token = PeekToken(stream);
                bool rest = false;
                // A rest parameter is refused only in a function expression outside ActionScript
                // 3.
                if ((form != kExpression || as3) && token == tok::Rest) {
                    NextToken(stream);
                    rest = true;
                    token = PeekToken(stream);
                }
                // Parameters of a literal must be plain identifiers, whereas the other forms take
                // whatever IsNameToken accepts as a name.
                bool starts = form == kExpression ? token == tok::Identifier : IsNameToken(token, as3);
                if (!starts) return ReportError(IDS_EXPECT_FUNCTION_ARGUMENT), nullptr;
                CTokenValue value;
                int parameterLine;
                NextToken(stream, value, parameterLine);
                auto parameter = std::make_unique<CTokenValue>();
                parameter->m_Text = value.m_Text;
                parameter->m_ValueType = value.m_ValueType;
                // A keyword used as a parameter name gets its text from the token and is marked as
                // a string value.
                if (token != tok::Identifier) {
                    GetTokenName(token, parameter->m_Text);
                    parameter->m_ValueType = VT_STRING;
                }
                parameter->m_Rest = rest ? 1 : 0;
                if (!ReadTypeAnnotation(stream, parameter->m_TypeName, form == kDefinition)) return nullptr;
                if (PeekToken(stream) == '=') {
                    NextToken(stream);
                    auto value = ParseAssignmentExpression(stream);
                    if (!value) {
                        if (!m_Error) ReportError(IDS_EXPECT_EXPRESSION);
                        return nullptr;
                    }
                    // Only the kind and value of the default are kept, in the parameter itself;
                    // the expression tree is freed after this. The type is passed because it can
                    // change how 0.0 is stored.
                    ReadParameterDefault(*parameter, *value, parameter->m_TypeName);
                }
                // Created with the first parameter, so an empty list leaves it null. The code
                // below and the users of the node have to allow for that.
                if (!parameters) parameters = std::make_unique<Cfunction_args>();
                parameters->Add(std::move(parameter));
                int next = PeekToken(stream);
                if (next == ',') {
                    NextToken(stream);
                    // The next turn demands a parameter, so a comma right before ')' is an error.
                    continue;
                }
                if (next == ')') break;
                return ReportError(IDS_EXPECT_RIGHT_PAREN), nullptr;
            }
        }
        NextToken(stream);
    }

    std::unique_ptr<Cfunction_declaration> declaration;
    std::unique_ptr<Cexpr_literalfunction> literal;
    // A plain view of whichever node is built below, which stays owned by its unique_ptr. The
    // holder's records also use this address to tell whose variables they are.
    Cfunction_general* function;
    if (form == kExpression) {
        literal = std::make_unique<Cexpr_literalfunction>(line);
        literal->as3Function = std::make_unique<Cfunction_literalAS3>();
        // Back pointer from the function part to the literal that owns it.
        literal->as3Function->literal = literal.get();
        function = literal->as3Function.get();
    } else {
        declaration = std::make_unique<Cfunction_declaration>();
        function = declaration.get();
    }
    function->line = line;

    Cfunction_general* outer = nullptr;
    // Each parameter becomes a variable of the new function before the body is parsed; otherwise
    // the body's uses of it could not be matched to its type.
    if (as3 && holder) {
        for (int i = 0; parameters && i < parameters->GetCount(); ++i) {
            const CTokenValue& parameter = *parameters->GetAt(i);
            CFunctionVariable record;
            record.m_Name = parameter.m_Text;
            record.m_pOwnerFunction = function;
            record.m_TypeName = parameter.m_TypeName;
            record.m_DeclaredTypeText = parameter.m_TypeName;
            record.m_bTyped = true;
            record.m_bParameter = true;
            record.m_bHasStorage = true;
            // The position in the list, from 0: in `f(a, b)` a gets 0 and b gets 1.
            record.m_nIndex = i;
            record.m_bRest = parameter.m_Rest != 0;
            record.m_nLine = m_CurrentLine;
            record.m_nDefaultKind = parameter.m_DefaultKind;
            record.m_nDefaultInt = parameter.m_IntegerDefault;
            record.m_dDefault = parameter.m_DoubleDefault;
            record.m_strDefault = parameter.m_StringDefault;
            record.m_strDefaultText = parameter.m_DefaultText;
            record.m_bDefaultNaN = parameter.m_NaNDefault != 0;
            record.m_bDefaultInfinity = parameter.m_InfinityDefault != 0;
            // No type, `*` and Object are treated alike: the value's type is known only at run
            // time.
            record.m_bDynamic = parameter.m_TypeName.empty() || parameter.m_TypeName == "*" ||
                             parameter.m_TypeName == "Object";
            std::string package;
            if (LookUpClassPackage(stream, parameter.m_TypeName, package)) record.m_TypePackage = package;
            holder->AddFunctionVariable(std::move(record));
        }
        // The function around this one is saved, and stays null at the outermost level, outside
        // ActionScript 3 and without a class holder.
        outer = holder->m_pCurrentFunction;
        holder->m_pCurrentFunction = function;
    }
    if (as3 && declaration && parameters) {
        for (int i = 0; i < parameters->GetCount(); ++i) {
            std::string package;
            // The result is not tested here: an empty package is stored too, so that both vectors
            // keep the same length and an index means the same parameter in each.
            LookUpClassPackage(stream, parameters->GetAt(i)->m_TypeName, package);
            declaration->parameterTypes.push_back(parameters->GetAt(i)->m_TypeName);
            declaration->parameterTypePackages.push_back(package);
        }
    }
    // Every way out from here gives the holder its function back.
    struct RestoreFunction {
        CSymbolHolder* holder;
        Cfunction_general* outer;
        bool active;
        ~RestoreFunction() {
            // active is false when there is no holder, so the pointer is then not touched.
            if (active) holder->m_pCurrentFunction = outer;
        }
    } restore{holder, outer, as3 && holder};

    // Called for its effect on m_LookAheadLine, which now gives the line of the token after ')'.
    // With a return type that is the colon's line, not the line of the brace.
    PeekToken(stream);
    const int bodyLine = m_LookAheadLine;
    std::string returnType;
    if (!ReadTypeAnnotation(stream, returnType, form == kDefinition)) return nullptr;
    function->returnType = returnType;
    if (as3) LookUpClassPackage(stream, returnType, function->returnTypePackage);

    // Members of an interface must come without a body, other functions must have one; both cases
    // are checked after ParseBlock. A function expression is exempt from the interface rule.
    const bool interfaceMember =
        form != kExpression && (stream.m_InterfaceBody || (holder && holder->m_bInterface));
    std::unique_ptr<Cstmt_list> body;
    {
        FlagScope inBody(stream.m_InFunctionBody, form == kExpression ? stream.m_InFunctionBody : 1);
        // Counts how deep the parser is in function bodies; the previous value returns when the
        // block ends.
        FlagScope bodies(m_FunctionBodies, m_FunctionBodies + 1);
        body = ParseBlock(stream);
    }
    // Must come before the test for a missing body, since ParseBlock also gives null when it has
    // failed.
    if (m_Error) return nullptr;
    if (!body) {
        if (!interfaceMember) return ReportError(IDS_MISSING_STATEMENTS), nullptr;
        // The semicolon after an interface method is optional before '}' or another `function`.
        // Those tokens are only peeked at and left for the caller.
        int next = PeekToken(stream);
        if (next == ';')
            NextToken(stream);
        else if (next != '}' && next != tok::Function)
            return ReportError(IDS_INTERFACE_SEMICOLON), nullptr;
    } else if (interfaceMember) {
        return ReportError(IDS_INTERFACE_BODY), nullptr;
    }

    // Links the two functions only once the inner one has parsed without error, so the outer
    // function does not keep a pointer to a node that was given up.
    if (outer) {
        outer->containsNested = 1;
        function->nested = 1;
        function->outer = outer;
        // A declaration inside a function gets a method of its own, made
        // with the methods of the function around it.
        if (as3 && form != kExpression) outer->AddNestedFunction(function);
    }
    // Includes uses inside nested functions, while ownUses leaves them out. Suppose the outer
    // function uses arguments once and an inner one twice. The inner finds allUses 2 and ownUses 2
    // and raises the nested count from 0 to 2; the outer finds allUses 3 and ownUses 3 - 2 = 1.
    const int usesArguments = m_ArgumentsCount > argumentsBefore ? 1 : 0;
    const int allUses = m_ArgumentsCount - argumentsBefore;
    const int ownUses = allUses - (m_NestedArgumentsCount - nestedArgumentsBefore);
    // Reports all uses of this function to the one around it as nested ones. It is set from the
    // starting value, so that inner functions are not counted twice.
    m_NestedArgumentsCount = nestedArgumentsBefore + allUses;
    // The player gives a function either its rest array or its arguments
    // object, never both: the other would be undefined when it runs.
    if (as3 && ownUses > 0 && parameters) {
        for (int i = 0; i < parameters->GetCount(); ++i) {
            if (!parameters->GetAt(i)->m_Rest) continue;
            // Makes the message point at the function's name instead of the end of its body.
            m_CurrentLine = nameLine;
            ReportMessage("a function with a ...rest parameter cannot use arguments; read the rest array instead");
            return nullptr;
        }
    }
    if (usesArguments) ReportWarning(nameLine, "the `arguments' property of is deprecated");
    function->usesArguments = usesArguments;

    if (form == kExpression) {
        literal->name = name;
        literal->bodyLine = bodyLine;
        literal->parameters = std::move(parameters);
        literal->body = std::move(body);
        literal->usesArguments = usesArguments;
        if (!as3) {
            // `function` pointed into this object, so it must not be used on the rest of this
            // path.
            literal->as3Function.reset();
        } else if (ScriptMethod* method = stream.GetScriptMethod()) {
            // In a class file a literal inside another function belongs to that function;
            // otherwise the script method takes it. These lists get plain pointers, as the literal
            // keeps ownership.
            if (m_ClassFileMode && outer)
                outer->AddNestedFunction(function);
            else
                method->AddFunctionExpression(function);
        }
        *literalOut = std::move(literal);
        // Null here means success; the caller reads literalOut.
        return nullptr;
    }

    declaration->name = name;
    declaration->nameLine = nameLine;
    declaration->bodyLine = bodyLine;
    declaration->parameters = std::move(parameters);
    declaration->body = std::move(body);
    declaration->attributes = attributes;
    declaration->isGetter = isGetter;
    declaration->isSetter = isSetter;
    // The function's name is also recorded as a variable of type Function. Its owner is the
    // surrounding function, or null at the outermost level.
    if (as3 && holder) {
        CFunctionVariable record;
        record.m_Name = name;
        record.m_pOwnerFunction = outer;
        record.m_TypeName = "Function";
        record.m_bTyped = true;
        record.m_bFunction = true;
        record.m_pFunctionNode = function;
        record.m_nLine = m_CurrentLine;
        // Holds the package of the return type, although m_TypeName says Function.
        record.m_TypePackage = function->returnTypePackage;
        holder->AddFunctionVariable(std::move(record));
    }
    return declaration;
}

// Stores a default value as a kind and a value: 0 undefined, 1 text, 3 integer, 6 floating point,
// 10 false, 11 true, 12 null. Any other expression leaves the parameter as it was. The order of
// the tests matters, since NaN and Infinity have to be caught before the branch for identifiers.
void CJSCompiler::ReadParameterDefault(CTokenValue& parameter, const Cexpr& value, const std::string& typeName) {
    std::string text;
    // A negative number is a negation node around a positive literal, so for `-5` the operand is
    // the 5.
    const Cexpr* operand = value.IsNegation() ? value.GetCallee() : nullptr;
    auto integerDefault = [&](const Cexpr& literal, bool negative) {
        literal.GetSourceText(text);
        long long number = platform::ParseIntC(text);
        if (negative) number = -number;
        // Integers whose magnitude reaches 1073760809 are stored as doubles of kind 6. For `-5`
        // the text "5" gives 5, which is negated to -5, fits, and is stored as kind 3.
        if (number < 1073760809LL && number > -1073760809LL) {
            parameter.m_DefaultKind = 3;
            parameter.m_IntegerDefault = static_cast<int>(number);
        } else {
            parameter.m_DefaultKind = 6;
            parameter.m_DoubleDefault = static_cast<double>(number);
        }
        // The text came from the operand without its sign, so the sign is put back: "-5".
        parameter.m_DefaultText = negative ? std::string("-").append(text) : text;
    };
    auto floatDefault = [&](const Cexpr& literal, bool negative) {
        literal.GetSourceText(text);
        // The double read from the text, not a single-precision rounding.
        double number = platform::ParseDoubleC(text);
        parameter.m_DefaultKind = 6;
        parameter.m_DoubleDefault = negative ? -number : number;
        parameter.m_DefaultText = negative ? std::string("-").append(text) : text;
    };
    if (value.IsInteger()) {
        integerDefault(value, false);
    } else if (operand && operand->IsInteger()) {
        integerDefault(*operand, true);
    } else if (value.IsNaN()) {
        parameter.m_DefaultKind = 6;
        parameter.m_NaNDefault = 1;
    } else if (value.IsInfinity()) {
        parameter.m_DefaultKind = 6;
        parameter.m_InfinityDefault = 1;
    } else if (value.IsFloat()) {
        value.GetSourceText(text);
        // `x:int = 0.0` is stored as the integer 0 with the text "0". For a Number the same
        // default stays kind 6 with the text "0.0".
        if ((typeName == "uint" || typeName == "int") && (text == "0.0" || text == "0.")) {
            parameter.m_DefaultKind = 3;
            parameter.m_IntegerDefault = 0;
            parameter.m_DefaultText = "0";
        } else {
            floatDefault(value, false);
        }
    } else if (operand && operand->IsFloat()) {
        floatDefault(*operand, true);
    } else if (value.IsIdentifier() || value.IsString()) {
        value.GetSourceText(text);
        // ActionScript 3 reads "undefined" as a name; as a default it is the
        // undefined constant, which keeps the parameter optional.
        if (value.IsIdentifier() && text == "undefined") {
            // Returns before the lines below can store the name as text of kind 1.
            parameter.m_DefaultKind = 0;
            parameter.m_DefaultText = text;
            return;
        }
        // Identifiers and string literals share this kind, so the kind alone does not tell them
        // apart.
        parameter.m_DefaultKind = 1;
        parameter.m_StringDefault = text;
        parameter.m_DefaultText = text;
    } else if (value.IsTrue()) {
        parameter.m_DefaultKind = 11;
    } else if (value.IsFalse()) {
        parameter.m_DefaultKind = 10;
    } else if (value.IsNull()) {
        parameter.m_DefaultKind = 12;
    }
}
